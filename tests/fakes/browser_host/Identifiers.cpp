#include "Identifiers.h"

namespace browserhost {

NPIdentifier Identifiers::ForName(const char* name) {
    if (!name) return nullptr;
    std::unique_ptr<Entry>& entry = names_[name];
    if (!entry) {
        entry.reset(new Entry{true, name, 0});
        known_.insert(entry.get());
    }
    return entry.get();
}

NPIdentifier Identifiers::ForInt(int32_t number) {
    std::unique_ptr<Entry>& entry = numbers_[number];
    if (!entry) {
        entry.reset(new Entry{false, std::string(), number});
        known_.insert(entry.get());
    }
    return entry.get();
}

const Identifiers::Entry* Identifiers::Find(NPIdentifier id) const {
    return IsKnown(id) ? static_cast<const Entry*>(id) : nullptr;
}

bool Identifiers::IsString(NPIdentifier id) const {
    const Entry* entry = Find(id);
    return entry && entry->isString;
}

std::string Identifiers::NameOf(NPIdentifier id) const {
    const Entry* entry = Find(id);
    return entry && entry->isString ? entry->name : std::string();
}

int32_t Identifiers::IntOf(NPIdentifier id) const {
    const Entry* entry = Find(id);
    return entry && !entry->isString ? entry->number : INT32_MIN;
}

}  // namespace browserhost
