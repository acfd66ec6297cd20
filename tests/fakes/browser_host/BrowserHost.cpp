#include "BrowserHost.h"

#include <cstdlib>

#include "BrowserTable.h"
#include "StreamUrl.h"
#include "TestFiles.h"

namespace browserhost {

namespace {
const char kTopClass[] = "BrowserHostTop";
const char kPluginClass[] = "BrowserHostPlugin";
char kMimeType[] = "application/npQuillet";

void RegisterWindowClass(const char* name, WNDPROC procedure) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);  // a second host finds the class already there
}

template <typename Proc>
bool Bind(HMODULE module, const char* name, Proc* proc) {
    *proc = reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return *proc != nullptr;
}
}  // namespace

// ---- Instance

Instance::Instance(BrowserHost& host, const Attributes& attributes) : host_(host) {
    for (const auto& attribute : attributes) {
        names_.push_back(attribute.first);
        values_.push_back(attribute.second);
    }
    for (size_t i = 0; i < names_.size(); ++i) {
        argn_.push_back(&names_[i][0]);
        argv_.push_back(&values_[i][0]);
    }
}

Instance::~Instance() {
    if (window_) DestroyWindow(window_);
}

NPError Instance::SetWindow(int width, int height) {
    if (!window_) window_ = host_.CreatePluginWindow(*this, width, height);
    else MoveWindow(window_, 0, 0, width, height, TRUE);
    npWindow_ = {};
    npWindow_.window = window_;
    npWindow_.width = static_cast<uint32_t>(width);
    npWindow_.height = static_cast<uint32_t>(height);
    npWindow_.clipRect.bottom = static_cast<uint16_t>(height);
    npWindow_.clipRect.right = static_cast<uint16_t>(width);
    npWindow_.type = NPWindowTypeWindow;
    return SetWindow(&npWindow_);
}

NPError Instance::SetWindow(NPWindow* window) { return host_.pluginFuncs_.setwindow(&npp_, window); }

NPObject* Instance::ScriptableObject() {
    NPObject* object = nullptr;
    if (host_.pluginFuncs_.getvalue(&npp_, NPPVpluginScriptableNPObject, &object) != NPERR_NO_ERROR) return nullptr;
    return object;
}

ScriptValue Instance::Call(const std::string& method, const std::vector<ScriptValue>& args, bool* ok) {
    bool succeeded = false;
    ScriptValue answer;
    NPObject* object = ScriptableObject();
    if (object) {
        NPIdentifier name = host_.ids_.ForName(method.c_str());
        std::vector<NPVariant> variants;
        for (const ScriptValue& arg : args) variants.push_back(arg.ToVariant());
        NPVariant result = {};
        VOID_TO_NPVARIANT(result);
        NPClass* aClass = object->_class;
        if ((!aClass->hasMethod || aClass->hasMethod(object, name)) && aClass->invoke) {
            succeeded = aClass->invoke(object, name, variants.data(), static_cast<uint32_t>(variants.size()), &result);
        }
        if (succeeded) answer = ScriptValue::From(result);
        host_.ReleaseVariant(&result);
        host_.objects_.Release(object);
    }
    if (ok) *ok = succeeded;
    return answer;
}

NPError Instance::Destroy() {
    NPSavedData* saved = nullptr;
    NPError result = host_.pluginFuncs_.destroy(&npp_, &saved);
    destroyed_ = true;
    if (window_) DestroyWindow(window_);
    window_ = nullptr;
    return result;
}

// ---- BrowserHost

BrowserHost::BrowserHost(uint8_t minorVersion) : table_(BrowserTable::Make(minorVersion)) {
    if (BrowserTable::host) std::abort();  // the browser functions reach one host only
    BrowserTable::host = this;
    page_.reset(new browserhost::Page(objects_, ids_, memory_));
    RegisterWindowClass(kTopClass, DefWindowProcA);
    RegisterWindowClass(kPluginClass, PluginWindowProc);
    top_ = CreateWindowExA(0, kTopClass, "BrowserHost", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                           1024, 768, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

BrowserHost::~BrowserHost() {
    Unload();
    if (!faultsAllowed_) ReportFaults();
    instances_.clear();
    if (dialogHook_) UnhookWindowsHookEx(dialogHook_);
    if (top_) DestroyWindow(top_);
    page_.reset();
    BrowserTable::host = nullptr;
}

NPError BrowserHost::Load(const std::string& dllPath) {
    module_ = LoadLibraryA(dllPath.c_str());
    if (!module_) return NPERR_MODULE_LOAD_FAILED_ERROR;
    NP_GetEntryPointsFunc getEntryPoints = nullptr;
    NP_InitializeFunc initialize = nullptr;
    if (!Bind(module_, "NP_GetEntryPoints", &getEntryPoints) || !Bind(module_, "NP_Initialize", &initialize)) {
        return NPERR_MODULE_LOAD_FAILED_ERROR;
    }
    pluginFuncs_ = {};
    pluginFuncs_.size = sizeof(NPPluginFuncs);
    NPError result = getEntryPoints(&pluginFuncs_);
    if (result != NPERR_NO_ERROR) return result;
    return initialize(&table_);
}

void BrowserHost::Unload() {
    for (const auto& instance : instances_) {
        if (!instance->destroyed_ && instance->newResult_ == NPERR_NO_ERROR) instance->Destroy();
    }
    if (!module_) return;
    NP_ShutdownFunc shutdown = nullptr;
    if (Bind(module_, "NP_Shutdown", &shutdown)) shutdown();
    FreeLibrary(module_);
    module_ = nullptr;
}

Instance* BrowserHost::New(const Attributes& attributes) {
    instances_.emplace_back(new Instance(*this, attributes));
    Instance& instance = *instances_.back();
    instance.newResult_ = pluginFuncs_.newp(kMimeType, &instance.npp_, NP_EMBED,
                                            static_cast<int16_t>(instance.argn_.size()), instance.argn_.data(),
                                            instance.argv_.data(), nullptr);
    return &instance;
}

HWND BrowserHost::CreatePluginWindow(Instance& instance, int width, int height) {
    return CreateWindowExA(0, kPluginClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width, height, top_,
                           nullptr, GetModuleHandleA(nullptr), &instance);
}

LRESULT CALLBACK BrowserHost::PluginWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The plug-in owns the window's user data once it takes the window over, so the instance
    // is found through the host's own list.
    if (BrowserTable::host) {
        for (const auto& instance : BrowserTable::host->instances_) {
            if (instance->window_ == window) ++instance->hostMessages_;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void BrowserHost::Pump(DWORD milliseconds) {
    DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    }
}

void BrowserHost::RunInNextDialog(std::function<void()> action) {
    dialogAction_ = std::move(action);
    if (!dialogHook_) dialogHook_ = SetWindowsHookExA(WH_CALLWNDPROCRET, DialogHook, nullptr, GetCurrentThreadId());
}

LRESULT CALLBACK BrowserHost::DialogHook(int code, WPARAM wParam, LPARAM lParam) {
    const CWPRETSTRUCT* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    BrowserHost* host = BrowserTable::host;
    if (code == HC_ACTION && host && host->dialogAction_ && message->message == WM_INITDIALOG) {
        std::function<void()> action = std::move(host->dialogAction_);
        host->dialogAction_ = nullptr;
        action();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void BrowserHost::ReleaseVariant(NPVariant* variant) {
    if (NPVARIANT_IS_STRING(*variant)) {
        memory_.Free(const_cast<NPUTF8*>(NPVARIANT_TO_STRING(*variant).UTF8Characters));
    }
    if (NPVARIANT_IS_OBJECT(*variant)) objects_.Release(NPVARIANT_TO_OBJECT(*variant));
    VOID_TO_NPVARIANT(*variant);
}

void BrowserHost::Respond(size_t index, const Response& response) {
    const UrlRequest request = requests_.at(index);
    Instance* instance = InstanceOf(request.npp);
    const std::string url = StreamUrl(page_->script.href, request.url);
    const std::string streamUrl = response.location.empty() ? url : StreamUrl(url, response.location);
    NPStream stream = {};
    stream.url = streamUrl.c_str();
    stream.end = static_cast<uint32_t>(response.body.size());
    stream.notifyData = request.notifyData;
    stream.headers = response.headers.empty() ? nullptr : response.headers.c_str();
    char mime[] = "application/octet-stream";
    uint16_t type = NP_NORMAL;
    if (!instance || instance->destroyed_) return;
    NPError opened = pluginFuncs_.newstream(request.npp, mime, &stream, false, &type);
    if (instance->destroyed_) return;
    if (opened == NPERR_NO_ERROR && (type == NP_ASFILE || type == NP_ASFILEONLY)) {
        char folder[MAX_PATH] = {};
        char file[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        GetTempFileNameA(folder, "bhs", 0, file);
        testfiles::WriteBytes(file, response.body);
        pluginFuncs_.asfile(request.npp, &stream, file);
        DeleteFileA(file);
        if (instance->destroyed_) return;
    }
    if (opened == NPERR_NO_ERROR) pluginFuncs_.destroystream(request.npp, &stream, NPRES_DONE);
    if (instance->destroyed_) return;
    pluginFuncs_.urlnotify(request.npp, url.c_str(), opened == NPERR_NO_ERROR ? NPRES_DONE : NPRES_NETWORK_ERR,
                           request.notifyData);
}

void BrowserHost::Fail(size_t index, NPReason reason) {
    const UrlRequest request = requests_.at(index);
    Instance* instance = InstanceOf(request.npp);
    if (!instance || instance->destroyed_) return;
    const std::string url = StreamUrl(page_->script.href, request.url);
    pluginFuncs_.urlnotify(request.npp, url.c_str(), reason, request.notifyData);
}

Instance* BrowserHost::InstanceOf(NPP npp) {
    for (const auto& instance : instances_) {
        if (&instance->npp_ == npp) return instance.get();
    }
    return nullptr;
}

void BrowserHost::NoteNpp(NPP npp) {
    for (const auto& instance : instances_) {
        if (&instance->npp_ == npp && instance->destroyed_) ++callsAfterDestroy_;
    }
}

}  // namespace browserhost
