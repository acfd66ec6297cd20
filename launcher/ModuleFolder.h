#pragma once

#include "AtlString.h"

// Folder of the running program: its path cut before the last backslash; empty when there is none.
CString GetModuleFolder();
