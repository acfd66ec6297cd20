// Folder and file operations on paths in code page 936, checked through the UTF-16 names and
// bytes that the system stored, so that no code page stands between a fault and the check.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Global.h"
#include "TestFiles.h"

namespace {

// "乗" is 81 5C in code page 936: its trail byte is a backslash.
constexpr char kTrailBackslash[] = "乗";
static_assert(sizeof kTrailBackslash == 3 && kTrailBackslash[1] == '\\', "trail byte 0x5C");

std::wstring Wide(const std::string& ansi) {
    return std::unique_ptr<wchar_t[]>(CGlobal::AnsiToWide(ansi.c_str())).get();
}

using NameList = std::vector<std::wstring>;
using testfiles::FolderNames;

std::string WideReadBytes(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(missing)";
    char buffer[256];
    DWORD read = 0;
    const BOOL ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr);
    CloseHandle(file);
    return ok ? std::string(buffer, read) : "(unreadable)";
}

}  // namespace

TEST(GlobalChineseNames, CreateDirectoriesCutsAtTheRealBackslashOnly) {
    ASSERT_EQ(GetACP(), 936u);
    const std::string dir = testfiles::ScratchDir();
    const std::wstring wide = Wide(dir);
    // 目录乗 and 子目录乗 end in the trail byte 0x5C: a byte-wise search would strip it from the last
    // name as a trailing backslash and cut the middle one inside its character.
    EXPECT_EQ(CGlobal::CreateDirectories((dir + "\\中文\\目录乗\\子目录乗").c_str()), 1);
    EXPECT_EQ(FolderNames(wide), NameList{L"中文"});
    EXPECT_EQ(FolderNames(wide + L"\\中文"), NameList{L"目录乗"});
    EXPECT_EQ(FolderNames(wide + L"\\中文\\目录乗"), NameList{L"子目录乗"});

    // A real trailing backslash after such a character is the one removed.
    const std::string trailing = dir + "\\中文\\目录乗\\子目录乗\\" + kTrailBackslash + "\\";
    EXPECT_EQ(CGlobal::CreateDirectories(trailing.c_str()), 1);
    EXPECT_EQ(FolderNames(wide + L"\\中文\\目录乗\\子目录乗"), NameList{L"乗"});
    EXPECT_EQ(CGlobal::DirectoryExists((dir + "\\中文\\目录乗\\子目录乗\\乗").c_str()), 1);
}

TEST(GlobalChineseNames, Utf8FileWritesAndReadsUnderAChinesePath) {
    ASSERT_EQ(GetACP(), 936u);
    const std::string dir = testfiles::ScratchDir();
    const std::wstring wide = Wide(dir);
    ASSERT_TRUE(CreateDirectoryW((wide + L"\\资料乗").c_str(), nullptr));
    const std::string file = dir + "\\资料乗\\设置乗.json";
    const char utf8[] = "\xE6\x8F\x90\xE7\xA4\xBA";  // "提示"

    EXPECT_EQ(CGlobal::WriteUtf8File(file.c_str(), utf8), 1);
    EXPECT_EQ(FolderNames(wide + L"\\资料乗"), NameList{L"设置乗.json"});
    EXPECT_EQ(WideReadBytes(wide + L"\\资料乗\\设置乗.json"), std::string("\xEF\xBB\xBF") + utf8);

    CString text;
    EXPECT_EQ(CGlobal::ReadUtf8File(file.c_str(), text), 1);
    EXPECT_STREQ(text, "提示");
    EXPECT_EQ(CGlobal::ReadUtf8File(file.c_str(), text, false), 1);
    EXPECT_STREQ(text, utf8);
}
