#include <gtest/gtest.h>

#include <string>

#include "StrictJson.h"

TEST(StrictJson, TakesOneValueInStrictForm) {
    const char* const accepted[] = {
        "{}", " [ ] \r\n", "null", "true", "0", "-0", "12", "-0.5e+3", "1E9", "2.25",
        R"({"a":[1,{"b":null}],"c":"\u00e9\"\\\/\b\f\n\r\t"})",
        "\"\xE4\xB8\xAD\xF0\x9F\x98\x80\xC2\xA9\xEF\xBF\xBD\"",  // two, three and four bytes
    };
    for (const char* text : accepted) EXPECT_TRUE(IsStrictJson(text)) << text;
}

TEST(StrictJson, RefusesWhatALenientReaderTakes) {
    const std::string refused[] = {
        "", "   ", R"({"a":1} tail)", R"({"a":1},{"b":2})", "{} {}",
        "{} // comment", "/* comment */ {}", R"({"a":1 /* c */})",
        R"({"a":01})", "-01", "00", "1.", ".5", "1e", "+1", "0x10",
        R"({"a":1,})", "[1,]", R"({'a':1})", R"({a:1})", "[,1]", R"({"a" 1})", "[1 2]",
        "\"\xFF\"", "\"\xC0\xAF\"", "\"\xE4\xB8\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\x80\"",
        "\"a\tb\"", std::string("\"a\0b\"", 5), R"("\x41")", R"("\u00G0")", "\"open",
        "tru", "nul", "True", "NaN", "Infinity", "\xEF\xBB\xBF{}",
        std::string(1001, '[') + std::string(1001, ']'),
    };
    for (const std::string& text : refused) EXPECT_FALSE(IsStrictJson(text)) << text;
    EXPECT_TRUE(IsStrictJson(std::string(1000, '[') + std::string(1000, ']')));
}
