#include <new>

#include "AtEdge.h"
#include "ScriptablePluginObject.h"

NPObject* NewScriptableObject(NPP npp, NPClass*) { return new (std::nothrow) ScriptablePluginObject(npp); }

// Every entry behind its edge: a failed call answers false (no object for allocate).
NPClass ScriptableObjectClass = {
    NP_CLASS_STRUCT_VERSION,
    EdgeOf<NewScriptableObject, nullptr, nullptr>::Call,
    EdgeOf<ScriptableBase::StaticDeallocate>::Call,
    EdgeOf<ScriptableBase::StaticInvalidate>::Call,
    EdgeOf<ScriptableBase::StaticHasMethod, false, false>::Call,
    EdgeOf<ScriptableBase::StaticInvoke, false, false>::Call,
    EdgeOf<ScriptableBase::StaticInvokeDefault, false, false>::Call,
    EdgeOf<ScriptableBase::StaticHasProperty, false, false>::Call,
    EdgeOf<ScriptableBase::StaticGetProperty, false, false>::Call,
    EdgeOf<ScriptableBase::StaticSetProperty, false, false>::Call,
    EdgeOf<ScriptableBase::StaticRemoveProperty, false, false>::Call,
    EdgeOf<ScriptableBase::StaticEnumerate, false, false>::Call,
    EdgeOf<ScriptableBase::StaticConstruct, false, false>::Call,
};
