#include <gtest/gtest.h>

#include <vector>

#include "Global.h"

namespace {

std::vector<std::string> Items(const CStringArray& items) {
    std::vector<std::string> result;
    for (int i = 0; i < items.GetSize(); ++i) result.push_back(items[i].GetString());
    return result;
}

}  // namespace

TEST(GlobalUrl, GetUrlParamTakesTheFirstPieceWithOneEqualSign) {
    struct Case { const char* url; const char* name; const char* value; } const cases[] = {
        {"http://h/p?ts=5&TemplateId=7", "templateid", "7"},
        {"http://h/p?ts=5&TemplateId=7", "TS", "5"},
        {"http://h/p?a=1&a=2", "a", "1"},
        {"http://h/p?a=&a=2", "a", "2"},
        {"http://h/p?a=1=2&a=3", "a", "3"},
        {"http://h/p?&&a=2", "a", "2"},
        {"http://h/p?a", "a", ""},
        {"http://h/p?x=1#top", "x", "1#top"},
        {"http://h/p?x=a%20b+c", "x", "a%20b+c"},
        {"p?x=1?y=2", "x", ""},
        {"p?x=1?y=2", "y", ""},
        {"http://h/a=1", "a", ""},  // no query, though the name occurs
        {"http://h/p?=1&b=2", "", "1"},
        {"http://h/p?b=2", "c", ""},
        {"http://h/p?\xB1\xED=\xD6\xB5", "\xB1\xED", "\xD6\xB5"},
        // UTF-8: "板" (E6 9D BF) right before each marker leaves the marker whole.
        {"/\xE6\x9D\xBF?x=1", "x", "1"},
        {"/t?a=\xE6\x9D\xBF&x=1", "x", "1"},
        {"/t?x=\xE6\x9D\xBF=", "x", "\xE6\x9D\xBF"},
        {"/t?x=\xE6\x9D\xBF&ts=5", "ts", "5"},
        {"/t?\xE6\x9D\xBFx=1&x=2", "x", "2"},
    };
    for (const Case& c : cases) EXPECT_STREQ(CGlobal::GetUrlParam(c.url, c.name), c.value) << c.url << " " << c.name;
}

TEST(GlobalSplit, SplitStringKeepsInnerEmptyItemsButNoEmptyLastOne) {
    using List = std::vector<std::string>;
    struct Case { const char* text; const char* separator; List items; } const cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a"}},
        {"a,b,", ",", {"a", "b"}},
        {",", ",", {""}},
        {"", ",", {}},
        {"abc", "", {"abc"}},
        {"", "", {""}},
        {"a::b", "::", {"a", "b"}},
        {"a:b", "::", {"a:b"}},
        {"A,a", "a", {"A,"}},  // case counts
        // The trail byte 5C of the first character is no separator.
        {"\x95\x5c\\x", "\\", {"\x95\x5c", "x"}},
    };
    for (const Case& c : cases) {
        CStringArray items;
        items.Add("left over");
        EXPECT_EQ(CGlobal::SplitString(c.text, c.separator, &items), static_cast<int>(c.items.size())) << c.text;
        EXPECT_EQ(Items(items), c.items) << c.text;
    }
    // A UTF-8 text is cut byte by byte: "@" after the byte BF is a separator of its own.
    CStringArray utf8;
    utf8.Add("left over");
    EXPECT_EQ(CGlobal::SplitUtf8("\xE6\x9D\xBF@@1@@", "@@", &utf8), 2);
    EXPECT_EQ(Items(utf8), (List{"\xE6\x9D\xBF", "1"}));
    EXPECT_EQ(CGlobal::SplitUtf8(",a,", ",", &utf8), 2);
    EXPECT_EQ(Items(utf8), (List{"", "a"}));
    EXPECT_EQ(CGlobal::SplitUtf8("abc", "", &utf8), 1);

    CStringArray items;
    EXPECT_EQ(CGlobal::SplitString("a,b", CString(","), &items), 2);
    EXPECT_EQ(CGlobal::SplitString(nullptr, ",", &items), 0);
}
