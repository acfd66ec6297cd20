// Loads the upgrade library Trellis.dll from the program's folder and calls its TrellisRunDialog.
#pragma once

#include <windows.h>

#include "AtlString.h"

class CTrellisLoader {
public:
    CTrellisLoader() = default;
    ~CTrellisLoader() { Unload(); }
    CTrellisLoader(const CTrellisLoader&) = delete;
    CTrellisLoader& operator=(const CTrellisLoader&) = delete;

    // Loads the library and binds the export; false with the error text set on failure.
    bool Load();
    // Frees the library when one is loaded and drops the export.
    void Unload();
    CString GetError() const { return error_; }
    // Loads first when needed; -1 when the library cannot be used (the error text says why),
    // else what TrellisRunDialog(0, flag) returns (flag may be null).
    int Run(const wchar_t* flag);

private:
    typedef int(__cdecl* RunDialogEntry)(int, const wchar_t*);

    bool Fail();

    HMODULE module_ = nullptr;
    CString error_;
    RunDialogEntry runEntry_ = nullptr;
};
