// CGlobal: the plug-in's static utilities (folders, file tests, messages, its own version and
// path, query parameters, splitting, code-page conversions, GUID text, UTF-8 files, HTTP download).
#pragma once

#include <windows.h>

#include "Framework.h"

class CGlobal {
public:
    virtual ~CGlobal() = default;

    // Why DownloadHttpFile leaves its transfer early; the result is 1 minus the code.
    enum HTTP_ERROR {
        HTTP_ERROR_NONE = 0,
        HTTP_ERROR_URL = 2,        // URL not parsed, or neither http nor https: -1
        HTTP_ERROR_AUTH = 3,       // 401 and the credentials dialog asked for no retry: -2
        HTTP_ERROR_REDIRECT = 4,   // 301, 302 or 303: -3
        HTTP_ERROR_OTHER = 5,      // any other failure: -4
    };

    // Folders. GetTempDir keeps the system's trailing backslash; the others have none.
    static CString GetTempDir();
    static CString GetAppDataDir();       // created when missing
    static CString GetQuilletDataDir();   // AppData\TQuillet, created (one level) when missing

    // One directory search for the path as given; only its first entry counts.
    static int DirectoryExists(const char* path);
    static bool FileExists(const char* path);
    // Makes the folder and its missing parents; 1 when the folder exists at the end.
    static int CreateDirectories(CString path);

    // A system-modal information box captioned "提示"; outside text enters only through "%s".
    static int ShowMessage(const char* format, ...) PRINTF_FORMAT(1, 2);

    // The plug-in DLL's product version as "%d.%.2d.%.2d.%.3d"; empty without a version block.
    static CString GetModuleVersion();
    static HMODULE GetThisModule();
    static CString GetModulePath();

    // Value of the first query parameter of a UTF-8 url whose name matches regardless of the
    // case of ASCII letters; empty when none.
    static CString GetUrlParam(const CString& url, const CString& name);
    // Cuts text at every separator into items (no empty last item); returns the item count.
    // SplitString reads an ANSI text by its characters, SplitUtf8 a UTF-8 text byte by byte.
    static int SplitString(const char* text, const char* separator, CStringArray* items);
    static int SplitString(const char* text, CString separator, CStringArray* items);
    static int SplitUtf8(const char* text, const char* separator, CStringArray* items);

    // Conversions. The pointer results are new[] buffers that end with a NUL and belong to the
    // caller (delete[]); a text that cannot be converted gives the empty text.
    static wchar_t* Utf8ToWide(const char* text);
    static char* WideToUtf8(const wchar_t* text);
    static void Utf8ToAnsi(CString& text);  // unchanged when it cannot be converted
    // The same, with unmappable for each character that the code page cannot hold exactly.
    static void Utf8ToAnsi(CString& text, char unmappable);
    static void AnsiToUtf8(CString& text);  // unchanged when it cannot be converted
    static CString WideToAnsi(const wchar_t* text);
    static wchar_t* AnsiToWide(const char* text);

    // A fresh GUID: 36 upper-case hexadecimal characters in groups 8-4-4-4-12, no braces.
    static CString NewGuidString();

    // EF BB BF and the text's bytes, every LF written as CR LF, moved over the file only once
    // written whole; 1 when written, 0 when the file keeps what it held (a missing folder, a
    // read-only file, one held open).
    static int WriteUtf8File(const CString& path, const CString& text);
    // The whole file without its EF BB BF, converted from UTF-8 to ANSI unless toAnsi is false;
    // 0 (text untouched) when the file cannot be opened.
    static int ReadUtf8File(const CString& path, CString& text, bool toAnsi = true);

    // One GET of url into localPath. 1: the body is in localPath; -1: URL not parsed or neither
    // http nor https; -2: 401 and no retry in the credentials dialog; -3: 301, 302 or 303;
    // -4: any other failure, an existing file at localPath keeping its content.
    static int DownloadHttpFile(CString url, const char* localPath);
};
