#include "ProgramRun.h"

namespace {

constexpr int kTextId = 0xFFFF;
constexpr DWORD kPollMs = 20;
constexpr DWORD kLimitMs = 20000;

bool Shown(HWND item) { return item && (GetWindowLongW(item, GWL_STYLE) & WS_VISIBLE); }

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    return lstrcmpiW(className, name) == 0;
}

// WM_GETTEXT is marshalled across processes; GetWindowText would not ask another process's control.
std::wstring TextOf(HWND window) {
    wchar_t text[4096] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        2000, &copied);
    return text;
}

// The ids of the shown buttons, and whether a shown icon static holds an icon.
void ReadControls(HWND dialog, ProcessBox& box) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!Shown(child)) continue;
        if (IsClass(child, L"Button")) box.buttons.push_back(GetDlgCtrlID(child));
        if (IsClass(child, L"Static") && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            DWORD_PTR icon = 0;
            SendMessageTimeoutW(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &icon);
            box.icon = box.icon || icon != 0;
        }
    }
}

struct Search {
    DWORD processId;
    HWND found;
};

// A shown message box of the process: the dialog class with the text control and no edit field.
BOOL CALLBACK FindBox(HWND window, LPARAM context) {
    Search* search = reinterpret_cast<Search*>(context);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search->processId || !IsClass(window, L"#32770") || !Shown(window))
        return TRUE;
    if (!GetDlgItem(window, kTextId) || FindWindowExW(window, nullptr, L"Edit", nullptr)) return TRUE;
    search->found = window;
    return FALSE;
}

ProcessBox Read(HWND dialog) {
    ProcessBox box;
    box.caption = TextOf(dialog);
    box.text = TextOf(GetDlgItem(dialog, kTextId));
    ReadControls(dialog, box);
    box.topmost = (GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;  // MB_SYSTEMMODAL
    box.owner = GetWindow(dialog, GW_OWNER);
    return box;
}

}  // namespace

ProgramRun RunProgram(const std::wstring& program, const std::wstring& commandLine) {
    ProgramRun run;
    std::wstring line = commandLine;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return run;
    CloseHandle(process.hThread);

    HWND closed = nullptr;  // the box already read, until it goes away
    for (DWORD waited = 0; waited < kLimitMs; waited += kPollMs) {
        if (WaitForSingleObject(process.hProcess, kPollMs) == WAIT_OBJECT_0) {
            run.ended = true;
            break;
        }
        Search search = {process.dwProcessId, nullptr};
        EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
        if (search.found && search.found != closed) {
            run.boxes.push_back(Read(search.found));
            closed = search.found;
            PostMessageW(search.found, WM_COMMAND, IDOK, 0);
        }
    }
    if (!run.ended) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hProcess);
    return run;
}
