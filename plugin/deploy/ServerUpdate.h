// The server update of the print core: the version list, the install folder and the downloads.
#pragma once

enum DownLoadResult {
    dlrSuccess = 0,
    dlrDownError = 1,
    dlrNeetToolsDown = 2,  // a newer file needs the browser setup tool; nothing was fetched
    dlrUrlEmpty = 4,
    dlrUnzipError = 5,
};

// One update run for the comma-separated file names under baseUrl; forced == 1 fetches every
// name without comparing versions. Each name's file is kept inside the install folder (a plain
// file) or the Upgrade folder (a package) as ConfineEntryName keeps zip entries inside theirs.
// Returns a DownLoadResult.
int DownServerNewFile(const char* baseUrl, const char* files, int forced);
