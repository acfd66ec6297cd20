// The template requests of one instance that the browser has not ended yet. Each request's own
// record travels as its notify data and comes back with its stream and its completion notice,
// whatever URL the browser reports for them (absolute, normalised, after a redirect). The
// instance owns the records: each goes when its request ends, the rest with the instance.
#pragma once

#include <list>

#include "Framework.h"

struct TemplateRequest {
    int mode;     // the request mode, which names the core's command that opens the delivery
    CString key;  // the template key that the cache lookup used
};

class TemplateRequests {
public:
    // A new record; its address is the notify data of the browser request.
    void* Open(int mode, const CString& key);
    // The record that the notify data names; null for notify data of another kind (an upload's).
    const TemplateRequest* Find(void* notifyData) const;
    // The request ended (or never reached the browser): its record goes; nothing for other data.
    void Close(void* notifyData);

private:
    std::list<TemplateRequest> records_;  // a record keeps its address while others come and go
};
