#include "Plugin.h"

#include <cstdlib>
#include <cstring>
#include <set>

#include <objbase.h>

#include "AtEdge.h"
#include "BrowserFuncs.h"
#include "BrowserValues.h"
#include "CoreEvents.h"
#include "Global.h"
#include "InstanceCall.h"
#include "Log.h"
#include "ScriptablePluginObject.h"
#include "ServerUpdate.h"
#include "ThirdPartyBaseUrl.h"

WNDPROC SavedWndProc = nullptr;

namespace {

constexpr UINT_PTR kRefreshTimer = 418;
constexpr UINT kRefreshDelayMs = 300;

// Instances alive in the process: the window's user data outlives its instance.
std::set<const CPlugin*>& LiveInstances() {
    static std::set<const CPlugin*> instances;
    return instances;
}

unsigned HexOf(NPP npp) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(npp)); }
int KeyOf(CoreCtrlHandle ctrl) { return static_cast<int>(reinterpret_cast<intptr_t>(ctrl)); }

}  // namespace

void ShowSetupToolNeeded() { CGlobal::ShowMessage("打印组件需要更新, 请执行浏览器设置工具!"); }

CPlugin::CPlugin(NPP npp, int16_t argc, char* argn[], char* argv[]) : npp_(npp) {
    // First, since it may throw: nothing else is done yet then.
    LiveInstances().insert(this);
    comInitialized_ = SUCCEEDED(CoInitialize(nullptr));
    AfxEnableControlContainer();
    // A count without the arrays behind it reads no attribute.
    const int count = (argn != nullptr && argv != nullptr) ? argc : 0;
    for (int i = 0; i < count; ++i) {
        if (argn[i] == nullptr || argv[i] == nullptr) continue;
        if (strcmp(argn[i], "BillState") == 0) {
            billState_ = atoi(argv[i]);
        } else if (strcmp(argn[i], "BillType") == 0) {
            billType_ = atoi(argv[i]);
        }
    }
}

CPlugin::~CPlugin() {
    LiveInstances().erase(this);
    core_.UnloadCoreLibrary();
    wnd_.Detach();
    if (comInitialized_) CoUninitialize();
}

void CPlugin::Destroy(CPlugin* plugin) {
    InstanceCall call(plugin, InstanceCall::kFromBrowser);
    plugin->destroyed_ = true;
    if (plugin->scriptable_ != nullptr) NPN_ReleaseObject(plugin->scriptable_);
    plugin->scriptable_ = nullptr;
}

void CPlugin::End() {
    // What shut calls out to (an event from DropCartelaCtrl) finds the instance ending, not ended.
    callsInProgress_ = 1;
    AtEdge([this] { shut(); });  // called from a destructor: nothing may leave it
    InstanceCall::Forget(this);
    delete this;
}

CPlugin* CPlugin::FromWindow(HWND window) {
    if (window == nullptr) return nullptr;
    CPlugin* plugin = reinterpret_cast<CPlugin*>(GetWindowLongA(window, GWL_USERDATA));
    if (plugin == nullptr || LiveInstances().count(plugin) == 0 || plugin->window_ != window || plugin->destroyed_) {
        return nullptr;
    }
    return plugin;
}

bool CPlugin::StopInit() {
    if (!destroyed_) return false;
    initInProgress_ = 0;
    return true;
}

bool CPlugin::init(NPWindow* window) {
    window_ = static_cast<HWND>(window->window);
    CLog log("NP");
    log.Log("Plugin::init,%0X, WinKey:%d", HexOf(npp_), KeyOf(core_.GetCtrlHandle()));
    initInProgress_ = 1;

    SavedWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongA(window_, GWL_WNDPROC, reinterpret_cast<LONG>(PluginWndProc)));
    SetWindowLongA(window_, GWL_USERDATA, reinterpret_cast<LONG>(this));
    wnd_.Attach(window_);
    // The browser keeps the object it took first, even one taken before there was a window.
    if (scriptable_ != nullptr) static_cast<ScriptablePluginObject*>(scriptable_)->SetWindow(window_);

    CString baseUrl = GetThirdPartyBaseUrl();
    if (StopInit()) return true;
    if (core_.DownLoadNewVerLibray(baseUrl) == dlrNeetToolsDown) ShowSetupToolNeeded();
    if (StopInit()) return true;
    initialized_ = true;

    if (core_.LoadCoreLibrary() != 0) {
        // A core that loaded without all its exports would keep its file from being replaced.
        core_.UnloadCoreLibrary();
        int downloaded = DownServerNewFile(baseUrl, "Quillet_core.bin", 1);
        if (StopInit()) return true;
        if (downloaded != dlrSuccess) {
            CGlobal::ShowMessage("加载TQuilletCore.dll失败。");
            initInProgress_ = 0;
            return true;
        }
        if (core_.LoadCoreLibrary() != 0) {
            CGlobal::ShowMessage("第二次加载TQuilletCore.dll失败。");
            initInProgress_ = 0;
            return true;
        }
    }

    CoreCallbacks callbacks = {CoreEventCallback, nullptr, this, CoreDownloadCallback};
    bool created = core_.CreateCoreCtrl(&wnd_, &callbacks);
    if (StopInit()) return true;
    if (!created) {
        CGlobal::ShowMessage("创建打印核心组件失败。");
        initInProgress_ = 0;
        return true;
    }

    CString number;
    number.Format("%d", billType_);
    core_.CallFD("SetBillType", number, nullptr, 1);
    number.Format("%d", billState_);
    core_.CallFD("SetBillState", number, nullptr, 1);
    RECT rect;
    wnd_.GetClientRect(&rect);
    core_.MoveCtrl(rect);
    core_.ShowCtrl();
    core_.SetCtrlFocus();
    if (StopInit()) return true;

    log.Log("--------------WinKey:%d", KeyOf(core_.GetCtrlHandle()));
    initialized_ = true;
    initInProgress_ = 0;
    SetTimer(window_, kRefreshTimer, kRefreshDelayMs, RefreshTimerProc);
    return true;
}

void CPlugin::shut() {
    CLog log("NP");
    log.Log("Plugin::shut,%0X", HexOf(npp_));
    core_.UnloadCoreLibrary();
    if (window_ != nullptr) {
        // The timer procedure lives in this DLL, which the browser may unload next.
        KillTimer(window_, kRefreshTimer);
        SetWindowLongA(window_, GWL_WNDPROC, reinterpret_cast<LONG>(SavedWndProc));
    }
    window_ = nullptr;
    initialized_ = false;
}

NPObject* CPlugin::GetScriptableObject() {
    if (scriptable_ == nullptr) {
        scriptable_ = NPN_CreateObject(npp_, &ScriptableObjectClass);
        if (scriptable_ == nullptr) return nullptr;
    }
    NPN_RetainObject(scriptable_);
    static_cast<ScriptablePluginObject*>(scriptable_)->SetWindow(window_);
    return scriptable_;
}

CString CPlugin::GetPageHref() {
    BrowserObject page;
    if (!page.GetPageWindow(npp_)) return CString();
    BrowserVariant location;
    if (!location.GetProperty(npp_, page.Get(), "location") || location.Object() == nullptr) return CString();
    BrowserVariant href;
    if (!href.GetProperty(npp_, location.Object(), "href") || !NPVARIANT_IS_STRING(href.Get())) {
        return CString();
    }
    const NPString& text = NPVARIANT_TO_STRING(href.Get());
    CString address(text.UTF8Characters, static_cast<int>(text.UTF8Length));
    CGlobal::Utf8ToAnsi(address);
    return address;
}

CString CPlugin::GetThirdPartyBaseUrl() { return ThirdPartyBaseUrl(GetPageHref()); }

int16_t CPlugin::HandleEvent(void*) { return 0; }

LRESULT CALLBACK PluginWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) {
        AtEdge([window] {
            CPlugin* plugin = CPlugin::FromWindow(window);
            if (plugin == nullptr) return;
            InstanceCall call(plugin, InstanceCall::kFromBrowser);
            RECT rect;
            plugin->GetWnd()->GetClientRect(&rect);
            plugin->GetCore()->MoveCtrl(rect);
        });
    } else if (message == WM_CHANGEUISTATE) {
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

VOID CALLBACK RefreshTimerProc(HWND window, UINT, UINT_PTR timerId, DWORD) {
    if (timerId != kRefreshTimer) return;
    AtEdge([window] {
        KillTimer(window, kRefreshTimer);
        SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    });
}
