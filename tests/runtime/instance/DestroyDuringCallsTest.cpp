// The browser destroys an instance while a call on it is still on the stack: from the page's event
// handler, from a message box's loop under a page call or a core callback, while the core drops
// its control. The instance, its core control and the core library end once, after the outermost
// call returned.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PluginTestBed.h"
#include "TestFiles.h"
#include "TestServer.h"

namespace {

using browserhost::EventHandler;
using browserhost::ScriptValue;
using Lines = std::vector<std::string>;

const char kDrop[] = "DropCartelaCtrl ctrl";
const fakecore::ScriptedAnswer kFireEvent = {"Fire", std::string("@event a|b||||||")};
const fakecore::ScriptedAnswer kEventOnDrop = {"DropCartelaCtrl", std::string("@event closing|c||||||")};

struct AtDestroy {  // what stood when NPP_Destroy had returned
    NPError result = NPERR_GENERIC_ERROR;
    size_t drops = 0;
    bool shut = false;
    bool called = false;
};

struct Road {
    const char* name;
    std::vector<fakecore::ScriptedAnswer> script;
    EventHandler handler;
    enum { kInHandler, kInDialog, kAtRest } destroyAt;
    std::function<void(browserhost::Instance*)> outerCall;
    size_t eventsDelivered;
    std::string href = "";  // the page's address from init's end on, when set
};

ScriptValue CallFD(browserhost::Instance* embed, const char* command) {
    return embed->Call("FD", {ScriptValue::String(command), ScriptValue::String("")});
}

class DestroyDuringCallsTest : public PluginTestBed {
protected:
    static std::string CorePath() { return testfiles::AppDataDir() + "\\TQuillet\\TQuilletCore.dll"; }

    AtDestroy DestroyNow(browserhost::Instance* embed) {
        AtDestroy state;
        state.result = embed->Destroy();
        Lines journal = Journal();
        state.drops = static_cast<size_t>(std::count(journal.begin(), journal.end(), kDrop));
        for (const std::string& line : NpLog()) state.shut = state.shut || line.rfind("Plugin::shut,", 0) == 0;
        state.called = true;
        return state;
    }

    void Run(const Road& road) {
        SCOPED_TRACE(road.name);
        host_->Page().script.onEvent = nullptr;
        host_->Page().script.onQuilletEvent = EventHandler::Present;
        host_->Page().events.clear();
        browserhost::Instance* embed = EmbedWithCore();
        if (!road.href.empty()) host_->Page().script.href = road.href;
        ClearNpLog();
        boxes_.Clear();
        Script(road.script);
        // The test's own reference keeps the library mapped, so that a second release shows.
        HMODULE held = LoadLibraryA(CorePath().c_str());
        ASSERT_NE(nullptr, held);

        AtDestroy state;
        host_->Page().script.onQuilletEvent = road.handler;
        if (road.destroyAt == Road::kInHandler) {
            host_->Page().script.onEvent = [&](const std::vector<ScriptValue>&) {
                if (!state.called) state = DestroyNow(embed);
            };
        } else if (road.destroyAt == Road::kInDialog) {
            host_->RunInNextDialog([&] { state = DestroyNow(embed); });
        }
        if (road.destroyAt == Road::kAtRest) state = DestroyNow(embed);
        else road.outerCall(embed);
        host_->Pump(100);

        ASSERT_TRUE(state.called);
        EXPECT_EQ(NPERR_NO_ERROR, state.result);
        if (road.destroyAt != Road::kAtRest) {
            EXPECT_EQ(0u, state.drops);  // shut waited for the outermost call
            EXPECT_FALSE(state.shut);
        }
        Lines journal = Journal();
        EXPECT_EQ(1, std::count(journal.begin(), journal.end(), kDrop));
        EXPECT_EQ(0u, NpLog().back().rfind("Plugin::shut,", 0));
        EXPECT_EQ(road.eventsDelivered, host_->Page().events.size());
        // Released exactly once: mapped until the test lets its own reference go, then gone.
        EXPECT_NE(nullptr, GetModuleHandleA(CorePath().c_str()));
        FreeLibrary(held);
        EXPECT_EQ(nullptr, GetModuleHandleA(CorePath().c_str()));
        EXPECT_EQ(0, host_->CallsAfterDestroy());
        EXPECT_EQ(0u, host_->Memory().live);
        EXPECT_EQ(0u, host_->Page().ReferencesHeld());
    }
};

TEST_F(DestroyDuringCallsTest, InstanceCoreAndLibraryEndOnceAfterTheOutermostCall) {
    auto fire = [](browserhost::Instance* embed) { CallFD(embed, "Fire"); };
    const Road roads[] = {
        {"the handler of an event from inside FD", {kFireEvent}, EventHandler::Present, Road::kInHandler, fire, 1},
        {"the message that an event could not be delivered", {kFireEvent}, EventHandler::Absent, Road::kInDialog,
         fire, 0},
        {"the count message of a page call", {}, EventHandler::Present, Road::kInDialog,
         [](browserhost::Instance* embed) { embed->Call("FD", {ScriptValue::String("Fire")}); }, 0},
        {"an event while the control is dropped, the instance at rest", {kEventOnDrop}, EventHandler::Present,
         Road::kAtRest, nullptr, 0},
        {"an event while the control is dropped, after the handler of another", {kFireEvent, kEventOnDrop},
         EventHandler::Present, Road::kInHandler, fire, 1},
        {"the handler of an event while a template is looked up in the cache",
         {{"GetBillType", std::string("@event a|b||||||")}}, EventHandler::Present, Road::kInHandler,
         [](browserhost::Instance* embed) {
             embed->Call("FD", {ScriptValue::String("Download"),
                                ScriptValue::String("http://127.0.0.1/t.bof?templateid=1&ts=5@@1")});
         },
         1},
    };
    for (const Road& road : roads) Run(road);
}

// The update message of a download that the core asked for, from inside FD.
TEST_F(DestroyDuringCallsTest, DuringTheMessageOfACoreDownload) {
    testserver::Space space("destroy_download");
    space.Put("/Download/ThirdParty/Config.inf",
              "[npQuillet.dll]\r\nVer=9.99.99.999\r\nbr=Chrome\r\n[Quillet_core.bin]\r\nVer=2.00.01\r\n");
    Run({"the download request's update message", {{"Get", std::string("@download npQuillet.dll|0")}},
         EventHandler::Present, Road::kInDialog, [](browserhost::Instance* embed) { CallFD(embed, "Get"); }, 0,
         space.Url("/app/bill.aspx")});
    EXPECT_EQ((Lines{"打印组件需要更新, 请执行浏览器设置工具!"}), BoxTexts());
}

// A download that the core asks for while its control goes: the page is gone, so nothing is
// fetched for it and nothing is shown.
TEST_F(DestroyDuringCallsTest, DownloadRequestWhileTheControlIsDroppedFetchesNothing) {
    testserver::Space space("destroy_drop_download");
    space.Put("/Download/ThirdParty/Config.inf", "[Quillet_xls.bin]\r\nVer=2.00.01\r\n");
    Run({"a download request while the control is dropped",
         {{"DropCartelaCtrl", std::string("@download Quillet_xls.bin|1")}}, EventHandler::Present, Road::kAtRest,
         nullptr, 0, space.Url("/app/bill.aspx")});
    EXPECT_TRUE(space.Requests().empty());
    EXPECT_TRUE(BoxTexts().empty());
    Lines journal = Journal();
    EXPECT_NE(journal.end(), std::find(journal.begin(), journal.end(), "download \"Quillet_xls.bin\" 1"));
}

// An event that the core fires by itself, with none of the plug-in's calls below it: the instance
// ends only after the callback went back into the core.
TEST_F(DestroyDuringCallsTest, FromTheHandlerOfAnEventThatTheCoreFiresByItself) {
    Run({"the handler of the core's own event", {{"Fire", std::string("@later-event a|b||||||")}},
         EventHandler::Present, Road::kInHandler, [](browserhost::Instance* embed) { CallFD(embed, "Fire"); }, 1});
    Lines journal = Journal();
    auto returned = std::find(journal.begin(), journal.end(), "later-event returned");
    ASSERT_NE(journal.end(), returned);
    EXPECT_LT(returned - journal.begin(), std::find(journal.begin(), journal.end(), kDrop) - journal.begin());
}

// The browser may let the module go before the thread's next message: the instance that waits
// for its end after the core's own event ends with the module's shutdown.
TEST_F(DestroyDuringCallsTest, ModuleShutdownEndsAnInstanceThatStillWaitsForItsEnd) {
    browserhost::Instance* embed = EmbedWithCore();
    Script({{"Fire", std::string("@later-event a|b||||||")}});
    host_->Page().script.onEvent = [embed](const std::vector<ScriptValue>&) { embed->Destroy(); };
    CallFD(embed, "Fire");
    auto returned = [] {
        Lines journal = Journal();
        return std::find(journal.begin(), journal.end(), "later-event returned") != journal.end();
    };
    // One message at a time, up to the core's own event and no further.
    const DWORD start = GetTickCount();
    while (!returned() && GetTickCount() - start < 2000) {
        MSG message;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        else MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    ASSERT_TRUE(returned());
    Lines journal = Journal();
    EXPECT_EQ(0, std::count(journal.begin(), journal.end(), kDrop));
    host_->Unload();
    journal = Journal();
    EXPECT_EQ(1, std::count(journal.begin(), journal.end(), kDrop));
    EXPECT_EQ(0, host_->CallsAfterDestroy());
}

// Two instances destroyed in the handlers of their cores' own events wait to end together. While
// the one that ends first has its control dropped in a modal loop of its core, both cores call
// their instances once more: each instance still ends exactly once.
TEST_F(DestroyDuringCallsTest, InstancesWaitingTogetherEndOnceEach) {
    InstallCore();
    browserhost::Instance* embeds[] = {Embed(), Embed()};
    fakecore::UseJournal(scratch_ + "\\journal.txt");
    Script({{"Fire0", std::string("@later-event 0|x||||||")},
            {"Fire1", std::string("@later-event 1|x||||||")},
            {"Late", std::string("@delayed-event 100 late|x||||||")},
            {"DropCartelaCtrl", std::string("@pump 500")}});
    host_->Page().script.onEvent = [&](const std::vector<ScriptValue>& args) {
        browserhost::Instance* embed = embeds[args[0].text == "1" ? 1 : 0];
        CallFD(embed, "Late");  // comes while the instances end
        embed->Destroy();
    };
    CallFD(embeds[0], "Fire0");
    CallFD(embeds[1], "Fire1");
    host_->Pump(1500);

    Lines journal = Journal();
    EXPECT_EQ(2, std::count(journal.begin(), journal.end(), kDrop));
    EXPECT_EQ(4, std::count(journal.begin(), journal.end(), "later-event returned"));
    EXPECT_EQ(2u, host_->Page().events.size());
    EXPECT_EQ(0, host_->CallsAfterDestroy());
    EXPECT_EQ(0u, host_->Memory().live);
}

}  // namespace
