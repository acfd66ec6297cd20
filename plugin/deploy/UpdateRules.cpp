#include "UpdateRules.h"

#include "Framework.h"

bool IsLocalVersionCurrent(const char* localVer, const char* serverVer) {
    return CString(localVer).Compare(serverVer) >= 0;
}

bool IsOtherCoreGeneration(const char* coreVer) {
    const CString version(coreVer);
    const int dot = version.Find('.');
    const CString generation = dot < 0 ? CString() : version.Left(dot);
    return generation.Compare("2") != 0;
}

bool IsPackageName(const char* name) {
    const CString text(name);
    return text.GetLength() >= 4 && text.Right(4).CompareNoCase(".bin") == 0;
}
