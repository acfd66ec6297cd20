#include <windows.h>

#include "IniFile.h"

CString ReadIniString(const char* section, const char* key, const char* file) {
    const int bufferSize = 512;
    CString value;
    char* buffer = value.GetBuffer(bufferSize);
    buffer[0] = '\0';
    GetPrivateProfileStringA(section, key, nullptr, buffer, bufferSize, file);
    value.ReleaseBuffer();
    return value;
}
