// The bill templates that the print core opened before, kept in AppData\TQuillet\Cache: one file
// per template, named after the core's identification, the bill type and the template key, and
// the index download.cfg with the time stamp of each cached file.
#pragma once

#include "Framework.h"

// The template's own id (query parameter templateid) or, without one, the URL's last 50 bytes;
// '/' and '\' (and '?' in a whole URL) become '#'.
CString TemplateKey(const CString& url);

// The time stamp of a delivered template: the text between "FileLastTs=" and "KestrelPrint" in
// the response headers, trimmed, up to its first line end; empty when either marker is missing.
CString DeliveredTs(const char* headers);

class TemplateCache {
public:
    // Creates the cache folder when it is missing.
    TemplateCache(const CString& identification, const CString& billType, const CString& key);

    const CString& FilePath() const { return file_; }
    // The index's time stamp of the cached file; empty when the file is missing.
    CString CachedTs() const;
    // Copies the delivered file over the cached one and records ts, only when the copy succeeded.
    bool Store(const char* deliveredFile, const CString& ts) const;

private:
    CString index_;
    CString file_;
    CString section_;
};
