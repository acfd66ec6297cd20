// The module's face towards the browser: the exported entry points and the NPP_ callbacks. Each
// callback tests its arguments and answers by itself or forwards to the instance.
#include <cstddef>
#include <cstring>
#include <new>

#include "AtEdge.h"
#include "BrowserFuncs.h"
#include "Framework.h"
#include "InstanceCall.h"
#include "Plugin.h"
#include "PluginEntry.h"

namespace {
constexpr uint16_t kPluginFuncsSize = 80;    // NPPluginFuncs up to getsiteswithdata
constexpr uint16_t kBrowserFuncsSize = 224;  // NPNetscapeFuncs up to urlredirectresponse
const char kMimeType[] = "application/npQuillet";
const char kPluginVersion[] = "1.0.0.1";
const char kPluginName[] = "NPRuntimeTest";
const char kPluginDescription[] = "NPRuntime scriptability API test plugin";
constexpr int32_t kStreamError = -1;  // the browser ends the stream
constexpr int16_t kEventNotHandled = 0;

CPlugin* InstanceOf(NPP instance) { return static_cast<CPlugin*>(instance->pdata); }

NPError NPP_New(NPMIMEType, NPP instance, uint16_t, int16_t argc, char* argn[], char* argv[], NPSavedData*) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    CPlugin* plugin = new (std::nothrow) CPlugin(instance, argc, argn, argv);
    if (!plugin) return NPERR_OUT_OF_MEMORY_ERROR;
    instance->pdata = plugin;
    return NPERR_NO_ERROR;
}

NPError NPP_Destroy(NPP instance, NPSavedData**) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    CPlugin* plugin = InstanceOf(instance);
    instance->pdata = nullptr;
    if (plugin) CPlugin::Destroy(plugin);
    return NPERR_NO_ERROR;
}

NPError NPP_SetWindow(NPP instance, NPWindow* window) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    if (!window) return NPERR_GENERIC_ERROR;
    CPlugin* plugin = InstanceOf(instance);
    if (!plugin) return NPERR_GENERIC_ERROR;
    if (plugin->IsInitInProgress()) return NPERR_NO_ERROR;
    if (!plugin->IsInitialized() && window->window) {
        InstanceCall call(plugin, InstanceCall::kFromBrowser);
        plugin->init(window);
    }
    return NPERR_NO_ERROR;
}

NPError NPP_GetValue(NPP instance, NPPVariable variable, void* value) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    CPlugin* plugin = InstanceOf(instance);
    if (!plugin || !value) return NPERR_GENERIC_ERROR;
    switch (variable) {
    case NPPVpluginNameString:
        *static_cast<const char**>(value) = kPluginName;
        return NPERR_NO_ERROR;
    case NPPVpluginDescriptionString:
        *static_cast<const char**>(value) = kPluginDescription;
        return NPERR_NO_ERROR;
    case NPPVpluginScriptableNPObject:
        *static_cast<NPObject**>(value) = plugin->GetScriptableObject();
        return NPERR_NO_ERROR;
    default:
        return NPERR_GENERIC_ERROR;
    }
}

NPError NPP_SetValue(NPP instance, NPNVariable, void*) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    return NPERR_NO_ERROR;
}

NPError NPP_NewStream(NPP instance, NPMIMEType, NPStream*, NPBool, uint16_t* stype) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    if (!stype) return NPERR_GENERIC_ERROR;
    *stype = NP_ASFILEONLY;
    return NPERR_NO_ERROR;
}

int32_t NPP_WriteReady(NPP instance, NPStream*) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    return 0x0FFFFFFF;
}

int32_t NPP_Write(NPP instance, NPStream*, int32_t, int32_t len, void*) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    return len;
}

NPError NPP_DestroyStream(NPP instance, NPStream*, NPReason) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    return NPERR_NO_ERROR;
}

// Deliveries of templates and the answers to uploads, and the end of each such request.
void NPP_StreamAsFile(NPP instance, NPStream* stream, const char* fname) {
    if (!instance || !InstanceOf(instance)) return;
    InstanceCall call(InstanceOf(instance), InstanceCall::kFromBrowser);
    InstanceOf(instance)->StreamAsFile(stream, fname);
}

void NPP_URLNotify(NPP instance, const char* url, NPReason reason, void* notifyData) {
    if (!instance || !InstanceOf(instance)) return;
    InstanceOf(instance)->URLNotify(url, reason, notifyData);
}

void NPP_Print(NPP, NPPrint*) {}

int16_t NPP_HandleEvent(NPP instance, void* event) {
    if (!instance || !InstanceOf(instance)) return 0;
    return InstanceOf(instance)->HandleEvent(event);
}
}  // namespace

extern "C" {

NPError WINAPI NP_GetEntryPoints(NPPluginFuncs* funcs) {
    if (!funcs) {
        MessageBoxA(nullptr, "a", "Message", MB_OK);
        return NPERR_INVALID_FUNCTABLE_ERROR;
    }
    if (funcs->size < kPluginFuncsSize) {
        MessageBoxA(nullptr, "b", "Message", MB_OK);
        return NPERR_INVALID_FUNCTABLE_ERROR;
    }
    funcs->version = (NP_VERSION_MAJOR << 8) | NP_VERSION_MINOR;
    // Each callback behind its edge: what it may meet stops there, and the browser gets the
    // answer for a failure of the callback's kind.
    funcs->newp = EdgeOf<NPP_New, NPERR_OUT_OF_MEMORY_ERROR, NPERR_GENERIC_ERROR>::Call;
    funcs->destroy = EdgeOf<NPP_Destroy, NPERR_OUT_OF_MEMORY_ERROR, NPERR_GENERIC_ERROR>::Call;
    funcs->setwindow = EdgeOf<NPP_SetWindow, NPERR_OUT_OF_MEMORY_ERROR, NPERR_GENERIC_ERROR>::Call;
    funcs->newstream = EdgeOf<NPP_NewStream, NPERR_OUT_OF_MEMORY_ERROR, NPERR_GENERIC_ERROR>::Call;
    funcs->destroystream = EdgeOf<NPP_DestroyStream, NPERR_OUT_OF_MEMORY_ERROR, NPERR_GENERIC_ERROR>::Call;
    funcs->asfile = EdgeOf<NPP_StreamAsFile>::Call;
    funcs->writeready = EdgeOf<NPP_WriteReady, kStreamError, kStreamError>::Call;
    funcs->write = EdgeOf<NPP_Write, kStreamError, kStreamError>::Call;
    funcs->print = EdgeOf<NPP_Print>::Call;
    funcs->event = EdgeOf<NPP_HandleEvent, kEventNotHandled, kEventNotHandled>::Call;
    funcs->urlnotify = EdgeOf<NPP_URLNotify>::Call;
    funcs->javaClass = nullptr;
    funcs->getvalue = EdgeOf<NPP_GetValue, NPERR_OUT_OF_MEMORY_ERROR, NPERR_GENERIC_ERROR>::Call;
    funcs->setvalue = EdgeOf<NPP_SetValue, NPERR_OUT_OF_MEMORY_ERROR, NPERR_GENERIC_ERROR>::Call;
    return NPERR_NO_ERROR;
}

NPError WINAPI NP_Initialize(NPNetscapeFuncs* funcs) {
    if (!funcs) {
        AfxMessageBox("NPERR_INVALID_FUNCTABLE_ERROR");
        return NPERR_INVALID_FUNCTABLE_ERROR;
    }
    if ((funcs->version >> 8) > NP_VERSION_MAJOR) {
        AfxMessageBox("NPERR_INCOMPATIBLE_VERSION_ERROR");
        return NPERR_INCOMPATIBLE_VERSION_ERROR;
    }
    if (funcs->size < kBrowserFuncsSize) {
        AfxMessageBox("NPERR_INVALID_FUNCTABLE_ERROR");
        return NPERR_INVALID_FUNCTABLE_ERROR;
    }
    // Everything up to setexception is taken; the Java entries and every later one stay null.
    NPNetscapeFuncs copy = {};
    std::memcpy(&copy, funcs, offsetof(NPNetscapeFuncs, pushpopupsenabledstate));
    copy.getJavaEnv = nullptr;
    copy.getJavaPeer = nullptr;
    BrowserFuncs = copy;
    return NPERR_NO_ERROR;
}

NPError WINAPI NP_Shutdown() {
    // An instance that the core's own call left to end later must not outlive the module's code.
    AtEdge([] { InstanceCall::EndPending(); });
    return NPERR_NO_ERROR;
}

const char* NP_GetMIMEDescription() { return kMimeType; }

const char* NP_GetPluginVersion() { return kPluginVersion; }

}  // extern "C"
