// CLog: a short-lived logger. It writes only while AppData\TQuillet\Log\log.txt existed when it
// was made: the empty category to Log\Quillet<yyyymmdd>.log, any other to Log\<category>.log.
#pragma once

#include "Framework.h"

class CLog {
public:
    explicit CLog(CString category);
    virtual ~CLog() = default;
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    // A printf-style entry; nothing is formatted while logging is off. Always 0.
    int Log(const char* format, ...) PRINTF_FORMAT(2, 3);
    // One entry whose text is taken verbatim (never as a format). Always 0.
    int WriteLine(const char* text);

private:
    CString category_;
    int enabled_;
};
