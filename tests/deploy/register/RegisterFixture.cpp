#include "RegisterFixture.h"

#include <sddl.h>

#include <ostream>

#include "TestFiles.h"

const char kRoot[] = "SOFTWARE\\MozillaPlugins";
const char kWowRoot[] = "SOFTWARE\\Wow6432Node\\MozillaPlugins";

namespace {

// The keys that the tests may make; a fresh 32-bit prefix holds none of them.
const char* const kMadeKeys[] = {"SOFTWARE\\Wow6432Node", kRoot};

std::vector<std::string> SubKeyNames(const std::string& keyPath) {
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return names;
    char name[256];
    for (DWORD i = 0, size = sizeof name; RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) ==
                                          ERROR_SUCCESS;
         ++i, size = sizeof name)
        names.push_back(name);
    RegCloseKey(key);
    return names;
}

// Gives the key back to Everyone, then removes it with everything below it.
void RemoveTree(const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, WRITE_DAC, &key) != ERROR_SUCCESS) return;
    PSECURITY_DESCRIPTOR open = nullptr;
    if (ConvertStringSecurityDescriptorToSecurityDescriptorA("D:(A;OICI;KA;;;WD)", SDDL_REVISION_1, &open, nullptr)) {
        RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, open);
        LocalFree(open);
    }
    RegCloseKey(key);
    for (const std::string& child : SubKeyNames(path)) RemoveTree((std::string(path) + "\\" + child).c_str());
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, path);
}

}  // namespace

bool operator==(const RegValue& a, const RegValue& b) {
    return a.result == b.result && a.type == b.type && a.bytes == b.bytes;
}

void PrintTo(const RegValue& value, std::ostream* out) {
    *out << "{result " << value.result << ", type " << value.type << ", " << ::testing::PrintToString(value.bytes)
         << "}";
}

RegValue TextValue(const std::string& text) { return RegValue{ERROR_SUCCESS, REG_SZ, text + '\0'}; }

void RegisterTest::SetUp() {
    for (const char* key : kMadeKeys) ASSERT_FALSE(KeyExists(key)) << key << " left by an earlier test";
    testfiles::ResetQuilletFolders();
    profile_ = testfiles::ScratchDir();
    char saved[MAX_PATH] = {};
    GetEnvironmentVariableA("USERPROFILE", saved, MAX_PATH);
    savedProfile_ = saved;
    SetEnvironmentVariableA("USERPROFILE", profile_.c_str());

    dll_ = LoadLibraryA(NPQUILLET_DLL);
    ASSERT_NE(nullptr, dll_) << GetLastError();
    registerPlugin_ = reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(dll_, "RegisterPlugin")));
    ASSERT_NE(nullptr, registerPlugin_);
}

void RegisterTest::TearDown() {
    if (dll_) FreeLibrary(dll_);
    SetEnvironmentVariableA("USERPROFILE", savedProfile_.c_str());
    for (const char* key : kMadeKeys) RemoveTree(key);
    testfiles::ResetQuilletFolders();
}

void RegisterTest::MakeKey(const std::string& path, bool readOnly) {
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_READ | WRITE_DAC,
                                             nullptr, &key, nullptr))
        << path;
    // Wine ignores the security given at creation; set afterwards, it holds.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    LONG secured = ERROR_SUCCESS;
    if (readOnly && ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)", SDDL_REVISION_1,
                                                                         &descriptor, nullptr)) {
        secured = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
        LocalFree(descriptor);
    }
    RegCloseKey(key);
    if (readOnly) {
        ASSERT_NE(nullptr, descriptor);
        ASSERT_EQ(ERROR_SUCCESS, secured);
    }
}

bool RegisterTest::KeyExists(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

RegValue RegisterTest::Query(const std::string& keyPath, const char* name) {
    HKEY key = nullptr;
    RegValue value{RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key), 0, ""};
    if (value.result != ERROR_SUCCESS) return value;
    char data[1024];
    DWORD size = sizeof data;
    value.result = RegQueryValueExA(key, name, nullptr, &value.type, reinterpret_cast<BYTE*>(data), &size);
    if (value.result == ERROR_SUCCESS) value.bytes.assign(data, size);
    RegCloseKey(key);
    return value;
}

std::wstring RegisterTest::QueryWide(const std::string& keyPath, const wchar_t* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return L"?";
    wchar_t data[512] = {};
    DWORD size = sizeof data - sizeof(wchar_t);
    const LONG result = RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::wstring(data) : L"?";
}

std::vector<std::string> RegisterTest::SubKeys(const std::string& keyPath) { return SubKeyNames(keyPath); }

std::string RegisterTest::DllPath() const {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(dll_, path, MAX_PATH);
    return path;
}
