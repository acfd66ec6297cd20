// A text handed to the browser in a result: a copy in browser memory, which the browser frees.
#pragma once

#include "NpapiRuntime.h"

// Makes result a string over a copy of text with its NUL, in memory from NPN_MemAlloc; the length
// leaves the NUL out. The block holds at least minBlock bytes. False, and result as it was, when the
// browser gives no memory.
bool NewBrowserString(const char* text, NPVariant* result, size_t minBlock = 0);
