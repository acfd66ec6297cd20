#include "AtlString.h"

#include <cstdarg>
#include <cstdio>

namespace ATL {

CStringW::CStringW(const wchar_t* text) : text_(text ? text : L"") {}

void CStringW::Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    const int length = _vscwprintf(format, sizing);
    va_end(sizing);
    std::wstring text(length > 0 ? static_cast<size_t>(length) : 0, L'\0');
    if (length > 0) _vsnwprintf(&text[0], text.size(), format, args);
    va_end(args);
    text_ = std::move(text);
}

}  // namespace ATL
