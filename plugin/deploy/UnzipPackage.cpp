#include "UnzipPackage.h"

#include <windows.h>

#include "EntryName.h"
#include "Log.h"
#include "ZipArchive.h"

int UnzipPackage(const char* zipPath, const char* destFolder) {
    CLog log("");
    ZipArchive archive;
    unsigned opened = archive.Open(zipPath, "");
    if (opened != zipOk) {
        log.Log("file is not zip:%s, zipret:%d", zipPath, ShownZipResult(opened));
        return -1;
    }
    bool ok = true;
    ZipItem item;
    for (int index = 0; archive.GetItem(index, &item) == zipOk; ++index) {
        CString target;
        target.Format("%s\\%s", destFolder, ConfineEntryName(item.name).GetString());
        if (archive.UnzipItem(index, target) != zipOk) {
            // Typically a read-only file that an earlier version left.
            if (!SetFileAttributesA(target, FILE_ATTRIBUTE_NORMAL)) {
                DWORD error = GetLastError();
                log.Log("SetFileAttributes error:%d, file:%s", static_cast<int>(error), target.GetString());
                ok = false;
                break;
            }
            unsigned second = archive.UnzipItem(index, target);
            if (second != zipOk) {
                log.Log("UnzipItem error:%d, index:%d, src file:%s, des file:%s", static_cast<int>(second), index,
                        zipPath, target.GetString());
                ok = false;
                break;
            }
        }
        log.Log("down load file:%s", target.GetString());
    }
    archive.Close();
    return ok ? 0 : -1;
}
