#include "UpdateFixture.h"

#include <windows.h>

#include "PluginLog.h"
#include "ServerUpdate.h"
#include "TestFiles.h"

const std::string kCore2 = "[Quillet_core.bin]\r\nVer=2.00.05\r\n";

void UpdateFixture::FreshFolders() {
    testfiles::ResetQuilletFolders();
    pluginlog::SwitchOn();
}

std::string UpdateFixture::Base() const { return space_.Url(folder_); }

void UpdateFixture::Serve(const std::string& name, const std::string& body) const {
    space_.Put(folder_ + "/" + name, body);
}

void UpdateFixture::ServePackage(const std::string& name, const std::string& package) const {
    const std::string bytes = testfiles::ReadBytes(std::string(UPDATE_PACKAGES) + "\\" + package);
    ASSERT_FALSE(bytes.empty()) << package;
    Serve(name, bytes);
}

void UpdateFixture::ServeStatus(const std::string& name, int status) const {
    space_.PutStatus(folder_ + "/" + name, status);
}

void UpdateFixture::ServeCut(const std::string& name, const std::string& body, size_t sendBytes) const {
    space_.PutCut(folder_ + "/" + name, body, sendBytes);
}

void UpdateFixture::ServeFailingOnce(const std::string& name, int status, const std::string& body) const {
    space_.PutFailingOnce(folder_ + "/" + name, status, body);
}

int UpdateFixture::Run(const char* files, int forced) const {
    return DownServerNewFile(Base().c_str(), files, forced);
}

std::string UpdateFixture::DownloadError(const std::string& name, const std::string& local, int result) const {
    return "down load html file error. url:" + Base() + "/" + name + ", local:" + local +
           ", error:" + std::to_string(result);
}

std::string UpdateFixture::LocalVer(const std::string& name, const std::string& folder) {
    return ReadIni(name, "Ver", folder + "\\Config.inf");
}

std::vector<std::string> UpdateFixture::Fetched() const {
    const std::string prefix = "GET /" + SpaceName() + folder_ + "/";
    std::vector<std::string> fetched;
    for (const std::string& request : space_.Requests()) {
        const std::string line = request.substr(0, request.find("\r\n"));
        const size_t end = line.rfind(" HTTP/");
        EXPECT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
        if (line.compare(0, prefix.size(), prefix) == 0 && end != std::string::npos)
            fetched.push_back(line.substr(prefix.size(), end - prefix.size()));
    }
    return fetched;
}

std::string UpdateFixture::Install() { return testfiles::AppDataDir() + "\\TQuillet"; }
std::string UpdateFixture::Install3() { return Install() + "\\3"; }
std::string UpdateFixture::Upgrade() { return testfiles::TempDir() + "TQuillet\\Upgrade"; }

std::string UpdateFixture::SpaceName() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string file = path;
    const std::string name = file.substr(file.find_last_of('\\') + 1);
    return name.substr(0, name.rfind('.'));
}

std::string UpdateFixture::ReadIni(const std::string& section, const std::string& key,
                                   const std::string& file) {
    char value[2048] = "";
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, sizeof value, file.c_str());
    return value;
}
