#include <gtest/gtest.h>

#include "UpdateRules.h"

namespace {

TEST(UpdateRules, LocalVersionIsCurrentWhenItSortsAtOrAfterTheServers) {
    struct Case {
        const char* local;
        const char* server;
        bool current;
    } cases[] = {
        {"2.00.09", "2.00.10", false},
        {"2.00.10", "2.00.10", true},
        {"2.00.11", "2.00.10", true},
        {"", "2.00.10", false},
        {"2.00.10", "", true},
        {"", "", true},
        {"2.9", "2.10", true},          // texts, not numbers
        {"2.00", "2.00.01", false},     // a prefix sorts first
        {"2.00.10a", "2.00.10", true},
        {"2.00.1A", "2.00.1a", false},  // case counts
        {"2.00.\xB0\xA1", "2.00.z", true},  // bytes above 0x7F sort after ASCII
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLocalVersionCurrent(c.local, c.server), c.current) << c.local << " vs " << c.server;
}

TEST(UpdateRules, OnlyVersionsBeginningWithTwoDotKeepTheMainFolder) {
    struct Case {
        const char* version;
        bool other;
    } cases[] = {
        {"2.00.01", false}, {"2.", false},  {"2.x.y", false}, {"3.00.01", true}, {"3.0", true},
        {"20.1", true},     {"02.1", true}, {"2", true},      {"", true},        {" 2.00", true},
        {".2", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOtherCoreGeneration(c.version), c.other) << c.version;
}

TEST(UpdateRules, NamesEndingInBinAreZipPackages) {
    struct Case {
        const char* name;
        bool package;
    } cases[] = {
        {"Quillet_core.bin", true}, {"A.BIN", true},       {"x.Bin", true}, {".bin", true},
        {"b.bin.txt", false},       {"npQuillet.dll", false}, {"bin", false}, {"", false},
        {"a.bin ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPackageName(c.name), c.package) << c.name;
}

}  // namespace
