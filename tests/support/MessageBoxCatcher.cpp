#include "MessageBoxCatcher.h"

namespace {
thread_local MessageBoxCatcher* current = nullptr;
constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 0x14;

bool Visible(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    return item && IsWindowVisible(item);
}

std::string TextOf(HWND window) {
    char text[4096] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

UINT ButtonsOf(HWND dialog) {
    if (Visible(dialog, IDABORT)) return MB_ABORTRETRYIGNORE;
    if (Visible(dialog, IDYES)) return Visible(dialog, IDCANCEL) ? MB_YESNOCANCEL : MB_YESNO;
    if (Visible(dialog, IDRETRY)) return MB_RETRYCANCEL;
    if (Visible(dialog, IDCANCEL)) return MB_OKCANCEL;
    return MB_OK;
}

UINT IconOf(HWND dialog) {
    if (!Visible(dialog, kIconId)) return 0;
    HICON icon = reinterpret_cast<HICON>(SendDlgItemMessageA(dialog, kIconId, STM_GETICON, 0, 0));
    struct Known { LPCSTR id; UINT style; } const known[] = {
        {IDI_HAND, MB_ICONHAND}, {IDI_QUESTION, MB_ICONQUESTION},
        {IDI_EXCLAMATION, MB_ICONEXCLAMATION}, {IDI_ASTERISK, MB_ICONASTERISK}};
    for (const Known& k : known) {
        if (icon == LoadIconA(nullptr, k.id)) return k.style;
    }
    return MB_USERICON;
}
}  // namespace

MessageBoxCatcher::MessageBoxCatcher() : previous_(current) {
    current = this;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROCRET, HookProc, nullptr, GetCurrentThreadId());
}

MessageBoxCatcher::~MessageBoxCatcher() {
    if (hook_) UnhookWindowsHookEx(hook_);
    current = previous_;
}

LRESULT CALLBACK MessageBoxCatcher::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    const CWPRETSTRUCT* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && current && message->message == WM_INITDIALOG) {
        char className[32] = {};
        GetClassNameA(message->hwnd, className, sizeof className);
        if (lstrcmpA(className, "#32770") == 0) current->Inspect(message->hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void MessageBoxCatcher::Inspect(HWND dialog) {
    if (!GetDlgItem(dialog, kTextId)) {
        if (otherDialog_) otherDialog_(dialog);
        else PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    CaughtBox box;
    box.caption = TextOf(dialog);
    box.text = TextOf(GetDlgItem(dialog, kTextId));
    box.style = ButtonsOf(dialog) | IconOf(dialog);
    if (GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) box.style |= MB_SYSTEMMODAL;
    box.owner = GetWindow(dialog, GW_OWNER);
    boxes_.push_back(box);
    int button = Visible(dialog, answer_) ? answer_ : (Visible(dialog, IDOK) ? IDOK : IDCANCEL);
    PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(button), 0);
}
