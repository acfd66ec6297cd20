// The tests' print core TQuilletCore.dll. Every call is journaled (one UTF-8 line, appended to the
// file named by QUILLET_FAKE_CORE_JOURNAL at call time) and answered from the script named by
// QUILLET_FAKE_CORE_ANSWERS; the line formats are in FakeCore.h. Built once per left-out export
// (FAKE_CORE_WITHOUT_<export>), and once with a DllMain that fails (FAKE_CORE_FAILING_DLLMAIN).
#include <windows.h>
#include <malloc.h>
#include <oaidl.h>
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CoreInterface.h"

#define FAKE_CORE_EXPORT extern "C" __declspec(dllexport)

namespace {

const wchar_t kWindowClass[] = L"QuilletFakeCoreCtrl";

// Control handle -> the callbacks block as the plug-in gave it (the core keeps its own copy).
std::map<CoreCtrlHandle, CoreCallbacks>& Controls() {
    static std::map<CoreCtrlHandle, CoreCallbacks> controls;
    return controls;
}

std::wstring Environment(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

std::string ToUtf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &utf8[0], size, nullptr, nullptr);
    return utf8;
}

std::wstring FromUtf8(const std::string& text) {
    int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &wide[0], size);
    return wide;
}

// null, or the text in double quotes with \, " and line ends escaped.
std::string Quoted(const wchar_t* text) {
    if (!text) return "null";
    std::string quoted = "\"";
    for (char c : ToUtf8(text)) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string HandleText(CoreCtrlHandle ctrl) {
    if (!ctrl) return "0";
    return Controls().count(ctrl) ? "ctrl" : "unknown";
}

void Journal(const std::string& line) {
    std::wstring path = Environment(L"QUILLET_FAKE_CORE_JOURNAL");
    if (path.empty()) return;
    FILE* file = _wfopen(path.c_str(), L"ab");
    if (!file) return;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    std::fclose(file);
}

// Whether the plug-in's text ends inside the heap block that holds it. A real core would read on
// past the block's end; the journal says "unterminated" instead.
bool Terminated(const wchar_t* text) {
    const size_t units = _msize(const_cast<wchar_t*>(text)) / sizeof(wchar_t);
    return std::wmemchr(text, L'\0', units) != nullptr;
}

void JournalCall(const char* exportName, CoreCtrlHandle ctrl, std::initializer_list<const wchar_t*> texts) {
    std::string line = std::string(exportName) + " " + HandleText(ctrl);
    for (const wchar_t* text : texts) line += " " + (text && !Terminated(text) ? std::string("unterminated") : Quoted(text));
    Journal(line);
}

struct Script {
    bool found = false;
    bool null = false;
    std::string answer;
};

// The script line for name: "name<TAB>answer", or "name" alone for a null answer.
Script Lookup(const std::wstring& name) {
    Script script;
    std::wstring path = Environment(L"QUILLET_FAKE_CORE_ANSWERS");
    FILE* file = path.empty() ? nullptr : _wfopen(path.c_str(), L"rb");
    if (!file) return script;
    std::string wanted = ToUtf8(name);
    char buffer[4096];
    while (!script.found && std::fgets(buffer, sizeof buffer, file)) {
        std::string line = buffer;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        size_t tab = line.find('\t');
        if (line.substr(0, tab) != wanted) continue;
        script.found = true;
        script.null = tab == std::string::npos;
        if (!script.null) script.answer = line.substr(tab + 1);
    }
    std::fclose(file);
    return script;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        items.push_back(text.substr(start, at - start));
    items.push_back(text.substr(start));
    return items;
}

// "i:42", "s:text", "b:1", "d:1.5", "n" (VT_NULL); anything else, or nothing, is VT_EMPTY.
void MakeVariant(const std::string& spec, VARIANT* value) {
    VariantInit(value);
    std::string body = spec.size() > 2 ? spec.substr(2) : std::string();
    if (spec.rfind("i:", 0) == 0) {
        value->vt = VT_I4;
        value->lVal = std::strtol(body.c_str(), nullptr, 10);
    } else if (spec.rfind("s:", 0) == 0) {
        value->vt = VT_BSTR;
        value->bstrVal = SysAllocString(FromUtf8(body).c_str());
    } else if (spec.rfind("b:", 0) == 0) {
        value->vt = VT_BOOL;
        value->boolVal = body == "1" ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (spec.rfind("d:", 0) == 0) {
        value->vt = VT_R8;
        value->dblVal = std::strtod(body.c_str(), nullptr);
    } else if (spec == "n") {
        value->vt = VT_NULL;
    }
}

// "@event text1|text2|v1|...|v6": a text "(null)" is passed as a null pointer.
void FireEvent(const CoreCallbacks& callbacks, const std::string& args) {
    std::vector<std::string> parts = Split(args, '|');
    parts.resize(8);
    std::wstring wide1 = FromUtf8(parts[0]), wide2 = FromUtf8(parts[1]);
    const wchar_t* text1 = parts[0] == "(null)" ? nullptr : wide1.c_str();
    const wchar_t* text2 = parts[1] == "(null)" ? nullptr : wide2.c_str();
    VARIANT values[6];
    for (int i = 0; i < 6; ++i) MakeVariant(parts[2 + i], &values[i]);
    Journal("event " + Quoted(text1) + " " + Quoted(text2));
    if (callbacks.eventCallback)
        callbacks.eventCallback(callbacks.context, text1, text2, &values[0], &values[1], &values[2], &values[3],
                                &values[4], &values[5]);
    for (VARIANT& value : values) VariantClear(&value);
}

// "@download files|forced": the answer is the callback's result in decimal.
std::string Download(const CoreCallbacks& callbacks, const std::string& args) {
    std::vector<std::string> parts = Split(args, '|');
    parts.resize(2);
    int forced = static_cast<int>(std::strtol(parts[1].c_str(), nullptr, 10));
    Journal("download " + Quoted(FromUtf8(parts[0]).c_str()) + " " + std::to_string(forced));
    if (!callbacks.downloadCallback) return "none";
    return std::to_string(callbacks.downloadCallback(callbacks.context, FromUtf8(parts[0]).c_str(), forced));
}

// "@write text": the text goes into the file that data names; "1" when it was written, else "0".
std::string Write(const wchar_t* path, const std::string& text) {
    FILE* file = path ? _wfopen(path, L"wb") : nullptr;
    if (!file) return "0";
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written ? "1" : "0";
}

// Events that "@later-event" and "@delayed-event" hold back, each for the message of its own
// timer, as a core's own window would fire them: no call of the plug-in lies below.
std::map<UINT_PTR, std::pair<CoreCallbacks, std::string>>& LaterEvents() {
    static std::map<UINT_PTR, std::pair<CoreCallbacks, std::string>> events;
    return events;
}

VOID CALLBACK FireLaterEvent(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    auto found = LaterEvents().find(timer);
    if (found == LaterEvents().end()) return;
    const auto event = found->second;
    LaterEvents().erase(found);
    FireEvent(event.first, event.second);
    Journal("later-event returned");
}

void FireLater(const CoreCallbacks& callbacks, const std::string& args, UINT delay) {
    LaterEvents()[SetTimer(nullptr, 0, delay, FireLaterEvent)] = {callbacks, args};
}

// "@pump ms": the thread's messages are dispatched for that long, as a core's own modal loop
// would, before the call returns.
void Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        else MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Answers stay valid until the next call, as the plug-in copies them at once.
const wchar_t* Answer(CoreCtrlHandle ctrl, const wchar_t* name, const wchar_t* data = nullptr) {
    static std::wstring answer;
    Script script = Lookup(name ? name : L"");
    if (!script.found || script.null) return nullptr;
    std::string text = script.answer;
    auto control = Controls().find(ctrl);
    CoreCallbacks callbacks = control != Controls().end() ? control->second : CoreCallbacks{};
    if (text.rfind("@event ", 0) == 0) {
        FireEvent(callbacks, text.substr(7));
        return nullptr;
    }
    if (text.rfind("@later-event ", 0) == 0) {
        FireLater(callbacks, text.substr(13), 0);
        return nullptr;
    }
    if (text.rfind("@delayed-event ", 0) == 0) {
        char* rest = nullptr;
        const UINT delay = static_cast<UINT>(std::strtoul(text.c_str() + 15, &rest, 10));
        FireLater(callbacks, std::string(rest).substr(1), delay);
        return nullptr;
    }
    if (text.rfind("@pump ", 0) == 0) {
        Pump(static_cast<DWORD>(std::strtoul(text.c_str() + 6, nullptr, 10)));
        return nullptr;
    }
    if (text.rfind("@download ", 0) == 0) text = Download(callbacks, text.substr(10));
    else if (text.rfind("@write ", 0) == 0) text = Write(data, text.substr(7));
    answer = FromUtf8(text);
    return answer.c_str();
}

}  // namespace

#ifndef FAKE_CORE_WITHOUT_CreateCartelaCtrl2
// Scripted "CreateCartelaCtrl2<TAB>fail" gives 0 and no window.
FAKE_CORE_EXPORT CoreCtrlHandle __cdecl CreateCartelaCtrl2(HWND parent, CoreCallbacks* callbacks) {
    char line[96];
    std::snprintf(line, sizeof line, "CreateCartelaCtrl2 %08lX %s", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(parent)),
                  callbacks ? (callbacks->reserved ? "reserved!=0" : "reserved=0") : "null");
    Journal(line);
    Script script = Lookup(L"CreateCartelaCtrl2");
    if (script.found && script.answer == "fail") return nullptr;
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;  // stays valid after this DLL is freed
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window) return nullptr;
    Controls()[window] = callbacks ? *callbacks : CoreCallbacks{};
    return window;
}
#endif

#ifndef FAKE_CORE_WITHOUT_DropCartelaCtrl
FAKE_CORE_EXPORT int __cdecl DropCartelaCtrl(CoreCtrlHandle ctrl) {
    JournalCall("DropCartelaCtrl", ctrl, {});
    Answer(ctrl, L"DropCartelaCtrl");  // a scripted "@event" fires while the control goes
    if (Controls().erase(ctrl)) DestroyWindow(static_cast<HWND>(ctrl));
    return 1;
}
#endif

#ifndef FAKE_CORE_WITHOUT_FD
FAKE_CORE_EXPORT const wchar_t* __cdecl FD(CoreCtrlHandle ctrl, const wchar_t* name, const wchar_t* data) {
    JournalCall("FD", ctrl, {name, data});
    return Answer(ctrl, name, data);
}
#endif

#ifndef FAKE_CORE_WITHOUT_FC
FAKE_CORE_EXPORT const wchar_t* __cdecl FC(CoreCtrlHandle ctrl, const wchar_t* name, const wchar_t* text1,
                                           const wchar_t* text2) {
    JournalCall("FC", ctrl, {name, text1, text2});
    return Answer(ctrl, name);
}
#endif

#ifndef FAKE_CORE_WITHOUT_FDMore
FAKE_CORE_EXPORT const wchar_t* __cdecl FDMore(CoreCtrlHandle ctrl, const wchar_t* name, const wchar_t* t1,
                                               const wchar_t* t2, const wchar_t* t3, const wchar_t* t4,
                                               const wchar_t* t5, const wchar_t* t6) {
    JournalCall("FDMore", ctrl, {name, t1, t2, t3, t4, t5, t6});
    return Answer(ctrl, name);
}
#endif

#ifndef FAKE_CORE_WITHOUT_FCMore
FAKE_CORE_EXPORT const wchar_t* __cdecl FCMore(CoreCtrlHandle ctrl, const wchar_t* name, const wchar_t* t1,
                                               const wchar_t* t2, const wchar_t* t3, const wchar_t* t4,
                                               const wchar_t* t5, const wchar_t* t6, const wchar_t* t7) {
    JournalCall("FCMore", ctrl, {name, t1, t2, t3, t4, t5, t6, t7});
    return Answer(ctrl, name);
}
#endif

#ifdef FAKE_CORE_FAILING_DLLMAIN
// A core that refuses to be loaded: LoadLibrary fails with ERROR_DLL_INIT_FAILED.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) { return reason != DLL_PROCESS_ATTACH; }
#endif
