#include "BrowserFuncs.h"
#include "BrowserValues.h"
#include "Global.h"
#include "Plugin.h"

namespace {

enum FireFailure { kFired = 0, kNoWindowObject = 1, kNoWindowProperty = 2, kNoIdentifier = 4, kInvokeFailed = 5 };

FireFailure InvokeOnQuilletEvent(NPP npp, const NPVariant* args, uint32_t argCount) {
    BrowserObject page;
    if (!page.GetPageWindow(npp)) return kNoWindowObject;
    BrowserVariant window;
    if (!window.GetProperty(npp, page.Get(), "window") || window.Object() == nullptr) return kNoWindowProperty;
    NPIdentifier handler = NPN_GetStringIdentifier("OnQuilletEvent");
    if (handler == nullptr) return kNoIdentifier;
    NPVariant result;
    VOID_TO_NPVARIANT(result);
    if (!NPN_Invoke(npp, window.Object(), handler, args, argCount, &result)) return kInvokeFailed;
    NPN_ReleaseVariantValue(&result);
    return kFired;
}

}  // namespace

bool CPlugin::FireEvent(NPVariant v1, NPVariant v2, NPVariant v3, NPVariant v4, NPVariant v5, NPVariant v6,
                        NPVariant v7, NPVariant v8) {
    const NPVariant args[] = {v1, v2, v3, v4, v5, v6, v7, v8};
    // The page's objects are released before any message box opens.
    switch (InvokeOnQuilletEvent(npp_, args, 8)) {
    case kFired:
        return true;
    case kNoWindowObject:
        CGlobal::ShowMessage("发送事件失败，原因1.");
        return false;
    case kNoWindowProperty:
        CGlobal::ShowMessage("发送事件失败，原因2.");
        return false;
    case kNoIdentifier:
        CGlobal::ShowMessage("发送事件失败，原因4.");
        return false;
    case kInvokeFailed:
        break;
    }
    CString eventName;
    if (NPVARIANT_IS_STRING(v2)) {
        const NPString& text = NPVARIANT_TO_STRING(v2);
        eventName = CString(text.UTF8Characters, static_cast<int>(text.UTF8Length));
        CGlobal::Utf8ToAnsi(eventName);  // the page got UTF-8; the box shows the ANSI code page
    }
    CGlobal::ShowMessage("发送事件失败，原因可能是Js处理%s出错", eventName.GetString());
    return false;
}
