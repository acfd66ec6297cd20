// DownServerNewFile: one update run against the server's version list.
#include "ServerUpdate.h"

#include <windows.h>

#include "CoreFolder.h"
#include "EntryName.h"
#include "Global.h"
#include "IniFile.h"
#include "Log.h"
#include "UnzipPackage.h"
#include "UpdateFolders.h"
#include "UpdateRules.h"
#include "UpdateSteps.h"

namespace {

// The folders and lists of one run.
struct RunPlaces {
    CString baseUrl;
    CString upgradeFolder;
    CString installFolder;
    CString serverList;
    CString localList;
};

// The local version of a name; the plug-in's own file counts as the running module's version.
CString LocalVersion(const CString& name, const RunPlaces& places) {
    if (name.CompareNoCase("npQuillet.dll") == 0) return CGlobal::GetModuleVersion();
    return ReadIniString(name, "Ver", places.localList);
}

// Normal mode: the names whose server version is newer and which the plug-in may fetch itself.
// Returns how many newer names need the browser setup tool instead.
int ChooseNewer(const CStringArray& names, const RunPlaces& places, CLog& log, CStringArray* chosen) {
    int toolsCount = 0;
    for (int i = 0; i < names.GetSize(); ++i) {
        const CString& name = names[i];
        if (name.IsEmpty()) continue;
        if (IsNameCurrent(name, LocalVersion(name, places), places.serverList, log)) continue;
        if (ReadIniString(name, "isDownload", places.serverList).CompareNoCase("true") == 0) {
            chosen->Add(name);
            continue;
        }
        const CString browser = ReadIniString(name, "br", places.serverList);
        log.Log("Browser: %s ", browser.GetString());
        if (browser.CompareNoCase("Chrome") == 0 || browser.CompareNoCase("all") == 0) ++toolsCount;
    }
    return toolsCount;
}

int FetchPackage(const CString& url, const CString& name, const RunPlaces& places, CLog& log) {
    CString package;
    package.Format("%s\\%s", places.upgradeFolder.GetString(), ConfineEntryName(name).GetString());
    const int result = CGlobal::DownloadHttpFile(url, package);
    if (result != 1) {
        LogDownloadError(log, url, package, result);
        return dlrDownError;
    }
    return UnzipPackage(package, places.installFolder) == 0 ? dlrSuccess : dlrUnzipError;
}

// A plain file gets a second request after its first failure, once its attributes are reset.
int FetchPlainFile(const CString& url, const CString& name, const RunPlaces& places, CLog& log) {
    CString path;
    path.Format("%s\\%s", places.installFolder.GetString(), ConfineEntryName(name).GetString());
    int result = CGlobal::DownloadHttpFile(url, path);
    if (result != 1) {
        if (!SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL)) {
            const int error = static_cast<int>(GetLastError());
            log.Log("SetFileAttributes error:%d, file:%s", error, path.GetString());
            return dlrDownError;
        }
        result = CGlobal::DownloadHttpFile(url, path);
        if (result != 1) {
            LogDownloadError(log, url, path, result);
            return dlrDownError;
        }
    }
    log.Log("down load file:%s", path.GetString());
    return dlrSuccess;
}

// Fetches one chosen name and records its server version in the local list. The name comes from
// the server's list or from the print core: its file stays inside its folder by the rule of zip
// entry names, while the request and the record keep the name as given.
int FetchName(const CString& name, const RunPlaces& places, CLog& log) {
    CString url;
    url.Format("%s/%s", places.baseUrl.GetString(), name.GetString());
    const int result = IsPackageName(name) ? FetchPackage(url, name, places, log)
                                           : FetchPlainFile(url, name, places, log);
    if (result != dlrSuccess) return result;
    const CString serverVer = ReadIniString(name, "Ver", places.serverList);
    WritePrivateProfileStringA(name, "Ver", serverVer, places.localList);
    return dlrSuccess;
}

}  // namespace

int DownServerNewFile(const char* baseUrl, const char* files, int forced) {
    CLog log("");
    const CString fileList(files);
    log.Log("DownServerNewFile Begin");
    log.Log("files: %s", fileList.GetString());

    RunPlaces places;
    places.baseUrl = baseUrl;
    if (places.baseUrl.IsEmpty()) {
        log.Log("Server bin url is empty.");
        return dlrUrlEmpty;
    }
    CStringArray names;
    CGlobal::SplitString(fileList, ",", &names);

    places.installFolder.Format("%s\\TQuillet", CGlobal::GetAppDataDir().GetString());
    EnsureFolder(places.installFolder);
    CoreFolder = places.installFolder;

    places.upgradeFolder = UpgradeFolder();
    if (places.upgradeFolder.IsEmpty()) {
        log.Log("temp dir is empty");
        return dlrDownError;
    }
    places.serverList.Format("%s\\Config.inf", places.upgradeFolder.GetString());

    if (!FetchServerList(places.baseUrl, places.serverList, log)) return dlrDownError;

    if (IsOtherCoreGeneration(ReadIniString("Quillet_core.bin", "Ver", places.serverList))) {
        places.installFolder += "\\3";
        EnsureFolder(places.installFolder);
        CoreFolder = places.installFolder;
    }
    places.localList.Format("%s\\Config.inf", places.installFolder.GetString());

    CStringArray chosen;
    if (forced == 1) {
        log.Log("被要求强制下载.");
        chosen = names;
    } else if (ChooseNewer(names, places, log, &chosen) > 0) {
        log.Log("return dlrNeetToolsDown");
        return dlrNeetToolsDown;
    }
    if (chosen.GetSize() == 0) {
        log.Log("no neet down section.");
        return dlrSuccess;
    }

    for (int i = 0; i < chosen.GetSize(); ++i) {
        const int result = FetchName(chosen[i], places, log);
        if (result != dlrSuccess) return result;
    }
    log.Log("DownServerNewFile End");
    return dlrSuccess;
}
