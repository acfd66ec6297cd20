#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TestFiles.h"

namespace {

std::wstring Wide(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                                        &wide[0], static_cast<int>(wide.size()))));
    return wide;
}

// Uplatch.exe copied into a scratch folder (or a subfolder of it), run there with arguments.
class Uplatch : public ::testing::Test {
public:
    void SetUp() override {
        scratch_ = testfiles::ScratchDir();
        journal_ = scratch_ + "\\journal.txt";
        SetEnvironmentVariableA("FAKE_TRELLIS_JOURNAL", journal_.c_str());
        SetEnvironmentVariableA("FAKE_TRELLIS_RESULT", nullptr);
        UseFolder(scratch_ + "\\program");
    }

    void UseFolder(const std::string& folder) {
        folder_ = folder;
        CreateDirectoryA(folder_.c_str(), nullptr);
        ASSERT_TRUE(CopyFileA(UPLATCH_EXE, (folder_ + "\\Uplatch.exe").c_str(), FALSE));
    }

    std::string Library() const { return folder_ + "\\Trellis.dll"; }

    void Install(const char* dll) { ASSERT_TRUE(CopyFileA(dll, Library().c_str(), FALSE)); }

    ProgramRun Start(const std::wstring& arguments) {
        DeleteFileA(journal_.c_str());
        const std::wstring program = Wide(folder_ + "\\Uplatch.exe");
        std::wstring line = L"\"" + program + L"\"";
        if (!arguments.empty()) line += L" " + arguments;
        ProgramRun run = RunProgram(program, line);
        EXPECT_TRUE(run.ended) << "still running";
        EXPECT_EQ(run.exitCode, 0u);
        return run;
    }

    std::string Journal() const { return testfiles::ReadBytes(journal_); }

    std::string scratch_;
    std::string journal_;
    std::string folder_;
};

const char kCalledWithNull[] = "load\nrun 0 (null)\nfree\n";
const char kCalledWithNoCheck[] = "load\nrun 0 no-check-server-version-dlg\nfree\n";

TEST_F(Uplatch, TheSwitchesDecideWhetherAndHowTrellisRunDialogIsCalled) {
    Install(FAKE_TRELLIS_DLL);
    struct Case {
        const wchar_t* arguments;
        const char* journal;  // empty: the library was not even loaded
    } const cases[] = {
        {L"", ""},
        {L"CALL_BY_KESTREL_BROWSER", ""},
        {L"call_by_kestrel_browse", ""},
        {L"no-check-server-version-dlg", ""},
        {L"call_by_kestrel_browser", kCalledWithNull},
        {L"xcall_by_kestrel_browsery", kCalledWithNull},
        {L"--call_by_kestrel_browser=1 --other", kCalledWithNull},
        {L"call_by_kestrel_browser NO-CHECK-SERVER-VERSION-DLG", kCalledWithNull},
        {L"call_by_kestrel_browser no-check-server-version-dlg", kCalledWithNoCheck},
        // The text handed on is the launcher's own, not the rest of the command line.
        {L"--no-check-server-version-dlg=yes call_by_kestrel_browser", kCalledWithNoCheck},
        {L"xno-check-server-version-dlgy call_by_kestrel_browser", kCalledWithNoCheck},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "arguments: " << c.arguments);
        const ProgramRun run = Start(c.arguments);
        EXPECT_TRUE(run.boxes.empty());
        EXPECT_EQ(Journal(), c.journal);
    }
}

TEST_F(Uplatch, ItsOwnPathDoesNotCountAsTheSwitch) {
    UseFolder(scratch_ + "\\call_by_kestrel_browser");
    Install(FAKE_TRELLIS_DLL);
    EXPECT_TRUE(Start(L"").boxes.empty());
    EXPECT_EQ(Journal(), "");
    Start(L"call_by_kestrel_browser");
    EXPECT_EQ(Journal(), kCalledWithNull);
}

TEST_F(Uplatch, NoResultOfTrellisRunDialogShowsAMessage) {
    Install(FAKE_TRELLIS_DLL);
    for (const char* result : {"-1", "0", "1", "-2"}) {
        SCOPED_TRACE(result);
        SetEnvironmentVariableA("FAKE_TRELLIS_RESULT", result);
        EXPECT_TRUE(Start(L"call_by_kestrel_browser").boxes.empty());
        EXPECT_EQ(Journal(), kCalledWithNull);
    }
}

TEST_F(Uplatch, AnUnusableLibraryIsReportedInOneMessageBox) {
    struct Case {
        const char* name;
        void (*prepare)(Uplatch& test);
        const wchar_t* text;
        const char* journal;
    } const cases[] = {
        {"missing", [](Uplatch&) {}, L"Trellis.dll文件不存在", ""},
        {"a folder", [](Uplatch& t) { CreateDirectoryA(t.Library().c_str(), nullptr); },
         L"Trellis.dll文件不存在", ""},
        {"no DLL", [](Uplatch& t) { testfiles::WriteBytes(t.Library(), "MZ but not a library"); },
         L"加载Trellis.dll失败,错误编码：193", ""},
        {"no export", [](Uplatch& t) { t.Install(FAKE_TRELLIS_NO_EXPORT_DLL); },
         L"TrellisRunDialog不存在,错误编码：127", "load\nfree\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testfiles::RemoveTree(Library());
        c.prepare(*this);
        const ProgramRun run = Start(L"call_by_kestrel_browser no-check-server-version-dlg");
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].caption, L"提示");
        EXPECT_EQ(run.boxes[0].text, c.text);
        EXPECT_EQ(run.boxes[0].buttons, std::vector<int>{IDOK});
        EXPECT_FALSE(run.boxes[0].icon);
        EXPECT_FALSE(run.boxes[0].topmost);
        EXPECT_EQ(run.boxes[0].owner, nullptr);
        EXPECT_EQ(Journal(), c.journal);
    }
}

}  // namespace
