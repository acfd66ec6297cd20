// The browser's functions that the host hands to the plug-in. They reach the one host of the
// process, since NPAPI's functions carry no context of their own.
#include <cstring>

#include "BrowserHost.h"
#include "BrowserTable.h"

namespace browserhost {

BrowserHost* BrowserTable::host = nullptr;

namespace {
std::optional<std::string> OptionalText(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}
}  // namespace

NPError BrowserTable::Request(NPP npp, bool post, bool notify, const char* url, const char* target, uint32_t len,
                              const char* buf, NPBool file, void* notifyData) {
    host->NoteNpp(npp);
    UrlRequest request{npp, post, notify, url ? url : "", OptionalText(target),
                       buf ? std::string(buf, len) : std::string(), file != 0,
                       notifyData};
    host->requests_.push_back(request);
    return host->requestResult_;
}

NPError BrowserTable::GetURL(NPP npp, const char* url, const char* target) {
    return Request(npp, false, false, url, target, 0, nullptr, 0, nullptr);
}

NPError BrowserTable::GetURLNotify(NPP npp, const char* url, const char* target, void* notifyData) {
    return Request(npp, false, true, url, target, 0, nullptr, 0, notifyData);
}

NPError BrowserTable::PostURL(NPP npp, const char* url, const char* target, uint32_t len, const char* buf,
                              NPBool file) {
    return Request(npp, true, false, url, target, len, buf, file, nullptr);
}

NPError BrowserTable::PostURLNotify(NPP npp, const char* url, const char* target, uint32_t len, const char* buf,
                                    NPBool file, void* notifyData) {
    return Request(npp, true, true, url, target, len, buf, file, notifyData);
}

void* BrowserTable::MemAlloc(uint32_t size) { return host->memory_.Alloc(size); }

void BrowserTable::MemFree(void* block) { host->memory_.Free(block); }

NPError BrowserTable::GetValue(NPP npp, NPNVariable variable, void* value) {
    host->NoteNpp(npp);
    if (!value) return NPERR_INVALID_PARAM;
    switch (variable) {
    case NPNVWindowNPObject:
        if (!host->page_->script.windowObject) return NPERR_GENERIC_ERROR;
        *static_cast<NPObject**>(value) = host->objects_.Retain(host->page_->Window());
        return NPERR_NO_ERROR;
    case NPNVnetscapeWindow:
        *static_cast<HWND*>(value) = host->top_;
        return NPERR_NO_ERROR;
    default:
        return NPERR_GENERIC_ERROR;
    }
}

NPIdentifier BrowserTable::GetStringIdentifier(const NPUTF8* name) { return host->ids_.ForName(name); }

void BrowserTable::GetStringIdentifiers(const NPUTF8** names, int32_t nameCount, NPIdentifier* identifiers) {
    for (int32_t i = 0; i < nameCount; ++i) identifiers[i] = host->ids_.ForName(names[i]);
}

NPIdentifier BrowserTable::GetIntIdentifier(int32_t number) { return host->ids_.ForInt(number); }

bool BrowserTable::IdentifierIsString(NPIdentifier id) { return host->ids_.IsString(id); }

NPUTF8* BrowserTable::UTF8FromIdentifier(NPIdentifier id) {
    if (!host->ids_.IsString(id)) return nullptr;
    std::string name = host->ids_.NameOf(id);
    char* text = static_cast<char*>(host->memory_.Alloc(static_cast<uint32_t>(name.size() + 1)));
    if (text) std::memcpy(text, name.c_str(), name.size() + 1);
    return text;
}

int32_t BrowserTable::IntFromIdentifier(NPIdentifier id) { return host->ids_.IntOf(id); }

NPObject* BrowserTable::CreateObject(NPP npp, NPClass* aClass) {
    host->NoteNpp(npp);
    return host->objects_.Create(npp, aClass, false);
}

// The plug-in's own references to an instance's object end with NPP_Destroy.
NPObject* BrowserTable::RetainObject(NPObject* object) {
    host->NoteNpp(host->objects_.Owner(object));
    return host->objects_.Retain(object);
}

void BrowserTable::ReleaseObject(NPObject* object) {
    host->NoteNpp(host->objects_.Owner(object));
    host->objects_.Release(object);
}

bool BrowserTable::Invoke(NPP npp, NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount,
                          NPVariant* result) {
    host->NoteNpp(npp);
    if (!host->objects_.IsLive(object) || !object->_class->invoke) return false;
    VOID_TO_NPVARIANT(*result);
    return object->_class->invoke(object, name, args, argCount, result);
}

bool BrowserTable::InvokeDefault(NPP npp, NPObject* object, const NPVariant* args, uint32_t argCount,
                                 NPVariant* result) {
    host->NoteNpp(npp);
    if (!host->objects_.IsLive(object) || !object->_class->invokeDefault) return false;
    VOID_TO_NPVARIANT(*result);
    return object->_class->invokeDefault(object, args, argCount, result);
}

bool BrowserTable::GetProperty(NPP npp, NPObject* object, NPIdentifier name, NPVariant* result) {
    host->NoteNpp(npp);
    if (!host->objects_.IsLive(object) || !object->_class->getProperty) return false;
    VOID_TO_NPVARIANT(*result);
    return object->_class->getProperty(object, name, result);
}

bool BrowserTable::SetProperty(NPP npp, NPObject* object, NPIdentifier name, const NPVariant* value) {
    host->NoteNpp(npp);
    if (!host->objects_.IsLive(object) || !object->_class->setProperty) return false;
    return object->_class->setProperty(object, name, value);
}

bool BrowserTable::RemoveProperty(NPP npp, NPObject* object, NPIdentifier name) {
    host->NoteNpp(npp);
    if (!host->objects_.IsLive(object) || !object->_class->removeProperty) return false;
    return object->_class->removeProperty(object, name);
}

bool BrowserTable::HasProperty(NPP npp, NPObject* object, NPIdentifier name) {
    host->NoteNpp(npp);
    if (!host->objects_.IsLive(object) || !object->_class->hasProperty) return false;
    return object->_class->hasProperty(object, name);
}

bool BrowserTable::HasMethod(NPP npp, NPObject* object, NPIdentifier name) {
    host->NoteNpp(npp);
    if (!host->objects_.IsLive(object) || !object->_class->hasMethod) return false;
    return object->_class->hasMethod(object, name);
}

void BrowserTable::ReleaseVariantValue(NPVariant* variant) { host->ReleaseVariant(variant); }

void BrowserTable::SetException(NPObject*, const NPUTF8* message) { host->exception_ = message ? message : ""; }

NPNetscapeFuncs BrowserTable::Make(uint8_t minorVersion) {
    NPNetscapeFuncs table = {};
    table.size = sizeof(NPNetscapeFuncs);
    table.version = (NP_VERSION_MAJOR << 8) | minorVersion;
    table.geturl = GetURL;
    table.posturl = PostURL;
    table.memalloc = MemAlloc;
    table.memfree = MemFree;
    table.geturlnotify = GetURLNotify;
    table.posturlnotify = PostURLNotify;
    table.getvalue = GetValue;
    table.getstringidentifier = GetStringIdentifier;
    table.getstringidentifiers = GetStringIdentifiers;
    table.getintidentifier = GetIntIdentifier;
    table.identifierisstring = IdentifierIsString;
    table.utf8fromidentifier = UTF8FromIdentifier;
    table.intfromidentifier = IntFromIdentifier;
    table.createobject = CreateObject;
    table.retainobject = RetainObject;
    table.releaseobject = ReleaseObject;
    table.invoke = Invoke;
    table.invokeDefault = InvokeDefault;
    table.getproperty = GetProperty;
    table.setproperty = SetProperty;
    table.removeproperty = RemoveProperty;
    table.hasproperty = HasProperty;
    table.hasmethod = HasMethod;
    table.releasevariantvalue = ReleaseVariantValue;
    table.setexception = SetException;
    return table;
}

}  // namespace browserhost
