// The page's script methods: name, exact argument count, the message on any other count, and the
// core operation that serves it.
#pragma once

#include <cstdint>

#include "CoreLibrary.h"

// Texts of one call: the command name and up to seven more; null beyond the arguments given.
constexpr uint32_t kMaxPageTexts = 8;
typedef void (*PageMethodCall)(CCoreLibrary* core, const char* const texts[kMaxPageTexts], NPVariant* result);

struct PageMethod {
    const char* name;
    uint32_t argCount;
    const char* countMessage;
    void (*showCountMessage)(const char* text);
    PageMethodCall call;
    bool servesKeywords = false;  // FD: its keywords are served by the instance (PageKeywords.h)
};

// The row for name (byte for byte, case-sensitive); null for no method. "FC1" has no row.
const PageMethod* FindPageMethod(const char* name);
// The names the object announces: every row's and "FC1".
bool IsAnnouncedMethod(const char* name);
