// CCoreLibrary: one instance's bridge to the print core library. It loads the library from
// CoreFolder (or the path that Debug.txt names), binds the six exports, has the core create its
// control and forwards calls with their texts in UTF-16, answering in browser memory as UTF-8.
#pragma once

#include "CoreInterface.h"
#include "Framework.h"
#include "NpapiRuntime.h"
#include "ScopedHandles.h"

class CCoreLibrary {
public:
    CCoreLibrary() = default;
    virtual ~CCoreLibrary();
    CCoreLibrary(const CCoreLibrary&) = delete;
    CCoreLibrary& operator=(const CCoreLibrary&) = delete;

    // 0 loaded and bound; 1 no such file; 2 not loaded; 3 no CreateCartelaCtrl2; 4 no FD, FDMore
    // or FCMore; 5 no FC; 6 no DropCartelaCtrl. The library stays loaded after 3 to 6.
    int LoadCoreLibrary();
    // Drops the control (when one was created) and frees the library; every field back to 0.
    void UnloadCoreLibrary();
    // True when the core gave a control handle for a child of window.
    bool CreateCoreCtrl(CWnd* window, CoreCallbacks* callbacks);

    // result may be null; it is void when the bridge is not ready or browser memory is refused.
    // ansi != 0: name and data are ANSI texts (the plug-in's own commands), else UTF-8.
    void CallFD(const char* name, const char* data, NPVariant* result, int ansi);
    // Null texts are absent arguments and reach the core as null.
    void CallFDMore(const char* name, const char* t1, const char* t2, const char* t3, const char* t4,
                    const char* t5, const char* t6, NPVariant* result);
    void CallFC(const char* name, const char* t1, const char* t2, NPVariant* result);
    void CallFCMore(const char* name, const char* t1, const char* t2, const char* t3, const char* t4,
                    const char* t5, const char* t6, const char* t7, NPVariant* result);

    void MoveCtrl(RECT rect);  // "MoveWindow" with "%d@@%d@@%d@@%d"
    void ShowCtrl();           // "ShowWindow"
    void SetCtrlFocus();       // "SetFocus"
    CoreCtrlHandle GetCtrlHandle() const { return ctrl_; }

    // The update run of every new instance (the plug-in and both packages); a DownLoadResult.
    int DownLoadNewVerLibray(const char* baseUrl);

private:
    CreateCartelaCtrl2Proc createCtrl_ = nullptr;
    DropCartelaCtrlProc dropCtrl_ = nullptr;
    FDProc fd_ = nullptr;
    FCProc fc_ = nullptr;
    FDMoreProc fdMore_ = nullptr;
    FCMoreProc fcMore_ = nullptr;
    HWND parent_ = nullptr;
    CoreCtrlHandle ctrl_ = nullptr;
    CModuleHandle module_;
};
