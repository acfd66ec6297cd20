#include "Objects.h"

#include <cstdlib>

namespace browserhost {

NPObject* Objects::Create(NPP npp, NPClass* aClass, bool pageOwned) {
    if (!aClass) return nullptr;
    NPObject* object = aClass->allocate ? aClass->allocate(npp, aClass)
                                        : static_cast<NPObject*>(std::malloc(sizeof(NPObject)));
    if (!object) return nullptr;
    object->_class = aClass;
    object->referenceCount = 1;
    live_[object] = Entry{pageOwned, pageOwned ? nullptr : npp};
    if (!pageOwned) {
        ++counts_.created;
        ++counts_.live;
    }
    return object;
}

NPObject* Objects::Retain(NPObject* object) {
    if (!IsLive(object)) {
        ++counts_.badReferences;
        return object;
    }
    ++object->referenceCount;
    return object;
}

NPP Objects::Owner(NPObject* object) const {
    auto found = live_.find(object);
    return found != live_.end() ? found->second.owner : nullptr;
}

void Objects::Release(NPObject* object) {
    auto found = live_.find(object);
    if (found == live_.end()) {
        ++counts_.badReferences;
        return;
    }
    if (--object->referenceCount > 0) return;
    if (!found->second.pageOwned) {
        ++counts_.deallocated;
        --counts_.live;
    }
    live_.erase(found);
    if (object->_class->deallocate) object->_class->deallocate(object);
    else std::free(object);
}

}  // namespace browserhost
