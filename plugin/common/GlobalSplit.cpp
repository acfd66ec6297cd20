// CGlobal::SplitString: a text cut at every occurrence of a separator.
#include "AsciiText.h"
#include "Global.h"

namespace {

// find(whole, separator, from): the next occurrence at or after from, or -1.
template <typename Find>
int Split(const char* text, const CString& separator, CStringArray* items, Find find) {
    items->RemoveAll();
    const CString whole(text);
    if (separator.IsEmpty()) {
        items->Add(whole);
        return 1;
    }
    int from = 0;
    for (int at = find(whole, separator, from); at >= 0; at = find(whole, separator, from)) {
        items->Add(whole.Mid(from, at - from));
        from = at + separator.GetLength();
    }
    if (from < whole.GetLength()) items->Add(whole.Mid(from));
    return items->GetSize();
}

}  // namespace

int CGlobal::SplitString(const char* text, const char* separator, CStringArray* items) {
    return SplitString(text, CString(separator), items);
}

int CGlobal::SplitString(const char* text, CString separator, CStringArray* items) {
    return Split(text, separator, items,
                 [](const CString& whole, const CString& sep, int from) { return whole.Find(sep, from); });
}

int CGlobal::SplitUtf8(const char* text, const char* separator, CStringArray* items) {
    return Split(text, CString(separator), items,
                 [](const CString& whole, const CString& sep, int from) { return FindAscii(whole, sep, from); });
}
