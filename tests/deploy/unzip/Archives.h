// The packages that the build made for these tests, and the daily log that extraction writes.
#pragma once

#include <string>
#include <vector>

namespace unziptest {

std::string ArchivePath(const std::string& name);  // e.g. ArchivePath("core.bin")
std::string PlainBytes(const std::string& name);   // the bytes an entry was made from

// The names in a folder, sorted, without "." and "..".

// Fresh plug-in folders with the log switch file in place.
void StartWithLogging();
// The texts of every entry of the daily log files, in order. Fails the test when a line is not
// "HH:MM:SS", TAB, the text, CR CR LF.
std::vector<std::string> LogTexts();

}  // namespace unziptest
