#include "TemplateRequests.h"

void* TemplateRequests::Open(int mode, const CString& key) {
    records_.push_back(TemplateRequest{mode, key});
    return &records_.back();
}

const TemplateRequest* TemplateRequests::Find(void* notifyData) const {
    for (const TemplateRequest& record : records_) {
        if (&record == notifyData) return &record;
    }
    return nullptr;
}

void TemplateRequests::Close(void* notifyData) {
    records_.remove_if([notifyData](const TemplateRequest& record) { return &record == notifyData; });
}
