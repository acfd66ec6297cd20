// Chrome's "Preferences" and "Local State" as RegisterPlugin leaves them, byte for byte.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegisterFixture.h"
#include "TestFiles.h"

namespace {

using testfiles::ReadBytes;
using testfiles::WriteBytes;

const std::string kMark = "\xEF\xBB\xBF";
const char kUserData[] = "\\AppData\\Local\\Google\\Chrome\\User Data";
const char kOldUserData[] = "\\Local Settings\\Application Data\\Google\\Chrome\\User Data";

// What the edits make of an empty document.
const std::string kPreferencesOfEmpty =
    R"({"profile":{"content_settings":{"pattern_pairs":{"*,*":{"per_plugin":{"npQuillet.dll":1}}},)"
    R"("plugin_whitelist":{"npQuillet":{"dll":true}}}}})";
const std::string kLocalStateOfEmpty = R"({"browser":{"enabled_labs_experiments":["enable-npapi"]}})";

std::string Written(const std::string& json) { return kMark + json + "\r\n"; }

class ChromeFiles : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        MakeKey(kRoot);
    }

    // The two files below the profile folder, in the second form unless told otherwise.
    std::string Preferences(const char* userData = kUserData) const {
        return profile_ + userData + "\\Default\\Preferences";
    }
    std::string LocalState(const char* userData = kUserData) const { return profile_ + userData + "\\Local State"; }

    void Plant(const std::string& path, const std::string& bytes) {
        for (size_t cut = path.find('\\', profile_.size() + 1); cut != std::string::npos;
             cut = path.find('\\', cut + 1))
            CreateDirectoryA(path.substr(0, cut).c_str(), nullptr);
        WriteBytes(path, bytes);
    }
};

TEST_F(ChromeFiles, PreferencesEdits) {
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"empty object, no mark", "{}", Written(kPreferencesOfEmpty)},
        {"null document", kMark + "null", Written(kPreferencesOfEmpty)},
        {"members off the paths kept, the two members replaced whole, mark read",
         kMark +
             "{ \"zeta\" : null, \"alpha\" : -3,\n \"profile\" : { \"name\" : \"\xE6\xB5\x8B\xE8\xAF\x95\",\r\n"
             " \"content_settings\" : { \"exceptions\" : [1, 2.5, \"s\", true],"
             " \"pattern_pairs\" : { \"*,*\" : { \"other\" : 2 }, \"a.com,*\" : { \"x\" : 1 } },"
             " \"plugin_whitelist\" : { \"flash\" : { \"dll\" : true } } } } }",
         Written(R"({"alpha":-3,"profile":{"content_settings":{"exceptions":[1,2.5,"s",true],)"
                 R"("pattern_pairs":{"*,*":{"per_plugin":{"npQuillet.dll":1}},"a.com,*":{"x":1}},)"
                 R"("plugin_whitelist":{"npQuillet":{"dll":true}}},"name":"\u6d4b\u8bd5"},"zeta":null})")},
        {"members on the paths of other types replaced whole",
         R"({"profile":{"content_settings":{"pattern_pairs":{"*,*":7},"plugin_whitelist":[1]}}})",
         Written(kPreferencesOfEmpty)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Plant(Preferences(), test.before);
        EXPECT_EQ(0, Register());
        EXPECT_EQ(test.after, ReadBytes(Preferences()));
    }
}

TEST_F(ChromeFiles, LocalStateGainsOneMoreExperimentEachCall) {
    Plant(LocalState(), "{}");
    EXPECT_EQ(0, Register());
    EXPECT_EQ(Written(kLocalStateOfEmpty), ReadBytes(LocalState()));
    EXPECT_EQ(0, Register());
    EXPECT_EQ(0, Register());
    EXPECT_EQ(Written(R"({"browser":{"enabled_labs_experiments":["enable-npapi","enable-npapi","enable-npapi"]}})"),
              ReadBytes(LocalState()));

    Plant(LocalState(), kMark + R"({"other":{"k":"v"},"browser":{"last":1,"enabled_labs_experiments":["x"]}})");
    EXPECT_EQ(0, Register());
    EXPECT_EQ(Written(R"({"browser":{"enabled_labs_experiments":["x","enable-npapi"],"last":1},"other":{"k":"v"}})"),
              ReadBytes(LocalState()));
}

TEST_F(ChromeFiles, FirstFormServesBothFilesWhenItsPreferencesExists) {
    Plant(Preferences(kOldUserData), "{}");
    Plant(LocalState(kOldUserData), "{}");
    Plant(Preferences(), "{}");
    Plant(LocalState(), "{}");
    EXPECT_EQ(0, Register());
    EXPECT_EQ(Written(kPreferencesOfEmpty), ReadBytes(Preferences(kOldUserData)));
    EXPECT_EQ(Written(kLocalStateOfEmpty), ReadBytes(LocalState(kOldUserData)));
    EXPECT_EQ("{}", ReadBytes(Preferences()));
    EXPECT_EQ("{}", ReadBytes(LocalState()));
}

TEST_F(ChromeFiles, SecondFormWithoutFirstPreferences) {
    Plant(LocalState(kOldUserData), "{}");
    Plant(LocalState(), "{}");
    EXPECT_EQ(0, Register());
    EXPECT_EQ("{}", ReadBytes(LocalState(kOldUserData)));
    EXPECT_EQ(Written(kLocalStateOfEmpty), ReadBytes(LocalState()));
    EXPECT_FALSE(testfiles::Exists(Preferences()));
}

TEST_F(ChromeFiles, NoProfileFilesLeaveTheRegistryResult) {
    EXPECT_EQ(0, Register());
    EXPECT_FALSE(testfiles::Exists(profile_ + "\\AppData"));
    EXPECT_FALSE(testfiles::Exists(profile_ + "\\Local Settings"));
}

TEST_F(ChromeFiles, PreferencesThatDoNotTakeTheEditStopEverything) {
    const std::string localState = kMark + "{}";
    const char* const broken[] = {
        "",
        "\xEF\xBB\xBF",
        R"({"profile":)",
        "[1]",
        R"({"profile":"x"})",
        R"({"profile":{"content_settings":{"pattern_pairs":[]}}})",
    };
    for (const char* before : broken) {
        SCOPED_TRACE(before);
        Plant(Preferences(), before);
        Plant(LocalState(), localState);
        EXPECT_EQ(-101, Register());
        EXPECT_EQ(before, ReadBytes(Preferences()));
        EXPECT_EQ(localState, ReadBytes(LocalState()));
    }
}

// What a lenient reader would take and lose or change on the way back.
TEST_F(ChromeFiles, TextThatIsNotStrictJsonIsNotParsed) {
    const char* const lenient[] = {
        R"({"a":1} tail)", R"({"a":1},{"b":2})", "{\"a\":1} // kept?", "/* note */ {}",
        "{\"a\":\"\xFF\xFE\"}", R"({"a":007})",
    };
    for (const char* before : lenient) {
        SCOPED_TRACE(before);
        Plant(Preferences(), before);
        EXPECT_EQ(-101, Register());
        EXPECT_EQ(before, ReadBytes(Preferences()));
    }
}

// Read but not written: the file keeps its bytes and nothing is left beside it.
TEST_F(ChromeFiles, RewriteThatFailsKeepsTheFile) {
    Plant(Preferences(), "{}");
    Plant(LocalState(), "{}");
    ASSERT_TRUE(SetFileAttributesA(LocalState().c_str(), FILE_ATTRIBUTE_READONLY));
    const int result = Register();
    SetFileAttributesA(LocalState().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(-101, result);
    EXPECT_EQ(Written(kPreferencesOfEmpty), ReadBytes(Preferences()));
    EXPECT_EQ("{}", ReadBytes(LocalState()));
    EXPECT_EQ((std::vector<std::string>{"Default", "Local State"}),
              testfiles::FolderNames(profile_ + kUserData));
}

TEST_F(ChromeFiles, LocalStateThatDoesNotTakeTheEditAfterPreferencesWasWritten) {
    const char* const broken[] = {
        "{",
        R"({"browser":[]})",
        R"({"browser":{"enabled_labs_experiments":{"a":1}}})",
        R"({"browser":{"enabled_labs_experiments":"enable-npapi"}})",
    };
    for (const char* before : broken) {
        SCOPED_TRACE(before);
        Plant(Preferences(), "{}");
        Plant(LocalState(), before);
        EXPECT_EQ(-101, Register());
        EXPECT_EQ(Written(kPreferencesOfEmpty), ReadBytes(Preferences()));
        EXPECT_EQ(before, ReadBytes(LocalState()));
    }
}

TEST_F(ChromeFiles, PreferencesThatCannotBeOpenedCountAsUnparsed) {
    Plant(Preferences(), "{}");
    Plant(LocalState(), "{}");
    const HANDLE held = CreateFileA(Preferences().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    const int result = Register();
    CloseHandle(held);
    EXPECT_EQ(-101, result);
    EXPECT_EQ("{}", ReadBytes(Preferences()));
    EXPECT_EQ("{}", ReadBytes(LocalState()));
}

TEST_F(ChromeFiles, NestingBeyondTheReadersLimitIsUnparsed) {
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    Plant(Preferences(), deep);
    EXPECT_EQ(-101, Register());
    EXPECT_EQ(deep, ReadBytes(Preferences()));
}

TEST_F(ChromeFiles, RegistryFailureStillEditsTheFilesAndUnparsedWins) {
    MakeKey(kWowRoot, true);
    Plant(Preferences(), "{}");
    Plant(LocalState(), "{}");
    EXPECT_EQ(ERROR_ACCESS_DENIED, Register());
    EXPECT_EQ(Written(kPreferencesOfEmpty), ReadBytes(Preferences()));
    EXPECT_EQ(Written(kLocalStateOfEmpty), ReadBytes(LocalState()));

    Plant(LocalState(), "{");
    EXPECT_EQ(-101, Register());
}

}  // namespace
