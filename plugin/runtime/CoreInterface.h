// The print core library TQuilletCore.dll as the plug-in sees it: its six cdecl exports with UTF-16
// texts, and the callbacks block handed to it when its control is created.
#pragma once

#include <windows.h>
#include <oaidl.h>

typedef void(__cdecl* CoreEventCallbackProc)(void* context, const wchar_t* text1, const wchar_t* text2,
                                             VARIANT* value1, VARIANT* value2, VARIANT* value3,
                                             VARIANT* value4, VARIANT* value5, VARIANT* value6);
// Returns a DownLoadResult.
typedef int(__cdecl* CoreDownloadCallbackProc)(void* context, const wchar_t* files, int forced);

// Four 32-bit fields; the core may use it only during CreateCartelaCtrl2.
struct CoreCallbacks {
    CoreEventCallbackProc eventCallback;
    void* reserved;  // 0
    void* context;   // the CPlugin
    CoreDownloadCallbackProc downloadCallback;
};

typedef void* CoreCtrlHandle;  // opaque; 0 = no control

typedef CoreCtrlHandle(__cdecl* CreateCartelaCtrl2Proc)(HWND parent, CoreCallbacks* callbacks);
typedef int(__cdecl* DropCartelaCtrlProc)(CoreCtrlHandle ctrl);
// Answers belong to the core; null reads as the empty text.
typedef const wchar_t*(__cdecl* FDProc)(CoreCtrlHandle ctrl, const wchar_t* name, const wchar_t* data);
typedef const wchar_t*(__cdecl* FCProc)(CoreCtrlHandle ctrl, const wchar_t* name, const wchar_t* text1,
                                        const wchar_t* text2);
typedef const wchar_t*(__cdecl* FDMoreProc)(CoreCtrlHandle ctrl, const wchar_t* name, const wchar_t* t1,
                                            const wchar_t* t2, const wchar_t* t3, const wchar_t* t4,
                                            const wchar_t* t5, const wchar_t* t6);
typedef const wchar_t*(__cdecl* FCMoreProc)(CoreCtrlHandle ctrl, const wchar_t* name, const wchar_t* t1,
                                            const wchar_t* t2, const wchar_t* t3, const wchar_t* t4,
                                            const wchar_t* t5, const wchar_t* t6, const wchar_t* t7);
