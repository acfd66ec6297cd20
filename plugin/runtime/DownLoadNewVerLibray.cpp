#include "CoreLibrary.h"
#include "Log.h"
#include "ServerUpdate.h"

int CCoreLibrary::DownLoadNewVerLibray(const char* baseUrl) {
    CLog log("");
    log.Log("DownLoadNewVerLibray Begin");
    CString files;
    files.Format("%s,Quillet_core.bin,Quillet_xls.bin", "npQuillet.dll");
    return DownServerNewFile(baseUrl, files, 0);
}
