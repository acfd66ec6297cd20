#include <windows.h>

#include <string>
#include <vector>

#include "PluginTestBed.h"
#include "TestFiles.h"
#include "TestServer.h"

namespace {

using Lines = std::vector<std::string>;

const char kLoadFailed[] = "加载TQuilletCore.dll失败。";
const char kSecondLoadFailed[] = "第二次加载TQuilletCore.dll失败。";
const char kNoControl[] = "创建打印核心组件失败。";
const char kSetupTool[] = "打印组件需要更新, 请执行浏览器设置工具!";

// A server list that asks for nothing unless a run is forced.
const char kQuietList[] = "[Quillet_core.bin]\r\nVer=2.00.01\r\n";
// A newer plug-in build that only the browser setup tool may install.
const char kToolsList[] = "[npQuillet.dll]\r\nVer=9.99.99.999\r\nbr=all\r\n[Quillet_core.bin]\r\nVer=2.00.01\r\n";

class InstanceFailureTest : public PluginTestBed {
protected:
    // The page lies on the test server under /<space>/app/.
    void ServeFrom(const testserver::Space& space) { host_->Page().script.href = space.Url("/app/bill.aspx"); }
    static std::vector<std::string> RequestPaths(const testserver::Space& space) {
        std::vector<std::string> paths;
        for (const std::string& request : space.Requests()) paths.push_back(request.substr(0, request.find(" HTTP/")));
        return paths;
    }
};

TEST_F(InstanceFailureTest, CoreThatIsNotThereAndCannotBeFetched) {
    browserhost::Instance* embed = Embed();
    ASSERT_EQ(1u, boxes_.Boxes().size());
    const CaughtBox& box = boxes_.Boxes()[0];
    EXPECT_EQ(kLoadFailed, box.text);
    EXPECT_EQ(kNoticeCaption, box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL), box.style);
    EXPECT_TRUE(Journal().empty());

    // Without core: further windows do nothing, resizing still reaches the bridge harmlessly.
    EXPECT_EQ(NPERR_NO_ERROR, embed->SetWindow(320, 240));
    EXPECT_EQ(NPERR_NO_ERROR, embed->SetWindow(640, 480));
    EXPECT_EQ(1u, boxes_.Boxes().size());
    bool ok = false;
    EXPECT_EQ(browserhost::ScriptValue::Void(),
              embed->Call("FD", {browserhost::ScriptValue::String("GetBillType"), browserhost::ScriptValue::String("")}, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(NPERR_NO_ERROR, embed->Destroy());
    EXPECT_EQ(0u, host_->Memory().live);
}

TEST_F(InstanceFailureTest, CoreThatGivesNoControl) {
    InstallCore();
    Script({{"CreateCartelaCtrl2", std::string("fail")}});
    browserhost::Instance* embed = Embed();
    EXPECT_EQ((Lines{kNoControl}), BoxTexts());
    Lines journal = Journal();
    ASSERT_EQ(1u, journal.size());
    EXPECT_EQ(0u, journal[0].rfind("CreateCartelaCtrl2 ", 0));
    // Resizing still reaches the loaded core, with no control.
    EXPECT_EQ(NPERR_NO_ERROR, embed->SetWindow(300, 300));
    EXPECT_EQ((Lines{journal[0], "FD 0 \"MoveWindow\" \"0@@0@@300@@300\""}), Journal());
    EXPECT_EQ(1u, BoxTexts().size());
    embed->Destroy();
}

TEST_F(InstanceFailureTest, MissingCoreIsFetchedInForcedModeAndLoadedWithoutAWord) {
    testserver::Space space("instance_refetch");
    space.Put("/Download/ThirdParty/Config.inf", kQuietList);
    space.Put("/Download/ThirdParty/Quillet_core.bin", testfiles::ReadBytes(FAKE_CORE_PACKAGE));
    ServeFrom(space);
    Embed({{"BillType", "4"}});
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ((Lines{"GET /instance_refetch/Download/ThirdParty/Config.inf",
                     "GET /instance_refetch/Download/ThirdParty/Config.inf",
                     "GET /instance_refetch/Download/ThirdParty/Quillet_core.bin"}),
              RequestPaths(space));
    Lines journal = Journal();
    ASSERT_EQ(6u, journal.size());
    EXPECT_EQ("FD ctrl \"SetBillType\" \"4\"", journal[1]);
}

// A core that loads but lacks an export is let go before the forced download replaces it.
TEST_F(InstanceFailureTest, CoreWithoutAnExportIsReplacedByTheForcedDownload) {
    testserver::Space space("instance_partial");
    space.Put("/Download/ThirdParty/Config.inf", kQuietList);
    space.Put("/Download/ThirdParty/Quillet_core.bin", testfiles::ReadBytes(FAKE_CORE_PACKAGE));
    ServeFrom(space);
    const std::string installed = testfiles::AppDataDir() + "\\TQuillet\\TQuilletCore.dll";
    CoreTestBed::InstallCore(std::string(FAKE_CORE_VARIANTS) + "\\no_FC\\TQuilletCore.dll",
                             testfiles::AppDataDir() + "\\TQuillet");
    browserhost::Instance* embed = Embed();
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(testfiles::ReadBytes(FAKE_CORE_DLL), testfiles::ReadBytes(installed));
    EXPECT_EQ(6u, Journal().size());
    using browserhost::ScriptValue;
    embed->Call("FC", {ScriptValue::String("Ask"), ScriptValue::String("1"), ScriptValue::String("2")});
    EXPECT_EQ("FC ctrl \"Ask\" \"1\" \"2\"", Journal().back());
}

TEST_F(InstanceFailureTest, FetchedPackageWithoutACore) {
    testserver::Space space("instance_nocore");
    space.Put("/Download/ThirdParty/Config.inf", kQuietList);
    space.Put("/Download/ThirdParty/Quillet_core.bin", testfiles::ReadBytes(PACKAGE_WITHOUT_CORE));
    ServeFrom(space);
    Embed();
    EXPECT_EQ((Lines{kSecondLoadFailed}), BoxTexts());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(InstanceFailureTest, UpdateThatNeedsTheSetupToolIsToldAndInitGoesOn) {
    testserver::Space space("instance_tools");
    space.Put("/Download/ThirdParty/Config.inf", kToolsList);
    ServeFrom(space);
    InstallCore();
    Embed();
    EXPECT_EQ((Lines{kSetupTool}), BoxTexts());
    EXPECT_EQ(6u, Journal().size());
}

TEST_F(InstanceFailureTest, SetWindowDuringInitsMessageBoxIsTurnedAway) {
    browserhost::Instance* embed = host_->New();
    NPError during = NPERR_GENERIC_ERROR;
    host_->RunInNextDialog([&] { during = embed->SetWindow(500, 400); });
    EXPECT_EQ(NPERR_NO_ERROR, embed->SetWindow(640, 480));
    EXPECT_EQ(NPERR_NO_ERROR, during);
    EXPECT_EQ((Lines{kLoadFailed}), BoxTexts());
    Lines log = NpLog();
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(0u, log[0].rfind("Plugin::init,", 0));
}

// NPP_Destroy from the box's message loop: the instance's reference to its object goes at once,
// init stops at its next step, and the instance is shut and deleted once init has returned,
// without another call on the gone NPP.
TEST_F(InstanceFailureTest, DestroyDuringInitsMessageBoxEndsTheInstanceAfterInit) {
    const struct {
        bool serveToolsList;
        const char* box;
    } cases[] = {{false, kLoadFailed}, {true, kSetupTool}};
    for (const auto& c : cases) {
        testserver::Space space("instance_destroy");
        if (c.serveToolsList) {
            space.Put("/Download/ThirdParty/Config.inf", kToolsList);
            ServeFrom(space);
            InstallCore();
        } else {
            host_->Page().script.href = "not a url";
        }
        fakecore::UseJournal(scratch_ + "\\journal.txt");
        ClearNpLog();
        boxes_.Clear();
        browserhost::Instance* embed = host_->New();
        NPObject* object = embed->ScriptableObject();
        NPError destroyed = NPERR_GENERIC_ERROR;
        uint32_t referencesAfterDestroy = 0;
        size_t logLinesAfterDestroy = 0;
        host_->RunInNextDialog([&] {
            destroyed = embed->Destroy();
            referencesAfterDestroy = object->referenceCount;
            logLinesAfterDestroy = NpLog().size();
        });
        EXPECT_EQ(NPERR_NO_ERROR, embed->SetWindow(640, 480));
        EXPECT_EQ(NPERR_NO_ERROR, destroyed);
        EXPECT_EQ((Lines{c.box}), BoxTexts());
        EXPECT_TRUE(Journal().empty()) << c.box;  // no core control was made
        Lines log = NpLog();
        ASSERT_EQ(2u, log.size()) << c.box;
        EXPECT_EQ(0u, log[1].rfind("Plugin::shut,", 0));
        EXPECT_EQ(1u, logLinesAfterDestroy) << c.box;  // shut waited for init
        EXPECT_EQ(0, host_->CallsAfterDestroy());
        // Only the page's reference was left once NPP_Destroy had returned.
        EXPECT_EQ(1u, referencesAfterDestroy);
        host_->Release(object);
        EXPECT_EQ(0u, host_->Objects().live);
    }
}

}  // namespace
