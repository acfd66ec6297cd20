// CGlobal's conversions between ANSI, UTF-8 and UTF-16 through the system's converters, which
// put the code page's default character in place of one the code page lacks.
#include <memory>

#include "Global.h"

namespace {

template <typename Char>
using Text = std::unique_ptr<Char[]>;

// The converted text with its NUL; null when the source is null or the system gives no length.
Text<wchar_t> ToWide(UINT codePage, const char* text) {
    if (text == nullptr) return nullptr;
    const int length = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (length <= 0) return nullptr;
    Text<wchar_t> wide(new wchar_t[length]());
    if (MultiByteToWideChar(codePage, 0, text, -1, wide.get(), length) != length) return nullptr;
    return wide;
}

Text<char> FromWide(UINT codePage, const wchar_t* text) {
    if (text == nullptr) return nullptr;
    const int length = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return nullptr;
    Text<char> bytes(new char[length]());
    if (WideCharToMultiByte(codePage, 0, text, -1, bytes.get(), length, nullptr, nullptr) != length)
        return nullptr;
    return bytes;
}

template <typename Char>
Char* OrEmpty(Text<Char> text) {
    return text ? text.release() : new Char[1]();
}

// Replaces text by its form in another code page; unchanged when either step fails.
void Recode(CString& text, UINT from, UINT to) {
    const Text<wchar_t> wide = ToWide(from, text);
    const Text<char> bytes = wide ? FromWide(to, wide.get()) : nullptr;
    if (bytes) text = bytes.get();
}

}  // namespace

wchar_t* CGlobal::Utf8ToWide(const char* text) { return OrEmpty(ToWide(CP_UTF8, text)); }

char* CGlobal::WideToUtf8(const wchar_t* text) { return OrEmpty(FromWide(CP_UTF8, text)); }

void CGlobal::Utf8ToAnsi(CString& text) { Recode(text, CP_UTF8, CP_ACP); }

void CGlobal::AnsiToUtf8(CString& text) { Recode(text, CP_ACP, CP_UTF8); }

CString CGlobal::WideToAnsi(const wchar_t* text) {
    const Text<char> bytes = FromWide(CP_ACP, text);
    return CString(bytes ? bytes.get() : "");
}

wchar_t* CGlobal::AnsiToWide(const char* text) { return OrEmpty(ToWide(CP_ACP, text)); }
