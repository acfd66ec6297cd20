// CGlobal::DownloadHttpFile: one GET through the framework's Internet classes into a local file.
#include <cstdlib>
#include <memory>

#include "Global.h"

namespace {

const char kUserAgent[] = "Quillet";
const DWORD kHttpFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT |
                         INTERNET_FLAG_NO_AUTO_REDIRECT;
// Over HTTPS the platform follows redirects and validates the certificate in full.
const DWORD kHttpsFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT |
                          INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_SECURE;
const UINT kReadBlock = 1024;
const UINT kWriteBlock = 256 * 1024;

bool HasScheme(const CString& url) {
    return url.Left(5).CompareNoCase("http:") == 0 || url.Left(6).CompareNoCase("https:") == 0;
}

// A file beside the target that receives the body; removed unless it was moved into place, so a
// failed or short transfer leaves the target as it was.
class CPartFile {
public:
    explicit CPartFile(const char* target) {
        CString folder(target);
        const int backslash = folder.ReverseFind('\\'), slash = folder.ReverseFind('/');
        const int cut = backslash > slash ? backslash : slash;
        folder = cut >= 0 ? folder.Left(cut + 1) : CString(".");
        const BOOL made = GetTempFileNameA(folder, "qdl", 0, m_path.GetBuffer(MAX_PATH));
        m_path.ReleaseBuffer(made ? -1 : 0);
    }
    ~CPartFile() {
        if (!m_path.IsEmpty()) DeleteFileA(m_path);
    }
    CPartFile(const CPartFile&) = delete;
    CPartFile& operator=(const CPartFile&) = delete;

    const CString& Path() const { return m_path; }
    bool MoveTo(const char* target) {
        if (!Replaceable(target) || !MoveFileExA(m_path, target, MOVEFILE_REPLACE_EXISTING)) return false;
        m_path.Empty();
        return true;
    }

private:
    // The target is replaced only where it could be opened for writing without sharing: not when
    // it is read-only or another handle holds it. Wine run as root would let the move replace both.
    static bool Replaceable(const char* target) {
        const DWORD attributes = GetFileAttributesA(target);
        if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
        if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
        HANDLE file = CreateFileA(target, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        CloseHandle(file);
        return true;
    }

    CString m_path;
};

// The response body into localPath, complete or not at all.
void CopyBody(CHttpFile& request, const char* localPath) {
    if (localPath == nullptr) throw CGlobal::HTTP_ERROR_OTHER;
    CPartFile part(localPath);
    if (part.Path().IsEmpty()) throw CGlobal::HTTP_ERROR_OTHER;
    CFile file;
    if (!file.Open(part.Path(), CFile::modeCreate | CFile::modeWrite)) throw CGlobal::HTTP_ERROR_OTHER;

    // Blocks of 1024 bytes are read and gathered for the disk: the file is moved into place only
    // once complete, so nobody sees how it was written.
    std::unique_ptr<char[]> pending(new char[kWriteBlock]);
    UINT filled = 0;
    ULONGLONG received = 0;
    for (UINT read; (read = request.Read(pending.get() + filled, kReadBlock)) != 0; received += read) {
        filled += read;
        if (kWriteBlock - filled < kReadBlock) {
            file.Write(pending.get(), filled);
            filled = 0;
        }
    }
    file.Write(pending.get(), filled);
    file.Close();

    // WinINet ends the body without an error when the server closes the connection early.
    CString announced;
    if (request.QueryInfo(HTTP_QUERY_CONTENT_LENGTH, announced) &&
        _strtoui64(announced, nullptr, 10) != received)
        throw CGlobal::HTTP_ERROR_OTHER;
    if (!part.MoveTo(localPath)) throw CGlobal::HTTP_ERROR_OTHER;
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
        if (!HasScheme(url)) url = "http://" + url;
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
