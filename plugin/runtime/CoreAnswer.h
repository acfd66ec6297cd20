// The plug-in's own questions to the print core: FD with ANSI texts, the answer as text.
#pragma once

#include "CoreLibrary.h"
#include "Framework.h"

// False when the bridge gave no answer (no core, or no browser memory); answer is then empty.
bool AskCore(CCoreLibrary* core, const char* name, const char* data, CString* answer);
