#include "CoreEvents.h"

#include <memory>

#include "AtEdge.h"
#include "BrowserFuncs.h"
#include "Global.h"
#include "InstanceCall.h"
#include "NewBrowserString.h"
#include "Plugin.h"
#include "ServerUpdate.h"

namespace {

constexpr int kEventValues = 6;

NPVariant StringVariant(const char* text) {
    NPVariant variant;
    STRINGZ_TO_NPVARIANT(text, variant);
    return variant;
}

std::unique_ptr<char[]> Utf8Text(const wchar_t* text) {
    return std::unique_ptr<char[]>(CGlobal::WideToUtf8(text ? text : L""));
}

// The six values of one event; the string blocks go back to the browser on every way out.
struct EventValues {
    NPVariant values[kEventValues] = {};
    EventValues() = default;
    EventValues(const EventValues&) = delete;
    EventValues& operator=(const EventValues&) = delete;
    ~EventValues() {
        for (NPVariant& variant : values) {
            if (NPVARIANT_IS_STRING(variant)) {
                NPN_MemFree(const_cast<char*>(NPVARIANT_TO_STRING(variant).UTF8Characters));
            }
        }
    }
};

}  // namespace

void VariantToNPVariant(const VARIANT* value, NPVariant* result) {
    VOID_TO_NPVARIANT(*result);
    if (value == nullptr) return;
    switch (value->vt) {
    case VT_NULL:
        NULL_TO_NPVARIANT(*result);
        break;
    case VT_I2:
        INT32_TO_NPVARIANT(value->iVal, *result);
        break;
    case VT_I4:
        INT32_TO_NPVARIANT(value->lVal, *result);
        break;
    case VT_R4:
        DOUBLE_TO_NPVARIANT(value->fltVal, *result);
        break;
    case VT_R8:
        DOUBLE_TO_NPVARIANT(value->dblVal, *result);
        break;
    case VT_BSTR:
        NewBrowserString(Utf8Text(value->bstrVal).get(), result);
        break;
    default:
        break;
    }
}

void __cdecl CoreEventCallback(void* context, const wchar_t* text1, const wchar_t* text2, VARIANT* value1,
                               VARIANT* value2, VARIANT* value3, VARIANT* value4, VARIANT* value5,
                               VARIANT* value6) {
    if (context == nullptr) return;
    AtEdge([&] {
        CPlugin* plugin = static_cast<CPlugin*>(context);
        InstanceCall call(plugin, InstanceCall::kFromCore);
        if (plugin->IsDestroyed()) return;  // the page is gone
        std::unique_ptr<char[]> utf8Text1 = Utf8Text(text1);
        std::unique_ptr<char[]> utf8Text2 = Utf8Text(text2);
        const VARIANT* values[kEventValues] = {value1, value2, value3, value4, value5, value6};
        EventValues converted;
        for (int i = 0; i < kEventValues; ++i) VariantToNPVariant(values[i], &converted.values[i]);
        plugin->FireEvent(StringVariant(utf8Text1.get()), StringVariant(utf8Text2.get()), converted.values[0],
                          converted.values[1], converted.values[2], converted.values[3], converted.values[4],
                          converted.values[5]);
    });
}

int __cdecl CoreDownloadCallback(void* context, const wchar_t* files, int forced) {
    if (context == nullptr) return 0;
    return AtEdge<int>(dlrDownError, dlrDownError, [&] {
        CPlugin* plugin = static_cast<CPlugin*>(context);
        InstanceCall call(plugin, InstanceCall::kFromCore);
        // Without its page there is no base URL to fetch from.
        if (plugin->IsDestroyed()) return static_cast<int>(dlrDownError);
        CString names = CGlobal::WideToAnsi(files ? files : L"");
        CString baseUrl = plugin->GetThirdPartyBaseUrl();
        int result = DownServerNewFile(baseUrl, names, forced);
        if (result == dlrNeetToolsDown) ShowSetupToolNeeded();
        return result;
    });
}
