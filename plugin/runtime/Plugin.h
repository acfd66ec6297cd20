// CPlugin: one plug-in instance per embedded object. Its first window is subclassed, the print
// core is brought up to date and loaded, and the core's control is created inside the window.
#pragma once

#include "CoreLibrary.h"
#include "Framework.h"
#include "NpapiTypes.h"
#include "TemplateCache.h"
#include "TemplateRequests.h"

// The window procedure that the latest init replaced; every shut puts it back on its own window.
extern WNDPROC SavedWndProc;

LRESULT CALLBACK PluginWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Timer 418: one SetWindowPos that changes nothing, then the timer is gone.
VOID CALLBACK RefreshTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time);

// "打印组件需要更新, 请执行浏览器设置工具!"
void ShowSetupToolNeeded();

class CPlugin {
public:
    CPlugin(NPP npp, int16_t argc, char* argn[], char* argv[]);
    ~CPlugin();
    CPlugin(const CPlugin&) = delete;
    CPlugin& operator=(const CPlugin&) = delete;

    bool init(NPWindow* window);
    void shut();
    bool IsInitialized() const { return initialized_; }
    bool IsInitInProgress() const { return initInProgress_ != 0; }

    // NPP_Destroy: the instance's reference to its scriptable object goes at once, since the
    // browser may free the instance's objects once NPP_Destroy returns; shut and delete follow
    // when the outermost call in progress ends (InstanceCall), at once when there is none. init
    // stops at its next step.
    static void Destroy(CPlugin* plugin);
    // True from NPP_Destroy on: the instance's NPP is gone, nothing may reach the browser for it.
    bool IsDestroyed() const { return destroyed_; }

    // The live instance whose init took this window; null for any other window, once NPP_Destroy
    // came, and once the instance is gone even though the window's user data still names it.
    static CPlugin* FromWindow(HWND window);

    NPObject* GetScriptableObject();  // retained for the caller; null when creation failed
    CString GetPageHref();
    CString GetThirdPartyBaseUrl();
    CWnd* GetWnd() { return &wnd_; }
    CCoreLibrary* GetCore() { return &core_; }
    int16_t HandleEvent(void* event);

    // Calls the page's OnQuilletEvent with eight arguments; false after a failure message.
    bool FireEvent(NPVariant v1, NPVariant v2, NPVariant v3, NPVariant v4, NPVariant v5, NPVariant v6,
                   NPVariant v7, NPVariant v8);

    // The mode of a template request names the core's command that opens the delivered template
    // ("OpenFile", "OpenFile2"). A cached template is opened with "OpenFile".
    static constexpr int kTemplateMode = 1;
    static constexpr int kTemplate2Mode = 2;
    CString GetBillType();        // "KOVA", "PRINT", or empty without the core's answer
    CString GetIdentification();  // the core's answer, or empty
    // 0 when the cache served the template, else the NPError of the browser request (2 when the
    // instance was destroyed meanwhile).
    int DownLoadOpenFile(const char* text, int mode);
    void StreamAsFile(NPStream* stream, const char* fname);
    void URLNotify(const char* url, NPReason reason, void* notifyData);
    // The core's answer to "SaveFile"; 1: saved and handed to the browser for the post; 0 when
    // the instance was destroyed meanwhile.
    int SaveFile(const char* url);

private:
    friend class InstanceCall;
    // shut and delete, once no call is in progress any more.
    void End();
    // True when NPP_Destroy came meanwhile: init in progress is cleared and init is to return.
    bool StopInit();
    // The cache entry of a template key for the core's identification and bill type.
    TemplateCache OpenCache(const CString& key);

    CWnd wnd_;
    NPP npp_;
    HWND window_ = nullptr;
    bool initialized_ = false;
    NPObject* scriptable_ = nullptr;
    CCoreLibrary core_;
    int billState_ = 0;
    int billType_ = 0;
    int initInProgress_ = 0;
    int callsInProgress_ = 0;  // InstanceCall
    bool destroyed_ = false;
    bool comInitialized_ = false;  // CoUninitialize only for a CoInitialize that succeeded
    // Template requests that the browser has not ended; those still out go with the instance.
    TemplateRequests templateRequests_;
};
