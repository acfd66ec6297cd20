#include "CoreTestBed.h"

#include <windows.h>

#include "FakeCore.h"
#include "ServerUpdate.h"
#include "TestFiles.h"

void CoreTestBed::SetUp() {
    testfiles::ResetQuilletFolders();
    std::string data = testfiles::AppDataDir() + "\\TQuillet";
    CreateDirectoryA(data.c_str(), nullptr);
    CreateDirectoryA((data + "\\Log").c_str(), nullptr);
    testfiles::WriteBytes(data + "\\Log\\log.txt", "");
    scratch_ = testfiles::ScratchDir();
    coreFolder_ = scratch_ + "\\core";
    CreateDirectoryA(coreFolder_.c_str(), nullptr);
    CoreFolder = coreFolder_.c_str();
    fakecore::UseJournal(scratch_ + "\\journal.txt");
}

void CoreTestBed::TearDown() {
    fakecore::Reset();
    CoreFolder.Empty();
}

void CoreTestBed::InstallCore(const std::string& dll, const std::string& folder) {
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(dll.c_str(), (folder + "\\TQuilletCore.dll").c_str(), FALSE)) << dll;
}

void CoreTestBed::WriteDebugTxt(const std::string& path) {
    testfiles::WriteBytes(coreFolder_ + "\\Debug.txt", "[Debug]\r\ncore=" + path + "\r\n");
}

std::vector<std::string> CoreTestBed::LogTexts(const std::string& category) {
    std::string folder = testfiles::AppDataDir() + "\\TQuillet\\Log\\";
    std::string bytes;
    if (category.empty()) {
        // Every daily file, so that a test running over midnight still reads all its lines.
        WIN32_FIND_DATAA entry;
        HANDLE find = FindFirstFileA((folder + "Quillet*.log").c_str(), &entry);
        if (find != INVALID_HANDLE_VALUE) {
            do bytes += testfiles::ReadBytes(folder + entry.cFileName);
            while (FindNextFileA(find, &entry));
            FindClose(find);
        }
    } else {
        bytes = testfiles::ReadBytes(folder + category + ".log");
    }
    std::vector<std::string> texts;
    const std::string end = "\r\r\n";
    for (size_t start = 0, at; (at = bytes.find(end, start)) != std::string::npos; start = at + end.size()) {
        std::string line = bytes.substr(start, at - start);
        size_t tab = line.find('\t');
        texts.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
    }
    return texts;
}
