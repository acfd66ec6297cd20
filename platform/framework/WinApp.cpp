#include "WinApp.h"

namespace {
CWinApp* theApp = nullptr;
}

CWinApp::CWinApp(const char* appName) : name_(appName) {
    if (appName) m_pszAppName = name_;
    theApp = this;
}

CWinApp::~CWinApp() {
    if (theApp == this) theApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

CWinApp* AfxGetApp() { return theApp; }

BOOL AfxWinInit(HINSTANCE module) {
    if (!theApp) return FALSE;
    theApp->m_hInstance = module;
    if (!theApp->m_pszAppName) {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(module, path, MAX_PATH - 1);
        CString name(path);
        name = name.Mid(name.ReverseFind('\\') + 1);
        int dot = name.ReverseFind('.');
        if (dot >= 0) name = name.Left(dot);
        theApp->name_ = name;
        theApp->m_pszAppName = theApp->name_;
    }
    return TRUE;
}
