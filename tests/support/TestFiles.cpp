#include "TestFiles.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace testfiles {

namespace {

// The narrow and the wide find functions under one name, so that one listing serves both.
HANDLE FindFirst(const std::string& path, WIN32_FIND_DATAA* entry) { return FindFirstFileA(path.c_str(), entry); }
HANDLE FindFirst(const std::wstring& path, WIN32_FIND_DATAW* entry) { return FindFirstFileW(path.c_str(), entry); }
BOOL FindNext(HANDLE find, WIN32_FIND_DATAA* entry) { return FindNextFileA(find, entry); }
BOOL FindNext(HANDLE find, WIN32_FIND_DATAW* entry) { return FindNextFileW(find, entry); }

template <typename Text, typename Entry>
std::vector<Text> Names(const Text& folder, const Text& pattern) {
    std::vector<Text> names;
    Entry entry;
    HANDLE find = FindFirst(folder + Text(1, '\\') + pattern, &entry);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const Text name = entry.cFileName;
        if (name != Text(1, '.') && name != Text(2, '.')) names.push_back(name);
    } while (FindNext(find, &entry));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string AppDataDir() {
    char path[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, path, CSIDL_APPDATA, TRUE);
    return path;
}

std::string TempDir() {
    char path[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, path);
    return path;
}

void RemoveTree(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileA(path.c_str());
        return;
    }
    for (const std::string& name : FolderNames(path)) RemoveTree(path + "\\" + name);
    RemoveDirectoryA(path.c_str());
}

std::string ScratchDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string root = TempDir() + "qtest";
    CreateDirectoryA(root.c_str(), nullptr);
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    for (char& c : name) {
        if (c == '/' || c == '\\') c = '_';
    }
    std::string dir = root + "\\" + name;
    RemoveTree(dir);
    CreateDirectoryA(dir.c_str(), nullptr);
    return dir;
}

void ResetQuilletFolders() {
    RemoveTree(AppDataDir() + "\\TQuillet");
    RemoveTree(TempDir() + "TQuillet");
}

std::vector<std::string> FolderNames(const std::string& folder, const std::string& pattern) {
    return Names<std::string, WIN32_FIND_DATAA>(folder, pattern);
}

std::vector<std::wstring> FolderNames(const std::wstring& folder, const std::wstring& pattern) {
    return Names<std::wstring, WIN32_FIND_DATAW>(folder, pattern);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testfiles
