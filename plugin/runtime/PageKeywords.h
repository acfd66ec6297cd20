// The keywords of FD that the instance serves itself instead of the core: "Download" and
// "Download2" (a bill template) and "Upload" (the core's document to the server).
#pragma once

#include "NpapiRuntime.h"

class CPlugin;

// False when keyword is none of them. Otherwise the instance's number goes to the page as
// decimal text in browser memory, and *answer is false when the browser gave no memory for it.
bool ServeFdKeyword(CPlugin* plugin, const char* keyword, const char* text, NPVariant* result, bool* answer);
