#include "BrowserFuncs.h"

NPNetscapeFuncs BrowserFuncs = {};

namespace {
int BrowserMinor() { return BrowserFuncs.version & 0xFF; }
int BrowserMajor() { return BrowserFuncs.version >> 8; }

// Streams the plug-in writes itself came with minor version 8, notifying requests with 9.
constexpr int kStreamsMinor = 8;
constexpr int kNotifyMinor = 9;
}  // namespace

void NPN_Version(int* pluginMajor, int* pluginMinor, int* browserMajor, int* browserMinor) {
    *pluginMajor = NP_VERSION_MAJOR;
    *pluginMinor = NP_VERSION_MINOR;
    *browserMajor = BrowserMajor();
    *browserMinor = BrowserMinor();
}

NPError NPN_GetURLNotify(NPP instance, const char* url, const char* target, void* notifyData) {
    if (BrowserMinor() < kNotifyMinor) return NPERR_INCOMPATIBLE_VERSION_ERROR;
    return BrowserFuncs.geturlnotify(instance, url, target, notifyData);
}

NPError NPN_GetURL(NPP instance, const char* url, const char* target) {
    return BrowserFuncs.geturl(instance, url, target);
}

NPError NPN_PostURLNotify(NPP instance, const char* url, const char* target, uint32_t len, const char* buf,
                          NPBool file, void* notifyData) {
    if (BrowserMinor() < kNotifyMinor) return NPERR_INCOMPATIBLE_VERSION_ERROR;
    return BrowserFuncs.posturlnotify(instance, url, target, len, buf, file, notifyData);
}

NPError NPN_PostURL(NPP instance, const char* url, const char* target, uint32_t len, const char* buf, NPBool file) {
    return BrowserFuncs.posturl(instance, url, target, len, buf, file);
}

NPError NPN_RequestRead(NPStream* stream, NPByteRange* rangeList) {
    return BrowserFuncs.requestread(stream, rangeList);
}

NPError NPN_NewStream(NPP instance, NPMIMEType type, const char* target, NPStream** stream) {
    if (BrowserMinor() < kStreamsMinor) return NPERR_INCOMPATIBLE_VERSION_ERROR;
    return BrowserFuncs.newstream(instance, type, target, stream);
}

int32_t NPN_Write(NPP instance, NPStream* stream, int32_t len, void* buffer) {
    if (BrowserMinor() < kStreamsMinor) return -1;
    return BrowserFuncs.write(instance, stream, len, buffer);
}

NPError NPN_DestroyStream(NPP instance, NPStream* stream, NPReason reason) {
    if (BrowserMinor() < kStreamsMinor) return NPERR_INCOMPATIBLE_VERSION_ERROR;
    return BrowserFuncs.destroystream(instance, stream, reason);
}

void NPN_Status(NPP instance, const char* message) { BrowserFuncs.status(instance, message); }

const char* NPN_UserAgent(NPP instance) { return BrowserFuncs.uagent(instance); }

void* NPN_MemAlloc(uint32_t size) { return BrowserFuncs.memalloc(size); }

void NPN_MemFree(void* ptr) { BrowserFuncs.memfree(ptr); }

uint32_t NPN_MemFlush(uint32_t size) { return BrowserFuncs.memflush(size); }

void NPN_ReloadPlugins(NPBool reloadPages) { BrowserFuncs.reloadplugins(reloadPages); }

NPError NPN_GetValue(NPP instance, NPNVariable variable, void* value) {
    return BrowserFuncs.getvalue(instance, variable, value);
}

NPError NPN_SetValue(NPP instance, NPPVariable variable, void* value) {
    return BrowserFuncs.setvalue(instance, variable, value);
}

void NPN_InvalidateRect(NPP instance, NPRect* rect) { BrowserFuncs.invalidaterect(instance, rect); }

void NPN_InvalidateRegion(NPP instance, NPRegion region) { BrowserFuncs.invalidateregion(instance, region); }

void NPN_ForceRedraw(NPP instance) { BrowserFuncs.forceredraw(instance); }

NPIdentifier NPN_GetStringIdentifier(const NPUTF8* name) { return BrowserFuncs.getstringidentifier(name); }

void NPN_GetStringIdentifiers(const NPUTF8** names, int32_t nameCount, NPIdentifier* identifiers) {
    BrowserFuncs.getstringidentifiers(names, nameCount, identifiers);
}

NPIdentifier NPN_GetIntIdentifier(int32_t intid) { return BrowserFuncs.getintidentifier(intid); }

bool NPN_IdentifierIsString(NPIdentifier identifier) { return BrowserFuncs.identifierisstring(identifier); }

NPUTF8* NPN_UTF8FromIdentifier(NPIdentifier identifier) { return BrowserFuncs.utf8fromidentifier(identifier); }

int32_t NPN_IntFromIdentifier(NPIdentifier identifier) { return BrowserFuncs.intfromidentifier(identifier); }

NPObject* NPN_CreateObject(NPP npp, NPClass* aClass) { return BrowserFuncs.createobject(npp, aClass); }

NPObject* NPN_RetainObject(NPObject* obj) { return BrowserFuncs.retainobject(obj); }

void NPN_ReleaseObject(NPObject* obj) { BrowserFuncs.releaseobject(obj); }

bool NPN_Invoke(NPP npp, NPObject* obj, NPIdentifier methodName, const NPVariant* args, uint32_t argCount,
                NPVariant* result) {
    return BrowserFuncs.invoke(npp, obj, methodName, args, argCount, result);
}

bool NPN_InvokeDefault(NPP npp, NPObject* obj, const NPVariant* args, uint32_t argCount, NPVariant* result) {
    return BrowserFuncs.invokeDefault(npp, obj, args, argCount, result);
}

bool NPN_Evaluate(NPP npp, NPObject* obj, NPString* script, NPVariant* result) {
    return BrowserFuncs.evaluate(npp, obj, script, result);
}

bool NPN_GetProperty(NPP npp, NPObject* obj, NPIdentifier propertyName, NPVariant* result) {
    return BrowserFuncs.getproperty(npp, obj, propertyName, result);
}

bool NPN_SetProperty(NPP npp, NPObject* obj, NPIdentifier propertyName, const NPVariant* value) {
    return BrowserFuncs.setproperty(npp, obj, propertyName, value);
}

bool NPN_RemoveProperty(NPP npp, NPObject* obj, NPIdentifier propertyName) {
    return BrowserFuncs.removeproperty(npp, obj, propertyName);
}

bool NPN_HasProperty(NPP npp, NPObject* obj, NPIdentifier propertyName) {
    return BrowserFuncs.hasproperty(npp, obj, propertyName);
}

bool NPN_HasMethod(NPP npp, NPObject* obj, NPIdentifier methodName) {
    return BrowserFuncs.hasmethod(npp, obj, methodName);
}

void NPN_ReleaseVariantValue(NPVariant* variant) { BrowserFuncs.releasevariantvalue(variant); }

void NPN_SetException(NPObject* obj, const NPUTF8* message) { BrowserFuncs.setexception(obj, message); }
