#include <gtest/gtest.h>

#include "EntryName.h"

namespace {

struct NameCase {
    const char* stored;
    const char* confined;
};

TEST(ConfineEntryName, KeepsTheNameInsideTheFolder) {
    const NameCase cases[] = {
        {"TQuilletCore.dll", "TQuilletCore.dll"},
        {"res/a.xml", "res/a.xml"},
        {"res\\sub\\a.xml", "res\\sub\\a.xml"},
        {"../../evil.dll", "evil.dll"},
        {"..\\..\\evil.dll", "evil.dll"},
        {"C:\\evil.dll", "evil.dll"},
        {"c:evil.dll", "evil.dll"},
        {"\\evil.dll", "evil.dll"},
        {"//server/share/evil.dll", "server/share/evil.dll"},
        {"a/../b.dll", "b.dll"},
        {"a/b/../../../c/d.dll", "c/d.dll"},
        {"a/..", ""},
        {"..", ""},
        {"/../C:\\..\\/D:x.dll", "x.dll"},
        {"C:/C:/../x.dll", "x.dll"},
        // Not ".." components: kept.
        {"...", "..."},
        {"a..b/c..", "a..b/c.."},
        {"..a/b../x", "..a/b../x"},
        {"a/./b", "a/./b"},
        {"", ""},
        // Code page 936 bytes pass unchanged.
        {"资源/中文.xml", "资源/中文.xml"},
        {"../资源/中文.xml", "资源/中文.xml"},
    };
    for (const NameCase& c : cases) {
        EXPECT_STREQ(c.confined, ConfineEntryName(c.stored).GetString()) << "stored: " << c.stored;
    }
}

}  // namespace
