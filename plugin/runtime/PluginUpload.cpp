// Uploads: the core saves its document into a file of its own, which the browser posts.
#include <cstdlib>
#include <cstring>

#include "BrowserFuncs.h"
#include "CoreAnswer.h"
#include "Global.h"
#include "Log.h"
#include "Plugin.h"

namespace {

constexpr uint32_t kPostBufferSize = 300;

}  // namespace

int CPlugin::SaveFile(const char* url) {
    CLog log("FDFC");
    log.Log("Upload %s", url);
    const CString temp = CGlobal::GetTempDir();
    CString path;
    path.Format("%s\\TQuillet\\%s.bof", temp.GetString(), CGlobal::NewGuidString().GetString());
    // A cut path would post another file than the one the core wrote, and without the temporary
    // folder the core would write at the drive's root: no upload at all then.
    if (temp.IsEmpty()) {
        log.WriteLine("upload without temporary folder");
        return 0;
    }
    if (path.GetLength() >= static_cast<int>(kPostBufferSize)) {
        log.Log("upload path too long:%s", path.GetString());
        return 0;
    }

    CString answer;
    AskCore(&core_, "SaveFile", path, &answer);
    const int saved = atoi(answer);
    if (saved != 1) return saved;
    // The core's save may have run a page handler that removed the plug-in: nothing to post for.
    if (destroyed_) return 0;

    char buffer[kPostBufferSize] = {};
    memcpy(buffer, path.GetString(), static_cast<size_t>(path.GetLength()));
    NPError ret = NPN_PostURLNotify(npp_, url, nullptr, kPostBufferSize, buffer, true, this);
    log.Log("NPN_PostURLNotify ret:%d", ret);
    return 1;
}
