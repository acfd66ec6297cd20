#include <gtest/gtest.h>

#include "Global.h"

namespace {

template <typename Function>
Function Export(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

struct Dll {
    explicit Dll(const char* name) : module(LoadLibraryA(name)) {}
    ~Dll() {
        if (module) FreeLibrary(module);
    }
    Dll(const Dll&) = delete;
    Dll& operator=(const Dll&) = delete;
    HMODULE module;
};

std::string VersionOf(const char* dllName) {
    Dll dll(dllName);
    if (!dll.module) return "not loaded";
    auto version = Export<int (*)(char*, int)>(dll.module, "ModuleVersion");
    char text[64] = {};
    version(text, sizeof text);
    return text;
}

}  // namespace

TEST(GlobalModule, GetModuleVersionReadsTheProductVersionOfItsOwnModule) {
    EXPECT_EQ(VersionOf("version_1_2_3_4.dll"), "1.02.03.004");
    EXPECT_EQ(VersionOf("version_3_10_100_1000.dll"), "3.10.100.1000");
    // The test program itself has no version block.
    EXPECT_STREQ(CGlobal::GetModuleVersion(), "");
}

TEST(GlobalModule, GetThisModuleAndGetModulePathNameTheModuleThatHoldsThem) {
    Dll dll("version_1_2_3_4.dll");
    ASSERT_NE(dll.module, nullptr);
    auto modulePath = Export<HMODULE (*)(char*, int)>(dll.module, "ModulePath");
    char path[MAX_PATH] = {};
    EXPECT_EQ(modulePath(path, sizeof path), dll.module);
    char expected[MAX_PATH] = {};
    GetModuleFileNameA(dll.module, expected, MAX_PATH);
    EXPECT_STREQ(path, expected);

    EXPECT_EQ(CGlobal::GetThisModule(), GetModuleHandleA(nullptr));
    GetModuleFileNameA(nullptr, expected, MAX_PATH);
    EXPECT_STREQ(CGlobal::GetModulePath(), expected);
}
