// The browser setup tool's entry that makes the installed plug-in known to the browsers.
#pragma once

extern "C" {
// Writes the plug-in's registry entry below "SOFTWARE\\Wow6432Node\\MozillaPlugins" when that key
// can be read, else below "SOFTWARE\\MozillaPlugins", then edits Chrome's profile files.
// 0: all done; -101: a Chrome file that exists could not be read, parsed, edited or written; any other
// value: the Windows error code of the registry write (the Chrome files were handled all the same),
// or ERROR_NOT_ENOUGH_MEMORY / ERROR_GEN_FAILURE when the call broke off.
int __cdecl RegisterPlugin();
}
