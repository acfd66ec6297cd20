// The update run's decisions on texts alone: version order, install folder, package names.
#pragma once

// Versions compare as texts, byte by byte: the local one is current when it sorts at or after
// the server's, so an empty server version never asks for an update.
bool IsLocalVersionCurrent(const char* localVer, const char* serverVer);

// True when the core version does not begin with "2." and the core lives in AppData\TQuillet\3.
bool IsOtherCoreGeneration(const char* coreVer);

// A name ending in ".bin" (any case) is a zip package; any other name is a plain file.
bool IsPackageName(const char* name);
