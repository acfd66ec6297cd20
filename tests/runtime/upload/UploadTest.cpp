#include <windows.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "PluginLog.h"
#include "PluginTestBed.h"
#include "TestFiles.h"

namespace {

using browserhost::ScriptValue;
using Lines = std::vector<std::string>;

// The path that the plug-in forms: the temporary folder keeps its trailing backslash.
bool IsUploadPath(const std::string& path) {
    const std::string folder = testfiles::TempDir() + "\\TQuillet\\";
    if (path.size() != folder.size() + 36 + 4 || path.compare(0, folder.size(), folder) != 0) return false;
    const std::string guid = path.substr(folder.size(), 36);
    for (size_t i = 0; i < guid.size(); ++i) {
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? guid[i] != '-' : !isxdigit(static_cast<unsigned char>(guid[i]))) return false;
    }
    return path.compare(path.size() - 4, 4, ".bof") == 0;
}

class UploadTest : public PluginTestBed {
protected:
    void SetUp() override {
        PluginTestBed::SetUp();
        embed_ = EmbedWithCore();
        DeleteFileA((testfiles::AppDataDir() + "\\TQuillet\\Log\\FDFC.log").c_str());
    }

    ScriptValue Upload(const std::string& url, const char* keyword = "Upload") {
        return embed_->Call("FD", {ScriptValue::String(keyword), ScriptValue::String(url)});
    }

    browserhost::Instance* embed_ = nullptr;
};

TEST_F(UploadTest, TheSavedFileIsPostedToTheUrlAsGiven) {
    Script({{"SaveFile", std::string("@write bill bytes")}});
    const std::string url = "http://127.0.0.1:1/up?name=%s%d&x=%25";
    EXPECT_EQ(ScriptValue::String("1"), Upload(url, "UPLOAD"));

    ASSERT_EQ(1u, host_->Requests().size());
    const browserhost::UrlRequest& post = host_->Requests()[0];
    EXPECT_TRUE(post.post);
    EXPECT_TRUE(post.notify);
    EXPECT_TRUE(post.file);
    EXPECT_EQ(url, post.url);
    EXPECT_FALSE(post.target.has_value());
    EXPECT_EQ(embed_->Npp()->pdata, post.notifyData);
    // The browser's buffer: the path, then zeros up to 300 bytes.
    const std::string path = post.body.c_str();
    EXPECT_TRUE(IsUploadPath(path)) << path;
    EXPECT_EQ(path + std::string(300 - path.size(), '\0'), post.body);
    EXPECT_EQ("bill bytes", testfiles::ReadBytes(path));
    Lines journal = Journal();
    ASSERT_EQ(1u, journal.size());
    EXPECT_EQ(0u, journal[0].find("FD ctrl \"SaveFile\" \"C:")) << journal[0];
    EXPECT_EQ((Lines{"Upload " + url, "NPN_PostURLNotify ret:0"}), pluginlog::Texts("FDFC"));

    // The server's answer and the completion are no template: they are only logged.
    const std::string answer = scratch_ + "\\answer.tmp";
    testfiles::WriteBytes(answer, "ok");
    NPStream stream = {};
    stream.url = url.c_str();
    stream.notifyData = post.notifyData;
    stream.headers = "FileLastTs=1KestrelPrint";
    host_->PluginFuncs().asfile(embed_->Npp(), &stream, answer.c_str());
    host_->PluginFuncs().urlnotify(embed_->Npp(), url.c_str(), NPRES_DONE, post.notifyData);
    Lines log = pluginlog::Texts("");
    ASSERT_LE(4u, log.size());
    log.erase(log.begin(), log.end() - 4);  // what init wrote before
    EXPECT_EQ((Lines{"CPlugin::StreamAsFile begin ", "CPlugin::URLNotify begin",
                     "urk:" + url + ", reason:0, Data:" +
                         std::to_string(static_cast<int>(reinterpret_cast<intptr_t>(post.notifyData))),
                     "CPlugin::URLNotify end"}),
              log);
    EXPECT_EQ(1u, Journal().size());
}

TEST_F(UploadTest, AnyOtherAnswerIsReturnedAndNothingIsPosted) {
    const struct {
        std::optional<std::string> answer;
        const char* page;
    } cases[] = {{std::string("0"), "0"}, {std::string("2"), "2"}, {std::string("-1"), "-1"},
                 {std::string(" 1x"), "1"}, {std::string("yes"), "0"}, {std::nullopt, "0"}};
    int posts = 0;
    for (const auto& c : cases) {
        Script({{"SaveFile", c.answer}});
        EXPECT_EQ(ScriptValue::String(c.page), Upload("http://127.0.0.1:1/up")) << c.page;
        if (std::string(c.page) == "1") ++posts;
    }
    EXPECT_EQ(static_cast<size_t>(posts), host_->Requests().size());
}

TEST_F(UploadTest, EveryUploadHasAFileOfItsOwnAndTheFilesStay) {
    Script({{"SaveFile", std::string("@write x")}});
    EXPECT_EQ(ScriptValue::String("1"), Upload("http://127.0.0.1:1/a"));
    EXPECT_EQ(ScriptValue::String("1"), Upload("http://127.0.0.1:1/b"));
    ASSERT_EQ(2u, host_->Requests().size());
    EXPECT_STRNE(host_->Requests()[0].body.c_str(), host_->Requests()[1].body.c_str());
    for (const browserhost::UrlRequest& post : host_->Requests()) EXPECT_EQ("x", testfiles::ReadBytes(post.body.c_str()));
}

TEST_F(UploadTest, ARefusedPostStillAnswersOne) {
    Script({{"SaveFile", std::string("@write x")}});
    host_->AnswerRequests(NPERR_INCOMPATIBLE_VERSION_ERROR);
    EXPECT_EQ(ScriptValue::String("1"), Upload("http://127.0.0.1:1/up"));
    EXPECT_EQ((Lines{"Upload http://127.0.0.1:1/up", "NPN_PostURLNotify ret:8"}), pluginlog::Texts("FDFC"));
}

// A path that does not fit the browser's buffer would name another file: the core is not asked.
// So would a temporary folder too long to be had at all, which leaves no folder to write in.
TEST_F(UploadTest, APathTooLongForThePostIsNotUploaded) {
    char saved[MAX_PATH] = {};
    GetEnvironmentVariableA("TMP", saved, MAX_PATH);
    const std::string folder250 = "C:\\" + std::string(250, 't') + "\\";
    const struct {
        size_t length;
        std::string line;  // what the log says
    } cases[] = {{250, "upload path too long:" + folder250 + "\\TQuillet\\"}, {300, "upload without temporary folder"}};
    for (const auto& c : cases) {
        DeleteFileA((testfiles::AppDataDir() + "\\TQuillet\\Log\\FDFC.log").c_str());
        SetEnvironmentVariableA("TMP", ("C:\\" + std::string(c.length, 't')).c_str());
        Script({{"SaveFile", std::string("1")}});
        ScriptValue answer = Upload("http://127.0.0.1:1/up");
        SetEnvironmentVariableA("TMP", saved[0] ? saved : nullptr);
        EXPECT_EQ(ScriptValue::String("0"), answer) << c.length;
        EXPECT_TRUE(Journal().empty()) << c.length;
        EXPECT_TRUE(host_->Requests().empty()) << c.length;
        Lines log = pluginlog::Texts("FDFC");
        ASSERT_EQ(2u, log.size()) << c.length;
        EXPECT_EQ("Upload http://127.0.0.1:1/up", log[0]);
        EXPECT_EQ(c.line, log[1].substr(0, c.line.size())) << c.length;
    }
}

class UploadWithoutCoreTest : public PluginTestBed {};

TEST_F(UploadWithoutCoreTest, WithoutACoreNothingIsPosted) {
    browserhost::Instance* embed = Embed();
    EXPECT_EQ(ScriptValue::String("0"), embed->Call("FD", {ScriptValue::String("upload"), ScriptValue::String("/up")}));
    EXPECT_TRUE(host_->Requests().empty());
}

}  // namespace
