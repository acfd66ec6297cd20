#include "Page.h"

#include <cstring>

namespace browserhost {

struct Page::PageObject : NPObject {
    Page* page;
    bool isWindow;
};

namespace {
const char kEventFunction[] = "OnQuilletEvent";
}

Page::Page(Objects& objects, Identifiers& ids, BrowserMemory& memory)
    : objects_(objects), ids_(ids), memory_(memory), class_() {
    class_.structVersion = NP_CLASS_STRUCT_VERSION;
    class_.allocate = Allocate;
    class_.deallocate = Deallocate;
    class_.hasMethod = HasMethod;
    class_.invoke = Invoke;
    class_.hasProperty = HasProperty;
    class_.getProperty = GetProperty;
    window_ = Make(true);
    location_ = Make(false);
}

Page::~Page() {
    objects_.Release(location_);
    objects_.Release(window_);
}

NPObject* Page::Make(bool isWindow) {
    PageObject* object = static_cast<PageObject*>(objects_.Create(nullptr, &class_, true));
    object->page = this;
    object->isWindow = isWindow;
    return object;
}

uint32_t Page::ReferencesHeld() const {
    return objects_.References(window_) - 1 + objects_.References(location_) - 1;
}

NPObject* Page::Allocate(NPP, NPClass*) { return new PageObject(); }

void Page::Deallocate(NPObject* object) { delete static_cast<PageObject*>(object); }

bool Page::HasMethod(NPObject* object, NPIdentifier name) {
    const PageObject* self = static_cast<PageObject*>(object);
    const Page& page = *self->page;
    return self->isWindow && page.script.onQuilletEvent != EventHandler::Absent &&
           page.ids_.NameOf(name) == kEventFunction;
}

bool Page::Invoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t argCount,
                  NPVariant* result) {
    if (!HasMethod(object, name)) return false;
    Page& page = *static_cast<PageObject*>(object)->page;
    std::vector<ScriptValue> values;
    for (uint32_t i = 0; i < argCount; ++i) values.push_back(ScriptValue::From(args[i]));
    page.events.push_back(values);
    if (page.script.onEvent) page.script.onEvent(values);
    VOID_TO_NPVARIANT(*result);
    return page.script.onQuilletEvent == EventHandler::Present;
}

bool Page::HasProperty(NPObject* object, NPIdentifier name) {
    const PageObject* self = static_cast<PageObject*>(object);
    std::string property = self->page->ids_.NameOf(name);
    return self->isWindow ? property == "window" || property == "location" : property == "href";
}

bool Page::GetProperty(NPObject* object, NPIdentifier name, NPVariant* result) {
    if (!HasProperty(object, name)) return false;
    PageObject* self = static_cast<PageObject*>(object);
    Page& page = *self->page;
    if (self->isWindow) {
        bool wantsWindow = page.ids_.NameOf(name) == "window";
        OBJECT_TO_NPVARIANT(page.objects_.Retain(wantsWindow ? page.window_ : page.location_), *result);
        return true;
    }
    if (!page.script.hrefReadable) return false;
    const std::string& href = page.script.href;
    char* text = static_cast<char*>(page.memory_.Alloc(static_cast<uint32_t>(href.size() + 1)));
    if (!text) return false;
    std::memcpy(text, href.c_str(), href.size() + 1);
    STRINGN_TO_NPVARIANT(text, href.size(), *result);
    return true;
}

}  // namespace browserhost
