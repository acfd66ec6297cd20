// CGlobal::GetUrlParam: one query parameter of a page address, taken as it stands (no decoding).
// Page addresses are UTF-8: the query's markers are found byte by byte.
#include "AsciiText.h"
#include "Global.h"

CString CGlobal::GetUrlParam(const CString& url, const CString& name) {
    const int mark = FindAscii(url, "?");
    if (mark < 0) return CString();

    CStringArray pieces;
    SplitUtf8(url.Mid(mark + 1), "&", &pieces);
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CStringArray pair;
        if (SplitUtf8(pieces[i], "=", &pair) != 2) continue;
        if (EqualsIgnoringAsciiCase(pair[0], name)) return pair[1];
    }
    return CString();
}
