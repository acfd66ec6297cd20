#include "Internet.h"

#include <cstring>

namespace {

HINTERNET OpenSession(const char* agent, DWORD accessType, const char* proxyName,
                      const char* proxyBypass, DWORD flags, DWORD_PTR context) {
    HINTERNET session = InternetOpenA(agent, accessType, proxyName, proxyBypass, flags);
    if (session == nullptr) throw new CInternetException(GetLastError(), context);
    return session;
}

}  // namespace

void CInternetHandle::Close() {
    if (m_hHandle != nullptr) {
        InternetCloseHandle(m_hHandle);
        m_hHandle = nullptr;
    }
}

void CInternetHandle::ThrowLastError() const {
    throw new CInternetException(GetLastError(), m_dwContext);
}

CInternetSession::CInternetSession(const char* agent, DWORD_PTR context, DWORD accessType,
                                   const char* proxyName, const char* proxyBypass, DWORD flags)
    : CInternetHandle(OpenSession(agent, accessType, proxyName, proxyBypass, flags, context),
                      context) {}

CHttpConnection* CInternetSession::GetHttpConnection(const char* server, INTERNET_PORT port,
                                                     const char* user, const char* password) {
    HINTERNET connection = InternetConnectA(m_hHandle, server, port, user, password,
                                            INTERNET_SERVICE_HTTP, 0, m_dwContext);
    if (connection == nullptr) ThrowLastError();
    return new CHttpConnection(connection, m_dwContext);
}

CHttpFile* CHttpConnection::OpenRequest(int verb, const char* object, const char* referer,
                                        DWORD_PTR context, const char** acceptTypes,
                                        const char* version, DWORD flags) {
    static const char* const kVerbs[] = {"POST", "GET"};
    if (verb != HTTP_VERB_POST && verb != HTTP_VERB_GET)
        throw new CInternetException(ERROR_INVALID_PARAMETER, context);
    HINTERNET request = HttpOpenRequestA(m_hHandle, kVerbs[verb], object, version, referer,
                                         acceptTypes, flags, context);
    if (request == nullptr) throw new CInternetException(GetLastError(), context);
    return new CHttpFile(request, context);
}

BOOL CHttpFile::AddRequestHeaders(const char* headers, DWORD flags, int length) {
    return HttpAddRequestHeadersA(m_hHandle, headers, static_cast<DWORD>(length), flags);
}

BOOL CHttpFile::SendRequest(const char* headers, DWORD headersLength, void* optional,
                            DWORD optionalLength) {
    if (!HttpSendRequestA(m_hHandle, headers, headersLength, optional, optionalLength))
        ThrowLastError();
    return TRUE;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& status) const {
    DWORD size = sizeof(status);
    return HttpQueryInfoA(m_hHandle, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status,
                          &size, nullptr);
}

BOOL CHttpFile::QueryInfo(DWORD level, CString& value) const {
    DWORD size = 0;
    HttpQueryInfoA(m_hHandle, level, nullptr, &size, nullptr);
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return FALSE;
    char* buffer = value.GetBuffer(static_cast<int>(size));
    BOOL done = HttpQueryInfoA(m_hHandle, level, buffer, &size, nullptr);
    value.ReleaseBuffer(done ? static_cast<int>(size) : 0);
    return done;
}

DWORD CHttpFile::ErrorDlg(CWnd* parent, DWORD error, DWORD flags, void** data) {
    HWND owner = parent != nullptr ? parent->GetSafeHwnd() : GetDesktopWindow();
    return InternetErrorDlg(owner, m_hHandle, error, flags, data);
}

UINT CHttpFile::Read(void* buffer, UINT count) {
    if (m_readStart == m_readEnd) {
        if (!m_readBuffer) m_readBuffer.reset(new char[kReadBlock]);
        DWORD read = 0;
        if (!InternetReadFile(m_hHandle, m_readBuffer.get(), kReadBlock, &read)) ThrowLastError();
        m_readStart = 0;
        m_readEnd = read;
    }
    const UINT given = count < m_readEnd - m_readStart ? count : m_readEnd - m_readStart;
    memcpy(buffer, m_readBuffer.get() + m_readStart, given);
    m_readStart += given;
    return given;
}
