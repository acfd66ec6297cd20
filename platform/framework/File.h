// An existing file opened through CreateFileA. No sharing mode is offered: every open denies other handles.
// A read-only file opens for reading only, as on Windows.
#pragma once

#include <windows.h>

#include "Exception.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        typeBinary = 0x8000,
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE when the file cannot be opened; the system's error code goes into error when given.
    BOOL Open(const char* path, UINT flags, CFileException* error = nullptr);
    // The bytes read (0 at the end); throws CFileException* on failure.
    UINT Read(void* buffer, UINT count);
    void SeekToBegin();
    ULONGLONG GetLength() const;
    void Close();

    HANDLE m_hFile = INVALID_HANDLE_VALUE;
};
