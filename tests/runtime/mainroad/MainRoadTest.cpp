#include <gtest/gtest.h>

#include <windows.h>

#include "FakeCore.h"
#include "MainRoad.h"
#include "TestFiles.h"

namespace {

using Lines = std::vector<std::string>;

Lines ControlCommands(HWND parent, int billType, int billState) {
    return {fakecore::CreateLine(parent),
            "FD ctrl \"SetBillType\" \"" + std::to_string(billType) + "\"",
            "FD ctrl \"SetBillState\" \"" + std::to_string(billState) + "\"",
            "FD ctrl \"MoveWindow\" \"0@@0@@800@@600\"",
            "FD ctrl \"ShowWindow\" \"\"",
            "FD ctrl \"SetFocus\" \"\""};
}

std::string LocalVer(const std::string& folder) {
    char ver[64] = {};
    GetPrivateProfileStringA("Quillet_core.bin", "Ver", "", ver, sizeof ver, (folder + "\\Config.inf").c_str());
    return ver;
}

std::string DataDir() { return testfiles::AppDataDir() + "\\TQuillet"; }

class MainRoad : public ::testing::Test {
protected:
    std::string Journal() const { return testfiles::ScratchDir() + "\\journal.txt"; }
    std::string Get(const mainroad::Road& road, const char* file) const {
        return "GET " + road.ThirdPartyPath() + "/" + file + " HTTP/1.1";
    }
};

TEST_F(MainRoad, FirstInstanceInstallsTheCoreAndSecondFindsItCurrent) {
    mainroad::Road road("app", "2.00.00.010", FAKE_CORE_PACKAGE, Journal());
    browserhost::Instance* first = road.Embed(2, 1);
    ASSERT_NE(nullptr, first);

    EXPECT_EQ((Lines{Get(road, "Config.inf"), Get(road, "Quillet_core.bin")}), road.RequestLines());
    EXPECT_EQ((Lines{"Config.inf", "TQuilletCore.dll"}), mainroad::Road::InstalledFiles());
    EXPECT_EQ(testfiles::ReadBytes(FAKE_CORE_DLL), testfiles::ReadBytes(DataDir() + "\\TQuilletCore.dll"));
    EXPECT_EQ("2.00.00.010", LocalVer(DataDir()));
    EXPECT_EQ(ControlCommands(first->Window(), 2, 1), fakecore::ReadJournal());
    EXPECT_TRUE(road.Boxes().Boxes().empty());

    road.Server().ClearRequests();
    browserhost::Instance* second = road.Embed(5, 0);
    EXPECT_EQ(Lines{Get(road, "Config.inf")}, road.RequestLines());
    Lines journal = fakecore::ReadJournal();
    ASSERT_EQ(12u, journal.size());
    EXPECT_EQ(ControlCommands(second->Window(), 5, 0), Lines(journal.begin() + 6, journal.end()));
    EXPECT_TRUE(road.Boxes().Boxes().empty());
}

TEST_F(MainRoad, CoreOfAnotherGenerationLivesInFolder3) {
    mainroad::Road road("app", "3.00.00.001", FAKE_CORE_PACKAGE, Journal());
    browserhost::Instance* embed = road.Embed(1, 0);
    ASSERT_NE(nullptr, embed);

    EXPECT_EQ((Lines{"3\\Config.inf", "3\\TQuilletCore.dll"}), mainroad::Road::InstalledFiles());
    EXPECT_EQ("3.00.00.001", LocalVer(DataDir() + "\\3"));
    EXPECT_EQ(ControlCommands(embed->Window(), 1, 0), fakecore::ReadJournal());
}

TEST_F(MainRoad, CoreThatDoesNotLoadIsFetchedInForcedModeAndLoadedOnceMore) {
    mainroad::Road road("app", "2.00.00.010", FAKE_CORE_PACKAGE, Journal());
    // An installed core that is current by its version record but does not load.
    testfiles::WriteBytes(DataDir() + "\\TQuilletCore.dll", "MZ but no library");
    WritePrivateProfileStringA("Quillet_core.bin", "Ver", "2.00.00.010", (DataDir() + "\\Config.inf").c_str());

    browserhost::Instance* embed = road.Embed(2, 1);
    ASSERT_NE(nullptr, embed);

    EXPECT_EQ((Lines{Get(road, "Config.inf"), Get(road, "Config.inf"), Get(road, "Quillet_core.bin")}),
              road.RequestLines());
    EXPECT_EQ(testfiles::ReadBytes(FAKE_CORE_DLL), testfiles::ReadBytes(DataDir() + "\\TQuilletCore.dll"));
    EXPECT_EQ(ControlCommands(embed->Window(), 2, 1), fakecore::ReadJournal());
    EXPECT_TRUE(road.Boxes().Boxes().empty());
}

#if QUILLET_CORE_SIGNATURE_CHECK
TEST_F(MainRoad, UnsignedCoreFromTheServerIsNeverLoaded) {
    mainroad::Road road("app", "2.00.00.010", UNSIGNED_CORE_PACKAGE, Journal());
    browserhost::Instance* embed = road.Embed(2, 1);
    ASSERT_NE(nullptr, embed);

    EXPECT_EQ((Lines{Get(road, "Config.inf"), Get(road, "Quillet_core.bin"), Get(road, "Config.inf"),
                     Get(road, "Quillet_core.bin")}),
              road.RequestLines());
    EXPECT_TRUE(fakecore::ReadJournal().empty());
    ASSERT_EQ(1u, road.Boxes().Boxes().size());
    EXPECT_EQ("提示", road.Boxes().Boxes()[0].caption);
    EXPECT_EQ("第二次加载TQuilletCore.dll失败。", road.Boxes().Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL), road.Boxes().Boxes()[0].style);
}
#endif

}  // namespace
