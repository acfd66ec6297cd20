// Client side of the tests' own HTTP server (server.py): each Space is one folder of its docroot,
// written through the Z:\ drive, and the record of the requests that reached it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testserver {

class Space {  // one folder of the server per test program or test: paths /<name>/...
public:
    // name: letters, digits, '_' and '-'. Empties that folder and its request record.
    explicit Space(const std::string& name);

    std::string Url(const std::string& path) const;        // "http://127.0.0.1:<port>/<name>" + path
    std::string HttpsUrl(const std::string& path) const;   // "https://localhost:<port>/<name>" + path, root trusted in the prefix
    std::string UntrustedHttpsUrl(const std::string& path) const;  // a self-signed certificate
    int Port() const;                                       // the plain HTTP port

    // path starts with '/'; the query of a request is ignored when its file is looked up.
    void Put(const std::string& path, const std::string& body) const;  // 200 with Content-Length
    // extraHeaders: "Name: value" lines, each ended by CR LF.
    void PutStatus(const std::string& path, int status, const std::string& extraHeaders = "",
                   const std::string& body = "") const;
    // Announces the whole length, sends sendBytes of the body, closes the connection.
    void PutCut(const std::string& path, const std::string& body, size_t sendBytes) const;
    // The next request alone gets status and no body; the later ones get 200 with body.
    void PutFailingOnce(const std::string& path, int status, const std::string& body) const;
    // 401 until the request carries these Basic credentials, then 200 with body.
    void PutAuth(const std::string& path, const std::string& user, const std::string& password,
                 const std::string& body) const;

    // Each request as received, from its request line to the blank line that ends its headers
    // (that CR LF included), in order of arrival.
    std::vector<std::string> Requests() const;
    void ClearRequests() const;

    // The Windows path of the file served for path (to compare or to hand to a benchmark).
    std::string FilePath(const std::string& path) const;

private:
    void PutWithRule(const std::string& path, const std::string& body, const std::string& rule) const;
    std::string UrlOn(const char* scheme, const char* host, int port, const std::string& path) const;

    std::string name_;
};

}  // namespace testserver
