// Confinement of a zip entry's name to the extraction folder.
#pragma once

#include "Framework.h"

// The name made relative: removes, again and again while any is left, a leading drive prefix
// (one character and ":"), leading "\" or "/" characters, and everything up to and including a
// ".." component (between separators, at the start before a separator, or at the end). The rest
// is kept byte for byte, so "%s\\%s" of a folder and the result always lies inside that folder.
CString ConfineEntryName(const char* name);
