// The module's exports, through which the browser finds, initialises and shuts down the plug-in
// (ordinals 1 to 5 in npQuillet.def).
#pragma once

#include "NpapiFunctions.h"

extern "C" {
// Fills the plug-in table (13 callbacks, javaClass null, version 27); 3 for a null or short table.
NPError WINAPI NP_GetEntryPoints(NPPluginFuncs* funcs);
// Tests the browser table (major 0, at least 224 bytes) and copies it into BrowserFuncs.
NPError WINAPI NP_Initialize(NPNetscapeFuncs* funcs);
NPError WINAPI NP_Shutdown();
const char* NP_GetMIMEDescription();
const char* NP_GetPluginVersion();
}
