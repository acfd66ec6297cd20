// CGlobal::SplitString: a text cut at every occurrence of a separator.
#include "Global.h"

int CGlobal::SplitString(const char* text, const char* separator, CStringArray* items) {
    return SplitString(text, CString(separator), items);
}

int CGlobal::SplitString(const char* text, CString separator, CStringArray* items) {
    items->RemoveAll();
    const CString whole(text);
    if (separator.IsEmpty()) {
        items->Add(whole);
        return 1;
    }
    int from = 0;
    for (int at = whole.Find(separator, from); at >= 0; at = whole.Find(separator, from)) {
        items->Add(whole.Mid(from, at - from));
        from = at + separator.GetLength();
    }
    if (from < whole.GetLength()) items->Add(whole.Mid(from));
    return items->GetSize();
}
