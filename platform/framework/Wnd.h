// Wraps a window that someone else owns: attaching and detaching never create or destroy it.
#pragma once

#include <windows.h>

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    BOOL Attach(HWND window);
    HWND Detach();
    HWND GetSafeHwnd() const { return m_hWnd; }
    void GetClientRect(LPRECT rect) const;

    HWND m_hWnd = nullptr;
};
