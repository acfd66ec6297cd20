// UTF-16 text with the operations of ATL's CString that the launcher uses.
#pragma once

#include <string>

namespace ATL {

class CStringW {
public:
    CStringW() = default;
    CStringW(const wchar_t* text);  // null gives the empty text

    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    const wchar_t* GetString() const { return text_.c_str(); }
    operator const wchar_t*() const { return text_.c_str(); }

    // The C runtime's wide printf rules: %s takes a wide text. GCC checks no wide formats, so
    // this carries no format attribute; callers pass fixed formats only.
    void Format(const wchar_t* format, ...);

private:
    std::wstring text_;
};

using CString = CStringW;

}  // namespace ATL

// ATL's own headers bring CString into the global namespace as well.
using ATL::CString;
