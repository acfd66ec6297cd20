#include <gtest/gtest.h>

#include "CString.h"

TEST(CString, FindTakesDoubleByteCharactersWhole) {
    // "表" is B1 ED and "\\" ends "\x95\x5c" in code page 936: the 5C trail byte is no backslash.
    CString path("a\\\x95\x5c" "b\\c");
    EXPECT_EQ(path.ReverseFind('\\'), 5);
    EXPECT_EQ(path.Find('\\'), 1);
    EXPECT_EQ(path.Find('\\', 2), 5);
}
