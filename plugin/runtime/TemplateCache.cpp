#include "TemplateCache.h"

#include <windows.h>

#include <cstring>

#include "AsciiText.h"
#include "Global.h"

namespace {

constexpr int kMaxUrlKey = 50;
const char kHeaderTsBegin[] = "FileLastTs=";
const char kHeaderTsEnd[] = "KestrelPrint";

// Byte by byte: a multi-byte character is not set apart.
void ReplaceBytes(CString* text, const char* from) {
    CString result;
    for (int i = 0; i < text->GetLength(); ++i) {
        char ch = text->GetAt(i);
        result += strchr(from, ch) != nullptr && ch != '\0' ? '#' : ch;
    }
    *text = result;
}

// A name that the ANSI file and profile functions take as one file name, or one section name:
// the UTF-8 text in the ANSI code page, with '#' for a character that the code page cannot
// hold and for each one that a file name cannot (separators, wildcards, control characters).
// A name of such ASCII characters as a file name may hold stays as it is.
CString FileNameOf(CString text) {
    CGlobal::Utf8ToAnsi(text, '#');
    CString name;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (IsDBCSLeadByte(static_cast<BYTE>(ch)) && i + 1 < text.GetLength()) {
            name += ch;
            name += text[++i];
        } else {
            const bool refused = static_cast<unsigned char>(ch) < 0x20 || strchr("\\/:*?\"<>|", ch) != nullptr;
            name += refused ? '#' : ch;
        }
    }
    return name;
}

CString CacheFolder() {
    CString folder;
    folder.Format("%s\\Cache", CGlobal::GetQuilletDataDir().GetString());
    return folder;
}

}  // namespace

CString TemplateKey(const CString& url) {
    CString key = CGlobal::GetUrlParam(url, "templateid");
    if (!key.IsEmpty()) {
        ReplaceBytes(&key, "/\\");
        return key;
    }
    key = url;
    ReplaceBytes(&key, "/\\?");
    if (key.GetLength() > kMaxUrlKey) key = key.Right(kMaxUrlKey);
    return key;
}

CString DeliveredTs(const char* headers) {
    const CString text(headers);
    int begin = FindAscii(text, kHeaderTsBegin);
    int end = FindAscii(text, kHeaderTsEnd);
    if (begin < 0 || end < 0) return CString();
    begin += static_cast<int>(sizeof(kHeaderTsBegin) - 1);
    CString ts = TrimAsciiSpace(end > begin ? text.Mid(begin, end - begin) : CString());
    // A time stamp is one line: the rest would become lines of the index.
    const int lineEnd = static_cast<int>(strcspn(ts, "\r\n"));
    return TrimAsciiSpace(ts.Left(lineEnd));
}

TemplateCache::TemplateCache(const CString& identification, const CString& billType, const CString& key) {
    const CString folder = CacheFolder();
    if (!CGlobal::DirectoryExists(folder)) CreateDirectoryA(folder, nullptr);
    index_.Format("%s\\download.cfg", folder.GetString());
    // The core's answer and the page's key name a file inside the cache folder, never a folder
    // beside it, a stream of another file or a pattern.
    CString name;
    name.Format("%s_%s_%s", identification.GetString(), billType.GetString(), key.GetString());
    section_ = FileNameOf(name);
    file_.Format("%s\\%s.bof", folder.GetString(), section_.GetString());
}

CString TemplateCache::CachedTs() const {
    CString ts;
    if (!CGlobal::FileExists(file_)) return ts;
    const int bufferSize = 256;
    char* buffer = ts.GetBuffer(bufferSize);
    buffer[0] = '\0';
    GetPrivateProfileStringA(section_, "ts", "", buffer, bufferSize, index_);
    ts.ReleaseBuffer();
    return ts;
}

bool TemplateCache::Store(const char* deliveredFile, const CString& ts) const {
    if (deliveredFile == nullptr || !CopyFileA(deliveredFile, file_, FALSE)) return false;
    WritePrivateProfileStringA(section_, "ts", ts, index_);
    return true;
}
