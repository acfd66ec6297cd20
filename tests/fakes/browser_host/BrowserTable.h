// The host's browser functions, as the entries of the table that NP_Initialize receives.
#pragma once

#include "NpapiFunctions.h"

namespace browserhost {

class BrowserHost;

struct BrowserTable {
    static BrowserHost* host;  // the one host of the process
    static NPNetscapeFuncs Make(uint8_t minorVersion);

    static NPError Request(NPP npp, bool post, bool notify, const char* url, const char* target, uint32_t len,
                           const char* buf, NPBool file, void* notifyData);
    static NPError GetURL(NPP npp, const char* url, const char* target);
    static NPError GetURLNotify(NPP npp, const char* url, const char* target, void* notifyData);
    static NPError PostURL(NPP npp, const char* url, const char* target, uint32_t len, const char* buf,
                           NPBool file);
    static NPError PostURLNotify(NPP npp, const char* url, const char* target, uint32_t len, const char* buf,
                                 NPBool file, void* notifyData);
    static void* MemAlloc(uint32_t size);
    static void MemFree(void* block);
    static NPError GetValue(NPP npp, NPNVariable variable, void* value);
    static NPIdentifier GetStringIdentifier(const NPUTF8* name);
    static void GetStringIdentifiers(const NPUTF8** names, int32_t nameCount, NPIdentifier* identifiers);
    static NPIdentifier GetIntIdentifier(int32_t number);
    static bool IdentifierIsString(NPIdentifier id);
    static NPUTF8* UTF8FromIdentifier(NPIdentifier id);
    static int32_t IntFromIdentifier(NPIdentifier id);
    static NPObject* CreateObject(NPP npp, NPClass* aClass);
    static NPObject* RetainObject(NPObject* object);
    static void ReleaseObject(NPObject* object);
    static bool Invoke(NPP npp, NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount,
                       NPVariant* result);
    static bool InvokeDefault(NPP npp, NPObject* object, const NPVariant* args, uint32_t argCount,
                              NPVariant* result);
    static bool GetProperty(NPP npp, NPObject* object, NPIdentifier name, NPVariant* result);
    static bool SetProperty(NPP npp, NPObject* object, NPIdentifier name, const NPVariant* value);
    static bool RemoveProperty(NPP npp, NPObject* object, NPIdentifier name);
    static bool HasProperty(NPP npp, NPObject* object, NPIdentifier name);
    static bool HasMethod(NPP npp, NPObject* object, NPIdentifier name);
    static void ReleaseVariantValue(NPVariant* variant);
    static void SetException(NPObject* object, const NPUTF8* message);
};

}  // namespace browserhost
