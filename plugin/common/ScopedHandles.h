// Owners of the system handles and blocks that the plug-in opens: each releases what it holds
// once, on every path, and none can be copied.
#pragma once

#include <windows.h>

// One handle of the kind that Kind describes: its type, the value that stands for no handle, and
// the call that releases it.
template <typename Kind>
class CScopedHandle {
public:
    using Handle = typename Kind::Handle;

    explicit CScopedHandle(Handle handle = Kind::None()) : handle_(handle) {}
    ~CScopedHandle() { Reset(); }
    CScopedHandle(const CScopedHandle&) = delete;
    CScopedHandle& operator=(const CScopedHandle&) = delete;

    bool IsValid() const { return handle_ != Kind::None(); }
    Handle Get() const { return handle_; }
    // Where a call that opens a handle puts it; whatever was held before is released first.
    Handle* Receive() {
        Reset();
        return &handle_;
    }
    // Releases what is held and takes handle in its place.
    void Reset(Handle handle = Kind::None()) {
        if (IsValid()) Kind::Release(handle_);
        handle_ = handle;
    }
    // Hands the handle on unreleased; the holder is left empty.
    Handle Detach() {
        const Handle handle = handle_;
        handle_ = Kind::None();
        return handle;
    }

private:
    Handle handle_;
};

namespace handle_kinds {

// What the opening calls answer for no handle: INVALID_HANDLE_VALUE for files and searches, null
// for the others.
struct InvalidWhenNone {
    using Handle = HANDLE;
    static Handle None() { return INVALID_HANDLE_VALUE; }
};
template <typename Type>
struct NullWhenNone {
    using Handle = Type;
    static Handle None() { return nullptr; }
};

struct File : InvalidWhenNone { static void Release(HANDLE file) { CloseHandle(file); } };
struct Find : InvalidWhenNone { static void Release(HANDLE search) { FindClose(search); } };
struct RegistryKey : NullWhenNone<HKEY> { static void Release(HKEY key) { RegCloseKey(key); } };
struct Module : NullWhenNone<HMODULE> { static void Release(HMODULE module) { FreeLibrary(module); } };
struct GlobalMemory : NullWhenNone<HGLOBAL> { static void Release(HGLOBAL block) { GlobalFree(block); } };
struct LocalMemory : NullWhenNone<HLOCAL> { static void Release(HLOCAL block) { LocalFree(block); } };

}  // namespace handle_kinds

// A file opened by CreateFileA.
using CFileHandle = CScopedHandle<handle_kinds::File>;
// A directory search opened by FindFirstFileA.
using CFindHandle = CScopedHandle<handle_kinds::Find>;
// A registry key opened or created by RegOpenKeyExA or RegCreateKeyA.
using CRegistryKey = CScopedHandle<handle_kinds::RegistryKey>;
// A library loaded by LoadLibraryA.
using CModuleHandle = CScopedHandle<handle_kinds::Module>;
// Memory that a system call allocated with LocalAlloc for its caller to free.
using CLocalMemory = CScopedHandle<handle_kinds::LocalMemory>;

// A movable global memory block, locked for as long as the holder lives.
class CGlobalBlock {
public:
    explicit CGlobalBlock(SIZE_T size)
        : block_(GlobalAlloc(GMEM_MOVEABLE, size)), data_(block_.IsValid() ? GlobalLock(block_.Get()) : nullptr) {}
    // Unlocked here, before block_ frees it.
    ~CGlobalBlock() {
        if (data_) GlobalUnlock(block_.Get());
    }
    CGlobalBlock(const CGlobalBlock&) = delete;
    CGlobalBlock& operator=(const CGlobalBlock&) = delete;

    void* Data() const { return data_; }

private:
    CScopedHandle<handle_kinds::GlobalMemory> block_;
    void* data_;
};
