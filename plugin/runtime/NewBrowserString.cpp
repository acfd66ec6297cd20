#include "NewBrowserString.h"

#include <algorithm>
#include <cstring>

#include "BrowserFuncs.h"

bool NewBrowserString(const char* text, NPVariant* result, size_t minBlock) {
    const size_t length = std::strlen(text);
    const size_t block = std::max(length + 1, minBlock);
    char* copy = static_cast<char*>(NPN_MemAlloc(static_cast<uint32_t>(block)));
    if (copy == nullptr) return false;
    std::memcpy(copy, text, length + 1);
    STRINGN_TO_NPVARIANT(copy, length, *result);
    return true;
}
