#include "ZipArchive.h"

#include <cstring>

#include "FileReplacement.h"
#include "Global.h"
#include "ScopedHandles.h"

#include <unzip.h>
// after unzip.h, which declares the types it uses
#include <iowin32.h>

namespace {

const size_t kBlockSize = 256 * 1024;
const DWORD kDosAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                             FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE;
const unsigned kHostUnix = 3;
const unsigned kUnixDirectory = 0040000;
const unsigned kUnixTypeMask = 0170000;
const unsigned kUnixOwnerWrite = 0200;
const uLong kFlagEncrypted = 1;

// The entry that minizip has open for reading; closed on every path, its CRC verdict kept.
class OpenEntry {
public:
    explicit OpenEntry(unzFile archive) : archive_(archive) {}
    ~OpenEntry() { Close(); }
    OpenEntry(const OpenEntry&) = delete;
    OpenEntry& operator=(const OpenEntry&) = delete;
    int Close() {
        if (!archive_) return UNZ_OK;
        int result = unzCloseCurrentFile(archive_);
        archive_ = nullptr;
        return result;
    }

private:
    unzFile archive_;
};

unsigned FromMinizip(int result) {
    if (result == UNZ_OK) return zipOk;
    if (result == UNZ_END_OF_LIST_OF_FILE) return zipNotFound;
    if (result == UNZ_ERRNO) return zipReadError;
    if (result == UNZ_PARAMERROR) return zipBadArguments;
    if (result == Z_MEM_ERROR) return zipNoMemory;
    return zipCorrupt;
}

// minizip looks for the end record only after the first byte, so an archive that is nothing but
// its end record (no entries, at most a comment) does not open; it is told apart here.
bool IsEmptyArchive(const char* path) {
    const DWORD kEndRecord = 22;
    const CFileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.IsValid()) return false;
    unsigned char record[kEndRecord] = {};
    DWORD read = 0;
    if (!ReadFile(file.Get(), record, kEndRecord, &read, nullptr) || read != kEndRecord) return false;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) return false;
    static const unsigned char kEmpty[20] = {'P', 'K', 5, 6};  // then disks, counts, size, offset: 0
    unsigned commentLength = record[20] | (record[21] << 8);
    return std::memcmp(record, kEmpty, sizeof kEmpty) == 0 && size.QuadPart == kEndRecord + commentLength;
}

// The folder part of a path with either separator, in the form CGlobal::CreateDirectories takes.
CString FolderOf(const char* path, bool whole) {
    CString folder(path);
    folder.Replace('/', '\\');
    return whole ? folder : folder.Left(folder.ReverseFind('\\') + 1);
}

DWORD AttributesOf(const unz_file_info64& info) {
    DWORD attributes = info.external_fa & kDosAttributes;
    unsigned mode = info.external_fa >> 16;
    if ((info.version >> 8) == kHostUnix && mode != 0) {
        if ((mode & kUnixTypeMask) == kUnixDirectory) attributes |= FILE_ATTRIBUTE_DIRECTORY;
        if (!(mode & kUnixOwnerWrite)) attributes |= FILE_ATTRIBUTE_READONLY;
    }
    return attributes;
}

// Zero, which leaves a file's time as it is, when the entry holds no valid date.
FILETIME ModifiedOf(const unz_file_info64& info) {
    FILETIME local{}, utc{};
    if (!DosDateTimeToFileTime(HIWORD(info.dosDate), LOWORD(info.dosDate), &local)) return utc;
    LocalFileTimeToFileTime(&local, &utc);
    return utc;
}

bool IsFolderEntry(const ZipItem& item) {
    int length = item.name.GetLength();
    return (length && item.name[length - 1] == '/') || (item.attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

int ShownZipResult(unsigned code) {
    if (code == zipPassword) return -9;
    if (code != 0 && code <= zipReadError && code % 0x100 == 0) return -static_cast<int>(code / 0x100);
    return static_cast<int>(code);
}

void ZipArchive::Closer::operator()(void* archive) const { unzClose(archive); }

ZipArchive::ZipArchive() = default;

ZipArchive::~ZipArchive() = default;

unsigned ZipArchive::Open(const char* path, const char* password) {
    Close();
    if (!path) return zipBadArguments;
    if (password && *password) return zipBadArguments;
    zlib_filefunc64_def io;
    fill_win32_filefunc64A(&io);
    archive_.reset(unzOpen2_64(path, &io));
    if (archive_) {
        unz_global_info64 global{};
        if (unzGetGlobalInfo64(archive_.get(), &global) != UNZ_OK) {
            archive_.reset();
            return zipNoFile;
        }
        entryCount_ = global.number_entry;
        current_ = entryCount_ ? 0 : -1;
    } else if (!IsEmptyArchive(path)) {
        return zipNoFile;
    }
    buffer_.resize(kBlockSize);
    open_ = true;
    return zipOk;
}

void ZipArchive::Close() {
    archive_.reset();
    open_ = false;
    entryCount_ = 0;
    current_ = -1;
    buffer_.clear();
    buffer_.shrink_to_fit();
}

unsigned ZipArchive::MoveTo(int index) {
    if (!open_ || index < 0) return zipBadArguments;
    if (static_cast<ULONGLONG>(index) >= entryCount_) return zipNotFound;
    if (current_ < 0 || index < current_) {
        current_ = -1;
        int result = unzGoToFirstFile(archive_.get());
        if (result != UNZ_OK) return FromMinizip(result);
        current_ = 0;
    }
    while (current_ < index) {
        int result = unzGoToNextFile(archive_.get());
        if (result != UNZ_OK) {
            current_ = -1;
            return result == UNZ_END_OF_LIST_OF_FILE ? zipNotFound : FromMinizip(result);
        }
        ++current_;
    }
    return zipOk;
}

unsigned ZipArchive::GetItem(int index, ZipItem* item) {
    if (!item) return zipBadArguments;
    unsigned moved = MoveTo(index);
    if (moved != zipOk) return moved;
    unz_file_info64 info{};
    int result = unzGetCurrentFileInfo64(archive_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (result != UNZ_OK) return FromMinizip(result);
    std::vector<char> name(info.size_filename + 1, '\0');
    result = unzGetCurrentFileInfo64(archive_.get(), &info, name.data(), static_cast<uLong>(name.size()),
                                     nullptr, 0, nullptr, 0);
    if (result != UNZ_OK) return FromMinizip(result);
    item->name = name.data();
    item->attributes = AttributesOf(info);
    item->modified = ModifiedOf(info);
    item->compressedSize = info.compressed_size;
    item->size = info.uncompressed_size;
    item->crc = info.crc;
    item->encrypted = (info.flag & kFlagEncrypted) != 0;
    return zipOk;
}

unsigned ZipArchive::UnzipItem(int index, const char* path) {
    if (!path || !*path) return zipBadArguments;
    ZipItem item;
    unsigned found = GetItem(index, &item);
    if (found != zipOk) return found;
    if (IsFolderEntry(item)) return CGlobal::CreateDirectories(FolderOf(path, true)) ? zipOk : zipNoFile;
    DWORD attributes = item.attributes & ~FILE_ATTRIBUTE_DIRECTORY;
    if (!attributes) attributes = FILE_ATTRIBUTE_NORMAL;
    std::unique_ptr<CFileReplacement> file(new CFileReplacement(path));
    // Folders are made only when missing: looking for them costs more than the file itself.
    if (!file->IsOpen() && file->Error() == ERROR_PATH_NOT_FOUND && CGlobal::CreateDirectories(FolderOf(path, false)))
        file.reset(new CFileReplacement(path));
    // A target that may not be replaced (read-only, in use, a folder) fails as one that cannot be
    // created, before anything is inflated.
    if (!file->IsOpen()) return zipNoFile;
    if (item.encrypted) return zipPassword;
    unsigned written = WriteCurrentTo(*file, item);
    if (written != zipOk) return written;
    // Set last, on the handle: a read-only attribute would bar the writing above.
    FILE_BASIC_INFO basic{};
    basic.LastWriteTime.LowPart = item.modified.dwLowDateTime;
    basic.LastWriteTime.HighPart = static_cast<LONG>(item.modified.dwHighDateTime);
    basic.FileAttributes = attributes;
    if (!SetFileInformationByHandle(file->Handle(), FileBasicInfo, &basic, sizeof basic)) return zipWriteError;
    return file->Commit() ? zipOk : zipNoFile;
}

unsigned ZipArchive::WriteCurrentTo(CFileReplacement& file, const ZipItem& item) {
    int result = unzOpenCurrentFile(archive_.get());
    if (result != UNZ_OK) return FromMinizip(result);
    OpenEntry entry(archive_.get());
    ULONGLONG size = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    for (;;) {
        int read = unzReadCurrentFile(archive_.get(), buffer_.data(), static_cast<unsigned>(buffer_.size()));
        if (read < 0) return FromMinizip(read);
        if (read == 0) break;
        size += static_cast<ULONGLONG>(read);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer_.data()), static_cast<uInt>(read));
        if (!file.Write(buffer_.data(), static_cast<DWORD>(read))) return zipWriteError;
    }
    // minizip checks the CRC only where the whole declared size was read: deflate data that ends
    // early reads to its end without an error.
    if (size != item.size || crc != item.crc) return zipCorrupt;
    // A damaged entry can read to its end and fail only at its CRC.
    return FromMinizip(entry.Close());
}
