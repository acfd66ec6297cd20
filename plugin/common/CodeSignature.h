// CCoreSignature: the Authenticode check that a print core library passes before it is loaded.
// A library passes when its signature is valid, the signer's certificate chain ends in a trusted
// root with no error status, and the signer's common name is the build's trusted signer.
#pragma once

#include <windows.h>

#include "Framework.h"

class CCoreSignature {
public:
    // Opens the library for reading and keeps others from writing it while this object lives, so
    // that the file checked is the file loaded.
    explicit CCoreSignature(const char* path);
    ~CCoreSignature();
    CCoreSignature(const CCoreSignature&) = delete;
    CCoreSignature& operator=(const CCoreSignature&) = delete;

    // True when the library may be loaded; otherwise why says what failed, for the log.
    bool Verify(CString& why);

private:
    CString path_;
    HANDLE file_;
    DWORD openError_;
};
