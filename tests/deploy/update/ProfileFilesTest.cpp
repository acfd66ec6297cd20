#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FileWritable.h"
#include "IniFile.h"
#include "TestFiles.h"

namespace {

class ProfileFiles : public ::testing::Test {
protected:
    std::string dir_ = testfiles::ScratchDir();
};

TEST_F(ProfileFiles, ReadIniStringGivesAtMost511BytesAndEmptyForWhatIsMissing) {
    const std::string file = dir_ + "\\Config.inf";
    const std::string longValue(600, 'v');
    testfiles::WriteBytes(file, "[Quillet_core.bin]\r\nVer = 2.00.05 \r\nlong=" + longValue +
                                    "\r\n[other]\r\nVer=1\r\n");
    EXPECT_STREQ(ReadIniString("Quillet_core.bin", "Ver", file.c_str()), "2.00.05");
    EXPECT_STREQ(ReadIniString("QUILLET_CORE.BIN", "ver", file.c_str()), "2.00.05");
    EXPECT_EQ(std::string(ReadIniString("Quillet_core.bin", "long", file.c_str())), longValue.substr(0, 511));
    EXPECT_STREQ(ReadIniString("Quillet_core.bin", "isDownload", file.c_str()), "");
    EXPECT_STREQ(ReadIniString("Quillet_xls.bin", "Ver", file.c_str()), "");
    EXPECT_STREQ(ReadIniString("Quillet_core.bin", "Ver", (dir_ + "\\missing.inf").c_str()), "");
}

TEST_F(ProfileFiles, IsFileWritableResetsTheAttributesOnceAfterAFailedOpen) {
    const std::string path = dir_ + "\\npQuillet.dll";
    testfiles::WriteBytes(path, "old");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(IsFileWritable(path.c_str()), 1);
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(testfiles::ReadBytes(path), "old");  // opened without truncation

    // A handle without sharing makes both opens fail; the reset between them stays.
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(IsFileWritable(path.c_str()), 0);
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    CloseHandle(held);
    EXPECT_EQ(IsFileWritable(path.c_str()), 1);

    EXPECT_EQ(IsFileWritable((dir_ + "\\missing.dll").c_str()), 0);
    EXPECT_FALSE(testfiles::Exists(dir_ + "\\missing.dll"));
}

}  // namespace
