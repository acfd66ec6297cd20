#include <gtest/gtest.h>

#include "AsciiText.h"

// UTF-8 texts and headers are taken byte by byte: a byte that code page 936 reads as a lead byte
// (BF, the last byte of "板") never takes the ASCII byte after it along.
TEST(AsciiText, ComparesFindsReplacesAndTrimsByteByByte) {
    EXPECT_TRUE(EqualsIgnoringAsciiCase("NoTempate", "notEMPATE"));
    EXPECT_TRUE(EqualsIgnoringAsciiCase("\xE6\x9D\xBF" "A", "\xE6\x9D\xBF" "a"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC3\x89", "\xC3\xA9"));  // only ASCII letters fold
    EXPECT_FALSE(EqualsIgnoringAsciiCase("ab", "abc"));

    EXPECT_EQ(3, FindAscii("\xE6\x9D\xBF@@1", "@@"));
    EXPECT_EQ(4, FindAscii("a@@b@@", "@@", 2));
    EXPECT_EQ(-1, FindAscii("a@", "@@"));
    EXPECT_EQ(-1, FindAscii("a", "a", 5));

    CString url("/t?x=\xE6\x9D\xBFts=5&ts=5");
    EXPECT_EQ(2, ReplaceAscii(&url, "ts=5", "ts="));
    EXPECT_STREQ("/t?x=\xE6\x9D\xBFts=&ts=", url);
    EXPECT_EQ(0, ReplaceAscii(&url, "", "x"));

    EXPECT_STREQ("a \xE6\x9D\xBF", TrimAsciiSpace(" \t\r\na \xE6\x9D\xBF\v\f "));
    EXPECT_STREQ("", TrimAsciiSpace(" \r\n"));
}
