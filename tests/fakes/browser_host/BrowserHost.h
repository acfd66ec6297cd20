// BrowserHost: a scripted NPAPI browser for tests. It loads a plug-in DLL by its path as a browser
// does, hands it a function table of NPAPI 0.27 (224 bytes) with the minor version the test picks,
// creates instances with embed attributes, gives each a real child window of the host's top-level
// window, and plays the page around them: the window object with location.href, the global
// function OnQuilletEvent, identifiers, objects and browser memory, all counted.
//
//   browserhost::BrowserHost host;                      // one host at a time in a process
//   host.Page().script.href = "http://127.0.0.1:8080/app/bill.aspx";
//   ASSERT_EQ(NPERR_NO_ERROR, host.Load(dllPath));      // LoadLibrary, NP_GetEntryPoints, NP_Initialize
//   browserhost::Instance* embed = host.New({{"BillType", "3"}, {"BillState", "1"}});
//   embed->SetWindow(640, 480);                          // first call creates the window
//   host.Pump(400);                                      // timers and posted messages
//   browserhost::ScriptValue answer = embed->Call("FD", {browserhost::ScriptValue::String("GetBillType"),
//                                                        browserhost::ScriptValue::String("")});
//   embed->Destroy();
//   host.Unload();
//   EXPECT_EQ(0u, host.Memory().live);                   // every block of browser memory came back
//   EXPECT_EQ(0u, host.Objects().live);                  // every object the plug-in made is gone
//   EXPECT_EQ(0u, host.Page().ReferencesHeld());         // the page's objects are all released
//
// Before Load, Table() may be changed (size, version, an entry replaced by the test's own). The
// host answers NPN_GetURL(Notify) and NPN_PostURL(Notify) by recording them (Requests()) with the
// result set by AnswerRequests; Respond and Fail end a recorded request as a browser does. Entries the plug-in should never call (streams it writes,
// evaluate, redraws and the rest) stay null, as do those after setexception. Message boxes are
// the test's to catch (MessageBoxCatcher); RunInNextDialog lets the browser call in while one is
// open, as a real browser does from the box's message loop.
//
// A host fails the running test as it ends when it counted a bad free, a bad object reference or
// a call after destroy (a retain or release of an instance's object after its NPP_Destroy
// returned among them), unless the test provokes such faults on purpose (AllowFaults).
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BrowserMemory.h"
#include "Identifiers.h"
#include "NpapiFunctions.h"
#include "Objects.h"
#include "Page.h"
#include "ScriptValue.h"

namespace browserhost {

using Attributes = std::vector<std::pair<std::string, std::string>>;

struct UrlRequest {  // one NPN_GetURL(Notify) or NPN_PostURL(Notify) as the plug-in made it
    NPP npp;
    bool post;
    bool notify;
    std::string url;
    std::optional<std::string> target;  // absent for a null target
    std::string body;                   // post: the buffer, or the file name when file is set
    bool file;
    void* notifyData;
};

struct Response {  // what the server answered to a request
    std::string headers;   // the response headers as one text (NPStream::headers); empty: none
    std::string body;      // saved to a file for the length of NPP_StreamAsFile
    std::string location;  // after a redirect, where the body came from; empty: the request's URL
};

class BrowserHost;

class Instance {  // one embedded object; it stays valid until its host ends
public:
    Instance(BrowserHost& host, const Attributes& attributes);
    ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    NPP Npp() { return &npp_; }
    NPError NewResult() const { return newResult_; }
    HWND Window() const { return window_; }  // null before the first SetWindow

    // Creates the plug-in window (a child of the host's top-level window) or resizes it, then
    // NPP_SetWindow with its handle and size.
    NPError SetWindow(int width, int height);
    NPError SetWindow(NPWindow* window);  // handed over as it is, null included

    // NPP_GetValue for the scriptable object; the reference is the caller's (Host().Release).
    NPObject* ScriptableObject();
    // What page script does for embed.method(args...): hasMethod, then invoke on the plug-in's
    // scriptable object; the result is released as a browser would. ok: the call succeeded.
    ScriptValue Call(const std::string& method, const std::vector<ScriptValue>& args, bool* ok = nullptr);

    // NPP_Destroy, then the plug-in window goes, as a browser does it.
    NPError Destroy();
    bool Destroyed() const { return destroyed_; }

    // Messages that reached the browser's own procedure of the plug-in window.
    int HostWindowMessages() const { return hostMessages_; }

private:
    friend class BrowserHost;
    BrowserHost& host_;
    NPP_t npp_ = {};
    std::vector<std::string> names_, values_;
    std::vector<char*> argn_, argv_;
    NPError newResult_ = NPERR_GENERIC_ERROR;
    HWND window_ = nullptr;
    NPWindow npWindow_ = {};
    bool destroyed_ = false;
    int hostMessages_ = 0;
};

class BrowserHost {
public:
    explicit BrowserHost(uint8_t minorVersion = NP_VERSION_MINOR);
    ~BrowserHost();  // destroys live instances, unloads the plug-in
    BrowserHost(const BrowserHost&) = delete;
    BrowserHost& operator=(const BrowserHost&) = delete;

    // The table NP_Initialize receives; change it before Load when a test needs another.
    NPNetscapeFuncs& Table() { return table_; }

    // LoadLibrary, NP_GetEntryPoints, NP_Initialize: NPERR_NO_ERROR, the NPError of the step
    // that failed, or NPERR_MODULE_LOAD_FAILED_ERROR when the file or an export is missing.
    NPError Load(const std::string& dllPath);
    // Destroys the live instances, then NP_Shutdown and FreeLibrary.
    void Unload();
    HMODULE Module() const { return module_; }
    const NPPluginFuncs& PluginFuncs() const { return pluginFuncs_; }

    // After a successful Load: NPP_New with the MIME type "application/npQuillet" in embed mode
    // and the attributes in their order; see NewResult.
    Instance* New(const Attributes& attributes = {});

    HWND TopWindow() const { return top_; }
    // Dispatches the thread's messages (timers among them) for this long.
    void Pump(DWORD milliseconds);
    // Runs action inside the next dialog the thread opens (a message box of the plug-in), while
    // its message loop holds the plug-in's call; the box is then closed by its catcher.
    void RunInNextDialog(std::function<void()> action);

    browserhost::Page& Page() { return *page_; }
    const MemoryCounts& Memory() const { return memory_.Counts(); }
    const ObjectCounts& Objects() const { return objects_.Counts(); }
    Identifiers& Ids() { return ids_; }
    void Release(NPObject* object) { objects_.Release(object); }
    void ReleaseVariant(NPVariant* variant);  // as NPN_ReleaseVariantValue

    const std::vector<UrlRequest>& Requests() const { return requests_; }
    void AnswerRequests(NPError result) { requestResult_ = result; }
    // Ends request index with the server's answer, as browsers do: NPP_NewStream for a stream
    // whose URL is absolute and normalised (StreamUrl; the final one after a redirect) and whose
    // notifyData is the request's; NPP_StreamAsFile with the body in a file when the plug-in took
    // the stream as a file; NPP_DestroyStream; NPP_URLNotify with the request's absolute URL and
    // NPRES_DONE (NPRES_NETWORK_ERR when NPP_NewStream refused the stream). Nothing more reaches
    // an instance once it has been destroyed.
    void Respond(size_t request, const Response& response);
    // Ends request index without a stream: NPP_URLNotify with its absolute URL and the reason.
    void Fail(size_t request, NPReason reason);
    std::string LastException() const { return exception_; }
    // Browser calls made with the NPP of an instance after its NPP_Destroy.
    int CallsAfterDestroy() const { return callsAfterDestroy_; }
    // The test's subject is the counting itself: its faults do not fail it.
    void AllowFaults() { faultsAllowed_ = true; }

private:
    friend class Instance;
    friend struct BrowserTable;
    static LRESULT CALLBACK PluginWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK DialogHook(int code, WPARAM wParam, LPARAM lParam);
    void NoteNpp(NPP npp);
    void ReportFaults() const;  // HostFaults.cpp
    Instance* InstanceOf(NPP npp);
    HWND CreatePluginWindow(Instance& instance, int width, int height);

    NPNetscapeFuncs table_ = {};
    NPPluginFuncs pluginFuncs_ = {};
    HMODULE module_ = nullptr;
    HWND top_ = nullptr;
    BrowserMemory memory_;
    Identifiers ids_;
    browserhost::Objects objects_;
    std::unique_ptr<browserhost::Page> page_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::vector<UrlRequest> requests_;
    NPError requestResult_ = NPERR_NO_ERROR;
    std::string exception_;
    int callsAfterDestroy_ = 0;
    bool faultsAllowed_ = false;
    HHOOK dialogHook_ = nullptr;
    std::function<void()> dialogAction_;
};

}  // namespace browserhost
