#include "ScriptableBase.h"

namespace {

// The browser's pointer is the NPObject part; null stays null.
ScriptableBase* Self(NPObject* object) { return static_cast<ScriptableBase*>(object); }

}  // namespace

ScriptableBase::ScriptableBase(NPP npp) : NPObject(), npp_(npp) {}

ScriptableBase::~ScriptableBase() = default;

void ScriptableBase::Invalidate() {}
bool ScriptableBase::HasMethod(NPIdentifier) { return false; }
bool ScriptableBase::Invoke(NPIdentifier, const NPVariant*, uint32_t, NPVariant*) { return false; }
bool ScriptableBase::InvokeDefault(const NPVariant*, uint32_t, NPVariant*) { return false; }
bool ScriptableBase::HasProperty(NPIdentifier) { return false; }
bool ScriptableBase::GetProperty(NPIdentifier, NPVariant*) { return false; }
bool ScriptableBase::SetProperty(NPIdentifier, const NPVariant*) { return false; }
bool ScriptableBase::RemoveProperty(NPIdentifier) { return false; }
bool ScriptableBase::Enumerate(NPIdentifier**, uint32_t*) { return false; }
bool ScriptableBase::Construct(const NPVariant*, uint32_t, NPVariant*) { return false; }

void ScriptableBase::StaticDeallocate(NPObject* object) { delete Self(object); }

void ScriptableBase::StaticInvalidate(NPObject* object) {
    if (object != nullptr) Self(object)->Invalidate();
}

bool ScriptableBase::StaticHasMethod(NPObject* object, NPIdentifier name) {
    return object != nullptr && Self(object)->HasMethod(name); }

bool ScriptableBase::StaticInvoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount,
                                  NPVariant* result) {
    return object != nullptr && Self(object)->Invoke(name, args, argCount, result);
}

bool ScriptableBase::StaticInvokeDefault(NPObject* object, const NPVariant* args, uint32_t argCount,
                                         NPVariant* result) {
    return object != nullptr && Self(object)->InvokeDefault(args, argCount, result);
}

bool ScriptableBase::StaticHasProperty(NPObject* object, NPIdentifier name) {
    return object != nullptr && Self(object)->HasProperty(name);
}

bool ScriptableBase::StaticGetProperty(NPObject* object, NPIdentifier name, NPVariant* result) {
    return object != nullptr && Self(object)->GetProperty(name, result);
}

bool ScriptableBase::StaticSetProperty(NPObject* object, NPIdentifier name, const NPVariant* value) {
    return object != nullptr && Self(object)->SetProperty(name, value);
}

bool ScriptableBase::StaticRemoveProperty(NPObject* object, NPIdentifier name) {
    return object != nullptr && Self(object)->RemoveProperty(name);
}

bool ScriptableBase::StaticEnumerate(NPObject* object, NPIdentifier** identifiers, uint32_t* count) {
    return object != nullptr && Self(object)->Enumerate(identifiers, count);
}

bool ScriptableBase::StaticConstruct(NPObject* object, const NPVariant* args, uint32_t argCount,
                                     NPVariant* result) {
    return object != nullptr && Self(object)->Construct(args, argCount, result);
}
