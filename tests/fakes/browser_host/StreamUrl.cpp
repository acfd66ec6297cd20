#include "StreamUrl.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace browserhost {

namespace {

struct Parts {
    std::string scheme;     // without ":"
    std::string authority;  // host and port, without "//"
    std::string path;
    std::string query;      // with its "?", or empty
};

std::string Lower(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// An absolute http(s) address of the page.
Parts Split(const std::string& address) {
    Parts parts;
    const size_t colon = address.find("://");
    parts.scheme = Lower(address.substr(0, colon));
    const size_t hostStart = colon + 3;
    const size_t pathStart = address.find_first_of("/?#", hostStart);
    parts.authority = address.substr(hostStart, pathStart - hostStart);
    if (pathStart == std::string::npos) return parts;
    const size_t queryStart = address.find_first_of("?#", pathStart);
    parts.path = address.substr(pathStart, queryStart - pathStart);
    if (queryStart != std::string::npos && address[queryStart] == '?') {
        parts.query = address.substr(queryStart, address.find('#', queryStart) - queryStart);
    }
    return parts;
}

std::string RemoveDotSegments(const std::string& path) {
    std::vector<std::string> segments;
    size_t start = 1;  // after the leading "/"
    for (;;) {
        const size_t end = path.find('/', start);
        const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const bool last = end == std::string::npos;
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
            if (last) segments.push_back("");
        } else if (segment == ".") {
            if (last) segments.push_back("");
        } else {
            segments.push_back(segment);
        }
        if (last) break;
        start = end + 1;
    }
    std::string result;
    for (const std::string& segment : segments) result += "/" + segment;
    return result.empty() ? "/" : result;
}

std::string Encode(const std::string& text) {
    std::string encoded;
    for (unsigned char ch : text) {
        if (ch >= 0x80 || ch <= 0x20 || ch == '"' || ch == '<' || ch == '>') {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", ch);
            encoded += escape;
        } else {
            encoded += static_cast<char>(ch);
        }
    }
    return encoded;
}

bool HasScheme(const std::string& reference) {
    const size_t colon = reference.find(':');
    return colon != std::string::npos && colon > 0 && reference.find_first_of("/?#") > colon;
}

}  // namespace

std::string StreamUrl(const std::string& pageAddress, const std::string& reference) {
    std::string ref = reference.substr(0, reference.find('#'));
    for (char& ch : ref) {
        if (ch == '\\') ch = '/';
        if (ch == '?') break;
    }
    const Parts page = Split(pageAddress);
    Parts target;
    if (HasScheme(ref)) {
        target = Split(ref);
    } else if (ref.compare(0, 2, "//") == 0) {
        target = Split(page.scheme + ":" + ref);
    } else {
        target = page;
        const size_t queryStart = ref.find('?');
        const std::string path = ref.substr(0, queryStart);
        const std::string query = queryStart == std::string::npos ? std::string() : ref.substr(queryStart);
        if (!path.empty()) {
            target.path = path[0] == '/' ? path : page.path.substr(0, page.path.rfind('/') + 1) + path;
            target.query = query;
        } else if (!query.empty()) {
            target.query = query;
        }
    }
    std::string authority = Lower(target.authority);
    const std::string defaultPort = target.scheme == "https" ? ":443" : ":80";
    if (authority.size() > defaultPort.size() &&
        authority.compare(authority.size() - defaultPort.size(), defaultPort.size(), defaultPort) == 0) {
        authority.resize(authority.size() - defaultPort.size());
    }
    const std::string path = RemoveDotSegments(target.path.empty() ? "/" : target.path);
    return target.scheme + "://" + authority + Encode(path) + Encode(target.query);
}

}  // namespace browserhost
