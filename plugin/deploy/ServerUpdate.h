// The server update of the print core: the version list, the install folder and the downloads.
#pragma once

#include "Framework.h"

enum DownLoadResult {
    dlrSuccess = 0,
    dlrDownError = 1,
    dlrNeetToolsDown = 2,  // a newer file needs the browser setup tool; nothing was fetched
    dlrUrlEmpty = 4,
    dlrUnzipError = 5,
};

// Install folder chosen by the latest run that got that far; empty until the first run.
extern CString CoreFolder;

// One update run for the comma-separated file names under baseUrl; forced == 1 fetches every
// name without comparing versions. Each name's file is kept inside the install folder (a plain
// file) or the Upgrade folder (a package) as ConfineEntryName keeps zip entries inside theirs.
// Returns a DownLoadResult.
int DownServerNewFile(const char* baseUrl, const char* files, int forced);

// One value of an INI file (at most 511 bytes); empty when the file, section or key is missing.
CString ReadIniString(const char* section, const char* key, const char* file);

// 1 when the existing file opens for writing without sharing, after one attribute reset if needed.
int IsFileWritable(const char* path);
