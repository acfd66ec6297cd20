// The folders that the update runs and the self download share.
#pragma once

#include "Framework.h"

// Creates the folder with its missing parents when it is not there; the outcome shows later.
void EnsureFolder(const CString& path);

// Temp\TQuillet\Upgrade, made when missing: the server's Config.inf and the fetched packages.
// Empty when there is no temporary folder.
CString UpgradeFolder();
