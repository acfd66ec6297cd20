#include <cstddef>
#include <cstring>

#include "BrowserFuncs.h"
#include "BrowserHost.h"
#include "MessageBoxCatcher.h"
#include "PluginEntry.h"
#include "gtest/gtest.h"

namespace {

using browserhost::BrowserHost;

TEST(BrowserGates, NotifyingRequestsNeedMinorVersionNine) {
    for (uint8_t minor : {8, 9, 27}) {
        BrowserHost host(minor);
        ASSERT_EQ(NPERR_NO_ERROR, NP_Initialize(&host.Table()));
        host.AnswerRequests(NPERR_INVALID_URL);
        NPP_t npp = {};
        int notifyGet = 1, notifyPost = 2;
        NPError get = NPN_GetURLNotify(&npp, "http://127.0.0.1/t.bof?ts=1", nullptr, &notifyGet);
        NPError post = NPN_PostURLNotify(&npp, "http://127.0.0.1/up", "_self", 3, "abcdef", 1, &notifyPost);
        if (minor < 9) {
            EXPECT_EQ(NPERR_INCOMPATIBLE_VERSION_ERROR, get);
            EXPECT_EQ(NPERR_INCOMPATIBLE_VERSION_ERROR, post);
            EXPECT_TRUE(host.Requests().empty());
            continue;
        }
        EXPECT_EQ(NPERR_INVALID_URL, get) << int(minor);
        EXPECT_EQ(NPERR_INVALID_URL, post) << int(minor);
        ASSERT_EQ(2u, host.Requests().size());
        const browserhost::UrlRequest& first = host.Requests()[0];
        EXPECT_EQ(&npp, first.npp);
        EXPECT_FALSE(first.post);
        EXPECT_EQ("http://127.0.0.1/t.bof?ts=1", first.url);
        EXPECT_FALSE(first.target.has_value());
        EXPECT_EQ(&notifyGet, first.notifyData);
        const browserhost::UrlRequest& second = host.Requests()[1];
        EXPECT_TRUE(second.post);
        EXPECT_EQ("_self", second.target.value_or("(null)"));
        EXPECT_EQ("abc", second.body);
        EXPECT_TRUE(second.file);
        EXPECT_EQ(&notifyPost, second.notifyData);
    }
}

int streamCalls = 0;
NPError NewStreamEntry(NPP, NPMIMEType, const char*, NPStream**) { return ++streamCalls, 21; }
int32_t WriteEntry(NPP, NPStream*, int32_t len, void*) { return ++streamCalls, len; }
NPError DestroyStreamEntry(NPP, NPStream*, NPReason) { return ++streamCalls, 22; }

TEST(BrowserGates, StreamsOfThePluginNeedMinorVersionEight) {
    struct Case {
        uint8_t minor;
        NPError newStream;
        int32_t written;
        NPError destroyStream;
        int calls;
    } const cases[] = {{7, 8, -1, 8, 0}, {8, 21, 5, 22, 3}};
    for (const Case& c : cases) {
        BrowserHost host(c.minor);
        host.Table().newstream = NewStreamEntry;
        host.Table().write = WriteEntry;
        host.Table().destroystream = DestroyStreamEntry;
        ASSERT_EQ(NPERR_NO_ERROR, NP_Initialize(&host.Table()));
        streamCalls = 0;
        NPP_t npp = {};
        NPStream* stream = nullptr;
        char mime[] = "text/plain";
        char bytes[5] = {};
        EXPECT_EQ(c.newStream, NPN_NewStream(&npp, mime, "_blank", &stream)) << int(c.minor);
        EXPECT_EQ(c.written, NPN_Write(&npp, stream, 5, bytes)) << int(c.minor);
        EXPECT_EQ(c.destroyStream, NPN_DestroyStream(&npp, stream, NPRES_DONE)) << int(c.minor);
        EXPECT_EQ(c.calls, streamCalls) << int(c.minor);
    }
}

TEST(BrowserGates, VersionNamesPluginAndBrowser) {
    BrowserHost host(9);
    ASSERT_EQ(NPERR_NO_ERROR, NP_Initialize(&host.Table()));
    int pluginMajor = -1, pluginMinor = -1, browserMajor = -1, browserMinor = -1;
    NPN_Version(&pluginMajor, &pluginMinor, &browserMajor, &browserMinor);
    EXPECT_EQ(0, pluginMajor);
    EXPECT_EQ(27, pluginMinor);
    EXPECT_EQ(0, browserMajor);
    EXPECT_EQ(9, browserMinor);
}

// The function pointers of a table, after its size and version words.
constexpr size_t kFirstSlot = offsetof(NPNetscapeFuncs, geturl);
constexpr size_t kSlots = (sizeof(NPNetscapeFuncs) - kFirstSlot) / sizeof(void*);
constexpr size_t SlotAt(size_t offset) { return (offset - kFirstSlot) / sizeof(void*); }
void** Slots(NPNetscapeFuncs& table) { return reinterpret_cast<void**>(reinterpret_cast<char*>(&table) + kFirstSlot); }

// A table whose every pointer slot holds its own index, so each copied entry can be told apart.
NPNetscapeFuncs NumberedTable() {
    NPNetscapeFuncs table;
    for (size_t i = 0; i < kSlots; ++i) Slots(table)[i] = reinterpret_cast<void*>(0x1000 + i);
    table.size = sizeof table;
    table.version = 27;
    return table;
}

TEST(BrowserFuncsCopy, TakesThirtyEightEntriesAndNoJavaOrLaterOnes) {
    NPNetscapeFuncs table = NumberedTable();
    ASSERT_EQ(NPERR_NO_ERROR, NP_Initialize(&table));
    EXPECT_EQ(table.size, BrowserFuncs.size);
    EXPECT_EQ(table.version, BrowserFuncs.version);
    const size_t javaEnv = SlotAt(offsetof(NPNetscapeFuncs, getJavaEnv));
    const size_t javaPeer = SlotAt(offsetof(NPNetscapeFuncs, getJavaPeer));
    const size_t firstLater = SlotAt(offsetof(NPNetscapeFuncs, pushpopupsenabledstate));
    int copiedCount = 0;
    for (size_t i = 0; i < kSlots; ++i) {
        bool taken = i < firstLater && i != javaEnv && i != javaPeer;
        EXPECT_EQ(taken ? Slots(table)[i] : nullptr, Slots(BrowserFuncs)[i]) << "entry " << i;
        copiedCount += Slots(BrowserFuncs)[i] != nullptr;
    }
    EXPECT_EQ(38, copiedCount);
}

TEST(BrowserFuncsCopy, RefusedTablesLeaveTheCopyAsItWas) {
    MessageBoxCatcher boxes;
    NPNetscapeFuncs good = NumberedTable();
    ASSERT_EQ(NPERR_NO_ERROR, NP_Initialize(&good));
    const NPNetscapeFuncs before = BrowserFuncs;

    NPNetscapeFuncs newerMajor = {};
    newerMajor.size = sizeof newerMajor;
    newerMajor.version = 0x0100;
    NPNetscapeFuncs tooShort = {};
    tooShort.size = 223;
    tooShort.version = 27;
    EXPECT_EQ(NPERR_INVALID_FUNCTABLE_ERROR, NP_Initialize(nullptr));
    EXPECT_EQ(NPERR_INCOMPATIBLE_VERSION_ERROR, NP_Initialize(&newerMajor));
    EXPECT_EQ(NPERR_INVALID_FUNCTABLE_ERROR, NP_Initialize(&tooShort));
    EXPECT_EQ(3u, boxes.Boxes().size());
    EXPECT_EQ(0, std::memcmp(&before, &BrowserFuncs, sizeof before));
}

}  // namespace
