#include <windows.h>

#include <string>
#include <vector>

#include "CoreFolder.h"
#include "PluginLog.h"
#include "ServerUpdate.h"
#include "TestFiles.h"
#include "UpdateFixture.h"

namespace {

class DownServerNewFileTest : public UpdateFixture {
protected:
    std::string ListDownloadError() const { return DownloadError("Config.inf", Upgrade() + "\\Config.inf", -4); }
};

TEST_F(DownServerNewFileTest, CoreVersionChoosesTheInstallFolder) {
    struct Case {
        const char* list;
        std::string folder;
    } cases[] = {
        {"[Quillet_core.bin]\r\nVer=2.00.05\r\n", Install()},
        {"[Quillet_core.bin]\r\nVer=3.00.01\r\n", Install3()},
        {"[Quillet_core.bin]\r\nVer=2\r\n", Install3()},
        {"[Quillet_xls.bin]\r\nVer=2.00.05\r\n", Install3()},
    };
    for (const Case& c : cases) {
        ServeList(c.list);
        space_.ClearRequests();
        EXPECT_EQ(Run("", 0), dlrSuccess) << c.list;
        EXPECT_STREQ(CoreFolder, c.folder.c_str()) << c.list;
        EXPECT_TRUE(testfiles::Exists(c.folder)) << c.list;
        EXPECT_EQ(testfiles::ReadBytes(Upgrade() + "\\Config.inf"), c.list);
        EXPECT_EQ(Fetched(), Texts{"Config.inf"}) << c.list;
    }
}

TEST_F(DownServerNewFileTest, ListNotDownloadedEndsWithOneInTheMainFolder) {
    ServeList("[Quillet_core.bin]\r\nVer=3.00.01\r\n");
    ASSERT_EQ(Run("", 0), dlrSuccess);
    ASSERT_STREQ(CoreFolder, Install3().c_str());

    space_.PutStatus("/app/Download/ThirdParty/Config.inf", 404);
    space_.ClearRequests();
    EXPECT_EQ(Run("Quillet_core.bin", 1), dlrDownError);
    EXPECT_STREQ(CoreFolder, Install().c_str());
    EXPECT_FALSE(testfiles::Exists(Upgrade() + "\\Config.inf"));  // the previous list is gone
    EXPECT_EQ(Fetched(), Texts{"Config.inf"});
    EXPECT_EQ(pluginlog::Texts(), (Texts{"DownServerNewFile Begin", "files: ", "no neet down section.",
                                 "DownServerNewFile Begin", "files: Quillet_core.bin", ListDownloadError()}));
}

TEST_F(DownServerNewFileTest, EmptyBaseUrlTouchesNothing) {
    CoreFolder = "unchanged";
    EXPECT_EQ(DownServerNewFile("", "Quillet_core.bin", 1), dlrUrlEmpty);
    EXPECT_EQ(DownServerNewFile(nullptr, nullptr, 0), dlrUrlEmpty);
    EXPECT_STREQ(CoreFolder, "unchanged");
    EXPECT_FALSE(testfiles::Exists(Upgrade()));
    EXPECT_TRUE(space_.Requests().empty());
    EXPECT_EQ(pluginlog::Texts(), (Texts{"DownServerNewFile Begin", "files: Quillet_core.bin", "Server bin url is empty.",
                                 "DownServerNewFile Begin", "files: ", "Server bin url is empty."}));
}

// A temporary folder whose path does not fit GetTempDir's buffer: no Upgrade folder relative to
// wherever the browser stands, nothing fetched, and the core is looked for in the main folder.
TEST_F(DownServerNewFileTest, NoTemporaryFolderFetchesNothing) {
    ServeList(kCore2);
    char saved[MAX_PATH] = "";
    GetEnvironmentVariableA("TMP", saved, sizeof saved);
    SetEnvironmentVariableA("TMP", ("C:\\" + std::string(300, 'x')).c_str());
    CoreFolder = "";
    const int result = Run("Quillet_core.bin", 1);
    SetEnvironmentVariableA("TMP", saved);
    EXPECT_EQ(result, dlrDownError);
    EXPECT_STREQ(CoreFolder, Install().c_str());
    EXPECT_TRUE(space_.Requests().empty());
    EXPECT_FALSE(testfiles::Exists("TQuillet"));
    EXPECT_EQ(pluginlog::Texts(), (Texts{"DownServerNewFile Begin", "files: Quillet_core.bin", "temp dir is empty"}));
}

TEST_F(DownServerNewFileTest, ListWithoutSectionsFindsNothingNewer) {
    ServeList("; no sections here\r\nVer=9\r\n");
    EXPECT_EQ(Run("npQuillet.dll,Quillet_core.bin", 0), dlrSuccess);
    EXPECT_STREQ(CoreFolder, Install3().c_str());
    EXPECT_EQ(pluginlog::Texts(), (Texts{"DownServerNewFile Begin", "files: npQuillet.dll,Quillet_core.bin",
                                 "section:npQuillet.dll, LocalVer:2.00.00.053, ServerVer:",
                                 "npQuillet.dll new ver not upgrade",
                                 "section:Quillet_core.bin, LocalVer:, ServerVer:",
                                 "Quillet_core.bin new ver not upgrade", "no neet down section."}));
    EXPECT_EQ(Fetched(), Texts{"Config.inf"});
}

TEST_F(DownServerNewFileTest, NewerServerVersionFetchesAndRecordsIt) {
    struct Case {
        const char* localList;  // null: no local list
        const char* serverVer;  // null: no Ver key
        bool fetched;
    } cases[] = {
        {"[tool.txt]\r\nVer=2.00.09\r\n", "2.00.10", true},
        {"[tool.txt]\r\nVer=2.00.10\r\n", "2.00.10", false},
        {"[tool.txt]\r\nVer=2.00.11\r\n", "2.00.10", false},
        {"[tool.txt]\r\nVer=2.00.09\r\n", "", false},
        {"[tool.txt]\r\nVer=2.00.09\r\n", nullptr, false},
        {nullptr, "2.00.10", true},
        {"[other]\r\nVer=2.00.11\r\n", "2.00.10", true},
    };
    for (const Case& c : cases) {
        FreshFolders();
        const std::string localList = Install() + "\\Config.inf";
        if (c.localList) testfiles::WriteBytes(localList, c.localList);
        std::string list = kCore2 + "[tool.txt]\r\nisDownload=true\r\n";
        if (c.serverVer) list += "Ver=" + std::string(c.serverVer) + "\r\n";
        ServeList(list);
        Serve("tool.txt", "tool body");
        space_.ClearRequests();
        const std::string recorded = LocalVer("tool.txt", Install());
        const std::string shownServer = c.serverVer ? c.serverVer : "";

        EXPECT_EQ(Run("tool.txt", 0), dlrSuccess) << list;
        const Texts log = pluginlog::Texts();
        ASSERT_GE(log.size(), 4u);
        EXPECT_EQ(log[2], "section:tool.txt, LocalVer:" + recorded + ", ServerVer:" + shownServer);
        if (c.fetched) {
            EXPECT_EQ(Fetched(), (Texts{"Config.inf", "tool.txt"})) << list;
            EXPECT_EQ(testfiles::ReadBytes(Install() + "\\tool.txt"), "tool body");
            EXPECT_EQ(LocalVer("tool.txt", Install()), shownServer);
            EXPECT_EQ(Texts(log.begin() + 3, log.end()),
                      (Texts{"down load file:" + Install() + "\\tool.txt", "DownServerNewFile End"}));
        } else {
            EXPECT_EQ(Fetched(), Texts{"Config.inf"}) << list;
            EXPECT_FALSE(testfiles::Exists(Install() + "\\tool.txt"));
            EXPECT_EQ(LocalVer("tool.txt", Install()), recorded);
            EXPECT_EQ(Texts(log.begin() + 3, log.end()),
                      (Texts{"tool.txt new ver not upgrade", "no neet down section."}));
        }
    }
}

// The plug-in's name in any case, and the sections named so in both lists.
TEST_F(DownServerNewFileTest, PluginFileComparesWithTheRunningModulesVersion) {
    struct Case {
        const char* name;
        const char* serverVer;
        bool fetched;
    } cases[] = {{"npQuillet.dll", "2.00.00.053", false},
                 {"npQuillet.dll", "2.00.00.052", false},
                 {"npQuillet.dll", "2.00.00.054", true},
                 {"NPQUILLET.DLL", "2.00.00.053", false},
                 {"NPQUILLET.DLL", "2.00.00.054", true}};
    for (const Case& c : cases) {
        FreshFolders();
        const std::string name = c.name;
        // The local list's entry for the plug-in is never read.
        testfiles::WriteBytes(Install() + "\\Config.inf", "[" + name + "]\r\nVer=9.99.99.999\r\n");
        ServeList(kCore2 + "[" + name + "]\r\nVer=" + c.serverVer + "\r\nisDownload=true\r\n");
        // Through Wine the server's file of the name in another case would be written instead.
        DeleteFileA(space_.FilePath("/app/Download/ThirdParty/" + name).c_str());
        Serve(name, "MZ new plug-in");
        space_.ClearRequests();
        EXPECT_EQ(Run(c.name, 0), dlrSuccess);
        const Texts log = pluginlog::Texts();
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log[2], "section:" + name + ", LocalVer:2.00.00.053, ServerVer:" + c.serverVer);
        EXPECT_EQ(Fetched().size(), c.fetched ? 2u : 1u) << c.name << c.serverVer;
        EXPECT_EQ(LocalVer(name, Install()), c.fetched ? c.serverVer : "9.99.99.999");
    }
}

// Only 1 forces: every other flag compares the versions as normal mode does.
TEST_F(DownServerNewFileTest, ForcedFlagOtherThanOneIsNormalMode) {
    for (const int flag : {2, -1, 0x101}) {
        FreshFolders();
        testfiles::WriteBytes(Install() + "\\Config.inf", "[tool.txt]\r\nVer=2.00.10\r\n");
        ServeList(kCore2 + "[tool.txt]\r\nVer=2.00.10\r\nisDownload=true\r\n");
        Serve("tool.txt", "tool");
        space_.ClearRequests();
        EXPECT_EQ(Run("tool.txt", flag), dlrSuccess) << flag;
        EXPECT_EQ(Fetched(), Texts{"Config.inf"}) << flag;
        EXPECT_EQ(pluginlog::Texts(), (Texts{"DownServerNewFile Begin", "files: tool.txt",
                                             "section:tool.txt, LocalVer:2.00.10, ServerVer:2.00.10",
                                             "tool.txt new ver not upgrade", "no neet down section."}))
            << flag;
    }
}

TEST_F(DownServerNewFileTest, IsDownloadAndBrDecideWhoFetches) {
    struct Case {
        const char* keys;  // besides Ver=2.00.10
        int result;
        Texts tail;  // after the section line
        bool fetched;
    } cases[] = {
        {"isDownload=TRUE\r\n", dlrSuccess,
         {"down load file:" + Install() + "\\tool.txt", "DownServerNewFile End"}, true},
        {"br=ALL\r\n", dlrNeetToolsDown, {"Browser: ALL ", "return dlrNeetToolsDown"}, false},
        {"isDownload=false\r\nbr=chrome\r\n", dlrNeetToolsDown, {"Browser: chrome ", "return dlrNeetToolsDown"}, false},
        {"br=IE\r\n", dlrSuccess, {"Browser: IE ", "no neet down section."}, false},
        {"", dlrSuccess, {"Browser:  ", "no neet down section."}, false},
    };
    for (const Case& c : cases) {
        FreshFolders();
        ServeList(kCore2 + "[tool.txt]\r\nVer=2.00.10\r\n" + c.keys);
        Serve("tool.txt", "tool body");
        space_.ClearRequests();
        EXPECT_EQ(Run("tool.txt", 0), c.result) << c.keys;
        const Texts log = pluginlog::Texts();
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(Texts(log.begin() + 3, log.end()), c.tail) << c.keys;
        EXPECT_EQ(Fetched().size(), c.fetched ? 2u : 1u) << c.keys;
        EXPECT_EQ(testfiles::Exists(Install() + "\\Config.inf"), c.fetched) << c.keys;
    }
}

TEST_F(DownServerNewFileTest, OneNameForTheSetupToolStopsTheWholeRun) {
    ServeList("[npQuillet.dll]\r\nVer=2.00.00.054\r\nbr=all\r\n"
              "[Quillet_core.bin]\r\nVer=2.00.05\r\nisDownload=true\r\n"
              "[tool.txt]\r\nVer=2.00.05\r\nisDownload=true\r\n");
    Serve("tool.txt", "tool body");
    EXPECT_EQ(Run("tool.txt,npQuillet.dll,Quillet_core.bin", 0), dlrNeetToolsDown);
    EXPECT_EQ(Fetched(), Texts{"Config.inf"});
    EXPECT_FALSE(testfiles::Exists(Install() + "\\Config.inf"));
    EXPECT_FALSE(testfiles::Exists(Install() + "\\tool.txt"));
}

}  // namespace
