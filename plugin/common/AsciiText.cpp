#include "AsciiText.h"

#include <cstring>

namespace {

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool IsAsciiSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

}  // namespace

bool EqualsIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (AsciiLower(*a) != AsciiLower(*b)) return false;
    }
    return *a == *b;
}

int FindAscii(const CString& text, const char* marker, int start) {
    if (start < 0) start = 0;
    if (start > text.GetLength()) return -1;
    const char* found = std::strstr(text.GetString() + start, marker);
    return found ? static_cast<int>(found - text.GetString()) : -1;
}

int ReplaceAscii(CString* text, const char* from, const char* to) {
    const int length = static_cast<int>(std::strlen(from));
    if (length == 0) return 0;
    CString result;
    int count = 0;
    int done = 0;
    for (int at = FindAscii(*text, from); at >= 0; at = FindAscii(*text, from, done)) {
        result += text->Mid(done, at - done);
        result += to;
        done = at + length;
        ++count;
    }
    if (count == 0) return 0;
    result += text->Mid(done);
    *text = result;
    return count;
}

CString TrimAsciiSpace(const CString& text) {
    int begin = 0;
    int end = text.GetLength();
    while (begin < end && IsAsciiSpace(text[begin])) ++begin;
    while (end > begin && IsAsciiSpace(text[end - 1])) --end;
    return text.Mid(begin, end - begin);
}
