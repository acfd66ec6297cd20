// The install folder of the print core, which the update run writes and the core load reads.
#pragma once

#include "Framework.h"

// Install folder chosen by the latest run that got that far; empty until the first run.
extern CString CoreFolder;
