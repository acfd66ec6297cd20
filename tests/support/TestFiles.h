// Scratch folders and file helpers for tests that work on real files.
#pragma once

#include <string>
#include <vector>

namespace testfiles {

// A fresh, empty folder for the running test: Temp\qtest\<suite>.<test>.
std::string ScratchDir();
// Removes AppData\TQuillet and Temp\TQuillet, so a test starts without the plug-in's data.
void ResetQuilletFolders();
std::string AppDataDir();   // the roaming application-data folder, no trailing backslash
std::string TempDir();      // the temporary folder, with its trailing backslash

void RemoveTree(const std::string& path);
// The names in a folder that match the pattern (files and folders, without "." and ".."), sorted;
// the wide form reads the UTF-16 names that the system stored, past any code page.
std::vector<std::string> FolderNames(const std::string& folder, const std::string& pattern = "*");
std::vector<std::wstring> FolderNames(const std::wstring& folder, const std::wstring& pattern = L"*");
bool IsFolder(const std::string& path);  // false when missing
bool Exists(const std::string& path);
std::string ReadBytes(const std::string& path);  // empty when missing
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace testfiles
