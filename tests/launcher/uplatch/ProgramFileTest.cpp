#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace {

// The PE file's headers and imports, read from its bytes.
class PeFile {
public:
    explicit PeFile(const std::string& path) : bytes_(testfiles::ReadBytes(path)) {}

    const IMAGE_NT_HEADERS32* Headers() const {
        const auto* dos = At<IMAGE_DOS_HEADER>(0);
        return dos ? At<IMAGE_NT_HEADERS32>(static_cast<size_t>(dos->e_lfanew)) : nullptr;
    }

    std::vector<std::string> ImportedDlls() const {
        std::vector<std::string> names;
        const IMAGE_NT_HEADERS32* nt = Headers();
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (size_t offset = FileOffset(imports.VirtualAddress);; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
            const auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(offset);
            if (!entry || entry->Name == 0) break;
            names.push_back(bytes_.c_str() + FileOffset(entry->Name));
        }
        return names;
    }

private:
    template <typename T>
    const T* At(size_t offset) const {
        return offset + sizeof(T) <= bytes_.size() ? reinterpret_cast<const T*>(bytes_.data() + offset) : nullptr;
    }

    size_t FileOffset(DWORD rva) const {
        const IMAGE_NT_HEADERS32* nt = Headers();
        const auto* section = IMAGE_FIRST_SECTION(nt);
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
            if (rva >= section->VirtualAddress && rva < section->VirtualAddress + section->Misc.VirtualSize)
                return rva - section->VirtualAddress + section->PointerToRawData;
        }
        return bytes_.size();
    }

    std::string bytes_;
};

TEST(UplatchProgram, IsAWindowsGuiProgramThatImportsSystemDllsOnly) {
    PeFile program(UPLATCH_EXE);
    ASSERT_NE(program.Headers(), nullptr);
    EXPECT_EQ(program.Headers()->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    const std::vector<std::string> dlls = program.ImportedDlls();
    EXPECT_FALSE(dlls.empty());
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    for (const std::string& dll : dlls) {
        EXPECT_TRUE(testfiles::Exists(std::string(system) + "\\" + dll)) << dll;
    }
}

BOOL CALLBACK CountName(HMODULE, LPCSTR, LPSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

TEST(UplatchProgram, CarriesItsManifestAndOneIcon) {
    HMODULE program = LoadLibraryExA(UPLATCH_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    HRSRC found = FindResourceA(program, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_NE(found, nullptr);
    const char* data = static_cast<const char*>(LockResource(LoadResource(program, found)));
    const std::string manifest(data, SizeofResource(program, found));
    EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"), std::string::npos);
    EXPECT_NE(manifest.find(R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>)"),
              std::string::npos);

    int icons = 0;
    EnumResourceNamesA(program, RT_GROUP_ICON, CountName, reinterpret_cast<LONG_PTR>(&icons));
    EXPECT_EQ(icons, 1);
    HICON icon = static_cast<HICON>(LoadImageA(program, MAKEINTRESOURCEA(1), IMAGE_ICON, 16, 16, 0));
    EXPECT_NE(icon, nullptr);
    if (icon) DestroyIcon(icon);
    FreeLibrary(program);
}

}  // namespace
