// 8-bit text in the process's ANSI code page, with the framework's operations the plug-in uses.
// Searches, replacements and case-insensitive comparison treat each double-byte character of the
// code page as one character, so a trail byte is never matched or changed on its own.
#pragma once

#include <cstdarg>
#include <string>

#define PRINTF_FORMAT(fmt, args) __attribute__((format(gnu_printf, fmt, args)))

class CString {
public:
    CString() = default;
    CString(const char* text);  // null gives the empty text
    CString(const char* text, int length);

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    char GetAt(int index) const { return text_.at(static_cast<size_t>(index)); }
    char operator[](int index) const { return GetAt(index); }
    const char* GetString() const { return text_.c_str(); }
    operator const char*() const { return text_.c_str(); }

    CString& operator=(const char* text);
    CString& operator+=(const char* text);
    CString& operator+=(const CString& text);
    CString& operator+=(char ch);

    // Byte order, like strcmp; the NoCase form compares the code page's upper-case forms of the
    // characters.
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    // Byte indexes; -1 when nothing is found.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Replace(char oldChar, char newChar);

    void Format(const char* format, ...) PRINTF_FORMAT(2, 3);
    void FormatV(const char* format, va_list args) PRINTF_FORMAT(2, 0);

    // Direct access for system calls that fill a buffer: the text holds at least minLength bytes
    // until ReleaseBuffer, which cuts it at the given length or at its first NUL.
    char* GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

private:
    explicit CString(std::string text) : text_(std::move(text)) {}
    // Index of the character after the one at index: 2 for a lead byte that has a trail byte.
    int NextChar(int index) const;

    std::string text_;
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
};

CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator!=(const CString& a, const CString& b);
