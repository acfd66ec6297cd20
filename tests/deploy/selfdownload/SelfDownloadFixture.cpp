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

void SelfDownloadFixture::Put(const std::string& name, const std::string& body) const {
    space_.Put("/Download/ThirdParty/" + name, body);
}

void SelfDownloadFixture::PutStatus(const std::string& name, int status) const {
    space_.PutStatus("/Download/ThirdParty/" + name, status);
}

void SelfDownloadFixture::PutCut(const std::string& name, const std::string& body, size_t sendBytes) const {
    space_.PutCut("/Download/ThirdParty/" + name, body, sendBytes);
}

void SelfDownloadFixture::PutFailingOnce(const std::string& name, int status, const std::string& body) const {
    space_.PutFailingOnce("/Download/ThirdParty/" + name, status, body);
}

Texts SelfDownloadFixture::Asked() const {
    const std::string prefix = "GET /" + SpaceName() + "/Download/ThirdParty/";
    Texts asked;
    for (const std::string& request : space_.Requests()) {
        const std::string line = request.substr(0, request.find("\r\n"));
        const size_t end = line.rfind(" HTTP/");
        if (line.compare(0, prefix.size(), prefix) != 0 || end == std::string::npos) {
            ADD_FAILURE() << line;
            continue;
        }
        asked.push_back(line.substr(prefix.size(), end - prefix.size()));
    }
    return asked;
}

std::string SelfDownloadFixture::FetchError(const std::string& name, const std::string& local, int result) const {
    return "down load html file error. url:" + Folder() + "/" + name + ", local:" + local +
           ", error:" + std::to_string(result);
}

Texts SelfDownloadFixture::LogUpToVersions(const std::string& serverVer) const {
    return {"UpgradeMySelf Begin", "DownMySelf Begin", "url is : " + Folder() + ".",
            "section:npQuillet.dll, LocalVer:" + kOwnVersion + ", ServerVer:" + serverVer};
}

Texts SelfDownloadFixture::Then(Texts head, const Texts& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
