// CGlobal's knowledge of the module that holds it: handle, file path and product version.
#include "Global.h"
#include "ScopedHandles.h"

namespace {

// Any static object of this module lies in the module's image.
const char kModuleAnchor = 0;
const DWORD kModulePathSize = 260;

}  // namespace

HMODULE CGlobal::GetThisModule() {
    MEMORY_BASIC_INFORMATION region = {};
    if (VirtualQuery(&kModuleAnchor, &region, sizeof region) == 0) return nullptr;
    return static_cast<HMODULE>(region.AllocationBase);
}

CString CGlobal::GetModulePath() {
    char path[kModulePathSize] = {};
    const DWORD length = GetModuleFileNameA(GetThisModule(), path, kModulePathSize);
    // A path that fills the buffer was cut, and a cut path names another file.
    if (length == 0 || length >= kModulePathSize) return CString();
    return CString(path);
}

CString CGlobal::GetModuleVersion() {
    const CString path = GetModulePath();
    if (path.IsEmpty()) return CString();
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &unused);
    if (size == 0) return CString();

    CGlobalBlock block(size);
    if (!block.Data() || !GetFileVersionInfoA(path, 0, size, block.Data())) return CString();
    void* record = nullptr;
    UINT recordSize = 0;
    if (!VerQueryValueA(block.Data(), "\\", &record, &recordSize) || !record ||
        recordSize < sizeof(VS_FIXEDFILEINFO))
        return CString();

    const VS_FIXEDFILEINFO* info = static_cast<const VS_FIXEDFILEINFO*>(record);
    CString version;
    version.Format("%d.%.2d.%.2d.%.3d", HIWORD(info->dwProductVersionMS), LOWORD(info->dwProductVersionMS),
                   HIWORD(info->dwProductVersionLS), LOWORD(info->dwProductVersionLS));
    return version;
}
