// Texts taken byte by byte: the page's texts and the core's answers are UTF-8, and the response
// headers are bytes, so an ASCII byte in them is always a character of its own. A search that
// read them in a double-byte code page could join a UTF-8 byte and the marker after it.
#pragma once

#include "Framework.h"

// Equal but for the case of ASCII letters; every other byte compares as it is.
bool EqualsIgnoringAsciiCase(const char* a, const char* b);
// Byte index of the first marker at or after start; -1 when there is none.
int FindAscii(const CString& text, const char* marker, int start = 0);
// Every non-overlapping occurrence of from, left to right, becomes to; the number replaced.
int ReplaceAscii(CString* text, const char* from, const char* to);
// The text without space, tab, CR, LF, vertical tab and form feed at either end.
CString TrimAsciiSpace(const CString& text);
