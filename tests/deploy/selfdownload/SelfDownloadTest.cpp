#include <windows.h>

#include <string>

#include "PluginLog.h"
#include "FakeCore.h"
#include "SelfDownloadFixture.h"
#include "TestFiles.h"

namespace {

const char kNewer[] = "2.00.00.100";

class SelfDownloadTest : public SelfDownloadFixture {
protected:
    // The earlier download a test finds in the Upgrade folder.
    static void LeaveOldBuild(DWORD attributes) {
        CreateDirectoryA((testfiles::TempDir() + "TQuillet").c_str(), nullptr);
        CreateDirectoryA(Upgrade().c_str(), nullptr);
        testfiles::WriteBytes(Target(), "old build");
        SetFileAttributesA(Target().c_str(), attributes);
    }
};

TEST_F(SelfDownloadTest, NewerBuildIsLeftInTheUpgradeFolder) {
    ServeVersion(kNewer);
    Serve("npQuillet.dll", kBuild);
    char buffer[MAX_PATH * 3];
    EXPECT_EQ(CallUpgrade(Page().c_str(), buffer, sizeof buffer), 1);
    EXPECT_EQ(std::string(buffer), Target());
    EXPECT_EQ(testfiles::ReadBytes(Target()), kBuild);
    EXPECT_EQ(testfiles::ReadBytes(Upgrade() + "\\Config.inf"), "[npQuillet.dll]\r\nVer=2.00.00.100\r\n");
    EXPECT_EQ(Fetched(), (Texts{"Config.inf", "npQuillet.dll"}));
    EXPECT_EQ(pluginlog::Texts(), Then(LogUpToVersions(kNewer), {"DownMySelf End", "UpgradeMySelf end"}));
}

TEST_F(SelfDownloadTest, EveryCallFetchesAgainAndReplacesAReadOnlyEarlierBuild) {
    ServeVersion(kNewer);
    Serve("npQuillet.dll", kBuild);
    LeaveOldBuild(FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(CallUpgrade(Page().c_str(), nullptr, 0), 1);
    EXPECT_EQ(testfiles::ReadBytes(Target()), kBuild);
    EXPECT_EQ(CallUpgrade(Page().c_str(), nullptr, 0), 1);
    EXPECT_EQ(Fetched(), (Texts{"Config.inf", "npQuillet.dll", "Config.inf", "npQuillet.dll"}));
    EXPECT_EQ(testfiles::ReadBytes(Target()), kBuild);
}

TEST_F(SelfDownloadTest, BuildNotNewerFetchesNothingAndKeepsTheEarlierOne) {
    struct Case {
        const char* list;
        const char* serverVer;
    } cases[] = {
        {"[npQuillet.dll]\r\nVer=2.00.00.053\r\n", "2.00.00.053"},
        {"[npQuillet.dll]\r\nVer=2.00.00.052\r\n", "2.00.00.052"},
        {"[npQuillet.dll]\r\nVer=10.00.00.000\r\n", "10.00.00.000"},  // texts compare byte by byte
        {"[npQuillet.dll]\r\nisDownload=true\r\n", ""},
        {"[Quillet_core.bin]\r\nVer=9.00.00.000\r\n", ""},
    };
    for (const Case& c : cases) {
        FreshFolders();
        LeaveOldBuild(FILE_ATTRIBUTE_NORMAL);
        Serve("Config.inf", c.list);
        space_.ClearRequests();
        char buffer[] = "untouched";
        EXPECT_EQ(CallUpgrade(Page().c_str(), buffer, sizeof buffer), 0) << c.list;
        EXPECT_STREQ(buffer, "untouched");
        EXPECT_EQ(testfiles::ReadBytes(Target()), "old build") << c.list;
        EXPECT_EQ(Fetched(), Texts{"Config.inf"}) << c.list;
        EXPECT_EQ(pluginlog::Texts(), Then(LogUpToVersions(c.serverVer),
                                   {"npQuillet.dll new ver not upgrade", "DownMySelf End", "UpgradeMySelf end"}))
            << c.list;
    }
}

TEST_F(SelfDownloadTest, FailedDownloadsGiveMinusOne) {
    const std::string listError = DownloadError("Config.inf", Upgrade() + "\\Config.inf", -4);
    struct Case {
        const char* name;
        bool listFails;
        bool cut;  // else 404
        Texts fetched;
    } cases[] = {
        {"list 404", true, false, {"Config.inf"}},
        {"list cut", true, true, {"Config.inf"}},
        {"build 404", false, false, {"Config.inf", "npQuillet.dll", "npQuillet.dll"}},
        {"build cut", false, true, {"Config.inf", "npQuillet.dll", "npQuillet.dll"}},
    };
    for (const Case& c : cases) {
        FreshFolders();
        const std::string list = "[npQuillet.dll]\r\nVer=2.00.00.100\r\n";
        const std::string failing = c.listFails ? "Config.inf" : "npQuillet.dll";
        if (!c.listFails) {
            Serve("Config.inf", list);
        }
        if (c.cut) {
            ServeCut(failing, c.listFails ? list : kBuild, 8);
        } else {
            ServeStatus(failing, 404);
        }
        space_.ClearRequests();
        char buffer[] = "untouched";
        EXPECT_EQ(CallUpgrade(Page().c_str(), buffer, sizeof buffer), -1) << c.name;
        EXPECT_STREQ(buffer, "untouched") << c.name;
        EXPECT_FALSE(testfiles::Exists(Target())) << c.name;
        EXPECT_EQ(Fetched(), c.fetched) << c.name;
        const Texts expected =
            c.listFails ? Texts{"UpgradeMySelf Begin", "DownMySelf Begin", "url is : " + Base() + ".", listError}
                        : Then(LogUpToVersions(kNewer), {BuildError(-4)});
        EXPECT_EQ(pluginlog::Texts(), Then(expected, {"DownMySelf End", "UpgradeMySelf end"})) << c.name;
    }
}

TEST_F(SelfDownloadTest, BuildThatFailsOnceArrivesOnTheSecondRequest) {
    ServeVersion(kNewer);
    ServeFailingOnce("npQuillet.dll", 500, kBuild);
    EXPECT_EQ(CallUpgrade(Page().c_str(), nullptr, 0), 1);
    EXPECT_EQ(Fetched(), (Texts{"Config.inf", "npQuillet.dll", "npQuillet.dll"}));
    EXPECT_EQ(testfiles::ReadBytes(Target()), kBuild);
    EXPECT_EQ(pluginlog::Texts(), Then(LogUpToVersions(kNewer), {"DownMySelf End", "UpgradeMySelf end"}));
}

// The build must pass the core's check: a refused one is deleted and the caller learns nothing.
TEST_F(SelfDownloadTest, BuildWhoseSignatureIsRefusedIsDeleted) {
    const std::string refused = FAKE_CORE_REFUSED;
    struct Case {
        std::string bytes;
        std::string why;
    } cases[] = {
        {testfiles::ReadBytes(refused + "\\unsigned\\TQuilletCore.dll"), "signature not valid, error 0x800B0100"},
        {testfiles::ReadBytes(refused + "\\other\\TQuilletCore.dll"), "signer \"" FAKE_OTHER_SIGNER "\" is not \"" FAKE_CORE_SIGNER "\""},
        {testfiles::ReadBytes(refused + "\\tls_server\\TQuilletCore.dll"), "signer certificate not made for code signing"},
    };
    for (const Case& c : cases) {
        FreshFolders();
        ServeVersion(kNewer);
        Serve("npQuillet.dll", c.bytes);
        char buffer[] = "untouched";
        EXPECT_EQ(CallUpgrade(Page().c_str(), buffer, sizeof buffer), -1) << c.why;
        EXPECT_STREQ(buffer, "untouched");
        EXPECT_FALSE(testfiles::Exists(Target())) << c.why;
        EXPECT_EQ(pluginlog::Texts(), Then(LogUpToVersions(kNewer), {"Plugin Signature Refused:" + c.why + ", file:" +
                                                                         Target(),
                                                                     "DownMySelf End", "UpgradeMySelf end"}));
    }
}

TEST_F(SelfDownloadTest, EarlierBuildThatCannotBeDeletedStopsBeforeTheDownload) {
    ServeVersion(kNewer);
    Serve("npQuillet.dll", kBuild);
    LeaveOldBuild(FILE_ATTRIBUTE_NORMAL);
    const HeldOpen held(Target());
    ASSERT_TRUE(held.IsOpen());
    EXPECT_EQ(CallUpgrade(Page().c_str(), nullptr, 0), -1);
    EXPECT_EQ(Fetched(), Texts{"Config.inf"});
    EXPECT_EQ(pluginlog::Texts(), Then(LogUpToVersions(kNewer), {"file is no can delete, file:" + Target(),
                                                         "DownMySelf End", "UpgradeMySelf end"}));
}

TEST_F(SelfDownloadTest, CoreHeldByABrowserIsReportedAndTheDownloadGoesOn) {
    ServeVersion(kNewer);
    Serve("npQuillet.dll", kBuild);
    const std::string core = Install() + "\\TQuilletCore.dll";
    testfiles::WriteBytes(core, "core");
    const HeldOpen held(core);
    ASSERT_TRUE(held.IsOpen());
    EXPECT_EQ(CallUpgrade(Page().c_str(), nullptr, 0), 1);
    EXPECT_EQ(testfiles::ReadBytes(Target()), kBuild);
    EXPECT_EQ(pluginlog::Texts(), (Texts{"UpgradeMySelf Begin", "DownMySelf Begin", "url is : " + Base() + ".",
                                 "File is readonly :" + core, "DownMySelf End",
                                 "section:npQuillet.dll, LocalVer:" + kOwnVersion + ", ServerVer:" + kNewer,
                                 "DownMySelf End", "UpgradeMySelf end"}));
}

}  // namespace
