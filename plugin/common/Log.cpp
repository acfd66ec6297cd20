// CLog: each entry opens its file for appending in text mode, writes one line and closes it.
#include "Log.h"

#include <cstdio>
#include <memory>

#include "Global.h"

namespace {

struct FileCloser {
    void operator()(FILE* file) const { fclose(file); }
};

CString LogFolder() {
    CString folder;
    folder.Format("%s\\Log", CGlobal::GetQuilletDataDir().GetString());
    return folder;
}

}  // namespace

CLog::CLog(CString category) : category_(std::move(category)), enabled_(0) {
    CString switchFile;
    switchFile.Format("%s\\log.txt", LogFolder().GetString());
    enabled_ = CGlobal::FileExists(switchFile) ? 1 : 0;
}

int CLog::Log(const char* format, ...) {
    if (!enabled_) return 0;
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return WriteLine(text);
}

int CLog::WriteLine(const char* text) {
    if (!enabled_) return 0;
    const CString folder = LogFolder();
    CreateDirectoryA(folder, nullptr);

    // One reading of the clock names the file and stamps the line.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    CString path;
    if (category_.IsEmpty())
        path.Format("%s\\Quillet%s.log", folder.GetString(), now.Format("%Y%m%d").GetString());
    else
        path.Format("%s\\%s.log", folder.GetString(), category_.GetString());
    CString line;
    line.Format("%s\t%s\r\n", now.Format("%H:%M:%S").GetString(), text ? text : "");

    // Windows refuses to append to a read-only file; Wine run as root would not.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return 0;
    const std::unique_ptr<FILE, FileCloser> file(fopen(path, "a+t"));
    if (file) fwrite(line.GetString(), 1, static_cast<size_t>(line.GetLength()), file.get());
    return 0;
}
