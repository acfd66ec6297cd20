// CGlobal::GetUrlParam: one query parameter of a page address, taken as it stands (no decoding).
#include "Global.h"

CString CGlobal::GetUrlParam(const CString& url, const CString& name) {
    const int mark = url.Find('?');
    if (mark < 0) return CString();

    CStringArray pieces;
    SplitString(url.Mid(mark + 1), "&", &pieces);
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CStringArray pair;
        if (SplitString(pieces[i], "=", &pair) != 2) continue;
        if (pair[0].CompareNoCase(name) == 0) return pair[1];
    }
    return CString();
}
