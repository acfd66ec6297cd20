#include <gtest/gtest.h>

#include "Global.h"
#include "TestFiles.h"

using testfiles::ReadBytes;
using testfiles::WriteBytes;

TEST(GlobalUtf8File, WriteGivesTheMarkAndTheTextInTextMode) {
    const std::string file = testfiles::ScratchDir() + "\\out.json";
    WriteBytes(file, "a much longer earlier content");
    EXPECT_EQ(CGlobal::WriteUtf8File(file.c_str(), "a\nb"), 1);
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF" "a\r\nb");
    EXPECT_EQ(CGlobal::WriteUtf8File(file.c_str(), "x\r\n"), 1);
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF" "x\r\r\n");
    EXPECT_EQ(CGlobal::WriteUtf8File(file.c_str(), ""), 1);
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF");

}

// The file keeps its bytes unless the new text is written whole; nothing is left beside it.
TEST(GlobalUtf8File, WriteThatCannotBeMadeGivesZeroAndKeepsTheFile) {
    const std::string dir = testfiles::ScratchDir();
    const std::string missing = dir + "\\missing\\out.json";
    EXPECT_EQ(CGlobal::WriteUtf8File(missing.c_str(), "a"), 0);
    EXPECT_FALSE(testfiles::Exists(missing));

    const std::string file = dir + "\\out.json";
    WriteBytes(file, "earlier");
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(CGlobal::WriteUtf8File(file.c_str(), "new"), 0);
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(ReadBytes(file), "earlier");
    {
        HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_EQ(CGlobal::WriteUtf8File(file.c_str(), "new"), 0);
        CloseHandle(held);
    }
    EXPECT_EQ(ReadBytes(file), "earlier");
    EXPECT_EQ(testfiles::FolderNames(dir), std::vector<std::string>{"out.json"});
}

TEST(GlobalUtf8File, ReadSkipsTheMarkAndStopsAtTheFirstNul) {
    const std::string file = testfiles::ScratchDir() + "\\in.json";
    struct Case { std::string bytes; const char* text; } const cases[] = {
        {"\xEF\xBB\xBF" "abc", "abc"},
        {"abc", "abc"},
        {"ab", "ab"},
        {"", ""},
        {"\xEF\xBB\xBF", ""},
        {std::string("a\0b", 3), "a"},
        {"a\r\nb", "a\r\nb"},  // no text translation
        {"\xEF\xBB\xBF\xE6\x8F\x90\xE7\xA4\xBA", "\xCC\xE1\xCA\xBE"},  // "提示" into code page 936
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.bytes);
        CString text("old");
        EXPECT_EQ(CGlobal::ReadUtf8File(file.c_str(), text), 1) << c.bytes;
        EXPECT_STREQ(text, c.text) << c.bytes;
    }
}

TEST(GlobalUtf8File, ReadKeepsUtf8OnRequestAndFailsWithoutTouchingTheText) {
    const std::string dir = testfiles::ScratchDir();
    const std::string file = dir + "\\in.json";
    WriteBytes(file, "\xEF\xBB\xBF\xE6\x8F\x90\xE7\xA4\xBA");
    CString text;
    EXPECT_EQ(CGlobal::ReadUtf8File(file.c_str(), text, false), 1);
    EXPECT_STREQ(text, "\xE6\x8F\x90\xE7\xA4\xBA");

    text = "untouched";
    EXPECT_EQ(CGlobal::ReadUtf8File((dir + "\\missing.json").c_str(), text), 0);
    EXPECT_STREQ(text, "untouched");

    // Held open by another handle: the read shares with nobody.
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CGlobal::ReadUtf8File(file.c_str(), text), 0);
    EXPECT_STREQ(text, "untouched");
    CloseHandle(held);
}
