#include "TestServer.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "TestFiles.h"

namespace testserver {
namespace {

// TESTSERVER_DIR is the server's folder as the Linux side names it; Wine shows it under Z:.
std::string ServerDir(const char* sub) {
    std::string path = std::string("Z:") + TESTSERVER_DIR + "/" + sub;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

struct Ports {
    int http = 0, https = 0, untrusted = 0;
};

const Ports& ServerPorts() {
    static const Ports ports = [] {
        Ports p;
        std::ifstream in(ServerDir("state\\ports"));
        if (!(in >> p.http >> p.https >> p.untrusted))
            throw std::runtime_error("the test HTTP server is not running (fixture http_server)");
        return p;
    }();
    return ports;
}

void MakeParents(const std::string& path) {
    for (size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
        CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
}

}  // namespace

Space::Space(const std::string& name) : name_(name) {
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                               "0123456789_-") != std::string::npos)
        throw std::invalid_argument("space name: " + name);
    std::string folder = ServerDir("docroot\\") + name_;
    testfiles::RemoveTree(folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    ClearRequests();
}

std::string Space::UrlOn(const char* scheme, const char* host, int port,
                         const std::string& path) const {
    return std::string(scheme) + "://" + host + ":" + std::to_string(port) + "/" + name_ + path;
}

std::string Space::Url(const std::string& path) const {
    return UrlOn("http", "127.0.0.1", ServerPorts().http, path);
}

std::string Space::HttpsUrl(const std::string& path) const {
    return UrlOn("https", "localhost", ServerPorts().https, path);
}

std::string Space::UntrustedHttpsUrl(const std::string& path) const {
    return UrlOn("https", "localhost", ServerPorts().untrusted, path);
}

int Space::Port() const { return ServerPorts().http; }

std::string Space::FilePath(const std::string& path) const {
    std::string file = ServerDir("docroot\\") + name_ + path;
    for (char& c : file) {
        if (c == '/') c = '\\';
    }
    return file;
}

void Space::PutWithRule(const std::string& path, const std::string& body,
                        const std::string& rule) const {
    const std::string file = FilePath(path);
    MakeParents(file);
    testfiles::WriteBytes(file, body);
    const std::string ruleFile = file + ".rule";
    if (rule.empty())
        DeleteFileA(ruleFile.c_str());
    else
        testfiles::WriteBytes(ruleFile, rule);
}

void Space::Put(const std::string& path, const std::string& body) const { PutWithRule(path, body, ""); }

void Space::PutStatus(const std::string& path, int status, const std::string& extraHeaders,
                      const std::string& body) const {
    std::string rule = "status " + std::to_string(status) + "\n";
    std::istringstream lines(extraHeaders);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) rule += "header " + line + "\n";
    }
    PutWithRule(path, body, rule);
}

void Space::PutCut(const std::string& path, const std::string& body, size_t sendBytes) const {
    PutWithRule(path, body, "cut " + std::to_string(sendBytes) + "\n");
}

void Space::PutFailingOnce(const std::string& path, int status, const std::string& body) const {
    PutWithRule(path, body, "first " + std::to_string(status) + "\n");
}

void Space::PutAuth(const std::string& path, const std::string& user, const std::string& password,
                    const std::string& body) const {
    PutWithRule(path, body, "auth " + user + ":" + password + "\n");
}

std::vector<std::string> Space::Requests() const {
    const std::string record = testfiles::ReadBytes(ServerDir("records\\") + name_ + ".log");
    std::vector<std::string> requests;
    size_t start = 0;
    for (size_t end; (end = record.find("\r\n\r\n", start)) != std::string::npos; start = end + 4)
        requests.push_back(record.substr(start, end + 4 - start));
    return requests;
}

void Space::ClearRequests() const {
    DeleteFileA((ServerDir("records\\") + name_ + ".log").c_str());
}

}  // namespace testserver
