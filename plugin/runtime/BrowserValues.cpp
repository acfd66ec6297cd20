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

BrowserVariant::BrowserVariant() { value_.type = NPVariantType_Void; }

BrowserVariant::~BrowserVariant() { Release(); }

void BrowserVariant::Release() {
    if (value_.type != NPVariantType_Void) NPN_ReleaseVariantValue(&value_);
    value_.type = NPVariantType_Void;
}

bool BrowserVariant::GetProperty(NPP npp, NPObject* object, const char* name) {
    Release();
    if (!NPN_GetProperty(npp, object, NPN_GetStringIdentifier(name), &value_)) {
        value_.type = NPVariantType_Void;
        return false;
    }
    return true;
}

NPObject* BrowserVariant::Object() const {
    return value_.type == NPVariantType_Object ? value_.value.objectValue : nullptr;
}
