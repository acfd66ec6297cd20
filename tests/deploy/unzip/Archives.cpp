#include "Archives.h"

#include <windows.h>


#include <gtest/gtest.h>

#include "TestFiles.h"

namespace unziptest {

std::string ArchivePath(const std::string& name) { return std::string(UNZIP_ARCHIVES) + "\\" + name; }

std::string PlainBytes(const std::string& name) { return testfiles::ReadBytes(ArchivePath("plain\\" + name)); }

void StartWithLogging() {
    testfiles::ResetQuilletFolders();
    std::string data = testfiles::AppDataDir() + "\\TQuillet";
    CreateDirectoryA(data.c_str(), nullptr);
    CreateDirectoryA((data + "\\Log").c_str(), nullptr);
    testfiles::WriteBytes(data + "\\Log\\log.txt", "");
}

std::vector<std::string> LogTexts() {
    std::string folder = testfiles::AppDataDir() + "\\TQuillet\\Log\\";
    std::vector<std::string> texts;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "Quillet*.log").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return texts;
    do {
        std::string bytes = testfiles::ReadBytes(folder + found.cFileName);
        const std::string end = "\r\r\n";
        for (size_t at = 0; at < bytes.size();) {
            size_t stop = bytes.find(end, at);
            std::string line = bytes.substr(at, stop == std::string::npos ? std::string::npos : stop - at);
            bool timed = line.size() >= 9 && line[2] == ':' && line[5] == ':' && line[8] == '\t';
            EXPECT_TRUE(timed && stop != std::string::npos) << "log line: " << line;
            texts.push_back(line.size() >= 9 ? line.substr(9) : line);
            at = stop == std::string::npos ? bytes.size() : stop + end.size();
        }
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return texts;
}

}  // namespace unziptest
