// CGlobal's whole-file UTF-8 write and read, with the byte-order mark EF BB BF.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "FileReplacement.h"
#include "Global.h"

namespace {

const char kMark[] = "\xEF\xBB\xBF";
const UINT kMarkSize = 3;

// The bytes after an optional mark, cut at their first NUL; false when a read fails.
bool ReadContent(CFile& file, CString& content) {
    try {
        char head[kMarkSize] = {};
        if (file.Read(head, kMarkSize) != kMarkSize || memcmp(head, kMark, kMarkSize) != 0)
            file.SeekToBegin();
        const ULONGLONG size = file.GetLength();
        if (size >= 0x7FFFFFFF) return false;
        const UINT capacity = static_cast<UINT>(size) + 1;
        const std::unique_ptr<char[]> buffer(new (std::nothrow) char[capacity]());
        if (!buffer) return false;
        for (UINT filled = 0, read; filled < capacity - 1; filled += read) {
            read = file.Read(buffer.get() + filled, capacity - 1 - filled);
            if (read == 0) break;
        }
        content = buffer.get();
        return true;
    } catch (CFileException* error) {
        error->Delete();
        return false;
    }
}

}  // namespace

int CGlobal::WriteUtf8File(const CString& path, const CString& text) {
    // As the runtime's text mode writes it: every LF reaches the disk as CR LF.
    std::string bytes(kMark, kMarkSize);
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\n') bytes += '\r';
        bytes += text[i];
    }
    CFileReplacement file(path);
    return file.IsOpen() && file.Write(bytes.data(), static_cast<DWORD>(bytes.size())) && file.Commit() ? 1 : 0;
}

int CGlobal::ReadUtf8File(const CString& path, CString& text, bool toAnsi) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return 0;
    CString content;
    if (!ReadContent(file, content)) return 0;
    file.Close();
    text = content;
    if (toAnsi) Utf8ToAnsi(text);
    return 1;
}
