// The page around the plug-in: its window object, with the properties window and location
// (location.href the address the test sets), and the page's global function OnQuilletEvent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BrowserMemory.h"
#include "Identifiers.h"
#include "Objects.h"
#include "ScriptValue.h"

namespace browserhost {

enum class EventHandler {
    Present,  // runs, records its arguments and gives undefined
    Absent,   // the page defines no such function: the call fails, nothing is recorded
    Failing,  // runs, records its arguments and throws: the call fails
};

struct PageScript {
    std::string href = "http://127.0.0.1/app/index.html";
    bool hrefReadable = true;  // false: reading location.href fails
    bool windowObject = true;  // false: NPN_GetValue refuses the window object
    EventHandler onQuilletEvent = EventHandler::Present;
    // Runs inside OnQuilletEvent (Present or Failing), as a page handler that calls the plug-in back.
    std::function<void(const std::vector<ScriptValue>&)> onEvent;
};

class Page {
public:
    Page(Objects& objects, Identifiers& ids, BrowserMemory& memory);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    PageScript script;
    // The arguments of every call of OnQuilletEvent, in order.
    std::vector<std::vector<ScriptValue>> events;

    NPObject* Window() const { return window_; }  // no reference added
    // References to the window and location objects that others hold; 0 when all are released.
    uint32_t ReferencesHeld() const;

private:
    struct PageObject;
    static NPObject* Allocate(NPP, NPClass*);
    static void Deallocate(NPObject* object);
    static bool HasMethod(NPObject* object, NPIdentifier name);
    static bool Invoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount,
                       NPVariant* result);
    static bool HasProperty(NPObject* object, NPIdentifier name);
    static bool GetProperty(NPObject* object, NPIdentifier name, NPVariant* result);
    NPObject* Make(bool isWindow);

    Objects& objects_;
    Identifiers& ids_;
    BrowserMemory& memory_;
    NPClass class_;
    NPObject* window_ = nullptr;
    NPObject* location_ = nullptr;
};

}  // namespace browserhost
