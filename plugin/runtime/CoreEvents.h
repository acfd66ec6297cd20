// What the print core calls back: its events, delivered to the page's OnQuilletEvent, and its
// requests for more server files.
#pragma once

#include "CoreInterface.h"
#include "NpapiRuntime.h"

// context is the CPlugin; null texts reach the page as empty strings. Nothing when context is null
// or its instance was destroyed.
void __cdecl CoreEventCallback(void* context, const wchar_t* text1, const wchar_t* text2, VARIANT* value1,
                               VARIANT* value2, VARIANT* value3, VARIANT* value4, VARIANT* value5,
                               VARIANT* value6);
// Runs the server update for the comma-separated names; its DownLoadResult, or 0 without context;
// dlrDownError without fetching once the instance was destroyed, and when the call broke off.
int __cdecl CoreDownloadCallback(void* context, const wchar_t* files, int forced);

// VT_EMPTY void, VT_NULL null, VT_I2 and VT_I4 int32, VT_R4 and VT_R8 double, VT_BSTR a UTF-8
// string in browser memory (the caller frees it with NPN_MemFree); every other type, a null
// value and refused memory give void.
void VariantToNPVariant(const VARIANT* value, NPVariant* result);
