#include <gtest/gtest.h>

#include "File.h"
#include "TestFiles.h"

TEST(CFile, ReadGivesTheBytes) {
    const std::string path = testfiles::ScratchDir() + "\\f.bin";
    testfiles::WriteBytes(path, std::string("a\nb\0c", 5));

    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeBinary));
    EXPECT_EQ(file.GetLength(), 5u);
    char bytes[8] = {};
    EXPECT_EQ(file.Read(bytes, 2), 2u);
    EXPECT_EQ(file.Read(bytes + 2, 8), 3u);
    EXPECT_EQ(file.Read(bytes, 8), 0u);
    file.SeekToBegin();
    EXPECT_EQ(file.Read(bytes, 1), 1u);
    EXPECT_EQ(std::string(bytes, 5), std::string("a\nb\0c", 5));
}

TEST(CFile, OpensShareWithNobodyAndFailuresGiveTheSystemError) {
    const std::string dir = testfiles::ScratchDir();
    const std::string path = dir + "\\f.bin";
    CFileException error(0);
    CFile missing;
    EXPECT_FALSE(missing.Open((dir + "\\none").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_lOsError, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(missing.m_hFile, INVALID_HANDLE_VALUE);

    testfiles::WriteBytes(path, "x");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeWrite));
    CFile second;
    EXPECT_FALSE(second.Open(path.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_lOsError, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    HANDLE other = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(other, INVALID_HANDLE_VALUE);
    file.Close();
    EXPECT_TRUE(second.Open(path.c_str(), CFile::modeRead));
}

TEST(CFile, AReadOnlyFileOpensForReadingOnly) {
    const std::string path = testfiles::ScratchDir() + "\\f.bin";
    testfiles::WriteBytes(path, "kept");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    CFileException error(0);
    CFile writer;
    EXPECT_FALSE(writer.Open(path.c_str(), CFile::modeWrite, &error));
    EXPECT_EQ(error.m_lOsError, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    CFile reader;
    EXPECT_TRUE(reader.Open(path.c_str(), CFile::modeRead));
    reader.Close();
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(testfiles::ReadBytes(path), "kept");
}
