// Uplatch: runs the browser upgrade in Trellis.dll when the application's browser asks for it.
#include <windows.h>

#include <cwchar>

#include "TrellisLoader.h"

namespace {
const wchar_t kRequiredSwitch[] = L"call_by_kestrel_browser";
const wchar_t kNoCheckSwitch[] = L"no-check-server-version-dlg";
}  // namespace

// The exit code is always 0: the browser is not told how the upgrade went.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR commandLine, int) {
    if (!commandLine || !wcsstr(commandLine, kRequiredSwitch)) return 0;

    CTrellisLoader loader;
    // Our own constant, never a pointer into the command line.
    const wchar_t* flag = wcsstr(commandLine, kNoCheckSwitch) ? kNoCheckSwitch : nullptr;
    if (loader.Run(flag) == -1) {
        const CString error = loader.GetError();
        if (!error.IsEmpty()) MessageBoxW(GetActiveWindow(), error, L"提示", MB_OK);
    }
    loader.Unload();
    return 0;
}
