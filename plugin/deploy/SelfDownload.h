// The self download: a newer build of the plug-in DLL fetched into the Upgrade folder for the
// browser setup tool, which alone decides what to do with it; the installed file is never touched.
#pragma once

#include "Framework.h"

enum SelfDownloadResult {
    sdrDownloaded = 0,
    sdrError = 1,
    sdrNotNewer = 6,
};

// Fetches "npQuillet.dll" from baseUrl (no trailing slash) when the server's Config.inf lists a
// newer version of it than the running module's. path receives the local file's full path as
// soon as the build is known to be newer. A build that fails the signature check (CCodeSignature)
// is deleted again. Without a temporary folder nothing is done. Returns a SelfDownloadResult.
int DownMySelf(const char* baseUrl, CString& path);

extern "C" {
// The setup tool's entry: 1 when a newer build was fetched (its UTF-8 path, NUL-terminated, in
// buffer when buffer is not null), 0 when the server's build is not newer, -1 on failure (an
// empty or unparsable url, no temporary folder, a failed download, a build whose signature is
// refused, or a path that does not fit into length bytes).
int __cdecl UpgradeMySelf(const char* url, char* buffer, int length);
}
