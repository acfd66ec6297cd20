// A test DLL that asks CGlobal about the module CGlobal lives in, which is this DLL.
#include <windows.h>

#include "Global.h"

extern "C" __declspec(dllexport) int ModuleVersion(char* buffer, int size) {
    lstrcpynA(buffer, CGlobal::GetModuleVersion(), size);
    return lstrlenA(buffer);
}

extern "C" __declspec(dllexport) HMODULE ModulePath(char* buffer, int size) {
    lstrcpynA(buffer, CGlobal::GetModulePath(), size);
    return CGlobal::GetThisModule();
}
