// CCodeSignature: the Authenticode check that a program file of the plug-in's suppliers passes
// before it is used: the print core before it is loaded, a newer build of the plug-in before the
// setup tool gets it. A file passes when its signature is valid, the signer's certificate chain
// ends in a trusted root with no error status, the signer's certificate may sign code (it lists
// no usages, or code signing among them), and the signer's common name is the build's trusted
// signer, compared as Unicode text. With the check switched off in the build every file passes.
#pragma once

#include <windows.h>

#include "Framework.h"
#include "ScopedHandles.h"

class CCodeSignature {
public:
    // Opens the file for reading and keeps others from writing it while this object lives, so
    // that the file checked is the file used.
    explicit CCodeSignature(const char* path);
    CCodeSignature(const CCodeSignature&) = delete;
    CCodeSignature& operator=(const CCodeSignature&) = delete;

    // True when the file may be used; otherwise why says what failed, for the log.
    bool Verify(CString& why);

private:
    CString path_;
    CFileHandle file_;
    DWORD openError_;
};
