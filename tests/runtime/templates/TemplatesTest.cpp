#include <windows.h>

#include <string>
#include <vector>

#include "PluginLog.h"
#include "PluginTestBed.h"
#include "TestFiles.h"

namespace {

using browserhost::ScriptValue;
using Lines = std::vector<std::string>;

std::string CacheDir() { return testfiles::AppDataDir() + "\\TQuillet\\Cache"; }
std::string CacheFile(const std::string& name) { return CacheDir() + "\\" + name + ".bof"; }
std::string IndexPath() { return CacheDir() + "\\download.cfg"; }

std::string IndexTs(const std::string& section) {
    char value[256] = {};
    GetPrivateProfileStringA(section.c_str(), "ts", "(none)", value, sizeof value, IndexPath().c_str());
    return value;
}

// A cached template as an earlier delivery left it; a null ts leaves the index alone.
void Cache(const std::string& name, const std::string& bytes, const char* ts) {
    CreateDirectoryA(CacheDir().c_str(), nullptr);
    testfiles::WriteBytes(CacheFile(name), bytes);
    if (ts) WritePrivateProfileStringA(name.c_str(), "ts", ts, IndexPath().c_str());
}

std::string OpenLine(const char* command, const std::string& name) {
    std::string path = CacheFile(name);
    std::string escaped;
    for (char ch : path) {
        if (ch == '\\' || ch == '"') escaped += '\\';
        escaped += ch;
    }
    return std::string("FD ctrl \"") + command + "\" \"" + escaped + "\"";
}

class TemplatesTest : public PluginTestBed {
protected:
    void SetUp() override {
        PluginTestBed::SetUp();
        if (WithCore()) InstallCore();
        embed_ = Embed();
        fakecore::UseJournal(scratch_ + "\\journal.txt");
        Script({{"GetBillType", std::string("1")}, {"GetIdentification", std::string("A01")}});
        ClearDailyLog();
    }

    virtual bool WithCore() const { return true; }

    static void ClearDailyLog() {
        const std::string folder = testfiles::AppDataDir() + "\\TQuillet\\Log\\";
        WIN32_FIND_DATAA entry;
        HANDLE find = FindFirstFileA((folder + "Quillet*.log").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE) return;
        do DeleteFileA((folder + entry.cFileName).c_str());
        while (FindNextFileA(find, &entry));
        FindClose(find);
    }

    ScriptValue Download(const std::string& text, const char* keyword = "Download") {
        return embed_->Call("FD", {ScriptValue::String(keyword), ScriptValue::String(text)});
    }

    // The browser hands the plug-in a delivered body as a file, as it does for a file-only stream.
    void Deliver(const std::string& url, const char* headers, intptr_t notifyData, const std::string& bytes) {
        const std::string file = scratch_ + "\\delivered.tmp";
        testfiles::WriteBytes(file, bytes);
        DeliverFile(url, headers, notifyData, file);
    }
    void DeliverFile(const std::string& url, const char* headers, intptr_t notifyData, const std::string& file) {
        NPStream stream = {};
        stream.url = url.c_str();
        stream.headers = headers;
        stream.notifyData = reinterpret_cast<void*>(notifyData);
        host_->PluginFuncs().asfile(embed_->Npp(), &stream, file.c_str());
    }

    std::string LastRequestUrl() const { return host_->Requests().empty() ? "(none)" : host_->Requests().back().url; }

    browserhost::Instance* embed_ = nullptr;
};

TEST_F(TemplatesTest, WithoutACacheFlagTheUrlGoesOutUnchangedAndTheDeliveryIsCachedAndOpened) {
    const struct {
        const char* text;
        const char* url;
    } cases[] = {
        {"/t.bof?templateid=5012&ts=9", "/t.bof?templateid=5012&ts=9"},
        {"@@/t.bof?templateid=5012@@1", "@@/t.bof?templateid=5012@@1"},  // "@@" at the start does not split
        {"/t.bof?templateid=5012&ts=9@@0", "/t.bof?templateid=5012&ts=9"},
        {"/t.bof?templateid=5012@@yes", "/t.bof?templateid=5012"},
    };
    Cache("A01_PRINT_5012", "old", "9");
    for (const auto& c : cases) {
        fakecore::UseJournal(scratch_ + "\\journal.txt");
        EXPECT_EQ(ScriptValue::String("0"), Download(c.text)) << c.text;
        EXPECT_EQ(c.url, LastRequestUrl()) << c.text;
        EXPECT_TRUE(Journal().empty()) << c.text;  // no lookup
    }
    ASSERT_EQ(4u, host_->Requests().size());
    const browserhost::UrlRequest& request = host_->Requests()[0];
    EXPECT_FALSE(request.post);
    EXPECT_TRUE(request.notify);
    EXPECT_FALSE(request.target.has_value());
    EXPECT_EQ(reinterpret_cast<void*>(1), request.notifyData);

    Deliver(request.url, "HTTP/1.1 200 OK\r\nX-Ts: FileLastTs= 20130501 1200\t\r\nKestrelPrint\r\n", 1, "new bof");
    EXPECT_EQ("new bof", testfiles::ReadBytes(CacheFile("A01_PRINT_5012")));
    EXPECT_EQ("20130501 1200", IndexTs("A01_PRINT_5012"));
    EXPECT_EQ((Lines{"FD ctrl \"GetBillType\" \"\"", "FD ctrl \"GetIdentification\" \"\"", OpenLine("OpenFile", "A01_PRINT_5012")}),
              Journal());
    EXPECT_EQ((Lines{"CPlugin::DownLoadOpenFile begin /t.bof?templateid=5012&ts=9", "last url:/t.bof?templateid=5012&ts=9",
                     "err:0", "CPlugin::DownLoadOpenFile begin @@/t.bof?templateid=5012@@1",
                     "last url:@@/t.bof?templateid=5012@@1", "err:0",
                     "CPlugin::DownLoadOpenFile begin /t.bof?templateid=5012&ts=9@@0", "last url:/t.bof?templateid=5012&ts=9",
                     "err:0", "CPlugin::DownLoadOpenFile begin /t.bof?templateid=5012@@yes", "last url:/t.bof?templateid=5012",
                     "err:0", "CPlugin::StreamAsFile begin ", "IsNewFile, copy to " + CacheFile("A01_PRINT_5012"),
                     "open file ", "CPlugin::StreamAsFile end"}),
              pluginlog::Texts(""));
}

TEST_F(TemplatesTest, PageAndCachedTimeStampsDecideBetweenCacheAndRequest) {
    const struct {
        const char* text;
        const char* cachedTs;  // null: no cached file (the index entry alone stays)
        const char* url;       // null: served from the cache
    } cases[] = {
        {"/t?templateid=7&ts=ABC@@1", "abc", nullptr},
        {"/t?templateid=7&ts=5@@1", nullptr, "/t?templateid=7&ts="},
        {"/t?templateid=7&lts=5&ts=5@@1@@2", "", "/t?templateid=7&lts=&ts="},
        {"/t?templateid=7&ts=5@@1", "4", "/t?templateid=7&ts=5&ts=4"},
        {"/t?templateid=7@@1", "4", "/t?templateid=7&ts=4"},
        {"/t?templateid=7@@-3", "", "/t?templateid=7"},
        {"/t/7.bof@@1", "4", "/t/7.bof?ts=4"},  // no query yet: the time stamp starts one
    };
    for (const auto& c : cases) {
        const std::string name = std::string("A01_PRINT_") + (std::string(c.text).find("templateid") != std::string::npos
                                                                   ? "7" : "#t#7.bof");
        testfiles::RemoveTree(CacheDir());
        Cache(name, "cached", c.cachedTs ? c.cachedTs : "5");
        if (!c.cachedTs) DeleteFileA(CacheFile(name).c_str());
        fakecore::UseJournal(scratch_ + "\\journal.txt");
        const size_t requests = host_->Requests().size();

        EXPECT_EQ(ScriptValue::String("0"), Download(c.text)) << c.text;
        Lines lookup = {"FD ctrl \"GetBillType\" \"\"", "FD ctrl \"GetIdentification\" \"\""};
        if (c.url) {
            EXPECT_EQ(requests + 1, host_->Requests().size()) << c.text;
            EXPECT_EQ(c.url, LastRequestUrl()) << c.text;
        } else {
            EXPECT_EQ(requests, host_->Requests().size()) << c.text;
            lookup.push_back(OpenLine("OpenFile", name));
        }
        EXPECT_EQ(lookup, Journal()) << c.text;
    }
}

TEST_F(TemplatesTest, SecondModeOpensADeliveryWithOpenFile2ButACachedCopyWithOpenFile) {
    Script({{"GetBillType", std::string("3")}, {"GetIdentification", std::string("B")}});
    EXPECT_EQ(ScriptValue::String("0"), Download("/t?templateid=9&ts=1@@1", "download2"));
    ASSERT_EQ(1u, host_->Requests().size());
    EXPECT_EQ("/t?templateid=9&ts=", host_->Requests()[0].url);
    EXPECT_EQ(reinterpret_cast<void*>(2), host_->Requests()[0].notifyData);
    Deliver(host_->Requests()[0].url, "FileLastTs=1KestrelPrint", 2, "bof 1");
    EXPECT_EQ("bof 1", testfiles::ReadBytes(CacheFile("B_KOVA_9")));
    EXPECT_EQ(OpenLine("OpenFile2", "B_KOVA_9"), Journal().back());

    EXPECT_EQ(ScriptValue::String("0"), Download("/t?templateid=9&ts=1@@1", "DOWNLOAD2"));
    EXPECT_EQ(1u, host_->Requests().size());
    EXPECT_EQ(OpenLine("OpenFile", "B_KOVA_9"), Journal().back());
}

TEST_F(TemplatesTest, ResponseHeadersDecideWhetherTheCachedCopyIsReplaced) {
    const struct {
        const char* headers;
        const char* bytes;  // what the cached file holds afterwards
        const char* ts;     // what the index holds afterwards
    } cases[] = {
        {"FileLastTs=\r\n 42 \r\nKestrelPrint", "delivered", "42"},
        {"KestrelPrint FileLastTs=42", "delivered", ""},
        {"FileLastTs=42", "delivered", ""},
        {"filelastts=42 KestrelPrint", "delivered", ""},
        {nullptr, "delivered", ""},
        {"FileLastTs= noTEMPATEnewVERISON KestrelPrint", "cached", "old"},
    };
    for (const auto& c : cases) {
        const std::string what = c.headers ? c.headers : "(null)";
        Cache("A01_PRINT_5", "cached", "old");
        fakecore::UseJournal(scratch_ + "\\journal.txt");
        Deliver("/t?templateid=5&ts=old", c.headers, 1, "delivered");
        EXPECT_EQ(c.bytes, testfiles::ReadBytes(CacheFile("A01_PRINT_5"))) << what;
        EXPECT_EQ(c.ts, IndexTs("A01_PRINT_5")) << what;
        EXPECT_EQ(OpenLine("OpenFile", "A01_PRINT_5"), Journal().back()) << what;
    }
}

TEST_F(TemplatesTest, AFailedCopyKeepsTheIndexAndStillOpensTheCachedFile) {
    Cache("A01_PRINT_5", "cached", "old");
    DeliverFile("/t?templateid=5", "FileLastTs=new KestrelPrint", 1, scratch_ + "\\missing.tmp");
    EXPECT_EQ("cached", testfiles::ReadBytes(CacheFile("A01_PRINT_5")));
    EXPECT_EQ("old", IndexTs("A01_PRINT_5"));
    EXPECT_EQ(OpenLine("OpenFile", "A01_PRINT_5"), Journal().back());
}

TEST_F(TemplatesTest, StreamsOfOtherRequestsAreNoTemplates) {
    for (intptr_t data : {intptr_t(0), intptr_t(3), intptr_t(-1)}) Deliver("/t?templateid=5", "FileLastTs=1KestrelPrint", data, "x");
    EXPECT_EQ((Lines{"CPlugin::StreamAsFile begin ", "CPlugin::StreamAsFile begin ", "CPlugin::StreamAsFile begin "}),
              pluginlog::Texts(""));
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(testfiles::Exists(CacheDir()));
}

// The key of a URL without templateid is its end; the delivery comes back under the URL as
// requested, with the cached time stamp added, and still lands in the file that was looked up.
TEST_F(TemplatesTest, LongUrlsWithoutTemplateIdShareTheirEndAsKey) {
    const std::string key = "int#templates#sales#order-2013.bof#lang=cn&page=a4";
    Cache("A01_PRINT_" + key, "cached", "4");
    EXPECT_EQ(ScriptValue::String("0"), Download("/print/templates/sales/order-2013.bof?lang=cn&page=a4@@1"));
    ASSERT_EQ(1u, host_->Requests().size());
    EXPECT_EQ("/print/templates/sales/order-2013.bof?lang=cn&page=a4&ts=4", host_->Requests()[0].url);
    Deliver(host_->Requests()[0].url, "FileLastTs=5KestrelPrint", 1, "fresh");
    EXPECT_EQ("fresh", testfiles::ReadBytes(CacheFile("A01_PRINT_" + key)));
    EXPECT_EQ("5", IndexTs("A01_PRINT_" + key));
    host_->PluginFuncs().urlnotify(embed_->Npp(), host_->Requests()[0].url.c_str(), NPRES_DONE, reinterpret_cast<void*>(1));

    // Another URL with the same end finds the same entry and its new time stamp.
    EXPECT_EQ(ScriptValue::String("0"), Download("/x/print/templates/sales/order-2013.bof?lang=cn&page=a4@@1"));
    ASSERT_EQ(2u, host_->Requests().size());
    EXPECT_EQ("/x/print/templates/sales/order-2013.bof?lang=cn&page=a4&ts=5", host_->Requests()[1].url);
}

// The core's identification is no folder: a delivery stays inside the cache folder.
TEST_F(TemplatesTest, AnIdentificationWithSeparatorsStaysInsideTheCache) {
    Script({{"GetBillType", std::string("1")}, {"GetIdentification", std::string("..\\../up")}});
    EXPECT_EQ(ScriptValue::String("0"), Download("/t?templateid=5@@1"));
    ASSERT_EQ(1u, host_->Requests().size());
    Deliver(host_->Requests()[0].url, "FileLastTs=8KestrelPrint", 1, "bof");
    EXPECT_EQ("bof", testfiles::ReadBytes(CacheFile("..#..#up_PRINT_5")));
    EXPECT_EQ("8", IndexTs("..#..#up_PRINT_5"));
    EXPECT_FALSE(testfiles::Exists(testfiles::AppDataDir() + "\\up_PRINT_5.bof"));
    EXPECT_EQ(OpenLine("OpenFile", "..#..#up_PRINT_5"), Journal().back());
}

TEST_F(TemplatesTest, ARefusedRequestReturnsItsError) {
    host_->AnswerRequests(NPERR_GENERIC_ERROR);
    EXPECT_EQ(ScriptValue::String("1"), Download("/t?templateid=5@@1"));
    EXPECT_EQ((Lines{"CPlugin::DownLoadOpenFile begin /t?templateid=5@@1", "local ts:", "last url:/t?templateid=5",
                     "err:1"}),
              pluginlog::Texts(""));
}

TEST_F(TemplatesTest, ABrowserBeforeMinorVersionNineIsNotAsked) {
    host_.reset();
    host_.reset(new browserhost::BrowserHost(8));
    host_->Page().script.href = "not a url";
    ASSERT_EQ(NPERR_NO_ERROR, host_->Load(NPQUILLET_DLL));
    embed_ = Embed();
    EXPECT_EQ(ScriptValue::String("8"), Download("/t?templateid=5"));
    EXPECT_TRUE(host_->Requests().empty());
}

TEST_F(TemplatesTest, CompletionIsOnlyLogged) {
    NPP npp = embed_->Npp();
    host_->PluginFuncs().urlnotify(npp, "/t?templateid=5", NPRES_NETWORK_ERR, reinterpret_cast<void*>(2));
    host_->PluginFuncs().urlnotify(npp, "/up", -2, reinterpret_cast<void*>(-5));
    EXPECT_EQ((Lines{"CPlugin::URLNotify begin", "urk:/t?templateid=5, reason:1, Data:2", "CPlugin::URLNotify end",
                     "CPlugin::URLNotify begin", "urk:/up, reason:-2, Data:-5", "CPlugin::URLNotify end"}),
              pluginlog::Texts(""));
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(host_->Page().events.empty());
}

class TemplatesWithoutCoreTest : public TemplatesTest {
protected:
    bool WithCore() const override { return false; }
};

TEST_F(TemplatesWithoutCoreTest, TheCacheWorksWithEmptyIdentificationAndBillType) {
    boxes_.Clear();
    EXPECT_EQ(ScriptValue::String("0"), Download("/t?templateid=5012@@1"));
    ASSERT_EQ(1u, host_->Requests().size());
    Deliver(host_->Requests()[0].url, "FileLastTs=8KestrelPrint", 1, "bof");
    EXPECT_EQ("bof", testfiles::ReadBytes(CacheFile("__5012")));
    EXPECT_EQ("8", IndexTs("__5012"));
    EXPECT_EQ(ScriptValue::String("0"), Download("/t?templateid=5012&ts=8@@1"));
    EXPECT_EQ(1u, host_->Requests().size());
}

}  // namespace
