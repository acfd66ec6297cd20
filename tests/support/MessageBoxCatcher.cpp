#include "MessageBoxCatcher.h"

namespace {
thread_local MessageBoxCatcher* current = nullptr;
constexpr int kTextId = 0xFFFF;

// Shown by its own style: the dialog itself is not visible yet while it initialises.
bool Shown(HWND item) { return item && (GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE); }

bool Visible(HWND dialog, int id) { return Shown(GetDlgItem(dialog, id)); }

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

// The box's icon control: a visible static of the icon type (its id differs between systems).
HWND IconControl(HWND dialog) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[16] = {};
        GetClassNameA(child, className, sizeof className);
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON && Shown(child))
            return child;
    }
    return nullptr;
}

UINT IconOf(HWND dialog) {
    HWND control = IconControl(dialog);
    HICON icon = control ? reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0)) : nullptr;
    if (!icon) return 0;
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
    // Labels of other dialogs share the text's id 0xFFFF; a message box has no edit field.
    if (!GetDlgItem(dialog, kTextId) || FindWindowExA(dialog, nullptr, "Edit", nullptr)) {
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
