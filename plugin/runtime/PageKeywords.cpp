#include "PageKeywords.h"

#include <cstdio>

#include "AsciiText.h"
#include "BrowserFuncs.h"
#include "Plugin.h"

namespace {

constexpr uint32_t kNumberBufferSize = 16;

}  // namespace

bool ServeFdKeyword(CPlugin* plugin, const char* keyword, const char* text, NPVariant* result, bool* answer) {
    int number = 0;
    if (EqualsIgnoringAsciiCase(keyword, "Download")) number = plugin->DownLoadOpenFile(text, CPlugin::kTemplateMode);
    else if (EqualsIgnoringAsciiCase(keyword, "Download2")) number = plugin->DownLoadOpenFile(text, CPlugin::kTemplate2Mode);
    else if (EqualsIgnoringAsciiCase(keyword, "Upload")) number = plugin->SaveFile(text);
    else return false;

    *answer = true;
    if (result == nullptr) return true;
    char* buffer = static_cast<char*>(NPN_MemAlloc(kNumberBufferSize));
    if (buffer == nullptr) {
        *answer = false;
        return true;
    }
    const int length = snprintf(buffer, kNumberBufferSize, "%d", number);
    result->type = NPVariantType_String;
    result->value.stringValue.UTF8Characters = buffer;
    result->value.stringValue.UTF8Length = static_cast<uint32_t>(length);
    return true;
}
