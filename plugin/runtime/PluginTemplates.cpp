// Bill templates: the page's request, the cache lookup, the browser's delivery and its notice.
#include <cstdint>
#include <cstdlib>

#include "AsciiText.h"
#include "BrowserFuncs.h"
#include "CoreAnswer.h"
#include "Global.h"
#include "Log.h"
#include "Plugin.h"
#include "TemplateCache.h"

namespace {

constexpr int kKovaBillType = 3;

// The cached copy's time stamp goes along; a URL without a query gets one.
void AppendTs(CString* url, const CString& ts) {
    *url += FindAscii(*url, "?") >= 0 ? "&ts=" : "?ts=";
    *url += ts;
}

}  // namespace

CString CPlugin::GetBillType() {
    CString answer;
    if (!AskCore(&core_, "GetBillType", "", &answer)) return CString();
    return atoi(answer) == kKovaBillType ? CString("KOVA") : CString("PRINT");
}

CString CPlugin::GetIdentification() {
    CString answer;
    AskCore(&core_, "GetIdentification", "", &answer);
    return answer;
}

TemplateCache CPlugin::OpenCache(const CString& key) {
    const CString billType = GetBillType();
    return TemplateCache(GetIdentification(), billType, key);
}

int CPlugin::DownLoadOpenFile(const char* text, int mode) {
    CLog log("");
    log.Log("CPlugin::DownLoadOpenFile begin %s", text);
    const CString page(text);
    const int split = FindAscii(page, "@@");
    CString url = split > 0 ? page.Left(split) : page;
    const CString flag = split > 0 ? page.Mid(split + 2) : CString();
    const CString key = TemplateKey(url);

    if (atoi(flag) != 0) {
        const CString pageTs = CGlobal::GetUrlParam(url, "ts");
        const TemplateCache cache = OpenCache(key);
        const CString cachedTs = cache.CachedTs();
        log.Log("local ts:%s", cachedTs.GetString());
        if (!pageTs.IsEmpty() && EqualsIgnoringAsciiCase(pageTs, cachedTs)) {
            core_.CallFD("OpenFile", cache.FilePath(), nullptr, 1);
            return 0;
        }
        if (!cachedTs.IsEmpty()) AppendTs(&url, cachedTs);
        else if (!pageTs.IsEmpty()) ReplaceAscii(&url, "ts=" + pageTs, "ts=");
    }

    log.Log("last url:%s", url.GetString());
    // The core's answers above may have run a page handler that removed the plug-in.
    if (destroyed_) return NPERR_INVALID_INSTANCE_ERROR;
    void* request = templateRequests_.Open(mode, key);
    NPError err = NPN_GetURLNotify(npp_, url, nullptr, request);
    // A refused request reaches the browser no more: nothing will hand its record back.
    if (err != NPERR_NO_ERROR) templateRequests_.Close(request);
    log.Log("err:%d", err);
    return err;
}

void CPlugin::StreamAsFile(NPStream* stream, const char* fname) {
    CLog log("");
    log.WriteLine("CPlugin::StreamAsFile begin ");
    const TemplateRequest* request = templateRequests_.Find(stream ? stream->notifyData : nullptr);
    if (request == nullptr) return;
    // Copies: the record lives until the request's notice, and the core may call back meanwhile.
    const bool second = request->mode == kTemplate2Mode;
    const CString key = request->key;

    const TemplateCache cache = OpenCache(key);
    const CString ts = DeliveredTs(stream->headers);
    if (!EqualsIgnoringAsciiCase(ts, "NoTempateNewVerison")) {
        log.Log("IsNewFile, copy to %s", cache.FilePath().GetString());
        cache.Store(fname, ts);
    }
    log.WriteLine("open file ");
    core_.CallFD(second ? "OpenFile2" : "OpenFile", cache.FilePath(), nullptr, 1);
    log.WriteLine("CPlugin::StreamAsFile end");
}

void CPlugin::URLNotify(const char* url, NPReason reason, void* notifyData) {
    CLog log("");
    log.WriteLine("CPlugin::URLNotify begin");
    // A template request shows its mode, any other request its notify data.
    const TemplateRequest* request = templateRequests_.Find(notifyData);
    const int data = request ? request->mode : static_cast<int>(reinterpret_cast<intptr_t>(notifyData));
    log.Log("urk:%s, reason:%d, Data:%d", url ? url : "", reason, data);
    templateRequests_.Close(notifyData);
    log.WriteLine("CPlugin::URLNotify end");
}
