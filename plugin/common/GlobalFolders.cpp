// CGlobal's folders, file and folder tests, and the making of folder chains.
#include <shlobj.h>

#include "Global.h"
#include "ScopedHandles.h"

namespace {

const DWORD kTempBufferSize = 256;
const int kAppDataBufferSize = 512;

// The shell's roaming application-data folder, which the shell makes when missing; empty when
// the shell gives none.
CString ShellAppDataDir() {
    char path[kAppDataBufferSize] = {};
    SHGetSpecialFolderPathA(nullptr, path, CSIDL_APPDATA, TRUE);
    path[kAppDataBufferSize - 1] = '\0';
    return CString(path);
}

void CreateWhenMissing(const CString& folder) {
    if (!CGlobal::DirectoryExists(folder)) CreateDirectoryA(folder, nullptr);
}

// Attributes of the first entry a directory search finds for path; false when it finds none.
bool FirstEntryAttributes(const char* path, DWORD* attributes) {
    if (path == nullptr) return false;
    WIN32_FIND_DATAA entry;
    const CFindHandle search(FindFirstFileA(path, &entry));
    if (!search.IsValid()) return false;
    *attributes = entry.dwFileAttributes;
    return true;
}

}  // namespace

CString CGlobal::GetTempDir() {
    char path[kTempBufferSize] = {};
    const DWORD length = GetTempPathA(kTempBufferSize, path);
    // A longer path does not fit: a cut one would name another folder.
    if (length == 0 || length >= kTempBufferSize) return CString();
    return CString(path);
}

CString CGlobal::GetAppDataDir() {
    const CString folder = ShellAppDataDir();
    CreateWhenMissing(folder);
    return folder;
}

CString CGlobal::GetQuilletDataDir() {
    const CString folder = ShellAppDataDir() + "\\TQuillet";
    CreateWhenMissing(folder);
    return folder;
}

int CGlobal::DirectoryExists(const char* path) {
    DWORD attributes = 0;
    return FirstEntryAttributes(path, &attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

bool CGlobal::FileExists(const char* path) {
    DWORD attributes = 0;
    return FirstEntryAttributes(path, &attributes) && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int CGlobal::CreateDirectories(CString path) {
    if (path.GetLength() < 2) return 0;
    if (path.ReverseFind('\\') == path.GetLength() - 1) path = path.Left(path.GetLength() - 1);
    if (path.GetLength() <= 3) return DirectoryExists(path);
    // No folder of such a path can be made; refusing it here also bounds the recursion.
    if (path.GetLength() >= MAX_PATH) return 0;
    if (DirectoryExists(path)) return 1;

    const int cut = path.ReverseFind('\\');
    if (cut <= 0) return 0;
    if (!CreateDirectories(path.Left(cut))) return 0;

    SECURITY_ATTRIBUTES security = {sizeof security, nullptr, FALSE};
    return CreateDirectoryA(path, &security) ? 1 : 0;
}
