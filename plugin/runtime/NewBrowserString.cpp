#include "NewBrowserString.h"

#include <cstring>

#include "BrowserFuncs.h"

bool NewBrowserString(const char* text, NPVariant* result) {
    const size_t length = std::strlen(text);
    char* copy = static_cast<char*>(NPN_MemAlloc(static_cast<uint32_t>(length + 1)));
    if (copy == nullptr) return false;
    std::memcpy(copy, text, length + 1);
    STRINGN_TO_NPVARIANT(copy, length, *result);
    return true;
}
