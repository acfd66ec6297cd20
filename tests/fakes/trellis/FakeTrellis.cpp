// The tests' Trellis.dll. It journals one line per event into the file that FAKE_TRELLIS_JOURNAL
// names: "load", "run <value> <text or (null)>", and at unloading "free" (FreeLibrary) or "exit"
// (still loaded when the process ended). TrellisRunDialog returns FAKE_TRELLIS_RESULT (0 unset).
// Built with FAKE_TRELLIS_WITHOUT_EXPORT, the export is left out.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

void Journal(const std::wstring& line) {
    wchar_t path[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"FAKE_TRELLIS_JOURNAL", path, MAX_PATH)) return;
    const std::wstring text = line + L"\n";
    char bytes[1024] = {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                           bytes, sizeof bytes, nullptr, nullptr);
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, bytes, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

#ifndef FAKE_TRELLIS_WITHOUT_EXPORT
extern "C" __declspec(dllexport) int __cdecl TrellisRunDialog(int value, const wchar_t* text) {
    Journal(L"run " + std::to_wstring(value) + L" " + (text ? text : L"(null)"));
    wchar_t result[32] = {};
    return GetEnvironmentVariableW(L"FAKE_TRELLIS_RESULT", result, 32) ? _wtoi(result) : 0;
}
#endif

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) Journal(L"load");
    if (reason == DLL_PROCESS_DETACH) Journal(reserved ? L"exit" : L"free");
    return TRUE;
}
