#include "TemplateCache.h"

#include <windows.h>

#include <cstring>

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
    int begin = text.Find(kHeaderTsBegin);
    int end = text.Find(kHeaderTsEnd);
    if (begin < 0 || end < 0) return CString();
    begin += static_cast<int>(sizeof(kHeaderTsBegin) - 1);
    CString ts = end > begin ? text.Mid(begin, end - begin) : CString();
    return ts.Trim();
}

TemplateCache::TemplateCache(const CString& identification, const CString& billType, const CString& key) {
    const CString folder = CacheFolder();
    if (!CGlobal::DirectoryExists(folder)) CreateDirectoryA(folder, nullptr);
    index_.Format("%s\\download.cfg", folder.GetString());
    // The core's answer names a file inside the cache folder, never a folder beside it.
    CString name = identification;
    name.Replace('\\', '#');
    name.Replace('/', '#');
    section_.Format("%s_%s_%s", name.GetString(), billType.GetString(), key.GetString());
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
