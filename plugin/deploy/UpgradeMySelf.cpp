#include <cstring>

#include "AtEdge.h"
#include "Global.h"
#include "Log.h"
#include "SelfDownload.h"
#include "ThirdPartyBaseUrl.h"

namespace {

bool ParsesAsUrl(const CString& url) {
    DWORD serviceType = 0;
    CString server;
    CString object;
    INTERNET_PORT port = 0;
    return AfxParseURL(url, serviceType, server, object, port) != FALSE;
}

// 1 when the UTF-8 path and its terminating zero fit; the buffer is all zero otherwise.
int HandPath(CString path, char* buffer, int length, CLog& log) {
    if (buffer == nullptr) return 1;
    if (length > 0) std::memset(buffer, 0, static_cast<size_t>(length));
    CGlobal::AnsiToUtf8(path);
    if (length <= path.GetLength()) {
        log.Log("buf_len small");
        return -1;
    }
    std::memcpy(buffer, path.GetString(), static_cast<size_t>(path.GetLength()) + 1);
    return 1;
}

int Upgrade(const CString& address, char* buffer, int length, CLog& log) {
    if (address.IsEmpty()) {
        log.Log("url is empty");
        return -1;
    }
    if (!ParsesAsUrl(address)) {
        log.Log("url is error, url:%s", address.GetString());
        return -1;
    }
    CString path;
    const int result = DownMySelf(ThirdPartyBaseUrl(address), path);
    if (result == sdrNotNewer) return 0;
    if (result != sdrDownloaded) return -1;
    return HandPath(path, buffer, length, log);
}

}  // namespace

int __cdecl UpgradeMySelf(const char* url, char* buffer, int length) {
    return AtEdge(-1, -1, [&] {
        CLog log("");
        log.Log("UpgradeMySelf Begin");
        const int result = Upgrade(CString(url), buffer, length, log);
        log.Log("UpgradeMySelf end");
        return result;
    });
}
