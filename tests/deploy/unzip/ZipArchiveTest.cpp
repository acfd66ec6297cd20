#include <windows.h>

#include <gtest/gtest.h>

#include "Archives.h"
#include "TestFiles.h"
#include "ZipArchive.h"

using unziptest::ArchivePath;
using unziptest::PlainBytes;

namespace {

SYSTEMTIME LocalTimeOf(const FILETIME& utc) {
    FILETIME local{};
    SYSTEMTIME time{};
    FileTimeToLocalFileTime(&utc, &local);
    FileTimeToSystemTime(&local, &time);
    return time;
}

void ExpectLocalTime(const FILETIME& utc, WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    SYSTEMTIME t = LocalTimeOf(utc);
    EXPECT_EQ(year, t.wYear);
    EXPECT_EQ(month, t.wMonth);
    EXPECT_EQ(day, t.wDay);
    EXPECT_EQ(hour, t.wHour);
    EXPECT_EQ(minute, t.wMinute);
    EXPECT_EQ(second, t.wSecond);
}

TEST(ShownZipResult, MapsTheCodesToTheirLoggedValues) {
    const struct {
        unsigned code;
        int shown;
    } cases[] = {{zipOk, 0},          {zipNoDupHandle, -1}, {zipNoFile, -2},     {zipNoMemory, -3},
                 {zipWriteError, -4}, {zipNotFound, -5},    {zipMoreData, -6},   {zipCorrupt, -7},
                 {zipReadError, -8},  {zipPassword, -9},    {zipBadArguments, 0x10000},
                 {0x900, 0x900},      {0x150, 0x150}};
    for (const auto& c : cases) EXPECT_EQ(c.shown, ShownZipResult(c.code)) << std::hex << c.code;
}

TEST(ZipArchive, OpenTellsArchivesFromOtherFiles) {
    const struct {
        std::string path;
        const char* password;
        unsigned result;
    } cases[] = {
        {ArchivePath("core.bin"), "", zipOk},
        {ArchivePath("empty.bin"), "", zipOk},
        {ArchivePath("page.bin"), "", zipNoFile},
        {ArchivePath("missing.bin"), "", zipNoFile},
        {ArchivePath(""), "", zipNoFile},  // the folder itself
        {ArchivePath("core.bin"), "secret", zipBadArguments},
    };
    for (const auto& c : cases) {
        ZipArchive archive;
        EXPECT_EQ(c.result, archive.Open(c.path.c_str(), c.password)) << c.path;
    }
}

TEST(ZipArchive, EmptyArchiveHasNoItems) {
    ZipArchive archive;
    ASSERT_EQ(zipOk, archive.Open(ArchivePath("empty.bin").c_str(), ""));
    ZipItem item;
    EXPECT_EQ(zipNotFound, archive.GetItem(0, &item));
    EXPECT_EQ(zipNotFound, archive.UnzipItem(0, (testfiles::ScratchDir() + "\\x").c_str()));
}

TEST(ZipArchive, GetItemGivesEntriesInAnyOrder) {
    ZipArchive archive;
    ASSERT_EQ(zipOk, archive.Open(ArchivePath("core.bin").c_str(), ""));
    ZipItem item;
    ASSERT_EQ(zipOk, archive.GetItem(1, &item));
    EXPECT_STREQ("res/a.xml", item.name);
    EXPECT_EQ(PlainBytes("a.xml").size(), item.size);
    EXPECT_EQ(item.size, item.compressedSize);  // stored
    ExpectLocalTime(item.modified, 2020, 12, 31, 23, 59, 58);

    ASSERT_EQ(zipOk, archive.GetItem(0, &item));
    EXPECT_STREQ("TQuilletCore.dll", item.name);
    EXPECT_EQ(300000u, item.size);
    EXPECT_LT(item.compressedSize, item.size);
    EXPECT_EQ(0u, item.attributes);
    EXPECT_FALSE(item.encrypted);

    EXPECT_EQ(zipNotFound, archive.GetItem(2, &item));
    EXPECT_EQ(zipBadArguments, archive.GetItem(-1, &item));
    archive.Close();
    EXPECT_EQ(zipBadArguments, archive.GetItem(0, &item));
}

TEST(ZipArchive, UnzipItemWritesBytesAttributesAndTime) {
    std::string dir = testfiles::ScratchDir();
    ZipArchive archive;
    ASSERT_EQ(zipOk, archive.Open(ArchivePath("core.bin").c_str(), ""));
    std::string dll = dir + "\\deep\\er\\TQuilletCore.dll";
    ASSERT_EQ(zipOk, archive.UnzipItem(0, dll.c_str()));
    EXPECT_EQ(PlainBytes("TQuilletCore.dll"), testfiles::ReadBytes(dll));

    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExA(dll.c_str(), GetFileExInfoStandard, &data));
    ExpectLocalTime(data.ftLastWriteTime, 2016, 4, 28, 9, 5, 6);
    EXPECT_EQ(0u, data.dwFileAttributes & FILE_ATTRIBUTE_READONLY);

    // Overwriting keeps only the new bytes.
    testfiles::WriteBytes(dll, std::string(400000, 'o'));
    ASSERT_EQ(zipOk, archive.UnzipItem(0, dll.c_str()));
    EXPECT_EQ(PlainBytes("TQuilletCore.dll"), testfiles::ReadBytes(dll));
}

TEST(ZipArchive, UnzipItemMakesFolderEntriesAndReadOnlyFiles) {
    std::string dir = testfiles::ScratchDir();
    ZipArchive archive;
    ASSERT_EQ(zipOk, archive.Open(ArchivePath("layout.bin").c_str(), ""));
    ZipItem item;
    ASSERT_EQ(zipOk, archive.GetItem(0, &item));
    EXPECT_NE(0u, item.attributes & FILE_ATTRIBUTE_DIRECTORY);
    ASSERT_EQ(zipOk, archive.UnzipItem(0, (dir + "\\docs/").c_str()));
    EXPECT_NE(0u, GetFileAttributesA((dir + "\\docs").c_str()) & FILE_ATTRIBUTE_DIRECTORY);

    std::string readOnly = dir + "\\docs\\readonly.txt";
    ASSERT_EQ(zipOk, archive.UnzipItem(1, readOnly.c_str()));
    EXPECT_EQ("kept read-only", testfiles::ReadBytes(readOnly));
    EXPECT_NE(0u, GetFileAttributesA(readOnly.c_str()) & FILE_ATTRIBUTE_READONLY);
}

TEST(ZipArchive, UnzipItemReportsDamagedAndLockedEntries) {
    const struct {
        const char* archive;
        unsigned result;
    } cases[] = {
        {"damaged_data.bin", zipCorrupt},  // inflate fails on the first block
        {"damaged_crc.bin", zipCorrupt},   // all bytes read, the CRC is wrong
        {"ends_early.bin", zipCorrupt},    // the first block marked as the last
        {"empty_stream.bin", zipCorrupt},  // no bytes at all
        {"encrypted.bin", zipPassword},
    };
    for (const auto& c : cases) {
        std::string dir = testfiles::ScratchDir();
        std::string installed = dir + "\\installed.dll";
        testfiles::WriteBytes(installed, "earlier version");
        ZipArchive archive;
        ASSERT_EQ(zipOk, archive.Open(ArchivePath(c.archive).c_str(), ""));
        EXPECT_EQ(c.result, archive.UnzipItem(0, (dir + "\\new.dll").c_str())) << c.archive;
        EXPECT_EQ(c.result, archive.UnzipItem(0, installed.c_str())) << c.archive;
        EXPECT_EQ("earlier version", testfiles::ReadBytes(installed)) << c.archive;
        // No new target and nothing left beside the targets.
        EXPECT_EQ(std::vector<std::string>{"installed.dll"}, testfiles::FolderNames(dir)) << c.archive;
    }
}

// Refused as on Windows, also under Wine run as root, and again until the attribute is cleared.
TEST(ZipArchive, ReadOnlyTargetIsRefusedUntilItsAttributeIsCleared) {
    std::string dir = testfiles::ScratchDir();
    std::string installed = dir + "\\a.xml";
    testfiles::WriteBytes(installed, "earlier version");
    ASSERT_TRUE(SetFileAttributesA(installed.c_str(), FILE_ATTRIBUTE_READONLY));
    ZipArchive archive;
    ASSERT_EQ(zipOk, archive.Open(ArchivePath("core.bin").c_str(), ""));
    EXPECT_EQ(zipNoFile, archive.UnzipItem(1, installed.c_str()));
    EXPECT_EQ(zipNoFile, archive.UnzipItem(1, installed.c_str()));
    EXPECT_EQ("earlier version", testfiles::ReadBytes(installed));
    EXPECT_EQ(std::vector<std::string>{"a.xml"}, testfiles::FolderNames(dir));
    ASSERT_TRUE(SetFileAttributesA(installed.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(zipOk, archive.UnzipItem(1, installed.c_str()));
    EXPECT_EQ(PlainBytes("a.xml"), testfiles::ReadBytes(installed));
}

TEST(ZipArchive, UnzipItemFailsWhereNoFileCanBeMade) {
    std::string dir = testfiles::ScratchDir();
    testfiles::WriteBytes(dir + "\\plainfile", "in the way");
    ZipArchive archive;
    ASSERT_EQ(zipOk, archive.Open(ArchivePath("core.bin").c_str(), ""));
    EXPECT_EQ(zipNoFile, archive.UnzipItem(1, (dir + "\\plainfile\\a.xml").c_str()));
    CreateDirectoryA((dir + "\\folder").c_str(), nullptr);
    EXPECT_EQ(zipNoFile, archive.UnzipItem(1, (dir + "\\folder").c_str()));  // a folder stands there
    EXPECT_EQ(zipBadArguments, archive.UnzipItem(1, ""));
    EXPECT_EQ("in the way", testfiles::ReadBytes(dir + "\\plainfile"));
    EXPECT_EQ((std::vector<std::string>{"folder", "plainfile"}), testfiles::FolderNames(dir));
}

TEST(ZipArchive, DamagedDirectoryRecordEndsTheItems) {
    ZipArchive archive;
    ASSERT_EQ(zipOk, archive.Open(ArchivePath("cut_directory.bin").c_str(), ""));
    ZipItem item;
    EXPECT_EQ(zipOk, archive.GetItem(1, &item));
    EXPECT_EQ(zipCorrupt, archive.GetItem(2, &item));
    // Going back after the failure still works.
    ASSERT_EQ(zipOk, archive.GetItem(0, &item));
    EXPECT_STREQ("one.txt", item.name);
}

}  // namespace
