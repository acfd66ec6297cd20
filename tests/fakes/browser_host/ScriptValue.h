// A page-side value as a test sees it: its NPAPI type and its content as text.
#pragma once

#include <cstdint>
#include <string>

#include "NpapiRuntime.h"

namespace browserhost {

struct ScriptValue {
    NPVariantType type = NPVariantType_Void;
    // string: its bytes; int32 and double: decimal; bool: "true" or "false"; object: "object";
    // void and null: empty.
    std::string text;

    static ScriptValue Void() { return {}; }
    static ScriptValue Null() { return {NPVariantType_Null, ""}; }
    static ScriptValue Bool(bool value) { return {NPVariantType_Bool, value ? "true" : "false"}; }
    static ScriptValue Int(int32_t value) { return {NPVariantType_Int32, std::to_string(value)}; }
    static ScriptValue Double(double value);
    static ScriptValue String(const std::string& value) { return {NPVariantType_String, value}; }

    static ScriptValue From(const NPVariant& variant);
    // An argument for the plug-in; a string points into text, so this value must outlive the call.
    NPVariant ToVariant() const;

    bool operator==(const ScriptValue& other) const { return type == other.type && text == other.text; }
};

}  // namespace browserhost
