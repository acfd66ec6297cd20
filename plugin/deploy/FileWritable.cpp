#include "FileWritable.h"

#include <windows.h>

#include "Framework.h"

namespace {

bool OpensForWriting(const char* path) {
    CFile file;
    return file.Open(path, CFile::modeWrite) != FALSE;
}

}  // namespace

int IsFileWritable(const char* path) {
    if (OpensForWriting(path)) return 1;
    // A read-only mark is the one cause that this process can lift.
    if (!SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL)) return 0;
    return OpensForWriting(path) ? 1 : 0;
}
