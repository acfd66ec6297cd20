// The framework's URL splitter, with its parsing taken from WinINet's URL cracker.
#pragma once

#include <windows.h>
#include <wininet.h>

#include "CString.h"

#define AFX_INET_SERVICE_FTP 1
#define AFX_INET_SERVICE_HTTP 3
#define AFX_INET_SERVICE_HTTPS 0x100B

// Splits url into service type, server, object (path with query, "/" when the URL has none) and
// port (the scheme's default when the URL names none). FALSE, and the outputs untouched, when the
// URL does not parse, names no server, or its scheme is none of the services above.
BOOL AfxParseURL(const char* url, DWORD& serviceType, CString& server, CString& object,
                 INTERNET_PORT& port);
