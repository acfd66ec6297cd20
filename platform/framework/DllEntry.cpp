// Entry of a DLL built on the framework: the application object is bound to the module and
// initialised on load, and ends on unload.
#include <windows.h>

#include "WinApp.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    CWinApp* app = AfxGetApp();
    if (reason == DLL_PROCESS_ATTACH && app) {
        DisableThreadLibraryCalls(module);
        AfxWinInit(module);
        return app->InitInstance();
    }
    if (reason == DLL_PROCESS_DETACH && app) app->ExitInstance();
    return TRUE;
}
