#include <gtest/gtest.h>

#include "Global.h"
#include "TestFiles.h"

using testfiles::Exists;

TEST(GlobalFolders, ReportTheSystemFolders) {
    testfiles::ResetQuilletFolders();
    const CString temp = CGlobal::GetTempDir();
    EXPECT_STREQ(temp, testfiles::TempDir().c_str());
    EXPECT_EQ(temp.Right(1), "\\");
    EXPECT_STREQ(CGlobal::GetAppDataDir(), testfiles::AppDataDir().c_str());

    const std::string data = testfiles::AppDataDir() + "\\TQuillet";
    ASSERT_FALSE(Exists(data));
    EXPECT_STREQ(CGlobal::GetQuilletDataDir(), data.c_str());
    EXPECT_TRUE(Exists(data));
}

TEST(GlobalFolders, GetTempDirRefusesAPathLongerThanItsBuffer) {
    char saved[MAX_PATH] = {};
    const bool hadTmp = GetEnvironmentVariableA("TMP", saved, MAX_PATH) > 0;
    SetEnvironmentVariableA("TMP", "C:\\short");
    EXPECT_STREQ(CGlobal::GetTempDir(), "C:\\short\\");
    SetEnvironmentVariableA("TMP", ("C:\\" + std::string(251, 'x')).c_str());  // 255 with the backslash
    EXPECT_EQ(CGlobal::GetTempDir().GetLength(), 255);
    SetEnvironmentVariableA("TMP", ("C:\\" + std::string(252, 'x')).c_str());
    EXPECT_STREQ(CGlobal::GetTempDir(), "");
    SetEnvironmentVariableA("TMP", hadTmp ? saved : nullptr);
    EXPECT_STREQ(CGlobal::GetTempDir(), testfiles::TempDir().c_str());
}

TEST(GlobalFolders, ExistenceTestsLookAtTheFirstEntryFound) {
    const std::string dir = testfiles::ScratchDir();
    testfiles::WriteBytes(dir + "\\b.txt", "x");
    CreateDirectoryA((dir + "\\a.txt").c_str(), nullptr);
    CreateDirectoryA((dir + "\\sub").c_str(), nullptr);
    struct Case { std::string path; int directory; bool file; } const cases[] = {
        {dir + "\\sub", 1, false},
        {dir + "\\sub\\", 0, false},  // a trailing backslash finds nothing
        {dir + "\\b.txt", 0, true},
        {dir + "\\a.txt", 1, false},  // a folder named like a file
        {dir + "\\missing", 0, false},
        {dir + "\\b.*", 0, true},     // the first match is a file
        {"C:\\", 0, false},           // a drive root finds nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CGlobal::DirectoryExists(c.path.c_str()), c.directory) << c.path;
        EXPECT_EQ(CGlobal::FileExists(c.path.c_str()), c.file) << c.path;
    }
    EXPECT_EQ(CGlobal::DirectoryExists(nullptr), 0);
    EXPECT_FALSE(CGlobal::FileExists(nullptr));
}

TEST(GlobalFolders, CreateDirectoriesMakesTheMissingChainFromOutsideIn) {
    const std::string dir = testfiles::ScratchDir();
    const std::string path = dir + "\\one\\two\\";
    EXPECT_EQ(CGlobal::CreateDirectories(path.c_str()), 1);
    EXPECT_EQ(CGlobal::DirectoryExists((dir + "\\one\\two").c_str()), 1);
    EXPECT_EQ(CGlobal::CreateDirectories(path.c_str()), 1);
}

TEST(GlobalFolders, CreateDirectoriesRefusesShortRootlessAndBlockedPaths) {
    const std::string dir = testfiles::ScratchDir();
    SetCurrentDirectoryA(dir.c_str());
    CreateDirectoryA("ab", nullptr);
    EXPECT_EQ(CGlobal::CreateDirectories("a"), 0);
    EXPECT_EQ(CGlobal::CreateDirectories("C:"), 0);  // a drive finds nothing
    EXPECT_EQ(CGlobal::CreateDirectories("C:\\"), 0);
    EXPECT_EQ(CGlobal::CreateDirectories("xy"), 0);
    EXPECT_EQ(CGlobal::CreateDirectories("xyz"), 0);
    EXPECT_EQ(CGlobal::CreateDirectories("new_folder"), 0);
    EXPECT_EQ(CGlobal::CreateDirectories("ab"), 1);
    EXPECT_FALSE(Exists(dir + "\\xy") || Exists(dir + "\\xyz") || Exists(dir + "\\new_folder"));

    testfiles::WriteBytes(dir + "\\file", "x");
    EXPECT_EQ(CGlobal::CreateDirectories((dir + "\\file\\sub").c_str()), 0);
    EXPECT_EQ(CGlobal::CreateDirectories((dir + "\\" + std::string(MAX_PATH, 'n') + "\\sub").c_str()), 0);
    EXPECT_EQ(CGlobal::CreateDirectories((dir + "\\made\\" + std::string(MAX_PATH, 'n')).c_str()), 0);
    EXPECT_FALSE(Exists(dir + "\\made"));
    SetCurrentDirectoryA("C:\\");
}
