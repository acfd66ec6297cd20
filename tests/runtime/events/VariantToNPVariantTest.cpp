#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "BrowserFuncs.h"
#include "CoreEvents.h"

namespace {

// Browser memory as the plug-in sees it, counted so that a block left behind fails the test.
std::set<void*> liveBlocks;
bool refuseMemory = false;

void* CountedAlloc(uint32_t size) {
    if (refuseMemory) return nullptr;
    void* block = malloc(size);
    liveBlocks.insert(block);
    return block;
}

void CountedFree(void* block) {
    ASSERT_EQ(1u, liveBlocks.erase(block));
    free(block);
}

class VariantToNPVariantTest : public testing::Test {
protected:
    void SetUp() override {
        BrowserFuncs.memalloc = CountedAlloc;
        BrowserFuncs.memfree = CountedFree;
        refuseMemory = false;
    }
    void TearDown() override { EXPECT_TRUE(liveBlocks.empty()); }

    // The converted value as "type:content"; a string block is checked for its NUL and freed.
    static std::string Convert(const VARIANT* value) {
        NPVariant result;
        result.type = NPVariantType_Object;
        VariantToNPVariant(value, &result);
        switch (result.type) {
        case NPVariantType_Void: return "void";
        case NPVariantType_Null: return "null";
        case NPVariantType_Int32: return "int:" + std::to_string(result.value.intValue);
        case NPVariantType_Double: return "double:" + std::to_string(result.value.doubleValue);
        case NPVariantType_String: {
            const NPString& text = result.value.stringValue;
            EXPECT_EQ('\0', text.UTF8Characters[text.UTF8Length]);
            std::string bytes(text.UTF8Characters, text.UTF8Length);
            NPN_MemFree(const_cast<char*>(text.UTF8Characters));
            return "string:" + bytes;
        }
        default: return "other";
        }
    }
};

TEST_F(VariantToNPVariantTest, ByTypeTag) {
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ("void", Convert(&value));
    value.vt = VT_NULL;
    EXPECT_EQ("null", Convert(&value));
    value.vt = VT_I2;
    value.iVal = -1;
    EXPECT_EQ("int:-1", Convert(&value));
    value.vt = VT_I4;
    value.lVal = -2147483647 - 1;
    EXPECT_EQ("int:-2147483648", Convert(&value));
    value.vt = VT_R4;
    value.fltVal = 1.5f;
    EXPECT_EQ("double:1.500000", Convert(&value));
    value.vt = VT_R8;
    value.dblVal = -0.25;
    EXPECT_EQ("double:-0.250000", Convert(&value));

    const VARTYPE voidTypes[] = {VT_BOOL, VT_CY, VT_DATE, VT_DISPATCH, VT_UI4, VT_I4 | VT_BYREF,
                                 VT_BSTR | VT_BYREF};
    for (VARTYPE type : voidTypes) {
        value.vt = type;
        value.lVal = 1;
        EXPECT_EQ("void", Convert(&value)) << type;
    }
    EXPECT_EQ("void", Convert(nullptr));
}

TEST_F(VariantToNPVariantTest, StringsBecomeUtf8InBrowserMemory) {
    VARIANT value;
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(L"\x6253\x5370 ok");  // 打印
    EXPECT_EQ("string:\xE6\x89\x93\xE5\x8D\xB0 ok", Convert(&value));

    refuseMemory = true;
    EXPECT_EQ("void", Convert(&value));
    refuseMemory = false;
    SysFreeString(value.bstrVal);

    value.bstrVal = nullptr;
    EXPECT_EQ("string:", Convert(&value));
}

}  // namespace

namespace {

// No instance behind the call: nothing reaches the browser (whose table is empty here).
TEST(CoreCallbacks, WithoutContextDoNothing) {
    NPNetscapeFuncs saved = BrowserFuncs;
    BrowserFuncs = NPNetscapeFuncs();
    VARIANT value;
    VariantInit(&value);
    CoreEventCallback(nullptr, L"a", L"b", &value, &value, &value, &value, &value, &value);
    EXPECT_EQ(0, CoreDownloadCallback(nullptr, L"Quillet_core.bin", 1));
    BrowserFuncs = saved;
}

}  // namespace
