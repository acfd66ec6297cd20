// The module's face towards the browser: the exported entry points and the NPP_ callbacks. Each
// callback tests its arguments and answers by itself or forwards to the instance.
#include <cstddef>
#include <cstring>
#include <new>

#include "BrowserFuncs.h"
#include "Framework.h"
#include "Plugin.h"
#include "PluginEntry.h"

namespace {
constexpr uint16_t kPluginFuncsSize = 80;    // NPPluginFuncs up to getsiteswithdata
constexpr uint16_t kBrowserFuncsSize = 224;  // NPNetscapeFuncs up to urlredirectresponse
const char kMimeType[] = "application/npQuillet";
const char kPluginVersion[] = "1.0.0.1";
const char kPluginName[] = "NPRuntimeTest";
const char kPluginDescription[] = "NPRuntime scriptability API test plugin";

CPlugin* InstanceOf(NPP instance) { return static_cast<CPlugin*>(instance->pdata); }

void ShutAndDelete(CPlugin* plugin) {
    plugin->shut();
    delete plugin;
}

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
    if (!plugin) return NPERR_NO_ERROR;
    // init is still on the stack, waiting in a message box or a download: NPP_SetWindow deletes
    // the instance once init has returned.
    if (plugin->IsInitInProgress()) plugin->RequestDestroy();
    else ShutAndDelete(plugin);
    return NPERR_NO_ERROR;
}

NPError NPP_SetWindow(NPP instance, NPWindow* window) {
    if (!instance) return NPERR_INVALID_INSTANCE_ERROR;
    if (!window) return NPERR_GENERIC_ERROR;
    CPlugin* plugin = InstanceOf(instance);
    if (!plugin) return NPERR_GENERIC_ERROR;
    if (plugin->IsInitInProgress()) return NPERR_NO_ERROR;
    if (!plugin->IsInitialized() && window->window) {
        plugin->init(window);
        // The browser may have destroyed the instance meanwhile, and with it this NPP.
        if (plugin->IsDestroyRequested()) ShutAndDelete(plugin);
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
    funcs->newp = NPP_New;
    funcs->destroy = NPP_Destroy;
    funcs->setwindow = NPP_SetWindow;
    funcs->newstream = NPP_NewStream;
    funcs->destroystream = NPP_DestroyStream;
    funcs->asfile = NPP_StreamAsFile;
    funcs->writeready = NPP_WriteReady;
    funcs->write = NPP_Write;
    funcs->print = NPP_Print;
    funcs->event = NPP_HandleEvent;
    funcs->urlnotify = NPP_URLNotify;
    funcs->javaClass = nullptr;
    funcs->getvalue = NPP_GetValue;
    funcs->setvalue = NPP_SetValue;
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

NPError WINAPI NP_Shutdown() { return NPERR_NO_ERROR; }

const char* NP_GetMIMEDescription() { return kMimeType; }

const char* NP_GetPluginVersion() { return kPluginVersion; }

}  // extern "C"
