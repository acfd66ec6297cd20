#include "ThirdPartyBaseUrl.h"

#include "HttpScheme.h"

CString ThirdPartyBaseUrl(const CString& pageAddress) {
    const CString scheme = HttpScheme(pageAddress);

    DWORD serviceType = 0;
    CString server;
    CString object;
    INTERNET_PORT port = 0;
    if (!AfxParseURL(pageAddress, serviceType, server, object, port)) {
        return pageAddress;
    }

    // The application's folder is the first segment: "/app" of "/app/x.aspx".
    CString segment;
    int end = object.Find('/', 1);
    if (end >= 0) {
        segment = object.Left(end);
    }

    CString result;
    result.Format("%s//%s:%d%s/Download/ThirdParty", scheme.GetString(), server.GetString(),
                  static_cast<int>(port), segment.GetString());
    return result;
}
