// The framework's exceptions are thrown as heap objects and released by the catcher with Delete().
#pragma once

#include <windows.h>

class CException {
public:
    virtual ~CException() = default;
    void Delete() { delete this; }
};

class CFileException : public CException {
public:
    explicit CFileException(DWORD osError) : m_lOsError(osError) {}
    DWORD m_lOsError;
};
