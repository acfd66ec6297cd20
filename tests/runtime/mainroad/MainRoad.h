// The main road of the plug-in: a page on the local application server embeds it, the update run
// fetches the version list and the core package, the core is installed and loaded and its control
// gets its commands. Shared by the end-to-end tests and the demo run of the build.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BrowserHost.h"
#include "MessageBoxCatcher.h"
#include "TestServer.h"

namespace mainroad {

// The server's version list with this core version; the plug-in's own entry is current.
std::string ConfigInf(const std::string& coreVersion);

class Road {
public:
    // Fresh plug-in data with logging on, the core journaling into journalPath, and the server
    // folder space offering Config.inf (core version coreVersion) and the given core package.
    Road(const std::string& space, const std::string& coreVersion, const std::string& packagePath,
         const std::string& journalPath);
    ~Road();

    testserver::Space& Server() { return server_; }
    browserhost::BrowserHost& Host() { return *host_; }
    const MessageBoxCatcher& Boxes() const { return boxes_; }
    std::string PageUrl() const;        // http://127.0.0.1:PORT/<space>/main/bill.aspx
    std::string ThirdPartyPath() const; // /<space>/Download/ThirdParty

    // A new instance with BillType and BillState whose 800 x 600 window has gone through init.
    browserhost::Instance* Embed(int billType, int billState);

    // The request lines the server received ("GET /x HTTP/1.1"), in order.
    std::vector<std::string> RequestLines() const;
    // Files below AppData\TQuillet (relative paths, sorted), the Log folder left out.
    static std::vector<std::string> InstalledFiles();

private:
    testserver::Space server_;
    MessageBoxCatcher boxes_;
    std::unique_ptr<browserhost::BrowserHost> host_;
};

}  // namespace mainroad
