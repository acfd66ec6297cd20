// The registry entry of RegisterPlugin, read back exactly with RegQueryValueExA under code page 936.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PluginLog.h"
#include "RegisterFixture.h"
#include "TestFiles.h"

namespace {

using List = std::vector<std::string>;

const char kDescription[] = "NorvaneKestrel打印组件";  // GBK bytes in this program

std::string PluginKey(const char* root) { return std::string(root) + "\\" + PLUGIN_IDENTIFIER; }
std::string MimeKey(const char* root) { return PluginKey(root) + "\\MimeTypes\\application/npQuillet"; }

class Registry : public RegisterTest {
protected:
    void ExpectEntry(const char* root) {
        const std::string plugin = PluginKey(root);
        EXPECT_EQ(TextValue(kDescription), Query(plugin, "Description"));
        EXPECT_EQ(TextValue(kDescription), Query(plugin, "ProductName"));
        EXPECT_EQ(TextValue("Norvane"), Query(plugin, "Vendor"));
        EXPECT_EQ(TextValue(DllPath()), Query(plugin, "Path"));
        EXPECT_EQ(TextValue("2.00.00.053"), Query(plugin, "Version"));
        EXPECT_EQ(TextValue(kDescription), Query(MimeKey(root), "Description"));
        // The characters themselves, not only the code page's bytes.
        EXPECT_EQ(L"NorvaneKestrel打印组件", QueryWide(plugin, L"Description"));
        EXPECT_EQ(L"NorvaneKestrel打印组件", QueryWide(MimeKey(root), L"Description"));
        // Slashes belong to single key names.
        EXPECT_EQ(List{PLUGIN_IDENTIFIER}, SubKeys(root));
        EXPECT_EQ(List{"MimeTypes"}, SubKeys(plugin));
        EXPECT_EQ(List{"application/npQuillet"}, SubKeys(plugin + "\\MimeTypes"));
    }
};

TEST_F(Registry, WritesEntryAgainOverOldValuesAndKeepsOthers) {
    MakeKey(kRoot);
    MakeKey(PluginKey(kRoot));
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, PluginKey(kRoot).c_str(), 0, KEY_SET_VALUE, &key));
    RegSetValueExA(key, "Description", 0, REG_SZ, reinterpret_cast<const BYTE*>("old"), 4);
    RegSetValueExA(key, "Extra", 0, REG_SZ, reinterpret_cast<const BYTE*>("kept"), 5);
    RegCloseKey(key);

    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        EXPECT_EQ(0, Register());
        ExpectEntry(kRoot);
        EXPECT_EQ(TextValue("kept"), Query(PluginKey(kRoot), "Extra"));
    }
}

TEST_F(Registry, Wow6432NodeRootWinsWhenItExists) {
    MakeKey(kRoot);
    MakeKey(kWowRoot);
    EXPECT_EQ(0, Register());
    ExpectEntry(kWowRoot);
    EXPECT_EQ(List{}, SubKeys(kRoot));
}

TEST_F(Registry, MissingRootsGive2AndAreNotCreated) {
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, Register());
    EXPECT_FALSE(KeyExists(kRoot));
    EXPECT_FALSE(KeyExists(kWowRoot));
}

TEST_F(Registry, RootThatMayOnlyBeReadGives5) {
    MakeKey(kRoot, true);
    EXPECT_EQ(ERROR_ACCESS_DENIED, Register());
    EXPECT_EQ(List{}, SubKeys(kRoot));
}

TEST_F(Registry, LogFramesOnlyASuccessfulWrite) {
    pluginlog::SwitchOn();
    MakeKey(kRoot);
    EXPECT_EQ(0, Register());
    EXPECT_EQ((List{"WriteReg SOFTWARE\\MozillaPlugins", "WriteReg end"}), pluginlog::Texts());
}

TEST_F(Registry, FailureBelowThePluginKeyKeepsTheValuesSetBefore) {
    pluginlog::SwitchOn();
    MakeKey(kRoot);
    MakeKey(MimeKey(kRoot), true);
    EXPECT_EQ(ERROR_ACCESS_DENIED, Register());
    EXPECT_EQ(TextValue("Norvane"), Query(PluginKey(kRoot), "Vendor"));
    EXPECT_EQ(TextValue("2.00.00.053"), Query(PluginKey(kRoot), "Version"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, Query(MimeKey(kRoot), "Description").result);
    EXPECT_EQ(List{"WriteReg SOFTWARE\\MozillaPlugins"}, pluginlog::Texts());
}

}  // namespace
