#include "CString.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool IsAsciiSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

bool IsLead(char ch) { return IsDBCSLeadByte(static_cast<BYTE>(ch)) != FALSE; }

// Length in bytes of the character that starts at text (1 or 2); 0 at the terminator.
int CharLength(const char* text) {
    if (*text == '\0') return 0;
    return (IsLead(*text) && text[1] != '\0') ? 2 : 1;
}

// The character of length bytes at text in the code page's upper or lower case, into out; the
// character itself when its case form has another length or it is a lead byte without a trail.
void FoldChar(const char* text, int length, bool upper, char out[2]) {
    out[0] = text[0];
    out[1] = length == 2 ? text[1] : '\0';
    if (length == 1 && IsLead(text[0])) return;
    char folded[2] = {out[0], out[1]};
    const DWORD done = upper ? CharUpperBuffA(folded, static_cast<DWORD>(length))
                             : CharLowerBuffA(folded, static_cast<DWORD>(length));
    if (done == static_cast<DWORD>(length)) {
        out[0] = folded[0];
        out[1] = folded[1];
    }
}

}  // namespace

CString::CString(const char* text) : text_(text ? text : "") {}

CString::CString(const char* text, int length) {
    if (text && length > 0) text_.assign(text, static_cast<size_t>(length));
}

CString::CString(char ch, int repeat) {
    if (repeat > 0) text_.assign(static_cast<size_t>(repeat), ch);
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
        FoldChar(a, la, true, fa);
        FoldChar(b, lb, true, fb);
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

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < text_.size() && IsAsciiSpace(text_[i])) ++i;
    text_.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    // Only whole characters count: a trail byte that looks like a blank belongs to its lead byte.
    int keep = 0;
    for (int i = 0; i < GetLength(); i = NextChar(i)) {
        if (!(CharLength(text_.c_str() + i) == 1 && IsAsciiSpace(text_[static_cast<size_t>(i)]))) keep = NextChar(i);
    }
    text_.resize(static_cast<size_t>(keep));
    return *this;
}

CString& CString::Trim(char target) {
    size_t i = 0;
    while (i < text_.size() && text_[i] == target) ++i;
    text_.erase(0, i);
    int keep = 0;
    for (int j = 0; j < GetLength(); j = NextChar(j)) {
        if (!(CharLength(text_.c_str() + j) == 1 && text_[static_cast<size_t>(j)] == target)) keep = NextChar(j);
    }
    text_.resize(static_cast<size_t>(keep));
    return *this;
}

int CString::Replace(const char* oldText, const char* newText) {
    if (!oldText || !*oldText) return 0;
    const CString replacement(newText);
    const int oldLength = static_cast<int>(std::strlen(oldText));
    int count = 0;
    CString result;
    int from = 0;
    for (int at = Find(oldText, 0); at >= 0; at = Find(oldText, from)) {
        result.text_.append(text_, static_cast<size_t>(from), static_cast<size_t>(at - from));
        result += replacement;
        from = at + oldLength;
        ++count;
    }
    if (count == 0) return 0;
    result.text_.append(text_, static_cast<size_t>(from), std::string::npos);
    text_.swap(result.text_);
    return count;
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

CString operator+(const CString& a, const CString& b) { return CString(a.text_ + b.text_); }
CString operator+(const CString& a, const char* b) { return CString(a.text_ + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.text_); }
CString operator+(const CString& a, char b) { return CString(a.text_ + b); }
bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
