#include "ScriptablePluginObject.h"

#include <cstdio>

#include "ArgText.h"
#include "BrowserFuncs.h"
#include "Global.h"
#include "InstanceCall.h"
#include "NewBrowserString.h"
#include "PageKeywords.h"
#include "PageMethods.h"
#include "Plugin.h"
#include "VariantToText.h"

namespace {

// An identifier's UTF-8 text, which the browser hands over and takes back with NPN_MemFree.
class IdentifierText {
public:
    explicit IdentifierText(NPIdentifier name) : text_(NPN_UTF8FromIdentifier(name)) {}
    ~IdentifierText() {
        if (text_ != nullptr) NPN_MemFree(text_);
    }
    IdentifierText(const IdentifierText&) = delete;
    IdentifierText& operator=(const IdentifierText&) = delete;
    const char* Get() const { return text_; }

private:
    NPUTF8* text_;
};

}  // namespace

ScriptablePluginObject::ScriptablePluginObject(NPP npp) : ScriptableBase(npp) {}

ScriptablePluginObject::~ScriptablePluginObject() = default;

bool ScriptablePluginObject::HasMethod(NPIdentifier name) {
    IdentifierText text(name);
    return IsAnnouncedMethod(text.Get());
}

bool ScriptablePluginObject::Invoke(NPIdentifier name, const NPVariant* args, uint32_t argCount,
                                    NPVariant* result) {
    // The page may keep the object before its instance has a window and after the instance ended.
    CPlugin* plugin = CPlugin::FromWindow(window_);
    if (plugin == nullptr) {
        CGlobal::ShowMessage("TCartela Control No Create. 201306251041");
        return true;
    }
    // Declared before the call's texts: they are gone before the instance may end.
    InstanceCall call(plugin, InstanceCall::kFromBrowser);
    IdentifierText text(name);
    const PageMethod* method = FindPageMethod(text.Get());
    if (method == nullptr) return true;
    if (argCount != method->argCount) {
        method->showCountMessage(method->countMessage);
        return true;
    }

    ArgText argTexts[kMaxPageTexts];
    const char* texts[kMaxPageTexts] = {};
    for (uint32_t i = 0; i < argCount; ++i) {
        VariantToText(args[i], &argTexts[i]);
        texts[i] = argTexts[i].GetData();
    }
    bool answer = true;
    if (method->servesKeywords && ServeFdKeyword(plugin, texts[0], texts[1], result, &answer)) return answer;
    method->call(plugin->GetCore(), texts, result);
    return true;
}

bool ScriptablePluginObject::InvokeDefault(const NPVariant*, uint32_t, NPVariant* result) {
    printf("ScriptablePluginObject default method called!\n");
    if (result != nullptr) NewBrowserString("default method return val", result);
    return true;
}

bool ScriptablePluginObject::HasProperty(NPIdentifier) { return false; }

bool ScriptablePluginObject::GetProperty(NPIdentifier, NPVariant*) { return true; }

bool ScriptablePluginObject::SetProperty(NPIdentifier, const NPVariant*) { return false; }
