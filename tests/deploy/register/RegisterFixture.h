// A test of RegisterPlugin: the export from the real DLL, a scratch folder as USERPROFILE, and
// MozillaPlugins roots that the test makes and removes again.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern const char kRoot[];     // SOFTWARE\MozillaPlugins
extern const char kWowRoot[];  // SOFTWARE\Wow6432Node\MozillaPlugins

// A value as the registry holds it: its type and its bytes with the terminating zero.
struct RegValue {
    LONG result;
    DWORD type;
    std::string bytes;
};
bool operator==(const RegValue& a, const RegValue& b);
void PrintTo(const RegValue& value, std::ostream* out);
RegValue TextValue(const std::string& text);  // REG_SZ, text and its zero

class RegisterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    int Register() { return registerPlugin_(); }

    // Creates the key path below HKLM (parents as needed); with readOnly, Everyone may only read it.
    void MakeKey(const std::string& path, bool readOnly = false);
    static bool KeyExists(const std::string& path);
    static RegValue Query(const std::string& key, const char* name);
    static std::wstring QueryWide(const std::string& key, const wchar_t* name);
    static std::vector<std::string> SubKeys(const std::string& key);

    std::string DllPath() const;

    std::string profile_;

private:
    using Entry = int(__cdecl*)();
    HMODULE dll_ = nullptr;
    Entry registerPlugin_ = nullptr;
    std::string savedProfile_;
};
