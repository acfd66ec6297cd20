#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Log.h"
#include "TestFiles.h"

using testfiles::Exists;
using testfiles::ReadBytes;

namespace {

// "yyyymmdd hh:mm:ss" of the local clock; sorts as the time does.
std::string Now() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    char text[32];
    snprintf(text, sizeof text, "%04u%02u%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
             t.wSecond);
    return text;
}

bool IsTime(const std::string& text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
    for (int i : {0, 1, 3, 4, 6, 7}) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// The file's entries without their time stamps; an entry whose stamp is not "hh:mm:ss", TAB or
// whose end is not CR CR LF shows as "bad: " and its bytes.
std::vector<std::string> Entries(const std::string& bytes) {
    std::vector<std::string> entries;
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find("\r\r\n", at);
        const std::string entry = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const bool good = end != std::string::npos && entry.size() >= 9 && IsTime(entry.substr(0, 8)) && entry[8] == '\t';
        entries.push_back(good ? entry.substr(9) : "bad: " + entry);
        at = end == std::string::npos ? bytes.size() : end + 3;
    }
    return entries;
}

using List = std::vector<std::string>;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testfiles::ResetQuilletFolders();
        data_ = testfiles::AppDataDir() + "\\TQuillet";
        folder_ = data_ + "\\Log";
    }
    void TearDown() override { testfiles::ResetQuilletFolders(); }

    void SwitchOn() {
        CreateDirectoryA(data_.c_str(), nullptr);
        CreateDirectoryA(folder_.c_str(), nullptr);
        testfiles::WriteBytes(Switch(), "");
    }
    std::string Switch() const { return folder_ + "\\log.txt"; }

    std::string data_;
    std::string folder_;
};

}  // namespace

TEST_F(LogTest, WithoutTheSwitchFileNothingIsCreatedOrWritten) {
    CLog log("");
    EXPECT_EQ(log.Log("%s %d", "abc", 1), 0);
    EXPECT_EQ(log.WriteLine("abc"), 0);
    CLog np("NP");
    np.WriteLine("abc");
    EXPECT_TRUE(Exists(data_));  // the data folder is made on the way
    EXPECT_FALSE(Exists(folder_));
}

TEST_F(LogTest, AnEntryOfTheEmptyCategoryGoesToTheFileOfItsDay) {
    SwitchOn();
    const std::string before = Now();
    CLog log("");
    EXPECT_EQ(log.WriteLine("abc"), 0);
    const std::string after = Now();

    // The entry's date names the file and its time leads the line.
    std::string stamp;
    for (const std::string& moment : {before, after}) {
        const std::string bytes = ReadBytes(folder_ + "\\Quillet" + moment.substr(0, 8) + ".log");
        if (!bytes.empty()) {
            ASSERT_EQ(bytes.size(), 15u) << bytes;
            EXPECT_EQ(Entries(bytes), List{"abc"});
            stamp = moment.substr(0, 9) + bytes.substr(0, 8);
        }
    }
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
}

TEST_F(LogTest, CategoriesHaveTheirOwnFilesAndEntriesAreAppended) {
    SwitchOn();
    CLog np("NP");
    np.WriteLine("one");
    np.Log("two %d %s", 2, "x");
    CLog("FDFC1").WriteLine("three");

    EXPECT_EQ(Entries(ReadBytes(folder_ + "\\NP.log")), (List{"one", "two 2 x"}));
    EXPECT_EQ(Entries(ReadBytes(folder_ + "\\FDFC1.log")), List{"three"});
}

TEST_F(LogTest, TextsAreStoredVerbatimExceptThatLfBecomesCrLf) {
    SwitchOn();
    CLog log("NP");
    log.WriteLine("50%d %s%n");
    log.Log("%s", "%s%d");
    log.WriteLine("a\nb");
    log.WriteLine("\xB1\xED\\");  // code page 936 bytes go in unchanged
    EXPECT_EQ(Entries(ReadBytes(folder_ + "\\NP.log")), (List{"50%d %s%n", "%s%d", "a\r\nb", "\xB1\xED\\"}));
}

TEST_F(LogTest, TheSwitchIsReadOnceWhenTheLoggerIsMade) {
    CLog early("NP");
    SwitchOn();
    early.WriteLine("early");
    EXPECT_FALSE(Exists(folder_ + "\\NP.log"));

    CLog late("NP");
    DeleteFileA(Switch().c_str());
    late.WriteLine("late");
    CLog("NP").WriteLine("after");
    EXPECT_EQ(Entries(ReadBytes(folder_ + "\\NP.log")), List{"late"});
}

TEST_F(LogTest, AFolderNamedLikeTheSwitchFileLeavesLoggingOff) {
    CreateDirectoryA(data_.c_str(), nullptr);
    CreateDirectoryA(folder_.c_str(), nullptr);
    CreateDirectoryA(Switch().c_str(), nullptr);
    CLog("NP").WriteLine("abc");
    EXPECT_FALSE(Exists(folder_ + "\\NP.log"));
}

TEST_F(LogTest, ALockedOrReadOnlyLogFileLosesTheEntryAndNothingElse) {
    SwitchOn();
    const std::string file = folder_ + "\\NP.log";
    CLog log("NP");
    log.WriteLine("first");
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(log.WriteLine("lost"), 0);
    EXPECT_EQ(log.Log("%s", "lost"), 0);
    CloseHandle(held);

    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(log.WriteLine("lost"), 0);
    EXPECT_EQ(log.Log("%s", "lost"), 0);
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL));

    log.WriteLine("last");
    EXPECT_EQ(Entries(ReadBytes(file)), (List{"first", "last"}));
}
