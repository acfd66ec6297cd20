// CGlobal::NewGuidString: a fresh GUID as text without its braces.
#include <objbase.h>

#include <memory>

#include "Global.h"

namespace {

struct TaskMemFree {
    void operator()(wchar_t* text) const { CoTaskMemFree(text); }
};

}  // namespace

CString CGlobal::NewGuidString() {
    GUID guid = {};
    if (FAILED(CoCreateGuid(&guid))) return CString();
    LPOLESTR raw = nullptr;
    if (FAILED(StringFromCLSID(guid, &raw))) return CString();
    const std::unique_ptr<wchar_t, TaskMemFree> registryText(raw);

    const CString braced = WideToAnsi(registryText.get());
    return braced.Mid(1, braced.GetLength() - 2);
}
