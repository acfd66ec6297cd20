#include "CoreAnswer.h"

#include "BrowserFuncs.h"

bool AskCore(CCoreLibrary* core, const char* name, const char* data, CString* answer) {
    NPVariant result;
    core->CallFD(name, data, &result, 1);
    answer->Empty();
    if (result.type != NPVariantType_String) return false;
    *answer = CString(result.value.stringValue.UTF8Characters, static_cast<int>(result.value.stringValue.UTF8Length));
    NPN_ReleaseVariantValue(&result);
    return true;
}
