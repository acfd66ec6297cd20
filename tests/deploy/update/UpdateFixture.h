// A test of update runs: fresh plug-in folders with logging on, a server folder for the
// ThirdParty files, and readers for what the run asked for and what it logged.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestServer.h"

using Texts = std::vector<std::string>;

// A server list whose core version keeps the install folder AppData\TQuillet.
extern const std::string kCore2;

class UpdateFixture : public ::testing::Test {
protected:
    // folder: the path of the ThirdParty folder in the program's server space.
    explicit UpdateFixture(const std::string& folder = "/app/Download/ThirdParty") : folder_(folder) {}
    void SetUp() override { FreshFolders(); }
    // No plug-in folders but AppData\TQuillet\Log with its log switch.
    static void FreshFolders();

    std::string Base() const;  // the ThirdParty base URL, no trailing slash
    // Answers for the files of the ThirdParty folder.
    void Serve(const std::string& name, const std::string& body) const;
    void ServeList(const std::string& text) const { Serve("Config.inf", text); }
    void ServePackage(const std::string& name, const std::string& package) const;  // core.bin, xls.bin
    void ServeStatus(const std::string& name, int status) const;
    void ServeCut(const std::string& name, const std::string& body, size_t sendBytes) const;
    void ServeFailingOnce(const std::string& name, int status, const std::string& body) const;

    int Run(const char* files, int forced) const;  // DownServerNewFile against Base()
    // The log line of a failed download of name under the base URL into local.
    std::string DownloadError(const std::string& name, const std::string& local, int result) const;
    // The Ver of name in the local list of folder.
    static std::string LocalVer(const std::string& name, const std::string& folder);

    // What came to the ThirdParty folder, each as the part of its path after the base URL.
    std::vector<std::string> Fetched() const;

    static std::string Install();   // AppData\TQuillet
    static std::string Install3();  // AppData\TQuillet\3
    static std::string Upgrade();   // Temp\TQuillet\Upgrade
    static std::string ReadIni(const std::string& section, const std::string& key, const std::string& file);

    // The running test program's name: its own server folder, apart from the other programs'.
    static std::string SpaceName();
    testserver::Space space_{SpaceName()};

private:
    const std::string folder_;
};
