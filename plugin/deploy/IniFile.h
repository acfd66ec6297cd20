// Values of INI files, such as the version lists of the update runs.
#pragma once

#include "Framework.h"

// One value of an INI file (at most 511 bytes); empty when the file, section or key is missing.
CString ReadIniString(const char* section, const char* key, const char* file);
