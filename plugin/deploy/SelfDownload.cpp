#include "SelfDownload.h"

#include <windows.h>

#include "CodeSignature.h"
#include "FileWritable.h"
#include "Global.h"
#include "Log.h"
#include "UpdateFolders.h"
#include "UpdateSteps.h"

namespace {

const char kSelfName[] = "npQuillet.dll";

// A core that a browser holds loaded is only reported; the self download goes on regardless.
void ReportLockedCore(CLog& log) {
    CString core;
    core.Format("%s\\TQuillet\\TQuilletCore.dll", CGlobal::GetAppDataDir().GetString());
    if (CGlobal::FileExists(core) && !IsFileWritable(core)) {
        log.Log("File is readonly :%s", core.GetString());
        log.Log("DownMySelf End");
    }
}

// Deletes an earlier download, read-only or not; false when it is still there.
bool RemoveOldFile(const CString& path) {
    DeleteFileA(path);
    if (!CGlobal::FileExists(path)) return true;
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path);
    return !CGlobal::FileExists(path);
}

// A build that the signature check refuses is deleted: the setup tool never gets it.
bool KeepSignedBuild(const CString& path, CLog& log) {
    CString why;
    bool passed = false;
    {
        CCodeSignature signature(path);
        passed = signature.Verify(why);
    }
    if (passed) return true;
    log.Log("Plugin Signature Refused:%s, file:%s", why.GetString(), path.GetString());
    DeleteFileA(path);
    return false;
}

int Fetch(const CString& baseUrl, const CString& folder, CString& path, CLog& log) {
    CString list;
    list.Format("%s\\Config.inf", folder.GetString());
    if (!FetchServerList(baseUrl, list, log)) return sdrError;
    if (IsNameCurrent(kSelfName, CGlobal::GetModuleVersion(), list, log)) return sdrNotNewer;

    CString url;
    url.Format("%s/%s", baseUrl.GetString(), kSelfName);
    path.Format("%s\\%s", folder.GetString(), kSelfName);
    if (!RemoveOldFile(path)) {
        log.Log("file is no can delete, file:%s", path.GetString());
        return sdrError;
    }
    int result = CGlobal::DownloadHttpFile(url, path);
    if (result != 1) result = CGlobal::DownloadHttpFile(url, path);
    if (result != 1) {
        LogDownloadError(log, url, path, result);
        return sdrError;
    }
    if (!CGlobal::FileExists(path)) {
        log.Log("downed url:%s, but file[%s] no Exist", url.GetString(), path.GetString());
        return sdrError;
    }
    return KeepSignedBuild(path, log) ? sdrDownloaded : sdrError;
}

}  // namespace

int DownMySelf(const char* baseUrl, CString& path) {
    CLog log("");
    const CString base(baseUrl);
    log.Log("DownMySelf Begin");
    log.Log("url is : %s.", base.GetString());
    const CString upgradeFolder = UpgradeFolder();
    if (upgradeFolder.IsEmpty()) {
        log.Log("temp dir is empty");
        log.Log("DownMySelf End");
        return sdrError;
    }
    ReportLockedCore(log);
    const int result = Fetch(base, upgradeFolder, path, log);
    log.Log("DownMySelf End");
    return result;
}
