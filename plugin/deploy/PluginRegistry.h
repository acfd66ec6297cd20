// The plug-in's entry under a MozillaPlugins root of HKEY_LOCAL_MACHINE, through which NPAPI
// browsers find plug-ins installed outside their own folders.
#pragma once

// Writes the plug-in key (Description, ProductName, Vendor, Path, Version) and its MimeTypes
// subkey below the existing root key path; the root itself is never created. Returns 0, or the
// Windows error code of the first registry call that failed (values set before it stay).
int WriteReg(const char* root);

// Opens the key path with KEY_QUERY_VALUE and closes it at once: the result of the open, 0 when
// the key exists and may be read.
int RegKeyExists(const char* key);
