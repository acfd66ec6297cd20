// ScriptableBase: an NPObject with virtual operations. The browser holds only the NPObject part;
// the Static entry functions of the class table turn it back into the object and dispatch.
#pragma once

#include "NpapiRuntime.h"

class ScriptableBase : public NPObject {
public:
    explicit ScriptableBase(NPP npp);
    virtual ~ScriptableBase();
    ScriptableBase(const ScriptableBase&) = delete;
    ScriptableBase& operator=(const ScriptableBase&) = delete;

    virtual void Invalidate();
    virtual bool HasMethod(NPIdentifier name);
    virtual bool Invoke(NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result);
    virtual bool InvokeDefault(const NPVariant* args, uint32_t argCount, NPVariant* result);
    virtual bool HasProperty(NPIdentifier name);
    virtual bool GetProperty(NPIdentifier name, NPVariant* result);
    virtual bool SetProperty(NPIdentifier name, const NPVariant* value);
    virtual bool RemoveProperty(NPIdentifier name);
    virtual bool Enumerate(NPIdentifier** identifiers, uint32_t* count);
    virtual bool Construct(const NPVariant* args, uint32_t argCount, NPVariant* result);

    static void StaticDeallocate(NPObject* object);
    static void StaticInvalidate(NPObject* object);
    static bool StaticHasMethod(NPObject* object, NPIdentifier name);
    static bool StaticInvoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount,
                             NPVariant* result);
    static bool StaticInvokeDefault(NPObject* object, const NPVariant* args, uint32_t argCount, NPVariant* result);
    static bool StaticHasProperty(NPObject* object, NPIdentifier name);
    static bool StaticGetProperty(NPObject* object, NPIdentifier name, NPVariant* result);
    static bool StaticSetProperty(NPObject* object, NPIdentifier name, const NPVariant* value);
    static bool StaticRemoveProperty(NPObject* object, NPIdentifier name);
    static bool StaticEnumerate(NPObject* object, NPIdentifier** identifiers, uint32_t* count);
    static bool StaticConstruct(NPObject* object, const NPVariant* args, uint32_t argCount, NPVariant* result);

protected:
    NPP npp_;
};
