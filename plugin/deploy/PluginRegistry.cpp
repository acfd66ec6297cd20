// The registry writer of the browser registration; the key name comes from the build.
#include "PluginRegistry.h"

#include <windows.h>

#include <cstring>

#include "Global.h"
#include "Log.h"
#include "ScopedHandles.h"

namespace {

const char kPluginKey[] = QUILLET_PLUGIN_IDENTIFIER;
const char kDescription[] = "NorvaneKestrel打印组件";

LONG SetText(HKEY key, const char* name, const char* text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text) + 1));
}

LONG WriteEntries(const char* root) {
    CRegistryKey rootKey;
    LONG result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, root, 0, KEY_SET_VALUE, rootKey.Receive());
    if (result != ERROR_SUCCESS) return result;
    CRegistryKey pluginKey;
    result = RegCreateKeyA(rootKey.Get(), kPluginKey, pluginKey.Receive());
    if (result != ERROR_SUCCESS) return result;

    const CString path = CGlobal::GetModulePath();
    const CString version = CGlobal::GetModuleVersion();
    const struct {
        const char* name;
        const char* text;
    } values[] = {
        {"Description", kDescription}, {"ProductName", kDescription}, {"Vendor", "Norvane"},
        {"Path", path.GetString()},    {"Version", version.GetString()},
    };
    for (const auto& value : values) {
        result = SetText(pluginKey.Get(), value.name, value.text);
        if (result != ERROR_SUCCESS) return result;
    }

    CRegistryKey mimeTypesKey;
    result = RegCreateKeyA(pluginKey.Get(), "MimeTypes", mimeTypesKey.Receive());
    if (result != ERROR_SUCCESS) return result;
    CRegistryKey mimeKey;
    result = RegCreateKeyA(mimeTypesKey.Get(), "application/npQuillet", mimeKey.Receive());
    if (result != ERROR_SUCCESS) return result;
    return SetText(mimeKey.Get(), "Description", kDescription);
}

}  // namespace

int WriteReg(const char* root) {
    CLog log("");
    log.Log("WriteReg %s", root);
    const LONG result = WriteEntries(root);
    if (result == ERROR_SUCCESS) log.Log("WriteReg end");
    return static_cast<int>(result);
}

int RegKeyExists(const char* key) {
    CRegistryKey opened;
    return static_cast<int>(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, opened.Receive()));
}
