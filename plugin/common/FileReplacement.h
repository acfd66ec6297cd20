// CFileReplacement: the one way a file gets new content. The content is written into a file
// beside the target, in the same folder, and moved over the target only once it is complete; on
// every other path the target keeps what it held and the file beside it is removed.
#pragma once

#include <windows.h>

#include "Framework.h"
#include "ScopedHandles.h"

class CFileReplacement {
public:
    // Finds out first whether target may be replaced: it is missing, or an existing file that is
    // not read-only, not a folder and open nowhere else, as Windows requires (Wine run as root
    // would let a move replace a read-only or open file). Then the file beside it is created.
    explicit CFileReplacement(const char* target);
    ~CFileReplacement();
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    // False when the target may not be replaced or the file beside it could not be made; Error()
    // then says why (ERROR_ACCESS_DENIED for a read-only target or a folder, ERROR_SHARING_VIOLATION
    // for one held open, ERROR_PATH_NOT_FOUND for a missing folder).
    bool IsOpen() const { return file_.IsValid(); }
    DWORD Error() const { return error_; }
    // The file beside the target, for writes and for its attributes and times.
    HANDLE Handle() const { return file_.Get(); }
    bool Write(const void* data, DWORD size);
    // Closes the file and moves it over the target, which is tested once more; false when it may
    // no longer be replaced, the target then as it was.
    bool Commit();

private:
    static DWORD ReplaceableError(const char* target);

    CString target_;
    CString beside_;  // empty when there is no file to remove
    CFileHandle file_;
    DWORD error_ = ERROR_SUCCESS;
};
