#include "ScriptValue.h"

#include <cstdio>
#include <cstdlib>

namespace browserhost {

ScriptValue ScriptValue::Double(double value) {
    // The shortest of the two forms that reads back as the same number.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    if (std::strtod(text, nullptr) != value) std::snprintf(text, sizeof text, "%.17g", value);
    return {NPVariantType_Double, text};
}

ScriptValue ScriptValue::From(const NPVariant& variant) {
    switch (variant.type) {
    case NPVariantType_Null:
        return Null();
    case NPVariantType_Bool:
        return Bool(NPVARIANT_TO_BOOLEAN(variant));
    case NPVariantType_Int32:
        return Int(NPVARIANT_TO_INT32(variant));
    case NPVariantType_Double:
        return Double(NPVARIANT_TO_DOUBLE(variant));
    case NPVariantType_String: {
        const NPString& s = NPVARIANT_TO_STRING(variant);
        return String(s.UTF8Characters ? std::string(s.UTF8Characters, s.UTF8Length) : std::string());
    }
    case NPVariantType_Object:
        return {NPVariantType_Object, "object"};
    default:
        return Void();
    }
}

NPVariant ScriptValue::ToVariant() const {
    NPVariant variant = {};
    switch (type) {
    case NPVariantType_Null:
        NULL_TO_NPVARIANT(variant);
        break;
    case NPVariantType_Bool:
        BOOLEAN_TO_NPVARIANT(text == "true", variant);
        break;
    case NPVariantType_Int32:
        INT32_TO_NPVARIANT(std::atoi(text.c_str()), variant);
        break;
    case NPVariantType_Double:
        DOUBLE_TO_NPVARIANT(std::strtod(text.c_str(), nullptr), variant);
        break;
    case NPVariantType_String:
        STRINGN_TO_NPVARIANT(text.c_str(), text.size(), variant);
        break;
    default:  // a test hands no objects to the plug-in
        VOID_TO_NPVARIANT(variant);
        break;
    }
    return variant;
}

}  // namespace browserhost
