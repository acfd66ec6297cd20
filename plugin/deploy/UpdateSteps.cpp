#include "UpdateSteps.h"

#include <windows.h>

#include "Global.h"
#include "IniFile.h"
#include "UpdateRules.h"

void LogDownloadError(CLog& log, const CString& url, const CString& localPath, int result) {
    log.Log("down load html file error. url:%s, local:%s, error:%d", url.GetString(),
            localPath.GetString(), result);
}

bool FetchServerList(const CString& baseUrl, const CString& list, CLog& log) {
    CString url;
    url.Format("%s/Config.inf", baseUrl.GetString());
    DeleteFileA(list);
    const int result = CGlobal::DownloadHttpFile(url, list);
    if (result == 1) return true;
    LogDownloadError(log, url, list, result);
    return false;
}

bool IsNameCurrent(const CString& name, const CString& localVer, const CString& serverList, CLog& log) {
    const CString serverVer = ReadIniString(name, "Ver", serverList);
    log.Log("section:%s, LocalVer:%s, ServerVer:%s", name.GetString(), localVer.GetString(),
            serverVer.GetString());
    if (!IsLocalVersionCurrent(localVer, serverVer)) return false;
    log.Log("%s new ver not upgrade", name.GetString());
    return true;
}
