// CGlobal::DownloadHttpFile: one GET through the framework's Internet classes into a local file.
#include <cstdlib>
#include <memory>

#include "FileReplacement.h"
#include "Global.h"
#include "HttpScheme.h"

namespace {

const char kUserAgent[] = "Quillet";
const DWORD kHttpFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT |
                         INTERNET_FLAG_NO_AUTO_REDIRECT;
// Over HTTPS the platform follows redirects and validates the certificate in full.
const DWORD kHttpsFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT |
                          INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_SECURE;
const UINT kReadBlock = 1024;
const UINT kWriteBlock = 256 * 1024;

// The response body into localPath, complete or not at all. A target that may not be replaced
// (read-only, held open, a folder) is found before the first byte is read.
void CopyBody(CHttpFile& request, const char* localPath) {
    if (localPath == nullptr) throw CGlobal::HTTP_ERROR_OTHER;
    CFileReplacement file(localPath);
    if (!file.IsOpen()) throw CGlobal::HTTP_ERROR_OTHER;

    // Blocks of 1024 bytes are read and gathered for the disk.
    std::unique_ptr<char[]> pending(new char[kWriteBlock]);
    UINT filled = 0;
    ULONGLONG received = 0;
    for (UINT read; (read = request.Read(pending.get() + filled, kReadBlock)) != 0; received += read) {
        filled += read;
        if (kWriteBlock - filled < kReadBlock) {
            if (!file.Write(pending.get(), filled)) throw CGlobal::HTTP_ERROR_OTHER;
            filled = 0;
        }
    }
    if (!file.Write(pending.get(), filled)) throw CGlobal::HTTP_ERROR_OTHER;

    // WinINet ends a body without an error when the server closes the connection early. Only a
    // body that announced its length can be told from a whole one: one sent in chunks or ended by
    // closing the connection looks complete through WinINet however early it stops.
    CString announced;
    if (request.QueryInfo(HTTP_QUERY_CONTENT_LENGTH, announced) &&
        _strtoui64(announced, nullptr, 10) != received)
        throw CGlobal::HTTP_ERROR_OTHER;
    if (!file.Commit()) throw CGlobal::HTTP_ERROR_OTHER;
}

void Transfer(CInternetSession& session, const CString& url, const char* localPath,
              const CString& headers) {
    DWORD service = 0;
    CString server, object;
    INTERNET_PORT port = 0;
    if (!AfxParseURL(url, service, server, object, port) ||
        (service != AFX_INET_SERVICE_HTTP && service != AFX_INET_SERVICE_HTTPS))
        throw CGlobal::HTTP_ERROR_URL;
    const DWORD flags = service == AFX_INET_SERVICE_HTTPS ? kHttpsFlags : kHttpFlags;

    std::unique_ptr<CHttpConnection> connection(session.GetHttpConnection(server, port));
    std::unique_ptr<CHttpFile> request(connection->OpenRequest(
        CHttpConnection::HTTP_VERB_GET, object, nullptr, 1, nullptr, nullptr, flags));
    request->AddRequestHeaders(headers, HTTP_ADDREQ_FLAG_ADD_IF_NEW);

    DWORD status = 0;
    request->SendRequest();
    if (!request->QueryInfoStatusCode(status)) throw CGlobal::HTTP_ERROR_OTHER;
    if (status == HTTP_STATUS_DENIED) {
        if (request->ErrorDlg(nullptr, ERROR_INTERNET_INCORRECT_PASSWORD,
                              FLAGS_ERROR_UI_FLAGS_GENERATE_DATA | FLAGS_ERROR_UI_FLAGS_CHANGE_OPTIONS,
                              nullptr) != ERROR_INTERNET_FORCE_RETRY)
            throw CGlobal::HTTP_ERROR_AUTH;
        request->SendRequest();
        if (!request->QueryInfoStatusCode(status)) throw CGlobal::HTTP_ERROR_OTHER;
    }
    if (status >= HTTP_STATUS_MOVED && status <= HTTP_STATUS_REDIRECT_METHOD)
        throw CGlobal::HTTP_ERROR_REDIRECT;
    // An error page (404, 500, a second 401) is no file: the callers would install it.
    if (status < 200 || status > 299) throw CGlobal::HTTP_ERROR_OTHER;
    CopyBody(*request, localPath);
}

}  // namespace

int CGlobal::DownloadHttpFile(CString url, const char* localPath) {
    int failure = HTTP_ERROR_NONE;
    CString headers;
    headers.Format("Accept: */*\r\nUser-Agent: %s\r\n", kUserAgent);
    try {
        CInternetSession session(kUserAgent, 0, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        if (HttpScheme(url).IsEmpty()) url = "http://" + url;
        Transfer(session, url, localPath, headers);
    } catch (HTTP_ERROR code) {
        failure = code;
    } catch (CException* error) {
        error->Delete();
        failure = HTTP_ERROR_OTHER;
    } catch (...) {
        failure = HTTP_ERROR_OTHER;
    }
    return 1 - failure;
}
