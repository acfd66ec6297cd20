#include "PageKeywords.h"

#include <cstdio>

#include "AsciiText.h"
#include "NewBrowserString.h"
#include "Plugin.h"

namespace {

constexpr size_t kNumberBufferSize = 16;  // the page's answer block, whatever the number's length

}  // namespace

bool ServeFdKeyword(CPlugin* plugin, const char* keyword, const char* text, NPVariant* result, bool* answer) {
    int number = 0;
    if (EqualsIgnoringAsciiCase(keyword, "Download")) number = plugin->DownLoadOpenFile(text, CPlugin::kTemplateMode);
    else if (EqualsIgnoringAsciiCase(keyword, "Download2")) number = plugin->DownLoadOpenFile(text, CPlugin::kTemplate2Mode);
    else if (EqualsIgnoringAsciiCase(keyword, "Upload")) number = plugin->SaveFile(text);
    else return false;

    *answer = true;
    if (result == nullptr) return true;
    char digits[kNumberBufferSize];
    snprintf(digits, sizeof digits, "%d", number);
    if (!NewBrowserString(digits, result, kNumberBufferSize)) *answer = false;
    return true;
}
