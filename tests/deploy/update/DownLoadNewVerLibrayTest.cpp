#include <string>
#include <vector>

#include "PluginLog.h"
#include "CoreFolder.h"
#include "CoreLibrary.h"
#include "ServerUpdate.h"
#include "TestFiles.h"
#include "UpdateFixture.h"

namespace {

const std::string kFiles = "files: npQuillet.dll,Quillet_core.bin,Quillet_xls.bin";

class DownLoadNewVerLibrayTest : public UpdateFixture {
protected:
    void ServeAll(const std::string& pluginKeys) const {
        ServeList("[npQuillet.dll]\r\nVer=2.00.00.054\r\n" + pluginKeys +
                  "[Quillet_core.bin]\r\nVer=3.00.01\r\nisDownload=true\r\n"
                  "[Quillet_xls.bin]\r\nVer=3.00.02\r\nisDownload=true\r\n");
        Serve("npQuillet.dll", "MZ plug-in 54");
        ServePackage("Quillet_core.bin", "core.bin");
        ServePackage("Quillet_xls.bin", "xls.bin");
        space_.ClearRequests();
    }

    CCoreLibrary library_;
};

TEST_F(DownLoadNewVerLibrayTest, FetchesThePluginAndBothPackagesInOrder) {
    ServeAll("isDownload=true\r\n");
    EXPECT_EQ(library_.DownLoadNewVerLibray(Base().c_str()), dlrSuccess);

    const std::string folder = Install3();
    EXPECT_STREQ(CoreFolder, folder.c_str());
    EXPECT_EQ(Fetched(), (Texts{"Config.inf", "npQuillet.dll", "Quillet_core.bin", "Quillet_xls.bin"}));
    EXPECT_EQ(testfiles::ReadBytes(folder + "\\npQuillet.dll"), "MZ plug-in 54");
    EXPECT_EQ(testfiles::ReadBytes(folder + "\\TQuilletCore.dll"), "core library 2\r\n");
    EXPECT_EQ(testfiles::ReadBytes(folder + "\\xls.txt"), "sheet helper\r\n");
    EXPECT_EQ(LocalVer("npQuillet.dll", folder), "2.00.00.054");
    EXPECT_EQ(LocalVer("Quillet_core.bin", folder), "3.00.01");
    EXPECT_EQ(LocalVer("Quillet_xls.bin", folder), "3.00.02");
    EXPECT_EQ(pluginlog::Texts(), (Texts{"DownLoadNewVerLibray Begin", "DownServerNewFile Begin", kFiles,
                                 "section:npQuillet.dll, LocalVer:2.00.00.053, ServerVer:2.00.00.054",
                                 "section:Quillet_core.bin, LocalVer:, ServerVer:3.00.01",
                                 "section:Quillet_xls.bin, LocalVer:, ServerVer:3.00.02",
                                 "down load file:" + folder + "\\npQuillet.dll",
                                 "down load file:" + folder + "\\TQuilletCore.dll",
                                 "down load file:" + folder + "\\core.cfg",
                                 "down load file:" + folder + "\\xls.txt", "DownServerNewFile End"}));

    // The packages are current now; the plug-in stays newer than the running module.
    space_.ClearRequests();
    EXPECT_EQ(library_.DownLoadNewVerLibray(Base().c_str()), dlrSuccess);
    EXPECT_EQ(Fetched(), (Texts{"Config.inf", "npQuillet.dll"}));
}

TEST_F(DownLoadNewVerLibrayTest, PluginForTheSetupToolFetchesNothing) {
    ServeAll("br=Chrome\r\n");
    EXPECT_EQ(library_.DownLoadNewVerLibray(Base().c_str()), dlrNeetToolsDown);
    EXPECT_EQ(Fetched(), Texts{"Config.inf"});
    EXPECT_FALSE(testfiles::Exists(Install3() + "\\Config.inf"));
    EXPECT_FALSE(testfiles::Exists(Install3() + "\\TQuilletCore.dll"));
    EXPECT_EQ(pluginlog::Texts(), (Texts{"DownLoadNewVerLibray Begin", "DownServerNewFile Begin", kFiles,
                                 "section:npQuillet.dll, LocalVer:2.00.00.053, ServerVer:2.00.00.054",
                                 "Browser: Chrome ",
                                 "section:Quillet_core.bin, LocalVer:, ServerVer:3.00.01",
                                 "section:Quillet_xls.bin, LocalVer:, ServerVer:3.00.02",
                                 "return dlrNeetToolsDown"}));
}

TEST_F(DownLoadNewVerLibrayTest, EmptyBaseUrlGivesFour) {
    EXPECT_EQ(library_.DownLoadNewVerLibray(""), dlrUrlEmpty);
    EXPECT_EQ(pluginlog::Texts(), (Texts{"DownLoadNewVerLibray Begin", "DownServerNewFile Begin", kFiles,
                                 "Server bin url is empty."}));
}

}  // namespace
