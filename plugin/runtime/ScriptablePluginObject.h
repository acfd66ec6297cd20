// ScriptablePluginObject: the object that page script calls; it finds its instance through the
// plug-in window and hands the page methods' texts to the instance's core bridge.
#pragma once

#include <windows.h>

#include "ScriptableBase.h"

class ScriptablePluginObject : public ScriptableBase {
public:
    explicit ScriptablePluginObject(NPP npp);
    ~ScriptablePluginObject() override;

    // The instance's window at the latest request for the object; null before it had one.
    void SetWindow(HWND window) { window_ = window; }

    bool HasMethod(NPIdentifier name) override;
    bool Invoke(NPIdentifier name, const NPVariant* args, uint32_t argCount, NPVariant* result) override;
    bool InvokeDefault(const NPVariant* args, uint32_t argCount, NPVariant* result) override;
    bool HasProperty(NPIdentifier name) override;
    bool GetProperty(NPIdentifier name, NPVariant* result) override;
    bool SetProperty(NPIdentifier name, const NPVariant* value) override;

private:
    HWND window_ = nullptr;
};

// The one class the plug-in hands the browser (structure version 3).
extern NPClass ScriptableObjectClass;
// The class's allocate entry: a new object for npp, or null without memory.
NPObject* NewScriptableObject(NPP npp, NPClass* aClass);
