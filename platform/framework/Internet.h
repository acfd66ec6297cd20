// The framework's Internet classes over WinINet: a session, an HTTP connection and an HTTP
// request. Platform failures are thrown as CInternetException pointers (the catcher Delete()s).
#pragma once

#include <windows.h>
#include <wininet.h>

#include <memory>

#include "CString.h"
#include "Exception.h"
#include "Wnd.h"

class CInternetException : public CException {
public:
    CInternetException(DWORD error, DWORD_PTR context) : m_dwError(error), m_dwContext(context) {}
    DWORD m_dwError;
    DWORD_PTR m_dwContext;
};

// Owns one WinINet handle and closes it once.
class CInternetHandle {
public:
    CInternetHandle(HINTERNET handle, DWORD_PTR context) : m_hHandle(handle), m_dwContext(context) {}
    virtual ~CInternetHandle() { Close(); }
    CInternetHandle(const CInternetHandle&) = delete;
    CInternetHandle& operator=(const CInternetHandle&) = delete;

    void Close();

protected:
    // Throws the thread's last WinINet error.
    [[noreturn]] void ThrowLastError() const;

    HINTERNET m_hHandle;
    DWORD_PTR m_dwContext;
};

class CHttpFile : public CInternetHandle {
public:
    CHttpFile(HINTERNET request, DWORD_PTR context) : CInternetHandle(request, context) {}

    BOOL AddRequestHeaders(const char* headers, DWORD flags = HTTP_ADDREQ_FLAG_ADD_IF_NEW,
                           int length = -1);
    // Throws on failure.
    BOOL SendRequest(const char* headers = nullptr, DWORD headersLength = 0,
                     void* optional = nullptr, DWORD optionalLength = 0);
    BOOL QueryInfoStatusCode(DWORD& status) const;
    // One response header (HTTP_QUERY_...) as text; FALSE when the response has none.
    BOOL QueryInfo(DWORD level, CString& value) const;
    // The system's dialog for error; a null parent gives the desktop window as its owner.
    DWORD ErrorDlg(CWnd* parent = nullptr, DWORD error = ERROR_INTERNET_INCORRECT_PASSWORD,
                   DWORD flags = FLAGS_ERROR_UI_FLAGS_GENERATE_DATA | FLAGS_ERROR_UI_FLAGS_CHANGE_OPTIONS,
                   void** data = nullptr);
    // Bytes read, 0 at the end of the body; throws when the read fails.
    UINT Read(void* buffer, UINT count);

private:
    // Each socket read of WinINet under Wine is a round trip to the wineserver, so small reads
    // are served from one large block.
    static const DWORD kReadBlock = 256 * 1024;
    std::unique_ptr<char[]> m_readBuffer;
    DWORD m_readStart = 0;
    DWORD m_readEnd = 0;
};

class CHttpConnection : public CInternetHandle {
public:
    enum { HTTP_VERB_POST = 0, HTTP_VERB_GET = 1 };

    CHttpConnection(HINTERNET connection, DWORD_PTR context) : CInternetHandle(connection, context) {}

    // The request belongs to the caller (delete); throws when it cannot be opened.
    CHttpFile* OpenRequest(int verb, const char* object, const char* referer = nullptr,
                           DWORD_PTR context = 1, const char** acceptTypes = nullptr,
                           const char* version = nullptr,
                           DWORD flags = INTERNET_FLAG_EXISTING_CONNECT);
};

class CInternetSession : public CInternetHandle {
public:
    // Throws when the session cannot be opened.
    explicit CInternetSession(const char* agent = nullptr, DWORD_PTR context = 1,
                              DWORD accessType = INTERNET_OPEN_TYPE_PRECONFIG,
                              const char* proxyName = nullptr, const char* proxyBypass = nullptr,
                              DWORD flags = 0);

    // The connection belongs to the caller (delete); throws when it cannot be made.
    CHttpConnection* GetHttpConnection(const char* server, INTERNET_PORT port = INTERNET_INVALID_PORT_NUMBER,
                                       const char* user = nullptr, const char* password = nullptr);
};
