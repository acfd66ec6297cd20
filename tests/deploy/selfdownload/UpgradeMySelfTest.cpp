#include <windows.h>

#include <string>

#include "PluginLog.h"
#include "SelfDownloadFixture.h"
#include "TestFiles.h"

namespace {

const char kNewer[] = "2.00.00.100";

class UpgradeMySelfTest : public SelfDownloadFixture {
protected:
    void ServeNewer() const {
        ServeVersion(kNewer);
        Serve("npQuillet.dll", kBuild);
    }
    Texts DownloadedLog(const Texts& tail) const {
        return Then(Then(LogUpToVersions(kNewer), {"DownMySelf End"}), tail);
    }
};

TEST_F(UpgradeMySelfTest, AddressMissingOrNotParsedAsksForNothing) {
    struct Case {
        const char* url;
        std::string line;
    } cases[] = {
        {nullptr, "url is empty"},
        {"", "url is empty"},
        {"not a url", "url is error, url:not a url"},
        {"about:blank", "url is error, url:about:blank"},
        {"http://", "url is error, url:http://"},
    };
    for (const Case& c : cases) {
        FreshFolders();
        char buffer[] = "untouched";
        EXPECT_EQ(CallUpgrade(c.url, buffer, sizeof buffer), -1) << c.line;
        EXPECT_STREQ(buffer, "untouched");
        EXPECT_FALSE(testfiles::Exists(Upgrade())) << c.line;
        EXPECT_EQ(pluginlog::Texts(), (Texts{"UpgradeMySelf Begin", c.line, "UpgradeMySelf end"}));
    }
    EXPECT_TRUE(space_.Requests().empty());
}

TEST_F(UpgradeMySelfTest, ServerFolderComesFromTheAddress) {
    ServeVersion(kOwnVersion);
    const std::string upper = "HTTP" + Page().substr(4);
    EXPECT_EQ(CallUpgrade(upper.c_str(), nullptr, 0), 0);
    EXPECT_EQ(Fetched(), Texts{"Config.inf"});
    EXPECT_EQ(pluginlog::Texts()[2], "url is : " + Base() + ".");

    // A scheme that parses but is neither http nor https leaves a base that no download takes.
    FreshFolders();
    EXPECT_EQ(CallUpgrade("ftp://127.0.0.1/pub/file.txt", nullptr, 0), -1);
    const std::string base = "//127.0.0.1:21/pub/Download/ThirdParty";
    EXPECT_EQ(pluginlog::Texts(), (Texts{"UpgradeMySelf Begin", "DownMySelf Begin", "url is : " + base + ".",
                                 "down load html file error. url:" + base + "/Config.inf, local:" + Upgrade() +
                                     "\\Config.inf, error:-1",
                                 "DownMySelf End", "UpgradeMySelf end"}));
}

// The path must fit with its terminating zero; a buffer that is too small comes back all zero,
// the bytes past its length untouched, and the downloaded file stays.
TEST_F(UpgradeMySelfTest, PathFitsOnlyWithItsTerminatingZero) {
    ServeNewer();
    const int size = static_cast<int>(Target().size());
    struct Case {
        int length;
        int result;
    } cases[] = {{size, -1}, {size + 1, 1}, {size + 40, 1}};
    for (const Case& c : cases) {
        FreshFolders();
        std::string buffer(size + 50, 'x');
        EXPECT_EQ(CallUpgrade(Page().c_str(), &buffer[0], c.length), c.result) << c.length;
        const std::string expected = c.result == 1 ? Target() + std::string(c.length - size, '\0')
                                                   : std::string(c.length, '\0');
        EXPECT_EQ(buffer, expected + std::string(buffer.size() - c.length, 'x')) << c.length;
        EXPECT_EQ(testfiles::ReadBytes(Target()), kBuild);
        EXPECT_EQ(pluginlog::Texts(), DownloadedLog(c.result == 1 ? Texts{"UpgradeMySelf end"}
                                                          : Texts{"buf_len small", "UpgradeMySelf end"}));
    }
}

TEST_F(UpgradeMySelfTest, BufferWithoutRoomIsNotWrittenAtAll) {
    ServeNewer();
    for (int length : {0, -1}) {
        FreshFolders();
        char buffer[] = "untouched";
        EXPECT_EQ(CallUpgrade(Page().c_str(), buffer, length), -1) << length;
        EXPECT_STREQ(buffer, "untouched");
        EXPECT_EQ(testfiles::ReadBytes(Target()), kBuild);
        EXPECT_EQ(pluginlog::Texts(), DownloadedLog({"buf_len small", "UpgradeMySelf end"}));
    }
}

// A temporary folder whose path does not fit GetTempDir's buffer: no Upgrade folder is known, and
// none relative to wherever the caller is gets used.
TEST_F(UpgradeMySelfTest, NoTemporaryFolderDoesNothing) {
    ServeNewer();
    char saved[MAX_PATH] = "";
    GetEnvironmentVariableA("TMP", saved, sizeof saved);
    const std::string tooLong = "C:\\" + std::string(300, 'x');
    SetEnvironmentVariableA("TMP", tooLong.c_str());
    char buffer[] = "untouched";
    const int result = CallUpgrade(Page().c_str(), buffer, sizeof buffer);
    SetEnvironmentVariableA("TMP", saved);
    EXPECT_EQ(result, -1);
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_TRUE(space_.Requests().empty());
    EXPECT_FALSE(testfiles::Exists("TQuillet"));
    EXPECT_EQ(pluginlog::Texts(), (Texts{"UpgradeMySelf Begin", "DownMySelf Begin", "url is : " + Base() + ".",
                                         "temp dir is empty", "DownMySelf End", "UpgradeMySelf end"}));
}

// A temporary folder named in GBK: the path is handed over in UTF-8, one byte longer per
// character here, and the bound counts those bytes.
class NonAsciiTempTest : public UpgradeMySelfTest {
protected:
    void SetUp() override {
        ansiTemp_ = testfiles::ScratchDir() + "\\\xD6\xD0";
        ASSERT_TRUE(CreateDirectoryA(ansiTemp_.c_str(), nullptr));
        SetEnvironmentVariableA("TMP", ansiTemp_.c_str());
        SetEnvironmentVariableA("TEMP", ansiTemp_.c_str());
        UpgradeMySelfTest::SetUp();
    }
    void TearDown() override {
        SetEnvironmentVariableA("TMP", saved_tmp_.c_str());
        SetEnvironmentVariableA("TEMP", saved_temp_.c_str());
    }
    static std::string Variable(const char* name) {
        char value[MAX_PATH] = "";
        GetEnvironmentVariableA(name, value, sizeof value);
        return value;
    }

    std::string saved_tmp_ = Variable("TMP");
    std::string saved_temp_ = Variable("TEMP");
    std::string ansiTemp_;
};

TEST_F(NonAsciiTempTest, BoundCountsTheUtf8Bytes) {
    ASSERT_EQ(Target(), ansiTemp_ + "\\TQuillet\\Upgrade\\npQuillet.dll");
    std::string utf8 = Target();
    utf8.replace(utf8.find("\xD6\xD0"), 2, "\xE4\xB8\xAD");
    ServeNewer();

    std::string buffer(utf8.size() + 1, 'x');
    EXPECT_EQ(CallUpgrade(Page().c_str(), &buffer[0], static_cast<int>(utf8.size())), -1);
    EXPECT_EQ(buffer, std::string(utf8.size(), '\0') + "x");
    EXPECT_EQ(CallUpgrade(Page().c_str(), &buffer[0], static_cast<int>(buffer.size())), 1);
    EXPECT_EQ(buffer, utf8 + '\0');
    EXPECT_EQ(testfiles::ReadBytes(Target()), kBuild);
}

}  // namespace
