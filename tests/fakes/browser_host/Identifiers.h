// The browser's identifiers: one for each distinct name or integer, valid while the host lives.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "NpapiRuntime.h"

namespace browserhost {

class Identifiers {
public:
    NPIdentifier ForName(const char* name);  // null for a null name
    NPIdentifier ForInt(int32_t number);

    bool IsKnown(NPIdentifier id) const { return known_.count(id) != 0; }
    bool IsString(NPIdentifier id) const;
    // The name of a string identifier; empty for an int or an unknown one.
    std::string NameOf(NPIdentifier id) const;
    int32_t IntOf(NPIdentifier id) const;  // INT32_MIN for a string or an unknown one

private:
    struct Entry {
        bool isString;
        std::string name;
        int32_t number;
    };
    const Entry* Find(NPIdentifier id) const;

    std::map<std::string, std::unique_ptr<Entry>> names_;
    std::map<int32_t, std::unique_ptr<Entry>> numbers_;
    std::set<NPIdentifier> known_;
};

}  // namespace browserhost
