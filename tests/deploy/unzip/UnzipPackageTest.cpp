#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PluginLog.h"
#include "Archives.h"
#include "TestFiles.h"
#include "UnzipPackage.h"

using unziptest::ArchivePath;
using unziptest::PlainBytes;
using Lines = std::vector<std::string>;

namespace {

class UnzipPackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        testfiles::ResetQuilletFolders();
        pluginlog::SwitchOn();
        dest_ = testfiles::ScratchDir();
    }

    std::string Written(const std::string& name) const { return "down load file:" + dest_ + "\\" + name; }

    std::string dest_;
};

TEST_F(UnzipPackageTest, WritesEveryEntryIntoTheDataFolder) {
    std::string data = testfiles::AppDataDir() + "\\TQuillet";
    EXPECT_EQ(0, UnzipPackage(ArchivePath("core.bin").c_str(), data.c_str()));
    EXPECT_EQ(PlainBytes("TQuilletCore.dll"), testfiles::ReadBytes(data + "\\TQuilletCore.dll"));
    EXPECT_EQ(PlainBytes("a.xml"), testfiles::ReadBytes(data + "\\res\\a.xml"));
    EXPECT_EQ((Lines{"down load file:" + data + "\\TQuilletCore.dll", "down load file:" + data + "\\res/a.xml"}),
              pluginlog::Texts());
}

TEST_F(UnzipPackageTest, EmptyArchiveWritesNothingAndSucceeds) {
    EXPECT_EQ(0, UnzipPackage(ArchivePath("empty.bin").c_str(), dest_.c_str()));
    EXPECT_EQ(Lines{}, pluginlog::Texts());
}

TEST_F(UnzipPackageTest, WhatIsNoArchiveFailsWithOneLine) {
    for (const char* name : {"page.bin", "missing.bin"}) {
        testfiles::ResetQuilletFolders();
        pluginlog::SwitchOn();
        std::string path = ArchivePath(name);
        EXPECT_EQ(-1, UnzipPackage(path.c_str(), dest_.c_str())) << name;
        EXPECT_EQ(Lines{"file is not zip:" + path + ", zipret:-2"}, pluginlog::Texts()) << name;
    }
    EXPECT_TRUE(testfiles::Exists(ArchivePath("page.bin")));
}

TEST_F(UnzipPackageTest, EscapingNamesLandInsideTheFolder) {
    // dest_ is Temp\qtest\<test>: "../../" from it would be Temp.
    const std::string outside[] = {testfiles::TempDir() + "evil.dll", testfiles::TempDir() + "qtest\\evil.dll",
                                   "C:\\evil.dll"};
    for (const char* tag : {"parent", "drive", "root"}) {
        testfiles::ResetQuilletFolders();
        pluginlog::SwitchOn();
        for (const std::string& path : outside) DeleteFileA(path.c_str());
        std::string archive = ArchivePath(std::string("slip_") + tag + ".bin");
        EXPECT_EQ(0, UnzipPackage(archive.c_str(), dest_.c_str())) << tag;
        EXPECT_EQ(tag, testfiles::ReadBytes(dest_ + "\\evil.dll"));
        EXPECT_EQ(Lines{Written("evil.dll")}, pluginlog::Texts()) << tag;
        for (const std::string& path : outside) EXPECT_FALSE(testfiles::Exists(path)) << tag << ": " << path;
    }
}

// "\x9C\x5C" is one GBK character whose trail byte is a backslash: neither a folder nor a cut.
TEST_F(UnzipPackageTest, GbkNamesWithABackslashTrailByteKeepTheirCharacters) {
    EXPECT_EQ(0, UnzipPackage(ArchivePath("gbk_name.bin").c_str(), dest_.c_str()));
    const std::wstring wide = std::wstring(dest_.begin(), dest_.end());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((wide + L"\\res\\\u6dfa\\a\u6dfa.txt").c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((wide + L"\\\u6dfa.dll").c_str()));
    EXPECT_EQ("gbk", testfiles::ReadBytes(dest_ + "\\res/\x9C\x5C/a\x9C\x5C.txt"));
    EXPECT_EQ(Lines{"\x9C\x5C"}, testfiles::FolderNames(dest_ + "\\res"));
    EXPECT_EQ((Lines{Written("res/\x9C\x5C/a\x9C\x5C.txt"), Written("\x9C\x5C.dll")}), pluginlog::Texts());
}

TEST_F(UnzipPackageTest, FoldersReadOnlyEntriesAndRepeatedNames) {
    EXPECT_EQ(0, UnzipPackage(ArchivePath("layout.bin").c_str(), dest_.c_str()));
    EXPECT_NE(0u, GetFileAttributesA((dest_ + "\\docs").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_NE(0u, GetFileAttributesA((dest_ + "\\docs\\readonly.txt").c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ("second", testfiles::ReadBytes(dest_ + "\\twice.txt"));
    EXPECT_EQ((Lines{Written("docs/"), Written("docs/readonly.txt"), Written("twice.txt"), Written("twice.txt")}),
              pluginlog::Texts());
}

// The first attempt is refused, the cleared attribute lets the second one write: the new version
// is in place and no longer read-only.
TEST_F(UnzipPackageTest, ReadOnlyTargetFromAnEarlierVersionIsReplaced) {
    std::string dll = dest_ + "\\TQuilletCore.dll";
    testfiles::WriteBytes(dll, "earlier version");
    ASSERT_TRUE(SetFileAttributesA(dll.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(0, UnzipPackage(ArchivePath("core.bin").c_str(), dest_.c_str()));
    EXPECT_EQ(PlainBytes("TQuilletCore.dll"), testfiles::ReadBytes(dll));
    EXPECT_EQ(0u, GetFileAttributesA(dll.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ((Lines{Written("TQuilletCore.dll"), Written("res/a.xml")}), pluginlog::Texts());
}

class Holder {
public:
    explicit Holder(const std::string& path)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~Holder() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST_F(UnzipPackageTest, ThirdOfFiveEntriesFailingStopsTheWalk) {
    std::string archive = ArchivePath("five.bin");
    std::string third = dest_ + "\\sub/three.txt";

    // Held open without sharing: both attempts fail, the attribute is cleared between them.
    CreateDirectoryA((dest_ + "\\sub").c_str(), nullptr);
    testfiles::WriteBytes(third, "in use");
    {
        Holder holder(third);
        ASSERT_TRUE(holder.held());
        EXPECT_EQ(-1, UnzipPackage(archive.c_str(), dest_.c_str()));
    }
    Lines expected{Written("one.txt"), Written("two.txt"),
                   "UnzipItem error:512, index:2, src file:" + archive + ", des file:" + third};
    EXPECT_EQ(expected, pluginlog::Texts());
    EXPECT_EQ("in use", testfiles::ReadBytes(third));
    EXPECT_EQ(Lines{"three.txt"}, testfiles::FolderNames(dest_ + "\\sub"));

    // A file where the entry's folder should be: nothing to clear.
    dest_ = testfiles::ScratchDir();
    third = dest_ + "\\sub/three.txt";
    testfiles::ResetQuilletFolders();
        pluginlog::SwitchOn();
    testfiles::WriteBytes(dest_ + "\\sub", "a file");
    EXPECT_EQ(-1, UnzipPackage(archive.c_str(), dest_.c_str()));
    expected = {Written("one.txt"), Written("two.txt"), "SetFileAttributes error:3, file:" + third};
    EXPECT_EQ(expected, pluginlog::Texts());

    EXPECT_EQ("one.txt", testfiles::ReadBytes(dest_ + "\\one.txt"));
    EXPECT_EQ("two.txt", testfiles::ReadBytes(dest_ + "\\two.txt"));
    EXPECT_FALSE(testfiles::Exists(dest_ + "\\four.txt"));
    EXPECT_FALSE(testfiles::Exists(dest_ + "\\five.txt"));
}

const struct BadEntry {
    const char* archive;
    const char* entry;
    int code;
} kBadEntries[] = {
    {"damaged_data.bin", "data.dll", 0x700},
    {"damaged_crc.bin", "crc.dll", 0x700},
    {"ends_early.bin", "TQuilletCore.dll", 0x700},
    {"empty_stream.bin", "TQuilletCore.dll", 0x700},
    {"encrypted.bin", "locked.dll", 0x1000},
};

// The entry never reaches a new target, so there are no attributes to clear.
TEST_F(UnzipPackageTest, DamagedOrEncryptedEntryMakesNoFile) {
    for (const BadEntry& c : kBadEntries) {
        testfiles::ResetQuilletFolders();
        pluginlog::SwitchOn();
        EXPECT_EQ(-1, UnzipPackage(ArchivePath(c.archive).c_str(), dest_.c_str())) << c.archive;
        EXPECT_EQ(Lines{"SetFileAttributes error:2, file:" + dest_ + "\\" + c.entry}, pluginlog::Texts()) << c.archive;
        EXPECT_EQ(Lines{}, testfiles::FolderNames(dest_)) << c.archive;
    }
}

TEST_F(UnzipPackageTest, DamagedOrEncryptedEntryKeepsTheInstalledFile) {
    const std::string earlier = "a working earlier version";
    for (const BadEntry& c : kBadEntries) {
        testfiles::ResetQuilletFolders();
        pluginlog::SwitchOn();
        dest_ = testfiles::ScratchDir();
        std::string archive = ArchivePath(c.archive);
        std::string installed = dest_ + "\\" + c.entry;
        testfiles::WriteBytes(installed, earlier);
        EXPECT_EQ(-1, UnzipPackage(archive.c_str(), dest_.c_str())) << c.archive;
        std::string line = "UnzipItem error:" + std::to_string(c.code) + ", index:0, src file:" + archive +
                           ", des file:" + installed;
        EXPECT_EQ(Lines{line}, pluginlog::Texts()) << c.archive;
        EXPECT_EQ(earlier, testfiles::ReadBytes(installed)) << c.archive;
        EXPECT_EQ(Lines{c.entry}, testfiles::FolderNames(dest_)) << c.archive;
    }
}

TEST_F(UnzipPackageTest, TargetPastThePathLimitFails) {
    EXPECT_EQ(-1, UnzipPackage(ArchivePath("long_name.bin").c_str(), dest_.c_str()));
    std::string target = dest_ + "\\" + std::string(300, 'L') + ".dll";
    EXPECT_EQ(Lines{"SetFileAttributes error:206, file:" + target}, pluginlog::Texts());
}

TEST_F(UnzipPackageTest, DamagedDirectoryRecordEndsTheWalkWithoutFailure) {
    EXPECT_EQ(0, UnzipPackage(ArchivePath("cut_directory.bin").c_str(), dest_.c_str()));
    EXPECT_EQ((Lines{Written("one.txt"), Written("two.txt")}), pluginlog::Texts());
    EXPECT_FALSE(testfiles::Exists(dest_ + "\\sub"));
}

}  // namespace
