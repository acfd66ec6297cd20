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
        return Bool(variant.value.boolValue);
    case NPVariantType_Int32:
        return Int(variant.value.intValue);
    case NPVariantType_Double:
        return Double(variant.value.doubleValue);
    case NPVariantType_String: {
        const NPString& s = variant.value.stringValue;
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
    variant.type = type;
    switch (type) {
    case NPVariantType_Bool:
        variant.value.boolValue = text == "true";
        break;
    case NPVariantType_Int32:
        variant.value.intValue = std::atoi(text.c_str());
        break;
    case NPVariantType_Double:
        variant.value.doubleValue = std::strtod(text.c_str(), nullptr);
        break;
    case NPVariantType_String:
        variant.value.stringValue.UTF8Characters = text.c_str();
        variant.value.stringValue.UTF8Length = static_cast<uint32_t>(text.size());
        break;
    case NPVariantType_Object:  // a test hands no objects to the plug-in
        variant.type = NPVariantType_Void;
        break;
    default:
        break;
    }
    return variant;
}

}  // namespace browserhost
