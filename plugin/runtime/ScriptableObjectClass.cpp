#include <new>

#include "ScriptablePluginObject.h"

NPObject* NewScriptableObject(NPP npp, NPClass*) { return new (std::nothrow) ScriptablePluginObject(npp); }

NPClass ScriptableObjectClass = {
    NP_CLASS_STRUCT_VERSION,
    NewScriptableObject,
    ScriptableBase::StaticDeallocate,
    ScriptableBase::StaticInvalidate,
    ScriptableBase::StaticHasMethod,
    ScriptableBase::StaticInvoke,
    ScriptableBase::StaticInvokeDefault,
    ScriptableBase::StaticHasProperty,
    ScriptableBase::StaticGetProperty,
    ScriptableBase::StaticSetProperty,
    ScriptableBase::StaticRemoveProperty,
    ScriptableBase::StaticEnumerate,
    ScriptableBase::StaticConstruct,
};
