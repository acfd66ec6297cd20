#include "AsciiText.h"

#include <windows.h>

namespace {

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

bool EqualsIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (IsDBCSLeadByte(static_cast<BYTE>(*a))) {
            if (*a != *b || a[1] != b[1]) return false;
            if (a[1] == '\0') return true;
            ++a;
            ++b;
        } else if (AsciiLower(*a) != AsciiLower(*b)) {
            return false;
        }
    }
    return *a == *b;
}
