#include <windows.h>

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

class VersionResource : public ::testing::Test {
protected:
    void SetUp() override {
        DWORD handle = 0;
        DWORD size = GetFileVersionInfoSizeA(NPQUILLET_DLL, &handle);
        ASSERT_NE(0u, size);
        block.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(NPQUILLET_DLL, 0, size, block.data()));
    }

    bool Query(const std::string& path, void** value, UINT* length) {
        return VerQueryValueA(block.data(), path.c_str(), value, length) != 0;
    }

    std::vector<char> block;
};

TEST_F(VersionResource, StringTableUnder040904e4) {
    struct Entry {
        const char* name;
        const char* value;
    } const entries[] = {
        {"MIMEType", "application/npQuillet"},
        {"FileExtents", "dll"},
        {"FileOpenName", "npQuillet"},
        {"FileDescription", "Norvane Kestrel PrintCtrl 20160428"},
        {"ProductName", "Norvane Kestrel PrintCtrl"},
        {"FileVersion", "2, 0, 0, 53"},
        {"ProductVersion", "2, 0, 0, 53"},
        {"InternalName", "npQuillet"},
        {"OriginalFilename", "npQuillet.dll"},
        {"CompanyName", "Norvane"},
        {"Comments", ""},
        {"LegalTrademarks", ""},
        {"PrivateBuild", ""},
        {"SpecialBuild", ""},
    };
    for (const Entry& entry : entries) {
        void* value = nullptr;
        UINT length = 0;
        ASSERT_TRUE(Query(std::string("\\StringFileInfo\\040904e4\\") + entry.name, &value, &length)) << entry.name;
        EXPECT_EQ(entry.value, std::string(static_cast<const char*>(value))) << entry.name;
    }
}

TEST_F(VersionResource, FixedPartAndTranslation) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(Query("\\", &value, &length));
    ASSERT_EQ(sizeof(VS_FIXEDFILEINFO), length);
    const VS_FIXEDFILEINFO* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(0xFEEF04BDu, fixed->dwSignature);
    EXPECT_EQ(0x00020000u, fixed->dwFileVersionMS);
    EXPECT_EQ(0x00000035u, fixed->dwFileVersionLS);
    EXPECT_EQ(0x00020000u, fixed->dwProductVersionMS);
    EXPECT_EQ(0x00000035u, fixed->dwProductVersionLS);
    EXPECT_EQ(static_cast<DWORD>(VOS_NT_WINDOWS32), fixed->dwFileOS);
    EXPECT_EQ(static_cast<DWORD>(VFT_DLL), fixed->dwFileType);

    ASSERT_TRUE(Query("\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(4u, length);  // one language and code page pair
    const WORD* pair = static_cast<const WORD*>(value);
    EXPECT_EQ(0x0409, pair[0]);
    EXPECT_EQ(1252, pair[1]);
}

}  // namespace
