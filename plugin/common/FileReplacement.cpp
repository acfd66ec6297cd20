#include "FileReplacement.h"

namespace {

// The folder part of a path with either separator, its last separator kept; empty for a bare name.
CString FolderOf(const CString& path) {
    const int backslash = path.ReverseFind('\\'), slash = path.ReverseFind('/');
    return path.Left((backslash > slash ? backslash : slash) + 1);
}

}  // namespace

CFileReplacement::CFileReplacement(const char* target) : target_(target) {
    error_ = ReplaceableError(target_);
    if (error_ != ERROR_SUCCESS) return;
    // A name that no other writer, in this process or another, uses at the same time.
    static LONG counter = 0;
    const int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts && !file_.IsValid(); ++attempt) {
        beside_.Format("%s~%lX-%lX.tmp", FolderOf(target_).GetString(), GetCurrentProcessId(),
                       static_cast<unsigned long>(InterlockedIncrement(&counter)));
        file_.Reset(CreateFileA(beside_, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        error_ = file_.IsValid() ? ERROR_SUCCESS : GetLastError();
        if (error_ != ERROR_SUCCESS && error_ != ERROR_FILE_EXISTS) break;
    }
    if (!file_.IsValid()) beside_.Empty();
}

CFileReplacement::~CFileReplacement() {
    file_.Reset();  // closed first: an open file cannot be removed
    if (beside_.IsEmpty()) return;
    // It may already carry the read-only attribute that its content asks for.
    SetFileAttributesA(beside_, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(beside_);
}

bool CFileReplacement::Write(const void* data, DWORD size) {
    DWORD written = 0;
    return WriteFile(file_.Get(), data, size, &written, nullptr) && written == size;
}

bool CFileReplacement::Commit() {
    if (!file_.IsValid()) return false;
    file_.Reset();
    error_ = ReplaceableError(target_);
    if (error_ != ERROR_SUCCESS) return false;
    if (!MoveFileExA(beside_, target_, MOVEFILE_REPLACE_EXISTING)) {
        error_ = GetLastError();
        return false;
    }
    beside_.Empty();
    return true;
}

DWORD CFileReplacement::ReplaceableError(const char* target) {
    const DWORD attributes = GetFileAttributesA(target);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ERROR_ACCESS_DENIED;
    // Opened for writing without sharing, as Windows would open it to replace it: refused for a
    // read-only file and for one that another handle holds.
    CFileException error(ERROR_SUCCESS);
    CFile file;
    return file.Open(target, CFile::modeWrite, &error) ? ERROR_SUCCESS : error.m_lOsError;
}
