// The steps that the server update and the self download take alike, with their log lines.
#pragma once

#include "Framework.h"
#include "Log.h"

// The line of a failed CGlobal::DownloadHttpFile: the address, the local path and its result.
void LogDownloadError(CLog& log, const CString& url, const CString& localPath, int result);

// The server's Config.inf under baseUrl, fetched anew into list (its earlier copy deleted first);
// false, after the download-error line, when the download fails.
bool FetchServerList(const CString& baseUrl, const CString& list, CLog& log);

// Logs name's local version beside its Ver in the server list; true, after the line that no
// upgrade is needed, when the local one is current.
bool IsNameCurrent(const CString& name, const CString& localVer, const CString& serverList, CLog& log);
