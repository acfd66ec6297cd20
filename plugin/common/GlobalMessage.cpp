// CGlobal::ShowMessage: the plug-in's notices to the user.
#include "Global.h"

int CGlobal::ShowMessage(const char* format, ...) {
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return MessageBoxA(GetActiveWindow(), text, "提示", MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
}
