#include "ParseUrl.h"

#include <cstring>

namespace {

// 0 for a scheme that names no service of the framework.
DWORD ServiceOf(INTERNET_SCHEME scheme) {
    switch (scheme) {
    case INTERNET_SCHEME_HTTP: return AFX_INET_SERVICE_HTTP;
    case INTERNET_SCHEME_HTTPS: return AFX_INET_SERVICE_HTTPS;
    case INTERNET_SCHEME_FTP: return AFX_INET_SERVICE_FTP;
    default: return 0;
    }
}

}  // namespace

BOOL AfxParseURL(const char* url, DWORD& serviceType, CString& server, CString& object,
                 INTERNET_PORT& port) {
    if (url == nullptr) return FALSE;
    // Zero lengths with non-null pointers ask the cracker for pointers into url itself.
    URL_COMPONENTSA parts;
    memset(&parts, 0, sizeof(parts));
    parts.dwStructSize = sizeof(parts);
    parts.dwSchemeLength = 1;
    parts.dwHostNameLength = 1;
    parts.dwUrlPathLength = 1;
    parts.dwExtraInfoLength = 1;
    if (!InternetCrackUrlA(url, 0, 0, &parts)) return FALSE;
    // The cracker takes "host:8080/x" for the scheme "host"; such a URL names no known service.
    const DWORD service = ServiceOf(parts.nScheme);
    if (service == 0 || parts.dwHostNameLength == 0) return FALSE;

    serviceType = service;
    server = CString(parts.lpszHostName, static_cast<int>(parts.dwHostNameLength));
    object = CString(parts.lpszUrlPath, static_cast<int>(parts.dwUrlPathLength));
    object += CString(parts.lpszExtraInfo, static_cast<int>(parts.dwExtraInfoLength));
    if (object.IsEmpty()) object = "/";
    port = parts.nPort;
    return TRUE;
}
