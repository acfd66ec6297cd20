#include "PageMethods.h"

#include <cstring>
#include <iterator>

#include "Global.h"

namespace {

void ShowNotice(const char* text) { CGlobal::ShowMessage("%s", text); }
void ShowFrameworkBox(const char* text) { AfxMessageBox(text); }

void CallFD(CCoreLibrary* core, const char* const t[kMaxPageTexts], NPVariant* result) {
    core->CallFD(t[0], t[1], result, 0);
}
void CallFC(CCoreLibrary* core, const char* const t[kMaxPageTexts], NPVariant* result) {
    core->CallFC(t[0], t[1], t[2], result);
}
void CallFCMore(CCoreLibrary* core, const char* const t[kMaxPageTexts], NPVariant* result) {
    core->CallFCMore(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], result);
}
void CallFDMore(CCoreLibrary* core, const char* const t[kMaxPageTexts], NPVariant* result) {
    core->CallFDMore(t[0], t[1], t[2], t[3], t[4], t[5], t[6], result);
}

// In the order in which names are matched.
constexpr PageMethod kPageMethods[] = {
    {"FD", 2, "FD Function parameters should be two. 201512031544", ShowNotice, CallFD, true},
    {"FC", 3, "FC Function parameters should be 3. 201512031545", ShowFrameworkBox, CallFC},
    {"FC2", 4, "FC2 方法参数个数必须为4 201512031550", ShowNotice, CallFCMore},
    {"FC3", 5, "FC3 方法参数个数必须为5  201512031551", ShowNotice, CallFCMore},
    {"FC4", 6, "FC4 方法参数个数必须为6  201512031552", ShowNotice, CallFCMore},
    {"FC5", 7, "FC5 方法参数个数必须为7  201512031553", ShowNotice, CallFCMore},
    {"FC6", 8, "FC6 方法参数个数必须为8  201512031554", ShowNotice, CallFCMore},
    {"FD1", 2, "FD1 方法参数个数必须为2 201512091025", ShowNotice, CallFDMore},
    {"FD2", 3, "FD2 方法参数个数必须为3 201512031608", ShowNotice, CallFDMore},
    {"FD3", 4, "FD3 方法参数个数必须为4 201512031613", ShowNotice, CallFDMore},
    {"FD4", 5, "FD4 方法参数个数必须为5 201512031614", ShowNotice, CallFDMore},
    {"FD5", 6, "FD5 方法参数个数必须为6 201512031614", ShowNotice, CallFDMore},
    {"FD6", 7, "FD6 方法参数个数必须为7 201512031615", ShowNotice, CallFDMore},
};
static_assert(std::size(kPageMethods) == 13, "FD, FC, FC2 to FC6 and FD1 to FD6");

constexpr bool CountsFit() {
    for (const PageMethod& method : kPageMethods) {
        if (method.argCount > kMaxPageTexts) return false;
    }
    return true;
}
static_assert(CountsFit(), "a method takes more texts than a call holds");

}  // namespace

const PageMethod* FindPageMethod(const char* name) {
    if (name == nullptr) return nullptr;
    for (const PageMethod& method : kPageMethods) {
        if (strcmp(method.name, name) == 0) return &method;
    }
    return nullptr;
}

bool IsAnnouncedMethod(const char* name) {
    return FindPageMethod(name) != nullptr || (name != nullptr && strcmp(name, "FC1") == 0);
}
