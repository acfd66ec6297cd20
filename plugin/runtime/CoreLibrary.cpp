#include "CoreLibrary.h"

#include <memory>

#include "CodeSignature.h"
#include "CoreFolder.h"
#include "Global.h"
#include "IniFile.h"
#include "Log.h"
#include "NewBrowserString.h"

namespace {

using WideText = std::unique_ptr<wchar_t[]>;

// Null stays null: an absent argument reaches the core as a null pointer.
WideText FromUtf8(const char* text) { return WideText(text ? CGlobal::Utf8ToWide(text) : nullptr); }
WideText FromAnsi(const char* text) { return WideText(CGlobal::AnsiToWide(text)); }

// The answer as UTF-8 in browser memory; a null answer is the empty string. Void when the
// browser gives no memory.
void SetAnswer(const wchar_t* answer, NPVariant* result) {
    std::unique_ptr<char[]> utf8(CGlobal::WideToUtf8(answer ? answer : L""));
    NewBrowserString(utf8.get(), result);
}

// The steps that the four calls share once their log line is written. call converts the texts,
// calls the core and frees the texts before it returns the core's answer.
template <typename Call>
void Forward(bool ready, NPVariant* result, Call call) {
    if (result) VOID_TO_NPVARIANT(*result);
    if (!ready) return;
    const wchar_t* answer = call();
    if (result) SetAnswer(answer, result);
}

// Through void(*)(): the one function type that GCC lets stand for any other.
template <typename Proc>
bool Bind(const CModuleHandle& module, const char* name, Proc* entry) {
    *entry = reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(GetProcAddress(module.Get(), name)));
    return *entry != nullptr;
}

CString CorePath() {
    CString debugFile;
    debugFile.Format("%s\\Debug.txt", CoreFolder.GetString());
    CString path = ReadIniString("Debug", "core", debugFile);
    if (path.IsEmpty()) path.Format("%s\\TQuilletCore.dll", CoreFolder.GetString());
    return path;
}

// The name under which LoadLibraryA maps the very file that CreateFileA opens for path: the full
// path, since a relative one is searched for elsewhere, and a trailing "." for a name without
// extension, which LoadLibraryA would otherwise complete with ".dll".
CString LoadableName(const CString& path) {
    DWORD size = GetFullPathNameA(path, 0, nullptr, nullptr);
    if (size == 0) return path;
    CString full;
    DWORD length = GetFullPathNameA(path, size, full.GetBuffer(static_cast<int>(size)), nullptr);
    full.ReleaseBuffer(length < size ? static_cast<int>(length) : 0);
    if (full.IsEmpty()) return path;
    if (full.Find('.', full.ReverseFind('\\') + 1) < 0) full += ".";
    return full;
}

}  // namespace

CCoreLibrary::~CCoreLibrary() { UnloadCoreLibrary(); }

int CCoreLibrary::LoadCoreLibrary() {
    CLog log("");
    log.Log("LoadCoreLibrary Begin");
    UnloadCoreLibrary();
    CString path = CorePath();
    if (!CGlobal::FileExists(path)) {
        log.Log("core file is not exist:%s", path.GetString());
        return 1;
    }
    const CString file = LoadableName(path);
    // Held until LoadLibraryA has mapped the file, so nobody rewrites it in between.
    CCodeSignature signature(file);
    CString refusal;
    if (!signature.Verify(refusal)) {
        log.Log("Core Library Signature Refused:%s, file:%s", refusal.GetString(), path.GetString());
        return 2;
    }
    module_.Reset(LoadLibraryA(file));
    if (!module_.IsValid()) {
        DWORD error = GetLastError();
        log.Log("LoadLibrary Eror:%d, file:%s", static_cast<int>(error), path.GetString());
        return 2;
    }
    log.Log("LoadLibrary suess file:%s", path.GetString());
    // In this order; the first export missing ends the load, the entries bound so far staying set.
    const struct {
        bool (*bind)(CCoreLibrary& core);
        const char* missingLine;
        int result;
    } steps[] = {
        {[](CCoreLibrary& c) { return Bind(c.module_, "CreateCartelaCtrl2", &c.createCtrl_); },
         "Core Library Not CreateCartelaWnd2 Proc.", 3},
        {[](CCoreLibrary& c) { return Bind(c.module_, "FD", &c.fd_); }, "Core Library Not FD Proc.", 4},
        {[](CCoreLibrary& c) { return Bind(c.module_, "FDMore", &c.fdMore_); }, "Core Library Not FDMore Proc.", 4},
        {[](CCoreLibrary& c) { return Bind(c.module_, "FC", &c.fc_); }, "Core Library Not FC Proc.", 5},
        {[](CCoreLibrary& c) { return Bind(c.module_, "FCMore", &c.fcMore_); }, "Core Library Not FCMore Proc.", 4},
        {[](CCoreLibrary& c) { return Bind(c.module_, "DropCartelaCtrl", &c.dropCtrl_); },
         "Core Library Not DropCartelaWnd Proc.", 6},
    };
    for (const auto& step : steps) {
        if (!step.bind(*this)) {
            log.WriteLine(step.missingLine);
            return step.result;
        }
    }
    log.Log("LoadCoreLibrary End");
    return 0;
}

void CCoreLibrary::UnloadCoreLibrary() {
    if (!module_.IsValid()) return;
    // Taken before the drop: whatever the core calls back meanwhile finds nothing loaded, so a
    // nested unload neither drops the control again nor frees the library twice. The library is
    // freed when module goes, after the drop.
    const CModuleHandle module(module_.Detach());
    const DropCartelaCtrlProc dropCtrl = dropCtrl_;
    const CoreCtrlHandle ctrl = ctrl_;
    createCtrl_ = nullptr;
    dropCtrl_ = nullptr;
    fd_ = nullptr;
    fc_ = nullptr;
    fdMore_ = nullptr;
    fcMore_ = nullptr;
    parent_ = nullptr;
    ctrl_ = nullptr;
    if (dropCtrl && ctrl) dropCtrl(ctrl);
}

bool CCoreLibrary::CreateCoreCtrl(CWnd* window, CoreCallbacks* callbacks) {
    if (!module_.IsValid() || !createCtrl_) return false;
    parent_ = window ? window->GetSafeHwnd() : nullptr;
    ctrl_ = createCtrl_(parent_, callbacks);
    return ctrl_ != nullptr;
}

void CCoreLibrary::CallFD(const char* name, const char* data, NPVariant* result, int ansi) {
    CLog("FDFC1").Log("FD %s", name);
    Forward(module_.IsValid() && fd_, result, [&] {
        WideText wideName = ansi ? FromAnsi(name) : FromUtf8(name);
        WideText wideData = ansi ? FromAnsi(data) : FromUtf8(data);
        return fd_(ctrl_, wideName.get(), wideData.get());
    });
}

void CCoreLibrary::CallFDMore(const char* name, const char* t1, const char* t2, const char* t3, const char* t4,
                              const char* t5, const char* t6, NPVariant* result) {
    CLog("FDFC1").Log("FDMore %s", name);
    Forward(module_.IsValid() && fdMore_, result, [&] {
        WideText texts[] = {FromUtf8(name), FromUtf8(t1), FromUtf8(t2), FromUtf8(t3),
                            FromUtf8(t4),   FromUtf8(t5), FromUtf8(t6)};
        return fdMore_(ctrl_, texts[0].get(), texts[1].get(), texts[2].get(), texts[3].get(), texts[4].get(),
                       texts[5].get(), texts[6].get());
    });
}

void CCoreLibrary::CallFC(const char* name, const char* t1, const char* t2, NPVariant* result) {
    CLog("FDFC1").Log("FC:%s", name);
    Forward(module_.IsValid() && fc_, result, [&] {
        WideText texts[] = {FromUtf8(name), FromUtf8(t1), FromUtf8(t2)};
        return fc_(ctrl_, texts[0].get(), texts[1].get(), texts[2].get());
    });
}

void CCoreLibrary::CallFCMore(const char* name, const char* t1, const char* t2, const char* t3, const char* t4,
                              const char* t5, const char* t6, const char* t7, NPVariant* result) {
    CLog("FDFC1").Log("FC:%s", name);
    Forward(module_.IsValid() && fcMore_, result, [&] {
        WideText texts[] = {FromUtf8(name), FromUtf8(t1), FromUtf8(t2), FromUtf8(t3),
                            FromUtf8(t4),   FromUtf8(t5), FromUtf8(t6), FromUtf8(t7)};
        return fcMore_(ctrl_, texts[0].get(), texts[1].get(), texts[2].get(), texts[3].get(), texts[4].get(),
                       texts[5].get(), texts[6].get(), texts[7].get());
    });
}

void CCoreLibrary::MoveCtrl(RECT rect) {
    CString data;
    data.Format("%d@@%d@@%d@@%d", static_cast<int>(rect.left), static_cast<int>(rect.top),
                static_cast<int>(rect.right), static_cast<int>(rect.bottom));
    CallFD("MoveWindow", data, nullptr, 1);
}

void CCoreLibrary::ShowCtrl() { CallFD("ShowWindow", "", nullptr, 1); }

void CCoreLibrary::SetCtrlFocus() { CallFD("SetFocus", "", nullptr, 1); }
