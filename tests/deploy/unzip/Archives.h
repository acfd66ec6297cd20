// The packages that the build made for these tests.
#pragma once

#include <string>

namespace unziptest {

std::string ArchivePath(const std::string& name);  // e.g. ArchivePath("core.bin")
std::string PlainBytes(const std::string& name);   // the bytes an entry was made from

}  // namespace unziptest
