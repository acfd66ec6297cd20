// Catches the modal dialogs that the calling thread opens, records the message boxes among them
// and closes them, so that a test never waits for a user.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct CaughtBox {
    std::string caption;  // bytes as the box shows them (code page of the process)
    std::string text;
    UINT style;  // MB_ type, icon and MB_SYSTEMMODAL, rebuilt from the box's buttons, icon and topmost state
    HWND owner;
};

class MessageBoxCatcher {
public:
    // Closes every box with its default button (OK when present) unless answer() says otherwise.
    MessageBoxCatcher();
    ~MessageBoxCatcher();
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    const std::vector<CaughtBox>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

    // Called for a dialog that is not a message box (the credentials dialog, say); it must close it.
    void OnOtherDialog(std::function<void(HWND)> handler) { otherDialog_ = std::move(handler); }
    // The button id with which the next boxes are closed (IDOK by default).
    void AnswerWith(int buttonId) { answer_ = buttonId; }

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    void Inspect(HWND dialog);

    HHOOK hook_ = nullptr;
    std::vector<CaughtBox> boxes_;
    std::function<void(HWND)> otherDialog_;
    int answer_ = IDOK;
    MessageBoxCatcher* previous_ = nullptr;
};
