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
    *url += url->Find('?') >= 0 ? "&ts=" : "?ts=";
    *url += ts;
}

intptr_t RequestMode(void* notifyData) { return reinterpret_cast<intptr_t>(notifyData); }

bool IsTemplateRequest(void* notifyData) {
    return RequestMode(notifyData) == CPlugin::kTemplateMode || RequestMode(notifyData) == CPlugin::kTemplate2Mode;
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
    const int split = page.Find("@@");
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
        else if (!pageTs.IsEmpty()) url.Replace("ts=" + pageTs, "ts=");
    }

    log.Log("last url:%s", url.GetString());
    // The core's answers above may have run a page handler that removed the plug-in.
    if (destroyed_) return NPERR_INVALID_INSTANCE_ERROR;
    NPError err = NPN_GetURLNotify(npp_, url, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(mode)));
    // The delivery reports the URL as sent: its key has to be the one looked up here.
    if (err == NPERR_NO_ERROR) pendingKeys_.emplace(url.GetString(), key.GetString());
    log.Log("err:%d", err);
    return err;
}

void CPlugin::StreamAsFile(NPStream* stream, const char* fname) {
    CLog log("");
    log.WriteLine("CPlugin::StreamAsFile begin ");
    if (stream == nullptr || !IsTemplateRequest(stream->notifyData)) return;
    const bool second = RequestMode(stream->notifyData) == kTemplate2Mode;

    const char* streamUrl = stream->url ? stream->url : "";
    auto pending = pendingKeys_.find(streamUrl);
    const CString key = pending != pendingKeys_.end() ? CString(pending->second.c_str()) : TemplateKey(streamUrl);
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
    log.Log("urk:%s, reason:%d, Data:%d", url ? url : "", reason,
            static_cast<int>(RequestMode(notifyData)));
    if (url != nullptr && IsTemplateRequest(notifyData)) {
        auto pending = pendingKeys_.find(url);
        if (pending != pendingKeys_.end()) pendingKeys_.erase(pending);
    }
    log.WriteLine("CPlugin::URLNotify end");
}
