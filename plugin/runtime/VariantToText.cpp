#include "VariantToText.h"

#include "Global.h"

namespace {

CString DoubleText(double value) {
    CString text;
    text.Format("%.9f", value);
    int length = text.GetLength();
    if (text.Find('.') >= 0) {
        while (text[length - 1] == '0') --length;
        if (text[length - 1] == '.') --length;
    }
    return text.Left(length);
}

}  // namespace

void VariantToText(const NPVariant& value, ArgText* text) {
    CString ansi;
    switch (value.type) {
    case NPVariantType_Bool:
        ansi = NPVARIANT_TO_BOOLEAN(value) ? "1" : "0";
        break;
    case NPVariantType_Int32:
        ansi.Format("%d", static_cast<int>(NPVARIANT_TO_INT32(value)));
        break;
    case NPVariantType_Double:
        ansi = DoubleText(NPVARIANT_TO_DOUBLE(value));
        break;
    case NPVariantType_String: {
        const NPString& string = NPVARIANT_TO_STRING(value);
        text->Assign(string.UTF8Characters, static_cast<int>(string.UTF8Length));
        return;
    }
    default:
        text->Assign("", 0);
        return;
    }
    CGlobal::AnsiToUtf8(ansi);
    text->Assign(ansi, ansi.GetLength());
}
