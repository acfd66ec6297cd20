#include "UpdateFolders.h"

#include "Global.h"

void EnsureFolder(const CString& path) {
    if (!CGlobal::DirectoryExists(path)) CGlobal::CreateDirectories(path);
}

CString UpgradeFolder() {
    CString folder;
    folder.Format("%sTQuillet\\Upgrade", CGlobal::GetTempDir().GetString());
    EnsureFolder(folder);
    return folder;
}
