#include <gtest/gtest.h>

#include <cstring>

#include "CString.h"
#include "CStringArray.h"

TEST(CString, FindTakesDoubleByteCharactersWhole) {
    // "表" is B1 ED and "\\" ends "\x95\x5c" in code page 936: the 5C trail byte is no backslash.
    CString path("a\\\x95\x5c" "b\\c");
    EXPECT_EQ(path.ReverseFind('\\'), 5);
    EXPECT_EQ(path.Find('\\'), 1);
    EXPECT_EQ(path.Find('\\', 2), 5);
}

TEST(CString, FormatFollowsPrintfRules) {
    struct Case { CString text; const char* expected; } const cases[] = {
        {[] { CString s; s.Format("%d.%.2d.%.2d.%.3d", 2, 0, 0, 53); return s; }(), "2.00.00.053"},
        {[] { CString s; s.Format("%d.%.2d.%.2d.%.3d", 3, 10, 100, 1000); return s; }(), "3.10.100.1000"},
        {[] { CString s; s.Format("%0X|%x|%5s|%-3d|", 0xAB12, 255, "ab", 7); return s; }(), "AB12|ff|   ab|7  |"},
        {[] { CString s; s.Format("%.9f", 0.5); return s; }(), "0.500000000"},
        {[] { CString s; s.Format("%s//%s:%d%s", "http:", "h", 80, "/app"); return s; }(), "http://h:80/app"},
        {[] { CString s("old"); s.Format("%s", ""); return s; }(), ""},
        {[] { CString s; s.Format("%s%%", "\xCC\xE1\xCA\xBE"); return s; }(), "\xCC\xE1\xCA\xBE%"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.text, c.expected);

    const std::string longText(100000, 'x');
    CString s;
    s.Format("<%s>", longText.c_str());
    EXPECT_EQ(s.GetLength(), 100002);
    EXPECT_EQ(s.Right(2), "x>");
}

TEST(CString, CompareNoCaseFoldsWholeCharactersOfTheCodePage) {
    struct Case { const char* a; const char* b; int sign; } const cases[] = {
        {"TemplateId", "templateid", 0},
        {"abc", "abd", -1},
        {"abc", "ab", 1},
        {"", "", 0},
        {"", "a", -1},
        {"\xA3\xC1", "\xA3\xE1", 0},      // full-width A and a
        {"\x95\x41", "\x95\x61", -1},     // trail bytes 41 and 61 are no letters
        {"\xB1\xED", "\xB1\xED", 0},
        {"a\xB1\xED", "A\xB1\xEE", -1},
        {"_", "a", 1},                    // upper-case forms are compared
    };
    for (const Case& c : cases) {
        const int result = CString(c.a).CompareNoCase(c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(CString("a").CompareNoCase(nullptr), 1);
}

TEST(CString, SearchesAndReplacementsTakeDoubleByteCharactersWhole) {
    const CString text("\x95\x5c\\a\x95\x5c\\");
    EXPECT_EQ(text.Find("\\"), 2);
    EXPECT_EQ(text.Find("\\", 3), 6);
    EXPECT_EQ(text.Find("\x5c\\"), -1);
    EXPECT_EQ(text.Find("\x95\x5c", 2), 4);
    EXPECT_EQ(text.Find("", 2), 2);
    EXPECT_EQ(text.Find("a", 20), -1);
    EXPECT_EQ(text.Find(nullptr), -1);

    CString replaced(text);
    EXPECT_EQ(replaced.Replace('\\', '/'), 2);
    EXPECT_STREQ(replaced, "\x95\x5c/a\x95\x5c/");
    EXPECT_EQ(replaced.Replace('/', '\\'), 2);
    EXPECT_STREQ(replaced, text);
}

TEST(CString, SlicingAndEditingStayInsideTheText) {
    const CString text("abcdef");
    EXPECT_STREQ(text.Left(2), "ab");
    EXPECT_STREQ(text.Left(-1), "");
    EXPECT_STREQ(text.Left(99), "abcdef");
    EXPECT_STREQ(text.Right(2), "ef");
    EXPECT_STREQ(text.Right(99), "abcdef");
    EXPECT_STREQ(text.Right(-3), "");
    EXPECT_STREQ(text.Mid(4), "ef");
    EXPECT_STREQ(text.Mid(2, 2), "cd");
    EXPECT_STREQ(text.Mid(5, 9), "f");
    EXPECT_STREQ(text.Mid(9), "");
    EXPECT_STREQ(text.Mid(-2, 2), "ab");

    CString buffer;
    std::strcpy(buffer.GetBuffer(16), "filled");
    buffer.ReleaseBuffer();
    EXPECT_EQ(buffer.GetLength(), 6);
    buffer.ReleaseBuffer(2);
    EXPECT_STREQ(buffer, "fi");
}

TEST(CStringArray, AddsAndEmpties) {
    CStringArray items;
    EXPECT_EQ(items.Add("a"), 0);
    EXPECT_EQ(items.Add(CString("b")), 1);
    EXPECT_EQ(items.GetSize(), 2);
    EXPECT_STREQ(items[1], "b");
    items.RemoveAll();
    EXPECT_EQ(items.GetSize(), 0);
}
