#include "ModuleFolder.h"

#include <windows.h>

#include <cwchar>

CString GetModuleFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    wchar_t* last = wcsrchr(path, L'\\');
    if (!last) return CString();
    *last = L'\0';
    return CString(path);
}
