// The browser's scriptable objects with their reference counts. Objects that the plug-in makes
// through NPN_CreateObject are counted apart from the page's own, so that a leak shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "NpapiRuntime.h"

namespace browserhost {

struct ObjectCounts {  // objects made through NPN_CreateObject
    size_t created = 0;
    size_t deallocated = 0;
    size_t live = 0;
    size_t badReferences = 0;  // retains and releases of objects that are not alive (left alone)
};

class Objects {
public:
    Objects() = default;
    Objects(const Objects&) = delete;
    Objects& operator=(const Objects&) = delete;

    // With the class's allocate when it has one; the new object has one reference.
    NPObject* Create(NPP npp, NPClass* aClass, bool pageOwned);
    NPObject* Retain(NPObject* object);
    void Release(NPObject* object);  // the class's deallocate (or free) at the last reference

    bool IsLive(NPObject* object) const { return live_.count(object) != 0; }
    // The NPP that the object was made for; null for the page's own and for objects not alive.
    NPP Owner(NPObject* object) const;
    uint32_t References(NPObject* object) const { return IsLive(object) ? object->referenceCount : 0; }
    const ObjectCounts& Counts() const { return counts_; }

private:
    struct Entry {
        bool pageOwned;
        NPP owner;
    };
    std::map<NPObject*, Entry> live_;
    ObjectCounts counts_;
};

}  // namespace browserhost
