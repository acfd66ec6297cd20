// Comparison of texts of the ANSI code page that ignores the case of ASCII letters only; the
// trail byte of a double-byte character is compared as it is.
#pragma once

bool EqualsIgnoringAsciiCase(const char* a, const char* b);
