#include "BrowserValues.h"

#include "BrowserFuncs.h"

BrowserObject::~BrowserObject() {
    if (object_ != nullptr) NPN_ReleaseObject(object_);
}

bool BrowserObject::GetPageWindow(NPP npp) {
    NPObject* window = nullptr;
    if (NPN_GetValue(npp, NPNVWindowNPObject, &window) != NPERR_NO_ERROR || window == nullptr) return false;
    if (object_ != nullptr) NPN_ReleaseObject(object_);
    object_ = window;
    return true;
}

BrowserVariant::BrowserVariant() { VOID_TO_NPVARIANT(value_); }

BrowserVariant::~BrowserVariant() { Release(); }

void BrowserVariant::Release() {
    if (!NPVARIANT_IS_VOID(value_)) NPN_ReleaseVariantValue(&value_);
    VOID_TO_NPVARIANT(value_);
}

bool BrowserVariant::GetProperty(NPP npp, NPObject* object, const char* name) {
    Release();
    if (!NPN_GetProperty(npp, object, NPN_GetStringIdentifier(name), &value_)) {
        VOID_TO_NPVARIANT(value_);
        return false;
    }
    return true;
}

NPObject* BrowserVariant::Object() const {
    return NPVARIANT_IS_OBJECT(value_) ? NPVARIANT_TO_OBJECT(value_) : nullptr;
}
