#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "BrowserHost.h"
#include "MessageBoxCatcher.h"
#include "gtest/gtest.h"

namespace {

class ModuleEntry : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(NPERR_NO_ERROR, host.Load(NPQUILLET_DLL)); }

    template <typename Proc>
    Proc Export(const char* name) {
        return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(host.Module(), name)));
    }

    browserhost::BrowserHost host;
    MessageBoxCatcher boxes;
};

TEST_F(ModuleEntry, GetEntryPointsRefusesMissingOrShortTables) {
    NPPluginFuncs shortTable = {};
    shortTable.size = 79;
    struct Case {
        NPPluginFuncs* table;
        const char* text;
    } const cases[] = {{nullptr, "a"}, {&shortTable, "b"}};
    auto getEntryPoints = Export<NP_GetEntryPointsFunc>("NP_GetEntryPoints");
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(NPERR_INVALID_FUNCTABLE_ERROR, getEntryPoints(c.table)) << c.text;
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.text;
        EXPECT_EQ(c.text, boxes.Boxes()[0].text);
        EXPECT_EQ("Message", boxes.Boxes()[0].caption);
        EXPECT_EQ(static_cast<UINT>(MB_OK), boxes.Boxes()[0].style);
        EXPECT_EQ(nullptr, boxes.Boxes()[0].owner);
    }
    NPPluginFuncs untouched;
    std::memset(&untouched, 0, sizeof untouched);
    untouched.size = 79;
    EXPECT_EQ(0, std::memcmp(&untouched, &shortTable, sizeof shortTable));
}

TEST_F(ModuleEntry, GetEntryPointsFillsTheCallbacksAndKeepsTheRest) {
    NPPluginFuncs table;
    std::memset(&table, 0xAB, sizeof table);
    table.size = 80;
    const NPPluginFuncs before = table;

    auto getEntryPoints = Export<NP_GetEntryPointsFunc>("NP_GetEntryPoints");
    EXPECT_EQ(NPERR_NO_ERROR, getEntryPoints(&table));
    EXPECT_TRUE(boxes.Boxes().empty());

    EXPECT_EQ(80, table.size);
    EXPECT_EQ(27, table.version);
    EXPECT_EQ(nullptr, table.javaClass);
    const void* callbacks[] = {
        reinterpret_cast<void*>(table.newp),          reinterpret_cast<void*>(table.destroy),
        reinterpret_cast<void*>(table.setwindow),     reinterpret_cast<void*>(table.newstream),
        reinterpret_cast<void*>(table.destroystream), reinterpret_cast<void*>(table.asfile),
        reinterpret_cast<void*>(table.writeready),    reinterpret_cast<void*>(table.write),
        reinterpret_cast<void*>(table.print),         reinterpret_cast<void*>(table.event),
        reinterpret_cast<void*>(table.urlnotify),     reinterpret_cast<void*>(table.getvalue),
        reinterpret_cast<void*>(table.setvalue)};
    HMODULE owner = nullptr;
    for (const void* callback : callbacks) {
        const DWORD byAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
        ASSERT_TRUE(GetModuleHandleExA(byAddress, static_cast<LPCSTR>(callback), &owner));
        EXPECT_EQ(host.Module(), owner);
    }
    // The entries after setvalue are the browser's.
    const size_t tail = offsetof(NPPluginFuncs, gotfocus);
    EXPECT_EQ(0, std::memcmp(reinterpret_cast<const char*>(&before) + tail,
                             reinterpret_cast<const char*>(&table) + tail, sizeof table - tail));

    // A larger table from a newer browser: its size word stays as it is.
    NPPluginFuncs larger = {};
    larger.size = 0x1234;
    EXPECT_EQ(NPERR_NO_ERROR, getEntryPoints(&larger));
    EXPECT_EQ(0x1234, larger.size);
}

TEST_F(ModuleEntry, InitializeTestsVersionThenSize) {
    auto initialize = Export<NP_InitializeFunc>("NP_Initialize");
    struct Case {
        bool null;
        uint16_t version;
        uint16_t size;
        NPError result;
        const char* text;  // null: no message
    } const cases[] = {
        {true, 0, 0, NPERR_INVALID_FUNCTABLE_ERROR, "NPERR_INVALID_FUNCTABLE_ERROR"},
        {false, 0x0100, 224, NPERR_INCOMPATIBLE_VERSION_ERROR, "NPERR_INCOMPATIBLE_VERSION_ERROR"},
        {false, 0x0100, 223, NPERR_INCOMPATIBLE_VERSION_ERROR, "NPERR_INCOMPATIBLE_VERSION_ERROR"},
        {false, 0x001B, 223, NPERR_INVALID_FUNCTABLE_ERROR, "NPERR_INVALID_FUNCTABLE_ERROR"},
        {false, 0x001B, 224, NPERR_NO_ERROR, nullptr},
        {false, 0x0008, 224, NPERR_NO_ERROR, nullptr},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        NPNetscapeFuncs table = host.Table();
        table.version = c.version;
        table.size = c.size;
        EXPECT_EQ(c.result, initialize(c.null ? nullptr : &table)) << c.version << "/" << c.size;
        if (!c.text) {
            EXPECT_TRUE(boxes.Boxes().empty());
            continue;
        }
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.version << "/" << c.size;
        EXPECT_EQ(c.text, boxes.Boxes()[0].text);
        EXPECT_EQ("npQuillet", boxes.Boxes()[0].caption);  // the framework's box: the module's name
        EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), boxes.Boxes()[0].style);
    }
}

TEST_F(ModuleEntry, TextsOfTheModule) {
    EXPECT_STREQ("1.0.0.1", Export<NP_GetPluginVersionFunc>("NP_GetPluginVersion")());
    EXPECT_STREQ("application/npQuillet", Export<NP_GetMIMEDescriptionFunc>("NP_GetMIMEDescription")());
    EXPECT_EQ(NPERR_NO_ERROR, Export<NP_ShutdownFunc>("NP_Shutdown")());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ModuleEntry, ExportsCarryTheirOrdinals) {
    const char* names[] = {"NP_GetEntryPoints",   "NP_Initialize",  "NP_Shutdown",  "NP_GetMIMEDescription",
                           "NP_GetPluginVersion", "RegisterPlugin", "UpgradeMySelf"};
    for (WORD ordinal = 1; ordinal <= 7; ++ordinal) {
        FARPROC byName = GetProcAddress(host.Module(), names[ordinal - 1]);
        ASSERT_NE(nullptr, byName) << names[ordinal - 1];
        EXPECT_EQ(byName, GetProcAddress(host.Module(), MAKEINTRESOURCEA(ordinal))) << ordinal;
    }
}

// The DLL names in the loaded image's import directory.
std::vector<std::string> ImportedDlls(HMODULE module) {
    const BYTE* base = reinterpret_cast<const BYTE*>(module);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const IMAGE_NT_HEADERS* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> names;
    if (!directory.VirtualAddress) return names;
    const IMAGE_IMPORT_DESCRIPTOR* entry =
        reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
    for (; entry->Name; ++entry) names.push_back(reinterpret_cast<const char*>(base + entry->Name));
    return names;
}

TEST_F(ModuleEntry, ImportsSystemDllsOnly) {
    char system[MAX_PATH] = {};
    ASSERT_NE(0u, GetSystemDirectoryA(system, MAX_PATH));
    std::vector<std::string> imports = ImportedDlls(host.Module());
    ASSERT_FALSE(imports.empty());
    for (const std::string& name : imports) {
        std::string inSystem = std::string(system) + "\\" + name;
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(inSystem.c_str())) << name;
    }
}

}  // namespace
