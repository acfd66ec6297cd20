#include "HttpScheme.h"

CString HttpScheme(const CString& address) {
    if (address.Left(5).CompareNoCase("http:") == 0) return CString("http:");
    if (address.Left(6).CompareNoCase("https:") == 0) return CString("https:");
    return CString();
}
