// Extraction of a zip package into a folder.
#pragma once

// Writes every entry of the archive at zipPath under destFolder (no trailing backslash), every
// name confined to that folder. 0 when all entries were written, -1 when the archive did not open
// or an entry failed twice.
int UnzipPackage(const char* zipPath, const char* destFolder);
