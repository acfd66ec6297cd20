// Holders for what the browser hands out and takes back: an object reference and a value.
#pragma once

#include "NpapiRuntime.h"

// One reference to a browser object, released with NPN_ReleaseObject.
class BrowserObject {
public:
    BrowserObject() = default;
    ~BrowserObject();
    BrowserObject(const BrowserObject&) = delete;
    BrowserObject& operator=(const BrowserObject&) = delete;

    // The page's window object of npp; false (and nothing held) when the browser gives none.
    bool GetPageWindow(NPP npp);
    NPObject* Get() const { return object_; }

private:
    NPObject* object_ = nullptr;
};

// A value the browser filled, released with NPN_ReleaseVariantValue.
class BrowserVariant {
public:
    BrowserVariant();
    ~BrowserVariant();
    BrowserVariant(const BrowserVariant&) = delete;
    BrowserVariant& operator=(const BrowserVariant&) = delete;

    // The property name of object; false when the browser fails (nothing is then held).
    bool GetProperty(NPP npp, NPObject* object, const char* name);
    const NPVariant& Get() const { return value_; }
    // The object of an object value, else null.
    NPObject* Object() const;

private:
    void Release();

    NPVariant value_;
};
