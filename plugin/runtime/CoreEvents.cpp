#include "CoreEvents.h"

#include <cstring>
#include <memory>

#include "AtEdge.h"
#include "BrowserFuncs.h"
#include "Global.h"
#include "InstanceCall.h"
#include "Plugin.h"
#include "ServerUpdate.h"

namespace {

constexpr int kEventValues = 6;

NPVariant StringVariant(const char* text) {
    NPVariant variant;
    variant.type = NPVariantType_String;
    variant.value.stringValue.UTF8Characters = text;
    variant.value.stringValue.UTF8Length = static_cast<uint32_t>(strlen(text));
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
            if (variant.type == NPVariantType_String) {
                NPN_MemFree(const_cast<char*>(variant.value.stringValue.UTF8Characters));
            }
        }
    }
};

}  // namespace

void VariantToNPVariant(const VARIANT* value, NPVariant* result) {
    result->type = NPVariantType_Void;
    if (value == nullptr) return;
    switch (value->vt) {
    case VT_NULL:
        result->type = NPVariantType_Null;
        break;
    case VT_I2:
        result->type = NPVariantType_Int32;
        result->value.intValue = value->iVal;
        break;
    case VT_I4:
        result->type = NPVariantType_Int32;
        result->value.intValue = value->lVal;
        break;
    case VT_R4:
        result->type = NPVariantType_Double;
        result->value.doubleValue = value->fltVal;
        break;
    case VT_R8:
        result->type = NPVariantType_Double;
        result->value.doubleValue = value->dblVal;
        break;
    case VT_BSTR: {
        std::unique_ptr<char[]> text = Utf8Text(value->bstrVal);
        const size_t length = strlen(text.get());
        char* block = static_cast<char*>(NPN_MemAlloc(static_cast<uint32_t>(length + 1)));
        if (block == nullptr) return;
        memcpy(block, text.get(), length + 1);
        *result = StringVariant(block);
        break;
    }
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
