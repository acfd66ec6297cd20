#include "CoreAnswer.h"

#include "BrowserFuncs.h"

bool AskCore(CCoreLibrary* core, const char* name, const char* data, CString* answer) {
    NPVariant result;
    core->CallFD(name, data, &result, 1);
    answer->Empty();
    if (!NPVARIANT_IS_STRING(result)) return false;
    const NPString& text = NPVARIANT_TO_STRING(result);
    *answer = CString(text.UTF8Characters, static_cast<int>(text.UTF8Length));
    NPN_ReleaseVariantValue(&result);
    return true;
}
