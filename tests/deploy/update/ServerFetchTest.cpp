#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CoreFolder.h"
#include "PluginLog.h"
#include "MessageBoxCatcher.h"
#include "ServerUpdate.h"
#include "TestFiles.h"
#include "UpdateFixture.h"

namespace {

class FetchTest : public UpdateFixture {
protected:
    // The log after "DownServerNewFile Begin" and the "files: " line.
    Texts LogAfterStart() const {
        const Texts log = pluginlog::Texts();
        return log.size() < 2 ? log : Texts(log.begin() + 2, log.end());
    }
};

TEST_F(FetchTest, ForcedModeFetchesWhateverTheVersionsSay) {
    struct Case {
        const char* coreSection;  // of the server list
        std::string folder;
        std::string recorded;
    } cases[] = {
        {"Ver=2.00.05\r\n", Install(), "2.00.05"},
        {"Ver=2.00.01\r\nisDownload=false\r\nbr=all\r\n", Install(), "2.00.01"},
        {"Ver=\r\n", Install3(), ""},
    };
    for (const Case& c : cases) {
        FreshFolders();
        CreateDirectoryA(Install3().c_str(), nullptr);
        testfiles::WriteBytes(c.folder + "\\Config.inf", "[Quillet_core.bin]\r\nVer=9.99.99\r\n");
        ServeList(std::string("[Quillet_core.bin]\r\n") + c.coreSection);
        ServePackage("Quillet_core.bin", "core.bin");
        space_.ClearRequests();

        EXPECT_EQ(Run("Quillet_core.bin", 1), dlrSuccess) << c.coreSection;
        EXPECT_EQ(Fetched(), (Texts{"Config.inf", "Quillet_core.bin"}));
        EXPECT_EQ(testfiles::ReadBytes(c.folder + "\\TQuilletCore.dll"), "core library 2\r\n");
        EXPECT_EQ(testfiles::ReadBytes(c.folder + "\\core.cfg"), "[core]\r\nmode=1\r\n");
        EXPECT_TRUE(testfiles::Exists(Upgrade() + "\\Quillet_core.bin"));  // the package stays
        EXPECT_EQ(LocalVer("Quillet_core.bin", c.folder), c.recorded);
        EXPECT_NE(testfiles::ReadBytes(c.folder + "\\Config.inf").find("[Quillet_core.bin]\r\nVer=" + c.recorded + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(LogAfterStart(), (Texts{"被要求强制下载.", "down load file:" + c.folder + "\\TQuilletCore.dll",
                                          "down load file:" + c.folder + "\\core.cfg", "DownServerNewFile End"}));
    }
}

TEST_F(FetchTest, BinInAnyCaseIsAPackageAndBinTxtAPlainFile) {
    ServeList(kCore2);
    ServePackage("A.BIN", "xls.bin");
    ServePackage("b.bin.txt", "xls.bin");
    EXPECT_EQ(Run("A.BIN,b.bin.txt", 1), dlrSuccess);
    EXPECT_EQ(testfiles::ReadBytes(Install() + "\\xls.txt"), "sheet helper\r\n");
    EXPECT_FALSE(testfiles::Exists(Install() + "\\A.BIN"));
    EXPECT_EQ(testfiles::ReadBytes(Install() + "\\b.bin.txt"), testfiles::ReadBytes(Upgrade() + "\\A.BIN"));
    EXPECT_FALSE(testfiles::Exists(Upgrade() + "\\b.bin.txt"));
    EXPECT_EQ(LogAfterStart(), (Texts{"被要求强制下载.", "down load file:" + Install() + "\\xls.txt",
                                      "down load file:" + Install() + "\\b.bin.txt", "DownServerNewFile End"}));
}

TEST_F(FetchTest, EmptyNamesAreSkippedInNormalModeAndFailInForcedMode) {
    const std::string list = kCore2 + "[x.txt]\r\nVer=1\r\nisDownload=true\r\n[y.txt]\r\nVer=1\r\nisDownload=true\r\n";
    struct Case {
        const char* files;
        int forced;
        int result;
        Texts fetched;  // after Config.inf
    } cases[] = {
        {"x.txt,,y.txt", 0, dlrSuccess, {"x.txt", "y.txt"}},
        {"x.txt,,y.txt", 1, dlrDownError, {"x.txt", "", ""}},
        {"", 0, dlrSuccess, {}},
        {"", 1, dlrSuccess, {}},
        {",", 0, dlrSuccess, {}},
        {",", 1, dlrDownError, {"", ""}},
        {"x.txt,", 0, dlrSuccess, {"x.txt"}},
    };
    for (const Case& c : cases) {
        FreshFolders();
        ServeList(list);
        Serve("x.txt", "x");
        Serve("y.txt", "y");
        space_.ClearRequests();
        const std::string what = std::string(c.files) + (c.forced ? " forced" : "");

        EXPECT_EQ(Run(c.files, c.forced), c.result) << what;
        Texts expected{"Config.inf"};
        expected.insert(expected.end(), c.fetched.begin(), c.fetched.end());
        EXPECT_EQ(Fetched(), expected) << what;
        EXPECT_STREQ(CoreFolder, Install().c_str()) << what;
        const Texts log = pluginlog::Texts();
        if (c.fetched.empty()) {
            EXPECT_EQ(log.back(), "no neet down section.") << what;
        }
        if (c.result == dlrDownError) {
            EXPECT_EQ(log.back(), DownloadError("", Install() + "\\", -4)) << what;
            EXPECT_EQ(LocalVer("", Install()), "") << what;
        }
        EXPECT_EQ(testfiles::ReadBytes(Install() + "\\y.txt"), 
                  std::find(c.fetched.begin(), c.fetched.end(), "y.txt") != c.fetched.end() ? "y" : "")
            << what;
    }
}

TEST_F(FetchTest, PlainFileGetsASecondRequestAfterItsFirstFailure) {
    const std::string path = Install() + "\\tool.txt";
    testfiles::WriteBytes(path, "installed before");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    ServeList(kCore2 + "[tool.txt]\r\nVer=2.00.10\r\nisDownload=true\r\n");
    space_.PutAuth("/app/Download/ThirdParty/tool.txt", "user", "secret", "unused");
    MessageBoxCatcher catcher;
    int dialogs = 0;
    // The first request is refused; the server then has the file for the second one.
    catcher.OnOtherDialog([&](HWND dialog) {
        ++dialogs;
        Serve("tool.txt", "tool body 2");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    });

    EXPECT_EQ(Run("tool.txt", 0), dlrSuccess);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(Fetched(), (Texts{"Config.inf", "tool.txt", "tool.txt"}));
    EXPECT_EQ(testfiles::ReadBytes(path), "tool body 2");
    EXPECT_EQ(LocalVer("tool.txt", Install()), "2.00.10");
    EXPECT_EQ(LogAfterStart(), (Texts{"section:tool.txt, LocalVer:, ServerVer:2.00.10",
                                      "down load file:" + path, "DownServerNewFile End"}));
}

// The second request follows a failure of the first one at the server, or at a read-only target
// that is refused before its body is read.
TEST_F(FetchTest, PlainFileThatFailsOnceArrivesOnTheSecondRequest) {
    const std::string path = Install() + "\\tool.txt";
    for (const bool readOnly : {false, true}) {
        FreshFolders();
        testfiles::WriteBytes(path, "installed before");
        if (readOnly) {
            ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
            Serve("tool.txt", "tool body 2");
        } else {
            space_.PutFailingOnce("/app/Download/ThirdParty/tool.txt", 500, "tool body 2");
        }
        ServeList(kCore2 + "[tool.txt]\r\nVer=2.00.10\r\nisDownload=true\r\n");
        space_.ClearRequests();

        EXPECT_EQ(Run("tool.txt", 0), dlrSuccess) << readOnly;
        EXPECT_EQ(Fetched(), (Texts{"Config.inf", "tool.txt", "tool.txt"})) << readOnly;
        EXPECT_EQ(testfiles::ReadBytes(path), "tool body 2") << readOnly;
        EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << readOnly;
        EXPECT_EQ(LocalVer("tool.txt", Install()), "2.00.10") << readOnly;
        EXPECT_EQ(LogAfterStart(), (Texts{"section:tool.txt, LocalVer:, ServerVer:2.00.10",
                                          "down load file:" + path, "DownServerNewFile End"}))
            << readOnly;
    }
}

// Names that the print core hands over stay inside the install folder (plain files) and the
// Upgrade folder (packages); the requests and the records keep them as given.
TEST_F(FetchTest, NamesAreConfinedToTheirFolders) {
    ServeList(kCore2);
    Serve("C:evil.txt", "drive");
    Serve("evil2.txt", "root");
    ServePackage("C:xls.bin", "xls.bin");
    const std::string outside[] = {"C:\\evil.txt", "C:\\evil2.txt", testfiles::AppDataDir() + "\\evil.txt",
                                   testfiles::TempDir() + "TQuillet\\xls.bin"};
    for (const std::string& file : outside) DeleteFileA(file.c_str());

    EXPECT_EQ(Run("C:evil.txt,/evil2.txt,C:xls.bin", 1), dlrSuccess);
    EXPECT_EQ(Fetched(), (Texts{"Config.inf", "C:evil.txt", "/evil2.txt", "C:xls.bin"}));
    EXPECT_EQ(testfiles::ReadBytes(Install() + "\\evil.txt"), "drive");
    EXPECT_EQ(testfiles::ReadBytes(Install() + "\\evil2.txt"), "root");
    EXPECT_TRUE(testfiles::Exists(Upgrade() + "\\xls.bin"));
    EXPECT_EQ(testfiles::ReadBytes(Install() + "\\xls.txt"), "sheet helper\r\n");
    for (const std::string& file : outside) EXPECT_FALSE(testfiles::Exists(file)) << file;
    EXPECT_EQ(LocalVer("C:evil.txt", Install()), "");
    EXPECT_EQ(LogAfterStart(), (Texts{"被要求强制下载.", "down load file:" + Install() + "\\evil.txt",
                                      "down load file:" + Install() + "\\evil2.txt",
                                      "down load file:" + Install() + "\\xls.txt", "DownServerNewFile End"}));

    // A parent component never leaves the folder, whatever the server makes of the request.
    FreshFolders();
    ServeList(kCore2);
    DeleteFileA((testfiles::AppDataDir() + "\\x.txt").c_str());
    Run("..\\x.txt,../x.txt", 1);
    EXPECT_FALSE(testfiles::Exists(testfiles::AppDataDir() + "\\x.txt"));
    for (const std::string& line : pluginlog::Texts())
        EXPECT_EQ(line.find(Install() + "\\.."), std::string::npos) << line;
}

TEST_F(FetchTest, FailureStopsTheRunAndKeepsWhatCameBefore) {
    const std::string notZip = "<html>404 Not Found</html>";
    const std::string base = kCore2 + "[x.txt]\r\nVer=1\r\n[y.txt]\r\nVer=1\r\n";
    struct Case {
        const char* name;  // the failing name, between x.txt and y.txt
        const char* serve;  // "404", "cut" or "html"
        int result;
        int requests;       // of the failing name
        Texts tail;         // of the log
    } cases[] = {
        {"Quillet_core.bin", "404", dlrDownError, 1,
         {DownloadError("Quillet_core.bin", Upgrade() + "\\Quillet_core.bin", -4)}},
        {"Quillet_core.bin", "html", dlrUnzipError, 1,
         {"file is not zip:" + Upgrade() + "\\Quillet_core.bin, zipret:-2"}},
        {"missing.txt", "404", dlrDownError, 1,
         {"SetFileAttributes error:2, file:" + Install() + "\\missing.txt"}},
        {"missing.txt", "cut", dlrDownError, 1,
         {"SetFileAttributes error:2, file:" + Install() + "\\missing.txt"}},
    };
    for (const Case& c : cases) {
        FreshFolders();
        ServeList(base + "[" + c.name + "]\r\nVer=7\r\n");
        Serve("x.txt", "x");
        Serve("y.txt", "y");
        const std::string path = std::string("/app/Download/ThirdParty/") + c.name;
        if (std::string(c.serve) == "404") space_.PutStatus(path, 404);
        if (std::string(c.serve) == "cut") space_.PutCut(path, "a whole file", 4);
        if (std::string(c.serve) == "html") Serve(c.name, notZip);
        space_.ClearRequests();

        EXPECT_EQ(Run((std::string("x.txt,") + c.name + ",y.txt").c_str(), 1), c.result) << c.name << c.serve;
        Texts expected{"Config.inf", "x.txt"};
        expected.insert(expected.end(), c.requests, c.name);
        EXPECT_EQ(Fetched(), expected) << c.name << c.serve;
        EXPECT_EQ(LocalVer("x.txt", Install()), "1");
        EXPECT_EQ(LocalVer(c.name, Install()), "");
        EXPECT_FALSE(testfiles::Exists(Install() + "\\y.txt"));
        const Texts log = pluginlog::Texts();
        EXPECT_EQ(Texts(log.end() - static_cast<long>(c.tail.size()), log.end()), c.tail) << c.name << c.serve;
    }
}

TEST_F(FetchTest, OverlongServerValuesAreCutTo511Bytes) {
    const std::string longVer = "2." + std::string(600, '7');
    ServeList("[Quillet_core.bin]\r\nVer=" + longVer + "\r\nisDownload=" + std::string(600, 't') + "\r\nbr=" +
              std::string(600, 'b') + "\r\n");
    ServePackage("Quillet_core.bin", "core.bin");
    EXPECT_EQ(Run("Quillet_core.bin", 0), dlrSuccess);
    EXPECT_STREQ(CoreFolder, Install().c_str());
    const Texts first = LogAfterStart();
    EXPECT_EQ(Texts(first.end() - 2, first.end()),
              (Texts{"Browser: " + std::string(511, 'b') + " ", "no neet down section."}));

    EXPECT_EQ(Run("Quillet_core.bin", 1), dlrSuccess);
    EXPECT_EQ(LocalVer("Quillet_core.bin", Install()), longVer.substr(0, 511));
    EXPECT_EQ(Run("Quillet_core.bin", 0), dlrSuccess);
    const Texts last = LogAfterStart();
    EXPECT_EQ(Texts(last.end() - 2, last.end()),
              (Texts{"Quillet_core.bin new ver not upgrade", "no neet down section."}));
}

}  // namespace
