#include <gtest/gtest.h>

#include <string>

#include "VariantToText.h"

namespace {

std::string TextOf(const NPVariant& value) {
    ArgText text("stale", 5);
    VariantToText(value, &text);
    return text.GetData();
}

NPVariant DoubleValue(double value) {
    NPVariant variant;
    variant.type = NPVariantType_Double;
    variant.value.doubleValue = value;
    return variant;
}

TEST(VariantToText, Doubles) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.0, "2"},
        {100.0, "100"},
        {2.5, "2.5"},
        {-7.25, "-7.25"},
        {3.14159265358979, "3.141592654"},
        {0.1 + 0.2, "0.3"},
        {1e-10, "0"},
        {-1e-10, "-0"},
        {0.0, "0"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, TextOf(DoubleValue(c.value))) << c.value;
    }
}

TEST(VariantToText, BooleansIntegersAndEmptyKinds) {
    NPVariant value;
    value.type = NPVariantType_Bool;
    value.value.boolValue = true;
    EXPECT_EQ("1", TextOf(value));
    value.value.boolValue = false;
    EXPECT_EQ("0", TextOf(value));

    value.type = NPVariantType_Int32;
    value.value.intValue = -2147483647 - 1;
    EXPECT_EQ("-2147483648", TextOf(value));
    value.value.intValue = 12;
    EXPECT_EQ("12", TextOf(value));

    NPObject object = {nullptr, 1};
    const NPVariantType emptyKinds[] = {NPVariantType_Void, NPVariantType_Null, NPVariantType_Object};
    for (NPVariantType kind : emptyKinds) {
        value.type = kind;
        value.value.objectValue = &object;
        EXPECT_EQ("", TextOf(value)) << kind;
    }
}

TEST(VariantToText, StringsAreTakenByTheirLength) {
    // Not NUL-terminated where the browser's length ends.
    const char bytes[] = "abcdef";
    NPVariant value;
    value.type = NPVariantType_String;
    value.value.stringValue.UTF8Characters = bytes;
    value.value.stringValue.UTF8Length = 3;
    EXPECT_EQ("abc", TextOf(value));

    // UTF-8 bytes pass unchanged, and a NUL inside ends the text.
    const char withNul[] = "\xE4\xB8\xAD\0tail";
    value.value.stringValue.UTF8Characters = withNul;
    value.value.stringValue.UTF8Length = sizeof(withNul) - 1;
    EXPECT_EQ("\xE4\xB8\xAD", TextOf(value));

    value.value.stringValue.UTF8Characters = nullptr;
    value.value.stringValue.UTF8Length = 0;
    EXPECT_EQ("", TextOf(value));
}

}  // namespace
