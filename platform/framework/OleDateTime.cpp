#include "OleDateTime.h"

#include <ctime>

COleDateTime COleDateTime::GetCurrentTime() {
    COleDateTime now;
    GetLocalTime(&now.time_);
    now.time_.wMilliseconds = 0;
    return now;
}

CString COleDateTime::Format(const char* format) const {
    std::tm parts{};
    parts.tm_year = time_.wYear - 1900;
    parts.tm_mon = time_.wMonth - 1;
    parts.tm_mday = time_.wDay;
    parts.tm_hour = time_.wHour;
    parts.tm_min = time_.wMinute;
    parts.tm_sec = time_.wSecond;
    parts.tm_wday = time_.wDayOfWeek;
    parts.tm_isdst = -1;
    char text[256];
    // The format is the caller's fixed text; the declaration carries the strftime check.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    size_t length = std::strftime(text, sizeof text, format, &parts);
#pragma GCC diagnostic pop
    return CString(text, static_cast<int>(length));
}
