#include "Archives.h"

#include "TestFiles.h"

namespace unziptest {

std::string ArchivePath(const std::string& name) { return std::string(UNZIP_ARCHIVES) + "\\" + name; }

std::string PlainBytes(const std::string& name) { return testfiles::ReadBytes(ArchivePath("plain\\" + name)); }

}  // namespace unziptest
