// A local date and time in whole seconds.
#pragma once

#include <windows.h>

#include "CString.h"

class COleDateTime {
public:
    static COleDateTime GetCurrentTime();
    // strftime rules ("%Y%m%d", "%H:%M:%S").
    CString Format(const char* format) const __attribute__((format(strftime, 2, 0)));

private:
    SYSTEMTIME time_{};
};
