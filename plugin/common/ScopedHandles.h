// Owners of the system handles that CGlobal's operations open: each releases its handle once, on
// every path.
#pragma once

#include <windows.h>

// A directory search opened by FindFirstFileA.
class CFindHandle {
public:
    CFindHandle(const char* path, WIN32_FIND_DATAA* entry) : m_hFind(FindFirstFileA(path, entry)) {}
    ~CFindHandle() {
        if (Found()) FindClose(m_hFind);
    }
    CFindHandle(const CFindHandle&) = delete;
    CFindHandle& operator=(const CFindHandle&) = delete;

    bool Found() const { return m_hFind != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_hFind;
};

// A movable global memory block, locked for as long as the holder lives.
class CGlobalBlock {
public:
    explicit CGlobalBlock(SIZE_T size)
        : m_hBlock(GlobalAlloc(GMEM_MOVEABLE, size)), m_pData(m_hBlock ? GlobalLock(m_hBlock) : nullptr) {}
    ~CGlobalBlock() {
        if (m_pData) GlobalUnlock(m_hBlock);
        if (m_hBlock) GlobalFree(m_hBlock);
    }
    CGlobalBlock(const CGlobalBlock&) = delete;
    CGlobalBlock& operator=(const CGlobalBlock&) = delete;

    void* Data() const { return m_pData; }

private:
    HGLOBAL m_hBlock;
    void* m_pData;
};
