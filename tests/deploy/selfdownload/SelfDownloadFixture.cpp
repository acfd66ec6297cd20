#include "SelfDownloadFixture.h"

#include <windows.h>

#include "FakeCore.h"
#include "TestFiles.h"

const std::string kOwnVersion = "2.00.00.053";
// Any program signed by the trusted signer passes the plug-in's check.
const std::string kBuild = testfiles::ReadBytes(FAKE_CORE_DLL);

namespace {

using UpgradeFunction = int(__cdecl*)(const char*, char*, int);

HMODULE module = nullptr;
UpgradeFunction upgrade = nullptr;

}  // namespace

HeldOpen::HeldOpen(const std::string& path)
    : handle_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}

HeldOpen::~HeldOpen() {
    if (IsOpen()) CloseHandle(handle_);
}

bool HeldOpen::IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

void SelfDownloadFixture::SetUpTestSuite() {
    module = LoadLibraryA(NPQUILLET_DLL);
    ASSERT_NE(module, nullptr) << GetLastError();
    upgrade = reinterpret_cast<UpgradeFunction>(reinterpret_cast<void*>(GetProcAddress(module, "UpgradeMySelf")));
    ASSERT_NE(upgrade, nullptr);
}

void SelfDownloadFixture::TearDownTestSuite() {
    if (module != nullptr) FreeLibrary(module);
    module = nullptr;
    upgrade = nullptr;
}

int SelfDownloadFixture::CallUpgrade(const char* url, char* buffer, int length) {
    return upgrade(url, buffer, length);
}

Texts SelfDownloadFixture::LogUpToVersions(const std::string& serverVer) const {
    return {"UpgradeMySelf Begin", "DownMySelf Begin", "url is : " + Base() + ".",
            "section:npQuillet.dll, LocalVer:" + kOwnVersion + ", ServerVer:" + serverVer};
}

Texts SelfDownloadFixture::Then(Texts head, const Texts& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
