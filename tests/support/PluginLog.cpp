#include "PluginLog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "TestFiles.h"

namespace pluginlog {

namespace {

std::string LogFolder() { return testfiles::AppDataDir() + "\\TQuillet\\Log"; }

bool IsTimeStamp(const std::string& entry) {
    if (entry.size() < 9 || entry[2] != ':' || entry[5] != ':' || entry[8] != '\t') return false;
    for (int i : {0, 1, 3, 4, 6, 7}) {
        if (entry[i] < '0' || entry[i] > '9') return false;
    }
    return true;
}

std::string DailyBytes() {
    std::string bytes;
    for (const std::string& name : testfiles::FolderNames(LogFolder(), "Quillet*.log"))
        bytes += testfiles::ReadBytes(LogFolder() + "\\" + name);
    return bytes;
}

}  // namespace

void SwitchOn() {
    CreateDirectoryA((testfiles::AppDataDir() + "\\TQuillet").c_str(), nullptr);
    CreateDirectoryA(LogFolder().c_str(), nullptr);
    testfiles::WriteBytes(LogFolder() + "\\log.txt", "");
}

std::vector<std::string> Texts(const std::string& category) {
    const std::string bytes =
        category.empty() ? DailyBytes() : testfiles::ReadBytes(LogFolder() + "\\" + category + ".log");
    const std::string lineEnd = "\r\r\n";
    std::vector<std::string> texts;
    size_t start = 0;
    for (size_t end; (end = bytes.find(lineEnd, start)) != std::string::npos; start = end + lineEnd.size()) {
        const std::string entry = bytes.substr(start, end - start);
        EXPECT_TRUE(IsTimeStamp(entry)) << entry;
        texts.push_back(entry.size() < 9 ? entry : entry.substr(9));
    }
    EXPECT_EQ(start, bytes.size()) << "unterminated log line";
    return texts;
}

}  // namespace pluginlog
