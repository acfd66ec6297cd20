#include "CString.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool IsLead(char ch) { return IsDBCSLeadByte(static_cast<BYTE>(ch)) != FALSE; }

// Length in bytes of the character that starts at text (1 or 2); 0 at the terminator.
int CharLength(const char* text) {
    if (*text == '\0') return 0;
    return (IsLead(*text) && text[1] != '\0') ? 2 : 1;
}

// The character of length bytes at text in the code page's upper case, into out; the character
// itself when its upper-case form has another length or it is a lead byte without a trail.
void UpperChar(const char* text, int length, char out[2]) {
    out[0] = text[0];
    out[1] = length == 2 ? text[1] : '\0';
    if (length == 1 && IsLead(text[0])) return;
    char folded[2] = {out[0], out[1]};
    if (CharUpperBuffA(folded, static_cast<DWORD>(length)) == static_cast<DWORD>(length)) {
        out[0] = folded[0];
        out[1] = folded[1];
    }
}

}  // namespace

CString::CString(const char* text) : text_(text ? text : "") {}

CString::CString(const char* text, int length) {
    if (text && length > 0) text_.assign(text, static_cast<size_t>(length));
}

CString& CString::operator=(const char* text) {
    text_ = text ? text : "";
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text) text_ += text;
    return *this;
}

CString& CString::operator+=(const CString& text) {
    text_ += text.text_;
    return *this;
}

CString& CString::operator+=(char ch) {
    text_ += ch;
    return *this;
}

int CString::Compare(const char* other) const { return std::strcmp(text_.c_str(), other ? other : ""); }

int CString::CompareNoCase(const char* other) const {
    const char* a = text_.c_str();
    const char* b = other ? other : "";
    for (;;) {
        const int la = CharLength(a);
        const int lb = CharLength(b);
        if (la == 0 || lb == 0) return la == lb ? 0 : (la == 0 ? -1 : 1);
        char fa[2], fb[2];
        UpperChar(a, la, fa);
        UpperChar(b, lb, fb);
        // Byte order of the upper-case forms; a single-byte character has no second byte.
        const int c = std::memcmp(fa, fb, static_cast<size_t>(la < lb ? la : lb));
        if (c != 0) return c < 0 ? -1 : 1;
        if (la != lb) return la < lb ? -1 : 1;
        a += la;
        b += lb;
    }
}

int CString::NextChar(int index) const { return index + CharLength(text_.c_str() + index); }

int CString::Find(char ch, int start) const {
    if (start < 0) start = 0;
    for (int i = start; i < GetLength(); i = NextChar(i)) {
        if (text_[static_cast<size_t>(i)] == ch) return i;
    }
    return -1;
}

int CString::Find(const char* sub, int start) const {
    if (!sub) return -1;
    if (start < 0) start = 0;
    size_t n = std::strlen(sub);
    if (start > GetLength()) return -1;
    if (n == 0) return start;
    for (int i = start; i < GetLength(); i = NextChar(i)) {
        if (text_.compare(static_cast<size_t>(i), n, sub) == 0) return i;
    }
    return -1;
}

int CString::ReverseFind(char ch) const {
    int found = -1;
    for (int i = 0; i < GetLength(); i = NextChar(i)) {
        if (text_[static_cast<size_t>(i)] == ch) found = i;
    }
    return found;
}

CString CString::Left(int count) const {
    if (count < 0) count = 0;
    return CString(text_.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    if (count < 0) count = 0;
    if (count >= GetLength()) return *this;
    return CString(text_.substr(static_cast<size_t>(GetLength() - count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (count < 0 || first >= GetLength()) return CString();
    return CString(text_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Replace(char oldChar, char newChar) {
    int count = 0;
    for (int i = 0; i < GetLength(); i = NextChar(i)) {
        if (text_[static_cast<size_t>(i)] == oldChar) {
            text_[static_cast<size_t>(i)] = newChar;
            ++count;
        }
    }
    return count;
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) {
        text_.clear();
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text_.assign(buffer.data(), static_cast<size_t>(length));
}

char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) text_.resize(static_cast<size_t>(minLength));
    return &text_[0];
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) newLength = static_cast<int>(std::strlen(text_.c_str()));
    if (newLength < GetLength()) text_.resize(static_cast<size_t>(newLength));
}

CString operator+(const CString& a, const char* b) { return CString(a.text_ + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.text_); }
bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
