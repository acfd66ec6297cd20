#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "Global.h"

namespace {

// "提示" in UTF-8, UTF-16 and code page 936, and a Hangul syllable that 936 lacks.
const char kUtf8[] = "\xE6\x8F\x90\xE7\xA4\xBA";
const wchar_t kWide[] = L"\x63D0\x793A";
const char kAnsi[] = "\xCC\xE1\xCA\xBE";
const char kHangulUtf8[] = "a\xEA\xB0\x80" "b";
const wchar_t kHangulWide[] = L"a\xAC00" L"b";

std::wstring Take(wchar_t* text) { return std::unique_ptr<wchar_t[]>(text).get(); }
std::string Take(char* text) { return std::unique_ptr<char[]>(text).get(); }

}  // namespace

TEST(GlobalText, ConvertsBetweenCodePage936Utf8AndUtf16) {
    ASSERT_EQ(GetACP(), 936u);
    EXPECT_EQ(Take(CGlobal::Utf8ToWide(kUtf8)), kWide);
    EXPECT_EQ(Take(CGlobal::WideToUtf8(kWide)), kUtf8);
    EXPECT_EQ(Take(CGlobal::AnsiToWide(kAnsi)), kWide);
    EXPECT_STREQ(CGlobal::WideToAnsi(kWide), kAnsi);

    CString text(kUtf8);
    CGlobal::Utf8ToAnsi(text);
    EXPECT_STREQ(text, kAnsi);
    CGlobal::AnsiToUtf8(text);
    EXPECT_STREQ(text, kUtf8);
}

TEST(GlobalText, ACharacterThatTheCodePageLacksBecomesItsDefaultCharacter) {
    CString text(kHangulUtf8);
    CGlobal::Utf8ToAnsi(text);
    EXPECT_STREQ(text, "a?b");
    EXPECT_STREQ(CGlobal::WideToAnsi(kHangulWide), "a?b");
    EXPECT_EQ(Take(CGlobal::WideToUtf8(kHangulWide)), kHangulUtf8);
}

// A text that ends inside a multi-byte sequence: the buffer's last unit is still its NUL.
TEST(GlobalText, TextsCutInsideASequenceComeBackTerminated) {
    const struct {
        const char* source;
        bool utf8;
        const wchar_t* wide;
    } toWide[] = {{"a\xE1", true, L"a\xFFFD"}, {"\xE6\x9D", true, L"\xFFFD"}, {"a\xB0", false, nullptr}};
    for (const auto& c : toWide) {
        std::unique_ptr<wchar_t[]> wide(c.utf8 ? CGlobal::Utf8ToWide(c.source) : CGlobal::AnsiToWide(c.source));
        const size_t units = _msize(wide.get()) / sizeof(wchar_t);
        ASSERT_LT(0u, units) << c.source;
        EXPECT_EQ(L'\0', wide[units - 1]) << c.source;
        if (c.wide) {
            EXPECT_EQ(std::wstring(c.wide), wide.get()) << c.source;
        }
    }
    std::unique_ptr<char[]> utf8(CGlobal::WideToUtf8(L"a\xD800"));
    EXPECT_EQ('\0', utf8[_msize(utf8.get()) - 1]);
}

// For file names: what the code page cannot hold exactly becomes the given character.
TEST(GlobalText, ToAnsiWithAReplacementForWhatTheCodePageLacks) {
    const struct {
        const char* utf8;
        const char* ansi;
    } cases[] = {{kUtf8, kAnsi}, {kHangulUtf8, "a#b"}, {"abc", "abc"}, {"a\xE1", "a#"}, {"", ""}};
    for (const auto& c : cases) {
        CString text(c.utf8);
        CGlobal::Utf8ToAnsi(text, '#');
        EXPECT_STREQ(text, c.ansi) << c.utf8;
    }
}

TEST(GlobalText, EmptyAndNullSourcesGiveTheEmptyText) {
    EXPECT_EQ(Take(CGlobal::Utf8ToWide("")), L"");
    EXPECT_EQ(Take(CGlobal::AnsiToWide("")), L"");
    EXPECT_EQ(Take(CGlobal::WideToUtf8(L"")), "");
    EXPECT_STREQ(CGlobal::WideToAnsi(L""), "");
    EXPECT_EQ(Take(CGlobal::Utf8ToWide(nullptr)), L"");
    EXPECT_EQ(Take(CGlobal::AnsiToWide(nullptr)), L"");
    EXPECT_EQ(Take(CGlobal::WideToUtf8(nullptr)), "");
    EXPECT_STREQ(CGlobal::WideToAnsi(nullptr), "");
    CString empty;
    CGlobal::Utf8ToAnsi(empty);
    EXPECT_STREQ(empty, "");
    CGlobal::AnsiToUtf8(empty);
    EXPECT_STREQ(empty, "");
}

TEST(GlobalGuid, NewGuidStringIsAFreshUpperCaseGuidWithoutBraces) {
    const CString first = CGlobal::NewGuidString();
    const CString second = CGlobal::NewGuidString();
    EXPECT_NE(first, second);
    for (const CString& guid : {first, second}) {
        ASSERT_EQ(guid.GetLength(), 36) << guid.GetString();
        for (int i = 0; i < 36; ++i) {
            const char c = guid[i];
            if (i == 8 || i == 13 || i == 18 || i == 23)
                EXPECT_EQ(c, '-') << guid.GetString();
            else
                EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << guid.GetString();
        }
    }
}
