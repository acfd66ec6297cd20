// CGlobal's conversions between ANSI, UTF-8 and UTF-16 through the system's converters, which
// put the code page's default character in place of one the code page lacks.
#include <cstring>
#include <cwchar>
#include <memory>

#include "Global.h"

namespace {

template <typename Char>
using Text = std::unique_ptr<Char[]>;

// Each conversion passes the source's length without its NUL and writes the NUL itself: for a
// text that ends inside a multi-byte sequence the converter's own count can leave it out.

// The converted text with its NUL; null when the source is null or the system gives no length.
Text<wchar_t> ToWide(UINT codePage, const char* text) {
    if (text == nullptr) return nullptr;
    const int bytes = static_cast<int>(std::strlen(text));
    if (bytes == 0) return Text<wchar_t>(new wchar_t[1]());
    const int length = MultiByteToWideChar(codePage, 0, text, bytes, nullptr, 0);
    if (length <= 0) return nullptr;
    Text<wchar_t> wide(new wchar_t[length + 1]());
    if (MultiByteToWideChar(codePage, 0, text, bytes, wide.get(), length) != length) return nullptr;
    wide[length] = L'\0';
    return wide;
}

// flags and defaultChar as WideCharToMultiByte takes them (none for UTF-8).
Text<char> FromWide(UINT codePage, const wchar_t* text, DWORD flags = 0, const char* defaultChar = nullptr) {
    if (text == nullptr) return nullptr;
    const int units = static_cast<int>(std::wcslen(text));
    if (units == 0) return Text<char>(new char[1]());
    const int length = WideCharToMultiByte(codePage, flags, text, units, nullptr, 0, defaultChar, nullptr);
    if (length <= 0) return nullptr;
    Text<char> bytes(new char[length + 1]());
    if (WideCharToMultiByte(codePage, flags, text, units, bytes.get(), length, defaultChar, nullptr) != length)
        return nullptr;
    bytes[length] = '\0';
    return bytes;
}

template <typename Char>
Char* OrEmpty(Text<Char> text) {
    return text ? text.release() : new Char[1]();
}

// Replaces text by its form in another code page; unchanged when either step fails.
void Recode(CString& text, UINT from, UINT to, DWORD flags = 0, const char* defaultChar = nullptr) {
    const Text<wchar_t> wide = ToWide(from, text);
    const Text<char> bytes = wide ? FromWide(to, wide.get(), flags, defaultChar) : nullptr;
    if (bytes) text = bytes.get();
}

}  // namespace

wchar_t* CGlobal::Utf8ToWide(const char* text) { return OrEmpty(ToWide(CP_UTF8, text)); }

char* CGlobal::WideToUtf8(const wchar_t* text) { return OrEmpty(FromWide(CP_UTF8, text)); }

void CGlobal::Utf8ToAnsi(CString& text) { Recode(text, CP_UTF8, CP_ACP); }

void CGlobal::Utf8ToAnsi(CString& text, char unmappable) {
    // No best fit: a character stands only for itself, never for a look-alike such as a slash.
    const char replacement[] = {unmappable, '\0'};
    Recode(text, CP_UTF8, CP_ACP, WC_NO_BEST_FIT_CHARS, replacement);
}

void CGlobal::AnsiToUtf8(CString& text) { Recode(text, CP_ACP, CP_UTF8); }

CString CGlobal::WideToAnsi(const wchar_t* text) {
    const Text<char> bytes = FromWide(CP_ACP, text);
    return CString(bytes ? bytes.get() : "");
}

wchar_t* CGlobal::AnsiToWide(const char* text) { return OrEmpty(ToWide(CP_ACP, text)); }
