#include "UpdateFolders.h"

#include "Global.h"

void EnsureFolder(const CString& path) {
    if (!CGlobal::DirectoryExists(path)) CGlobal::CreateDirectories(path);
}

CString UpgradeFolder() {
    CString folder;
    // Without a temporary folder the name would be relative to wherever the caller stands.
    const CString temp = CGlobal::GetTempDir();
    if (temp.IsEmpty()) return folder;
    folder.Format("%sTQuillet\\Upgrade", temp.GetString());
    EnsureFolder(folder);
    return folder;
}
