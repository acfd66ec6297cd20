// The module's application object. The module's entry calls AfxWinInit and then InitInstance.
#pragma once

#include <windows.h>

#include "CString.h"

class CWinApp {
public:
    // Without a name the application is named after its module's file, without the extension.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    const char* m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;

private:
    friend BOOL AfxWinInit(HINSTANCE module);
    CString name_;
};

CWinApp* AfxGetApp();
// Binds the application object to its module: the module handle and, unless given, the name.
BOOL AfxWinInit(HINSTANCE module);
