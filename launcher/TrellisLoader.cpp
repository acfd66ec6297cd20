#include "TrellisLoader.h"

#include "ModuleFolder.h"

namespace {
// A folder of that name is no library file either.
bool IsFile(const CString& path) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(path, &found);
    if (find == INVALID_HANDLE_VALUE) return false;
    FindClose(find);
    return !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}
}  // namespace

bool CTrellisLoader::Load() {
    error_.Empty();
    Unload();
    CString path;
    path.Format(L"%s\\Trellis.dll", GetModuleFolder().GetString());

    if (!IsFile(path)) {
        error_ = L"Trellis.dll文件不存在";
        return Fail();
    }

    module_ = LoadLibraryW(path);
    if (!module_) {
        error_.Format(L"加载Trellis.dll失败,错误编码：%d", static_cast<int>(GetLastError()));
        return Fail();
    }
    runEntry_ = reinterpret_cast<RunDialogEntry>(
        reinterpret_cast<void (*)()>(GetProcAddress(module_, "TrellisRunDialog")));
    if (!runEntry_) {
        error_.Format(L"TrellisRunDialog不存在,错误编码：%d", static_cast<int>(GetLastError()));
        return Fail();
    }
    return true;
}

bool CTrellisLoader::Fail() {
    Unload();
    return false;
}

void CTrellisLoader::Unload() {
    if (module_) {
        FreeLibrary(module_);
        module_ = nullptr;
    }
    runEntry_ = nullptr;
}

int CTrellisLoader::Run(const wchar_t* flag) {
    error_.Empty();
    if (!module_ && !Load()) return -1;
    return runEntry_(0, flag);
}
