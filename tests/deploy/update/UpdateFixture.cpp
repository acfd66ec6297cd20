#include "UpdateFixture.h"

#include <windows.h>

#include <cstdio>

#include "ServerUpdate.h"
#include "TestFiles.h"

const std::string kCore2 = "[Quillet_core.bin]\r\nVer=2.00.05\r\n";

namespace {

const std::string kBasePath = "/app/Download/ThirdParty";

std::string DailyLogPath() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char name[32];
    std::snprintf(name, sizeof name, "Quillet%04u%02u%02u.log", now.wYear, now.wMonth, now.wDay);
    return testfiles::AppDataDir() + "\\TQuillet\\Log\\" + name;
}

bool IsTimeStamp(const std::string& entry) {
    if (entry.size() < 9 || entry[2] != ':' || entry[5] != ':' || entry[8] != '\t') return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (entry[i] < '0' || entry[i] > '9') return false;
    return true;
}

}  // namespace

void UpdateFixture::FreshFolders() {
    testfiles::ResetQuilletFolders();
    CreateDirectoryA(Install().c_str(), nullptr);
    CreateDirectoryA((Install() + "\\Log").c_str(), nullptr);
    testfiles::WriteBytes(Install() + "\\Log\\log.txt", "");
}

std::string UpdateFixture::Base() const { return space_.Url(kBasePath); }

void UpdateFixture::Serve(const std::string& name, const std::string& body) const {
    space_.Put(kBasePath + "/" + name, body);
}

void UpdateFixture::ServePackage(const std::string& name, const std::string& package) const {
    const std::string bytes = testfiles::ReadBytes(std::string(UPDATE_PACKAGES) + "\\" + package);
    ASSERT_FALSE(bytes.empty()) << package;
    Serve(name, bytes);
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
    const std::string prefix = "GET /" + std::string(UPDATE_SPACE) + kBasePath + "/";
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

std::vector<std::string> UpdateFixture::LogTexts() const {
    const std::string log = testfiles::ReadBytes(DailyLogPath());
    const std::string lineEnd = "\r\r\n";
    std::vector<std::string> texts;
    size_t start = 0;
    for (size_t end; (end = log.find(lineEnd, start)) != std::string::npos; start = end + lineEnd.size()) {
        const std::string entry = log.substr(start, end - start);
        EXPECT_TRUE(IsTimeStamp(entry)) << entry;
        texts.push_back(entry.size() < 9 ? entry : entry.substr(9));
    }
    EXPECT_EQ(start, log.size()) << "unterminated log line";
    return texts;
}

std::string UpdateFixture::Install() { return testfiles::AppDataDir() + "\\TQuillet"; }
std::string UpdateFixture::Install3() { return Install() + "\\3"; }
std::string UpdateFixture::Upgrade() { return testfiles::TempDir() + "TQuillet\\Upgrade"; }

std::string UpdateFixture::ReadIni(const std::string& section, const std::string& key,
                                   const std::string& file) {
    char value[2048] = "";
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, sizeof value, file.c_str());
    return value;
}
