#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <string>
#include <vector>

#include "PluginTestBed.h"

namespace {

using Lines = std::vector<std::string>;

// The WM_WINDOWPOSCHANGING flags that reached a window, to see the timer's SetWindowPos.
HWND watchedWindow = nullptr;
std::vector<UINT> positionChanges;

LRESULT CALLBACK WatchPositions(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->hwnd == watchedWindow && message->message == WM_WINDOWPOSCHANGING) {
        positionChanges.push_back(reinterpret_cast<const WINDOWPOS*>(message->lParam)->flags);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class InstanceTest : public PluginTestBed {};

TEST_F(InstanceTest, InitSendsTheCoreItsCommandsInOrderThenRefreshesTheWindowOnce) {
    InstallCore();
    browserhost::Instance* embed = Embed({{"BillType", "3"}, {"BillState", "1"}});
    HWND window = embed->Window();

    EXPECT_EQ((Lines{fakecore::CreateLine(window), "FD ctrl \"SetBillType\" \"3\"", "FD ctrl \"SetBillState\" \"1\"",
                     "FD ctrl \"MoveWindow\" \"0@@0@@640@@480\"", "FD ctrl \"ShowWindow\" \"\"",
                     "FD ctrl \"SetFocus\" \"\""}),
              Journal());
    EXPECT_TRUE(BoxTexts().empty());

    char npp[16];
    snprintf(npp, sizeof npp, "%0X", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(embed->Npp())));
    Lines log = NpLog();
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ(std::string("Plugin::init,") + npp + ", WinKey:0", log[0]);
    EXPECT_EQ(0u, log[1].rfind("--------------WinKey:", 0)) << log[1];
    EXPECT_NE("--------------WinKey:0", log[1]);

    watchedWindow = window;
    positionChanges.clear();
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchPositions, nullptr, GetCurrentThreadId());
    host_->Pump(1000);
    // The window sees exactly what a SetWindowPos with no size, no move and no Z order gives it.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    UnhookWindowsHookEx(hook);
    ASSERT_EQ(2u, positionChanges.size());
    EXPECT_EQ(positionChanges[1], positionChanges[0]);
    RECT rect;
    GetClientRect(window, &rect);
    EXPECT_EQ(640, rect.right);
    EXPECT_EQ(480, rect.bottom);

    embed->Destroy();
    EXPECT_EQ(std::string("Plugin::shut,") + npp, NpLog().back());
    EXPECT_EQ("DropCartelaCtrl ctrl", Journal().back());
}

TEST_F(InstanceTest, EmbedAttributesAreReadLikeAtoi) {
    InstallCore();
    const struct {
        browserhost::Attributes attributes;
        const char* billType;
        const char* billState;
    } cases[] = {
        {{}, "0", "0"},
        {{{"BillType", "2"}, {"BillType", "5"}}, "5", "0"},
        {{{"billtype", "7"}, {"BILLSTATE", "7"}}, "0", "0"},
        {{{"BillState", "x"}, {"BillType", "-4"}}, "-4", "0"},
        {{{"BillState", " 12abc"}, {"src", "x.dll"}, {"BillType", "+8"}}, "8", "12"},
    };
    for (const auto& c : cases) {
        fakecore::UseJournal(scratch_ + "\\journal.txt");
        browserhost::Instance* embed = Embed(c.attributes);
        Lines journal = Journal();
        ASSERT_GE(journal.size(), 3u);
        EXPECT_EQ(std::string("FD ctrl \"SetBillType\" \"") + c.billType + "\"", journal[1]);
        EXPECT_EQ(std::string("FD ctrl \"SetBillState\" \"") + c.billState + "\"", journal[2]);
        embed->Destroy();
    }
}

TEST_F(InstanceTest, LaterWindowsChangeNothing) {
    InstallCore();
    browserhost::Instance* embed = Embed();
    size_t calls = Journal().size();

    EXPECT_EQ(NPERR_NO_ERROR, embed->SetWindow(300, 200));  // resize: the window procedure's work
    Lines journal = Journal();
    ASSERT_EQ(calls + 1, journal.size());
    EXPECT_EQ("FD ctrl \"MoveWindow\" \"0@@0@@300@@200\"", journal.back());

    HWND other = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 50, 50, host_->TopWindow(), nullptr, nullptr, nullptr);
    NPWindow npWindow = {};
    npWindow.window = other;
    npWindow.width = 50;
    npWindow.height = 50;
    EXPECT_EQ(NPERR_NO_ERROR, embed->SetWindow(&npWindow));
    EXPECT_EQ(calls + 1, Journal().size());
    EXPECT_EQ(0, GetWindowLongA(other, GWL_USERDATA));
    DestroyWindow(other);
}

TEST_F(InstanceTest, WindowProcedureAnswersUiStateItselfAndLeavesTheRestToTheDefault) {
    InstallCore();
    browserhost::Instance* embed = Embed();
    host_->Pump(400);
    HWND window = embed->Window();
    int hostMessages = embed->HostWindowMessages();
    size_t calls = Journal().size();

    EXPECT_EQ(0, SendMessageA(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0));
    SendMessageA(window, WM_PAINT, 0, 0);
    InvalidateRect(window, nullptr, TRUE);
    host_->Pump(100);
    // The default procedure validated the window: no WM_PAINT is left to come.
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("title"));
    char text[16] = {};
    GetWindowTextA(window, text, sizeof text);
    EXPECT_STREQ("title", text);

    EXPECT_EQ(hostMessages, embed->HostWindowMessages());
    EXPECT_EQ(calls, Journal().size());
}

// Two plug-in windows of the test's own, each with its own procedure before the plug-in takes it.
LRESULT CALLBACK FirstWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}
LRESULT CALLBACK SecondWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(HWND parent, const char* className, WNDPROC procedure) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

TEST_F(InstanceTest, ShutPutsBackTheProcedureThatTheLatestInitSaved) {
    HWND first = MakeWindow(host_->TopWindow(), "QuilletFirstTestWindow", FirstWindowProc);
    HWND second = MakeWindow(host_->TopWindow(), "QuilletSecondTestWindow", SecondWindowProc);
    NPWindow firstWindow = {first, 0, 0, 200, 100, {}, NPWindowTypeWindow};
    NPWindow secondWindow = {second, 0, 0, 200, 100, {}, NPWindowTypeWindow};
    browserhost::Instance* one = host_->New();
    browserhost::Instance* two = host_->New();
    boxes_.Clear();
    ASSERT_EQ(NPERR_NO_ERROR, one->SetWindow(&firstWindow));
    ASSERT_EQ(NPERR_NO_ERROR, two->SetWindow(&secondWindow));
    const LONG pluginProc = GetWindowLongA(first, GWL_WNDPROC);
    EXPECT_EQ(pluginProc, GetWindowLongA(second, GWL_WNDPROC));
    EXPECT_NE(reinterpret_cast<LONG>(FirstWindowProc), pluginProc);

    one->Destroy();
    EXPECT_EQ(reinterpret_cast<LONG>(SecondWindowProc), GetWindowLongA(first, GWL_WNDPROC));
    two->Destroy();
    EXPECT_EQ(reinterpret_cast<LONG>(SecondWindowProc), GetWindowLongA(second, GWL_WNDPROC));
    DestroyWindow(first);
    DestroyWindow(second);
}

// An instance that ends before its refresh timer fired takes the timer along: the window lives
// on, and the timer procedure could lie in an unloaded DLL.
TEST_F(InstanceTest, DestroyBeforeTheRefreshEndsTheTimer) {
    InstallCore();
    HWND window = MakeWindow(host_->TopWindow(), "QuilletFirstTestWindow", FirstWindowProc);
    NPWindow npWindow = {window, 0, 0, 200, 100, {}, NPWindowTypeWindow};
    browserhost::Instance* embed = host_->New();
    ASSERT_EQ(NPERR_NO_ERROR, embed->SetWindow(&npWindow));
    ASSERT_TRUE(BoxTexts().empty());
    embed->Destroy();

    watchedWindow = window;
    positionChanges.clear();
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchPositions, nullptr, GetCurrentThreadId());
    host_->Pump(600);
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(positionChanges.empty());
    EXPECT_FALSE(KillTimer(window, 418));  // no such timer left
    DestroyWindow(window);
}

TEST_F(InstanceTest, ScriptableObjectIsMadeOnceAndRetainedForEachCaller) {
    browserhost::Instance* embed = host_->New();
    NPObject* first = embed->ScriptableObject();
    ASSERT_NE(nullptr, first);
    NPObject* second = embed->ScriptableObject();
    EXPECT_EQ(first, second);
    EXPECT_EQ(3u, first->referenceCount);
    EXPECT_EQ(1u, host_->Objects().created);

    host_->Release(first);
    host_->Release(second);
    EXPECT_EQ(1u, host_->Objects().live);
    embed->Destroy();
    EXPECT_EQ(0u, host_->Objects().live);
    EXPECT_EQ(0u, host_->Objects().badReferences);
}

TEST_F(InstanceTest, BrowserResourcesComeBackWhenTheInstanceEnds) {
    InstallCore();
    host_->Page().script.href = "http://127.0.0.1:1/app/x.aspx";
    browserhost::Instance* embed = Embed();
    embed->Call("FD", {browserhost::ScriptValue::String("GetBillType"), browserhost::ScriptValue::String("")});
    embed->Destroy();
    EXPECT_EQ(0u, host_->Memory().live);
    EXPECT_EQ(0u, host_->Memory().badFrees);
    EXPECT_EQ(0u, host_->Objects().live);
    EXPECT_EQ(0u, host_->Page().ReferencesHeld());
    EXPECT_EQ(0, host_->CallsAfterDestroy());
}

// The browser keeps the object it took first, here before the instance had a window.
TEST_F(InstanceTest, ObjectTakenBeforeTheWindowReachesTheCoreOnceInitRan) {
    InstallCore();
    browserhost::Instance* embed = host_->New();
    NPObject* object = embed->ScriptableObject();
    ASSERT_EQ(NPERR_NO_ERROR, embed->SetWindow(640, 480));
    Script({{"GetBillType", std::string("3")}});
    const browserhost::ScriptValue name = browserhost::ScriptValue::String("GetBillType");
    const browserhost::ScriptValue empty = browserhost::ScriptValue::String("");
    NPVariant args[2] = {name.ToVariant(), empty.ToVariant()};
    NPVariant result = {};
    ASSERT_TRUE(object->_class->invoke(object, host_->Ids().ForName("FD"), args, 2, &result));
    EXPECT_EQ(browserhost::ScriptValue::String("3"), browserhost::ScriptValue::From(result));
    host_->ReleaseVariant(&result);
    EXPECT_TRUE(BoxTexts().empty());
    host_->Release(object);
    embed->Destroy();
}

// COM stays as the browser's thread had it: a CoInitialize that failed is not undone.
TEST_F(InstanceTest, ComIsUninitialisedOnlyWhereItWasInitialised) {
    ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    browserhost::Instance* embed = host_->New();
    embed->Destroy();
    EXPECT_EQ(S_FALSE, CoInitializeEx(nullptr, COINIT_MULTITHREADED));  // still initialised
    CoUninitialize();
    CoUninitialize();
}

}  // namespace
