// A small item-oriented reader of zip archives over minizip: open an archive by file name, read
// its entries by index, write one entry to a path, close.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "Framework.h"

class CFileReplacement;

// Result codes of the zip operations.
enum ZipResult : unsigned {
    zipOk = 0,
    zipNoDupHandle = 0x100,    // handle not duplicated
    zipNoFile = 0x200,         // file not created or not opened; also: not a zip archive
    zipNoMemory = 0x300,
    zipWriteError = 0x400,     // error writing a file
    zipNotFound = 0x500,       // no such entry in the archive
    zipMoreData = 0x600,       // more data left to unzip
    zipCorrupt = 0x700,        // archive corrupt or no zip archive
    zipReadError = 0x800,      // error reading a file
    zipPassword = 0x1000,      // correct password required
    zipBadArguments = 0x10000,
};

// The value a log line shows for a code: 0 and -1 to -9 for the codes above up to zipPassword,
// any other code itself.
int ShownZipResult(unsigned code);

struct ZipItem {
    CString name;             // as stored: no code-page conversion, "/" or "\" separators
    DWORD attributes = 0;     // FILE_ATTRIBUTE_* (FILE_ATTRIBUTE_DIRECTORY for a folder entry)
    FILETIME modified = {};   // UTC; zero when the entry holds no valid date
    ULONGLONG compressedSize = 0;
    ULONGLONG size = 0;
    DWORD crc = 0;            // of the uncompressed bytes, as the archive declares it
    bool encrypted = false;
};

// One open archive; the destructor closes it. Entries are reached by index, cheapest in order,
// and written in blocks of 256 KiB, so memory stays the same whatever their size.
class ZipArchive {
public:
    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // zipOk, or zipNoFile for a path that cannot be read or is not a zip archive. An archive
    // without entries opens. Entries cannot be decrypted: a password other than the empty text
    // gives zipBadArguments.
    unsigned Open(const char* path, const char* password);
    // zipNotFound past the last entry; zipCorrupt when the entry's directory record is damaged.
    unsigned GetItem(int index, ZipItem* item);
    // Makes the missing folders of path, then writes the file (created or overwritten, with the
    // entry's attributes and modification time) or, for a folder entry, the folder itself.
    // The entry is written beside path and moved there only once its bytes were read whole and
    // their count and CRC equal the entry's declared ones: for an encrypted entry (zipPassword), a
    // damaged one (zipCorrupt: bad data, data that ends early, a wrong CRC) or a target that may
    // not be replaced (zipNoFile: read-only, held open, a folder) path keeps what it held.
    unsigned UnzipItem(int index, const char* path);
    void Close();

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    unsigned MoveTo(int index);
    // Fills the file from the current entry: zipCorrupt unless its bytes are the item's size and CRC.
    unsigned WriteCurrentTo(CFileReplacement& file, const ZipItem& item);

    std::unique_ptr<void, Closer> archive_;
    bool open_ = false;
    ULONGLONG entryCount_ = 0;
    int current_ = -1;  // index of minizip's current entry; -1 when it has none
    std::vector<char> buffer_;
};
