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

// The core journals in UTF-8 what the plug-in passed in the ANSI code page.
std::string Utf8Of(const std::string& ansi) {
    wchar_t wide[MAX_PATH] = {};
    char utf8[3 * MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, wide, MAX_PATH);
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

std::string OpenLine(const char* command, const std::string& name) {
    std::string path = Utf8Of(CacheFile(name));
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
        // Read by init only: from now on it is the address that relative requests resolve against.
        host_->Page().script.href = "http://127.0.0.1/app/bill.aspx";
    }

    virtual bool WithCore() const { return true; }

    static void ClearDailyLog() {
        const std::string folder = testfiles::AppDataDir() + "\\TQuillet\\Log\\";
        for (const std::string& name : testfiles::FolderNames(folder, "Quillet*.log"))
            DeleteFileA((folder + name).c_str());
    }

    ScriptValue Download(const std::string& text, const char* keyword = "Download") {
        return embed_->Call("FD", {ScriptValue::String(keyword), ScriptValue::String(text)});
    }

    // The browser ends the latest request with the server's answer.
    void Deliver(const char* headers, const std::string& bytes, const std::string& location = "") {
        ASSERT_FALSE(host_->Requests().empty());
        host_->Respond(host_->Requests().size() - 1, {headers ? headers : "", bytes, location});
    }

    // A stream that the browser delivers for a request of another kind, with its notify data.
    void DeliverForeign(void* notifyData) {
        const std::string file = scratch_ + "\\delivered.tmp";
        testfiles::WriteBytes(file, "x");
        NPStream stream = {};
        stream.url = "http://127.0.0.1/t?templateid=5";
        stream.headers = "FileLastTs=1KestrelPrint";
        stream.notifyData = notifyData;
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
    const browserhost::UrlRequest& request = host_->Requests().back();
    EXPECT_FALSE(request.post);
    EXPECT_TRUE(request.notify);
    EXPECT_FALSE(request.target.has_value());

    Deliver("HTTP/1.1 200 OK\r\nX-Ts: FileLastTs= 20130501 1200\t\r\nKestrelPrint\r\n", "new bof");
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
                     "open file ", "CPlugin::StreamAsFile end", "CPlugin::URLNotify begin",
                     "urk:http://127.0.0.1/t.bof?templateid=5012, reason:0, Data:1", "CPlugin::URLNotify end"}),
              pluginlog::Texts(""));
}

// The lookup logs the cached time stamp; a cache hit adds nothing after it.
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
        ClearDailyLog();
        const size_t requests = host_->Requests().size();

        EXPECT_EQ(ScriptValue::String("0"), Download(c.text)) << c.text;
        Lines lookup = {"FD ctrl \"GetBillType\" \"\"", "FD ctrl \"GetIdentification\" \"\""};
        Lines log = {std::string("CPlugin::DownLoadOpenFile begin ") + c.text,
                     std::string("local ts:") + (c.cachedTs ? c.cachedTs : "")};
        if (c.url) {
            EXPECT_EQ(requests + 1, host_->Requests().size()) << c.text;
            EXPECT_EQ(c.url, LastRequestUrl()) << c.text;
            log.insert(log.end(), {std::string("last url:") + c.url, "err:0"});
        } else {
            EXPECT_EQ(requests, host_->Requests().size()) << c.text;
            lookup.push_back(OpenLine("OpenFile", name));
        }
        EXPECT_EQ(lookup, Journal()) << c.text;
        EXPECT_EQ(log, pluginlog::Texts("")) << c.text;
    }
}

TEST_F(TemplatesTest, SecondModeOpensADeliveryWithOpenFile2ButACachedCopyWithOpenFile) {
    Script({{"GetBillType", std::string("3")}, {"GetIdentification", std::string("B")}});
    EXPECT_EQ(ScriptValue::String("0"), Download("/t?templateid=9&ts=1@@1", "download2"));
    ASSERT_EQ(1u, host_->Requests().size());
    EXPECT_EQ("/t?templateid=9&ts=", host_->Requests()[0].url);
    Deliver("FileLastTs=1KestrelPrint", "bof 1");
    EXPECT_EQ("bof 1", testfiles::ReadBytes(CacheFile("B_KOVA_9")));
    EXPECT_EQ(OpenLine("OpenFile2", "B_KOVA_9"), Journal().back());
    EXPECT_EQ("urk:http://127.0.0.1/t?templateid=9&ts=, reason:0, Data:2", pluginlog::Texts("").end()[-2]);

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
        // A time stamp is one line: the server writes no sections or keys into the index.
        {"FileLastTs=7 \r\n[A01_PRINT_6]\r\nts=9\nKestrelPrint", "delivered", "7"},
    };
    for (const auto& c : cases) {
        const std::string what = c.headers ? c.headers : "(null)";
        testfiles::RemoveTree(CacheDir());
        Cache("A01_PRINT_5", "cached", "old");
        fakecore::UseJournal(scratch_ + "\\journal.txt");
        Download("/t?templateid=5&ts=old");
        Deliver(c.headers, "delivered");
        EXPECT_EQ(c.bytes, testfiles::ReadBytes(CacheFile("A01_PRINT_5"))) << what;
        EXPECT_EQ(std::string("[A01_PRINT_5]\r\nts=") + c.ts + "\r\n", testfiles::ReadBytes(IndexPath())) << what;
        EXPECT_EQ(OpenLine("OpenFile", "A01_PRINT_5"), Journal().back()) << what;
    }
}

TEST_F(TemplatesTest, AFailedCopyKeepsTheIndexAndStillOpensTheCachedFile) {
    Cache("A01_PRINT_5", "cached", "old");
    Download("/t?templateid=5");
    HANDLE locked = CreateFileA(CacheFile("A01_PRINT_5").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, locked);
    Deliver("FileLastTs=new KestrelPrint", "delivered");
    CloseHandle(locked);
    EXPECT_EQ("cached", testfiles::ReadBytes(CacheFile("A01_PRINT_5")));
    EXPECT_EQ("old", IndexTs("A01_PRINT_5"));
    EXPECT_EQ(OpenLine("OpenFile", "A01_PRINT_5"), Journal().back());
}

TEST_F(TemplatesTest, StreamsOfOtherRequestsAreNoTemplates) {
    for (intptr_t data : {intptr_t(0), intptr_t(1), intptr_t(-1)}) DeliverForeign(reinterpret_cast<void*>(data));
    DeliverForeign(embed_->Npp()->pdata);  // an upload's
    EXPECT_EQ(Lines(4, "CPlugin::StreamAsFile begin "), pluginlog::Texts(""));
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(testfiles::Exists(CacheDir()));
}

// Browsers report a stream under its absolute, normalised URL, after a redirect the final one;
// the delivery still lands in, and opens, the cached file that the lookup used.
TEST_F(TemplatesTest, TheDeliveryKeepsTheKeyOfItsLookupWhateverUrlTheBrowserReports) {
    const struct {
        const char* text;
        const char* location;  // where a redirect led; empty: none
        const char* headers;
        const char* bytes;  // the cached file afterwards
        const char* ts;     // its time stamp afterwards
    } cases[] = {
        {"/t/a.bof@@1", "", "FileLastTs=5KestrelPrint", "fresh", "5"},
        {"/t/a.bof@@1", "/files/../store/a-2.bof?v=5", "FileLastTs=6KestrelPrint", "fresh", "6"},
        {"/t/a.bof@@1", "", "FileLastTs=NoTempateNewVerisonKestrelPrint", "cached", "4"},
        {"../t/a.bof@@1", "", "FileLastTs=7KestrelPrint", "fresh", "7"},  // resolves to /t/a.bof, key #..#t#a.bof
    };
    for (const auto& c : cases) {
        const std::string name = std::string("A01_PRINT_") + (c.text[0] == '.' ? "..#t#a.bof" : "#t#a.bof");
        testfiles::RemoveTree(CacheDir());
        Cache(name, "cached", "4");
        fakecore::UseJournal(scratch_ + "\\journal.txt");
        EXPECT_EQ(ScriptValue::String("0"), Download(c.text)) << c.text;
        EXPECT_EQ(std::string(c.text, strlen(c.text) - 3) + "?ts=4", LastRequestUrl());
        Deliver(c.headers, "fresh", c.location);
        EXPECT_EQ(c.bytes, testfiles::ReadBytes(CacheFile(name))) << c.text << c.location;
        EXPECT_EQ(c.ts, IndexTs(name)) << c.text << c.location;
        EXPECT_EQ(OpenLine("OpenFile", name), Journal().back()) << c.text << c.location;
        EXPECT_EQ((std::vector<std::string>{name + ".bof", "download.cfg"}), testfiles::FolderNames(CacheDir()));
    }
}

// Every end of a request gives its record back: a later call with the same notify data finds
// no template request and shows the notify data itself.
TEST_F(TemplatesTest, EachEndOfARequestEndsItsRecord) {
    host_->AnswerRequests(NPERR_GENERIC_ERROR);
    EXPECT_EQ(ScriptValue::String("1"), Download("/t?templateid=5@@1"));
    EXPECT_EQ((Lines{"CPlugin::DownLoadOpenFile begin /t?templateid=5@@1", "local ts:", "last url:/t?templateid=5",
                     "err:1"}),
              pluginlog::Texts(""));
    host_->AnswerRequests(NPERR_NO_ERROR);
    Download("/t?templateid=6", "Download2");
    host_->Fail(1, NPRES_NETWORK_ERR);  // no stream, only the notice
    Download("/t?templateid=7");
    Deliver("FileLastTs=1KestrelPrint", "bof");
    ClearDailyLog();
    for (const browserhost::UrlRequest& request : host_->Requests()) {
        host_->PluginFuncs().urlnotify(embed_->Npp(), "/t", NPRES_DONE, request.notifyData);
    }
    Lines log = pluginlog::Texts("");
    ASSERT_EQ(9u, log.size());
    for (size_t i = 0; i < 3; ++i) {
        const int data = static_cast<int>(reinterpret_cast<intptr_t>(host_->Requests()[i].notifyData));
        EXPECT_EQ("urk:/t, reason:0, Data:" + std::to_string(data), log[3 * i + 1]);
    }
    EXPECT_EQ(OpenLine("OpenFile", "A01_PRINT_7"), Journal().back());
}

// After NPP_Destroy the browser calls nothing more for the instance: the records still out go
// with it, and nothing is delivered.
TEST_F(TemplatesTest, RequestsStillOutEndWithTheInstance) {
    Download("/t?templateid=5@@1");
    Download("/t?templateid=6@@1", "Download2");
    embed_->Destroy();
    host_->Respond(0, {"FileLastTs=1KestrelPrint", "bof", ""});
    host_->Fail(1, NPRES_USER_BREAK);
    EXPECT_FALSE(testfiles::Exists(CacheFile("A01_PRINT_5")));
    EXPECT_EQ(0, host_->CallsAfterDestroy());
    EXPECT_EQ(0u, host_->Memory().live);
}

// The key of a URL without templateid is its end; the delivery comes back under the URL as
// requested, with the cached time stamp added, and still lands in the file that was looked up.
TEST_F(TemplatesTest, LongUrlsWithoutTemplateIdShareTheirEndAsKey) {
    const std::string key = "int#templates#sales#order-2013.bof#lang=cn&page=a4";
    Cache("A01_PRINT_" + key, "cached", "4");
    EXPECT_EQ(ScriptValue::String("0"), Download("/print/templates/sales/order-2013.bof?lang=cn&page=a4@@1"));
    ASSERT_EQ(1u, host_->Requests().size());
    EXPECT_EQ("/print/templates/sales/order-2013.bof?lang=cn&page=a4&ts=4", host_->Requests()[0].url);
    Deliver("FileLastTs=5KestrelPrint", "fresh");
    EXPECT_EQ("fresh", testfiles::ReadBytes(CacheFile("A01_PRINT_" + key)));
    EXPECT_EQ("5", IndexTs("A01_PRINT_" + key));

    // Another URL with the same end finds the same entry and its new time stamp.
    EXPECT_EQ(ScriptValue::String("0"), Download("/x/print/templates/sales/order-2013.bof?lang=cn&page=a4@@1"));
    ASSERT_EQ(2u, host_->Requests().size());
    EXPECT_EQ("/x/print/templates/sales/order-2013.bof?lang=cn&page=a4&ts=5", host_->Requests()[1].url);
}

// Page texts are UTF-8: a Chinese character right before a marker leaves the marker whole.
// ("板" is E6 9D BF; BF read as a lead byte of code page 936 would take the next byte along.)
TEST_F(TemplatesTest, MarkersAfterChineseCharactersAreFound) {
    const struct {
        const char* text;  // UTF-8
        const char* url;   // the request as it goes out
        const char* name;  // the cached file (ANSI), which holds ts 4 beforehand
    } cases[] = {
        {"/t?templateid=\xE6\x9D\xBF@@1", "/t?templateid=\xE6\x9D\xBF&ts=4", "A01_PRINT_板"},
        {"/\xE6\x9D\xBF?templateid=7@@1", "/\xE6\x9D\xBF?templateid=7&ts=4", "A01_PRINT_7"},
        {"/t?x=\xE6\x9D\xBF&templateid=7@@1", "/t?x=\xE6\x9D\xBF&templateid=7&ts=4", "A01_PRINT_7"},
        {"/t?templateid=\xE6\x9D\xBF=@@1", "/t?templateid=\xE6\x9D\xBF=&ts=4", "A01_PRINT_板"},
        {"/t/\xE6\x9D\xBF?x=1@@1", "/t/\xE6\x9D\xBF?x=1&ts=4", "A01_PRINT_#t#板#x=1"},
    };
    for (const auto& c : cases) {
        testfiles::RemoveTree(CacheDir());
        Cache(c.name, "cached", "4");
        EXPECT_EQ(ScriptValue::String("0"), Download(c.text)) << c.text;
        EXPECT_EQ(c.url, LastRequestUrl()) << c.text;
        Deliver("FileLastTs=5KestrelPrint", "fresh");
        EXPECT_EQ("fresh", testfiles::ReadBytes(CacheFile(c.name))) << c.text;
        EXPECT_EQ("5", IndexTs(c.name)) << c.text;
    }
    // The page's time stamp after a Chinese character is still the one compared and emptied.
    testfiles::RemoveTree(CacheDir());
    EXPECT_EQ(ScriptValue::String("0"), Download("/t?x=\xE6\x9D\xBF&ts=5&templateid=7@@1"));
    EXPECT_EQ("/t?x=\xE6\x9D\xBF&ts=&templateid=7", LastRequestUrl());
}

// File and section names are names of the ANSI code page that a file may have: the UTF-8 texts
// in code page 936, '#' for what it cannot hold and for what no file name may hold.
TEST_F(TemplatesTest, CacheNamesAreFileNamesOfTheCodePage) {
    const struct {
        const char* identification;  // UTF-8, as the core answers
        const char* text;            // UTF-8, with ts=8
        const char* name;            // ANSI
    } cases[] = {
        {"A01", "/t?ts=8&templateid=\xE6\x9D\xBF" "1@@1", "A01_PRINT_板1"},
        {"\xE5\x8D\xB0", "/t?ts=8&templateid=5@@1", "印_PRINT_5"},
        {"A01", "/t?ts=8&templateid=a\xEA\xB0\x80" "b@@1", "A01_PRINT_a#b"},  // Hangul: not in 936
        {"A01", "/t?ts=8&templateid=a*b?c@@1", "A01_PRINT_a#b#c"},
        {"A01", "/t?ts=8&templateid=a\"<>|b\r\n\tc@@1", "A01_PRINT_a####b###c"},
        {"x:y", "http://127.0.0.1/t/a.bof?ts=8@@1", "x#y_PRINT_http###127.0.0.1#t#a.bof#ts=8"},
        {"..\\../up", "/t?ts=8&templateid=5@@1", "..#..#up_PRINT_5"},
    };
    for (const auto& c : cases) {
        testfiles::RemoveTree(CacheDir());
        Cache("A01_PRINT_axbyc", "other", "8");  // what a wildcard would match
        Script({{"GetBillType", std::string("1")}, {"GetIdentification", std::string(c.identification)}});
        fakecore::UseJournal(scratch_ + "\\journal.txt");
        const size_t requests = host_->Requests().size();
        EXPECT_EQ(ScriptValue::String("0"), Download(c.text)) << c.text;
        ASSERT_EQ(requests + 1, host_->Requests().size()) << c.text;
        Deliver("FileLastTs=8KestrelPrint", "bof");
        EXPECT_EQ("bof", testfiles::ReadBytes(CacheFile(c.name))) << c.text;
        EXPECT_EQ("8", IndexTs(c.name)) << c.text;
        EXPECT_EQ(OpenLine("OpenFile", c.name), Journal().back()) << c.text;
        EXPECT_EQ("other", testfiles::ReadBytes(CacheFile("A01_PRINT_axbyc"))) << c.text;
        // The next lookup finds it: served from the cache.
        EXPECT_EQ(ScriptValue::String("0"), Download(c.text)) << c.text;
        EXPECT_EQ(requests + 1, host_->Requests().size()) << c.text;
    }
    EXPECT_FALSE(testfiles::Exists(testfiles::AppDataDir() + "\\up_PRINT_5.bof"));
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
    Download("/t?templateid=5", "Download2");
    host_->Fail(0, NPRES_NETWORK_ERR);
    host_->PluginFuncs().urlnotify(npp, "/up", -2, reinterpret_cast<void*>(-5));
    EXPECT_EQ((Lines{"CPlugin::DownLoadOpenFile begin /t?templateid=5", "last url:/t?templateid=5", "err:0",
                     "CPlugin::URLNotify begin", "urk:http://127.0.0.1/t?templateid=5, reason:1, Data:2",
                     "CPlugin::URLNotify end", "CPlugin::URLNotify begin", "urk:/up, reason:-2, Data:-5",
                     "CPlugin::URLNotify end"}),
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
    Deliver("FileLastTs=8KestrelPrint", "bof");
    EXPECT_EQ("bof", testfiles::ReadBytes(CacheFile("__5012")));
    EXPECT_EQ("8", IndexTs("__5012"));
    EXPECT_EQ(ScriptValue::String("0"), Download("/t?templateid=5012&ts=8@@1"));
    EXPECT_EQ(1u, host_->Requests().size());
}

}  // namespace
