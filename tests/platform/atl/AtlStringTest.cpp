#include <gtest/gtest.h>

#include "AtlString.h"

namespace {

TEST(AtlString, FormatFollowsTheWidePrintfRulesAtAnyLength) {
    const std::wstring longText(3000, L'x');
    struct Case {
        const wchar_t* format;
        const wchar_t* text;
        int number;
        std::wstring expected;
    } const cases[] = {
        {L"%s\\Trellis.dll", L"C:\\程序", 0, L"C:\\程序\\Trellis.dll"},
        {L"%s\\Trellis.dll", L"", 0, L"\\Trellis.dll"},
        {L"错误编码：%s%d", L"", -127, L"错误编码：-127"},
        {L"%s|%d", longText.c_str(), 42, longText + L"|42"},
        {L"", L"", 0, L""},
    };
    for (const Case& c : cases) {
        ATL::CString text(L"old");
        text.Format(c.format, c.text, c.number);
        EXPECT_EQ(std::wstring(text.GetString()), c.expected);
        EXPECT_EQ(text.IsEmpty(), c.expected.empty());
    }
}

TEST(AtlString, CopiesAreIndependentAndNullIsEmpty) {
    ATL::CString original(L"提示");
    ATL::CString copy = original;
    original.Empty();
    EXPECT_TRUE(original.IsEmpty());
    EXPECT_STREQ(copy, L"提示");
    EXPECT_TRUE(ATL::CString(nullptr).IsEmpty());
    EXPECT_STREQ(ATL::CString().GetString(), L"");
}

}  // namespace
