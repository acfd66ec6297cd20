#include "EntryName.h"

#include <string>

namespace {

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

// Index just past the last ".." component, or 0 when there is none. Bytes are compared one by
// one: a trail byte that looks like a separator can only make more of the name go, never less.
size_t PastLastParentComponent(const std::string& name) {
    size_t past = 0;
    for (size_t at = name.find(".."); at != std::string::npos; at = name.find("..", at + 1)) {
        bool startsComponent = at == 0 || IsSeparator(name[at - 1]);
        bool endsComponent = at + 2 == name.size() || IsSeparator(name[at + 2]);
        if (startsComponent && endsComponent) past = at + 2;
    }
    return past;
}

}  // namespace

CString ConfineEntryName(const char* name) {
    std::string rest = name ? name : "";
    for (;;) {
        size_t cut = 0;
        if (rest.size() >= 2 && rest[1] == ':') {
            cut = 2;
        } else if (!rest.empty() && IsSeparator(rest[0])) {
            cut = 1;
        } else {
            cut = PastLastParentComponent(rest);
        }
        if (cut == 0) return CString(rest.c_str(), static_cast<int>(rest.size()));
        rest.erase(0, cut);
    }
}
