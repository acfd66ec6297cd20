#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "PluginLog.h"
#include "BrowserFuncs.h"
#include "CoreFolder.h"
#include "CoreLibrary.h"
#include "CoreTestBed.h"
#include "FakeCore.h"
#include "TestFiles.h"

using fakecore::ReadJournal;
using fakecore::ScriptAnswers;
using Lines = std::vector<std::string>;

namespace {

const std::string kVariants = FAKE_CORE_VARIANTS;
const std::string kFullCore = kVariants + "\\full\\TQuilletCore.dll";

// Browser memory as the test host hands it out: every live block and its size.
std::map<void*, uint32_t> liveBlocks;
bool refuseMemory = false;
void* CountingAlloc(uint32_t size) {
    if (refuseMemory) return nullptr;
    void* block = std::malloc(size);
    liveBlocks[block] = size;
    return block;
}
void CountingFree(void* block) {
    liveBlocks.erase(block);
    std::free(block);
}

std::string Text(const NPVariant& value) {
    return std::string(value.value.stringValue.UTF8Characters, value.value.stringValue.UTF8Length);
}

// A real top-level window for the core's control.
class ParentWindow {
public:
    ParentWindow() { window_.Attach(CreateWindowExA(0, "STATIC", "page", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr)); }
    ~ParentWindow() { DestroyWindow(window_.Detach()); }
    CWnd* get() { return &window_; }
    std::string JournalLine() const { return fakecore::CreateLine(window_.GetSafeHwnd()); }

private:
    CWnd window_;
};

class CoreLibraryTest : public CoreTestBed {
protected:
    void SetUp() override {
        CoreTestBed::SetUp();
        BrowserFuncs.memalloc = CountingAlloc;
        BrowserFuncs.memfree = CountingFree;
        refuseMemory = false;
        answers_ = scratch_ + "\\answers.txt";
    }
    void TearDown() override {
        core_.UnloadCoreLibrary();
        for (auto& block : liveBlocks) std::free(block.first);
        liveBlocks.clear();
        CoreTestBed::TearDown();
    }
    // The complete core loaded, with a control in parent_.
    void LoadWithControl() {
        InstallCore(kFullCore, coreFolder_);
        ASSERT_EQ(0, core_.LoadCoreLibrary());
        ASSERT_TRUE(core_.CreateCoreCtrl(parent_.get(), &callbacks_));
    }
    std::string CorePath() const { return coreFolder_ + "\\TQuilletCore.dll"; }

    ParentWindow parent_;
    CoreCallbacks callbacks_ = {};
    CCoreLibrary core_;
    std::string answers_;
};

TEST_F(CoreLibraryTest, NoLibraryGivesOneAfterItsLogLine) {
    EXPECT_EQ(1, core_.LoadCoreLibrary());
    EXPECT_EQ((Lines{"LoadCoreLibrary Begin", "core file is not exist:" + CorePath()}), pluginlog::Texts(""));
}

TEST_F(CoreLibraryTest, EmptyCoreFolderMeansTheRootOfTheCurrentDrive) {
    CoreFolder.Empty();
    EXPECT_EQ(1, core_.LoadCoreLibrary());
    EXPECT_EQ((Lines{"LoadCoreLibrary Begin", "core file is not exist:\\TQuilletCore.dll"}), pluginlog::Texts(""));
}

TEST_F(CoreLibraryTest, LoadsBindsCreatesTheControlAndUnloads) {
    InstallCore(kFullCore, coreFolder_);
    ASSERT_EQ(0, core_.LoadCoreLibrary());
    EXPECT_EQ((Lines{"LoadCoreLibrary Begin", "LoadLibrary suess file:" + CorePath(), "LoadCoreLibrary End"}),
              pluginlog::Texts(""));
    EXPECT_NE(nullptr, GetModuleHandleA(CorePath().c_str()));

    ASSERT_TRUE(core_.CreateCoreCtrl(parent_.get(), &callbacks_));
    HWND ctrl = static_cast<HWND>(core_.GetCtrlHandle());
    EXPECT_TRUE(IsWindow(ctrl));
    EXPECT_EQ(parent_.get()->GetSafeHwnd(), GetParent(ctrl));

    core_.UnloadCoreLibrary();
    EXPECT_EQ(nullptr, core_.GetCtrlHandle());
    EXPECT_EQ(nullptr, GetModuleHandleA(CorePath().c_str()));
    EXPECT_FALSE(IsWindow(ctrl));
    EXPECT_EQ((Lines{parent_.JournalLine(), "DropCartelaCtrl ctrl"}), ReadJournal());
}

TEST_F(CoreLibraryTest, DebugTxtNamesTheLibrary) {
    std::string elsewhere = scratch_ + "\\elsewhere";
    InstallCore(kFullCore, elsewhere);
    WriteDebugTxt(elsewhere + "\\TQuilletCore.dll");
    EXPECT_EQ(0, core_.LoadCoreLibrary());
    EXPECT_EQ("LoadLibrary suess file:" + elsewhere + "\\TQuilletCore.dll", pluginlog::Texts("").at(1));
}

TEST_F(CoreLibraryTest, DebugTxtNamingAMissingFileHasNoFallBack) {
    InstallCore(kFullCore, coreFolder_);
    std::string missing = scratch_ + "\\missing\\TQuilletCore.dll";
    WriteDebugTxt(missing);
    EXPECT_EQ(1, core_.LoadCoreLibrary());
    EXPECT_EQ((Lines{"LoadCoreLibrary Begin", "core file is not exist:" + missing}), pluginlog::Texts(""));
    EXPECT_EQ(nullptr, GetModuleHandleA(CorePath().c_str()));
}

// A library without one export: the result, the last log line, and which calls still reach the
// core. The control, when the library can make one, is never dropped by a bridge that did not
// get as far as binding DropCartelaCtrl.
struct PartialCase {
    const char* folder;
    int result;
    const char* logLine;
    Lines journal;  // after creating a control, the four calls and the unload
};

class PartialLoadTest : public CoreLibraryTest, public ::testing::WithParamInterface<PartialCase> {};

TEST_P(PartialLoadTest, StopsAtTheFirstMissingExport) {
    const PartialCase& c = GetParam();
    InstallCore(kVariants + "\\" + c.folder + "\\TQuilletCore.dll", coreFolder_);
    EXPECT_EQ(c.result, core_.LoadCoreLibrary());
    EXPECT_EQ((Lines{"LoadCoreLibrary Begin", "LoadLibrary suess file:" + CorePath(), c.logLine}), pluginlog::Texts(""));
    bool created = core_.CreateCoreCtrl(parent_.get(), &callbacks_);
    core_.CallFD("fd", "", nullptr, 0);
    core_.CallFDMore("fdmore", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    core_.CallFC("fc", "", "", nullptr);
    core_.CallFCMore("fcmore", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    core_.UnloadCoreLibrary();
    EXPECT_EQ(nullptr, GetModuleHandleA(CorePath().c_str()));
    Lines expected = c.journal;
    if (created) expected.insert(expected.begin(), parent_.JournalLine());
    EXPECT_EQ(expected, ReadJournal());
}

INSTANTIATE_TEST_SUITE_P(
    Variants, PartialLoadTest,
    ::testing::Values(
        PartialCase{"no_CreateCartelaCtrl2", 3, "Core Library Not CreateCartelaWnd2 Proc.", {}},
        PartialCase{"no_FD", 4, "Core Library Not FD Proc.", {}},
        PartialCase{"no_FDMore", 4, "Core Library Not FDMore Proc.", {"FD ctrl \"fd\" \"\""}},
        PartialCase{"no_FC", 5, "Core Library Not FC Proc.",
                    {"FD ctrl \"fd\" \"\"", "FDMore ctrl \"fdmore\" null null null null null null"}},
        PartialCase{"no_FCMore", 4, "Core Library Not FCMore Proc.",
                    {"FD ctrl \"fd\" \"\"", "FDMore ctrl \"fdmore\" null null null null null null",
                     "FC ctrl \"fc\" \"\" \"\""}},
        PartialCase{"no_DropCartelaCtrl", 6, "Core Library Not DropCartelaWnd Proc.",
                    {"FD ctrl \"fd\" \"\"", "FDMore ctrl \"fdmore\" null null null null null null",
                     "FC ctrl \"fc\" \"\" \"\"",
                     "FCMore ctrl \"fcmore\" \"\" null null null null null null"}}),
    [](const ::testing::TestParamInfo<PartialCase>& info) { return std::string(info.param.folder); });

TEST_F(CoreLibraryTest, ASecondLoadDropsTheControlAndFreesTheFirstLibrary) {
    LoadWithControl();
    EXPECT_EQ(0, core_.LoadCoreLibrary());
    EXPECT_EQ(nullptr, core_.GetCtrlHandle());
    EXPECT_EQ((Lines{parent_.JournalLine(), "DropCartelaCtrl ctrl"}), ReadJournal());
}

TEST_F(CoreLibraryTest, ControlRefusedOrNotLoaded) {
    EXPECT_FALSE(core_.CreateCoreCtrl(parent_.get(), &callbacks_));  // nothing loaded
    InstallCore(kFullCore, coreFolder_);
    ScriptAnswers(answers_, {{"CreateCartelaCtrl2", "fail"}});
    ASSERT_EQ(0, core_.LoadCoreLibrary());
    EXPECT_FALSE(core_.CreateCoreCtrl(parent_.get(), &callbacks_));
    EXPECT_EQ(nullptr, core_.GetCtrlHandle());
    core_.UnloadCoreLibrary();
    EXPECT_EQ((Lines{parent_.JournalLine()}), ReadJournal());  // no DropCartelaCtrl
}

TEST_F(CoreLibraryTest, CallsWithoutAControlPassHandleZero) {
    InstallCore(kFullCore, coreFolder_);
    ASSERT_EQ(0, core_.LoadCoreLibrary());
    core_.CallFD("GetBillType", "", nullptr, 1);
    EXPECT_EQ((Lines{"FD 0 \"GetBillType\" \"\""}), ReadJournal());
}

TEST_F(CoreLibraryTest, AnswersBecomeUtf8StringsInBrowserMemory) {
    LoadWithControl();
    ScriptAnswers(answers_, {{"answer", u8"打印 ok"}, {"null", std::nullopt}, {"empty", ""}});
    struct {
        const char* name;
        std::string expected;
    } cases[] = {{"answer", u8"打印 ok"}, {"null", ""}, {"empty", ""}};
    for (const auto& c : cases) {
        NPVariant result;
        core_.CallFD(c.name, "", &result, 0);
        ASSERT_EQ(NPVariantType_String, result.type) << c.name;
        EXPECT_EQ(c.expected, Text(result)) << c.name;
        ASSERT_EQ(1u, liveBlocks.count(const_cast<char*>(result.value.stringValue.UTF8Characters))) << c.name;
        EXPECT_EQ(c.expected.size() + 1, liveBlocks[const_cast<char*>(result.value.stringValue.UTF8Characters)]);
        EXPECT_EQ('\0', result.value.stringValue.UTF8Characters[c.expected.size()]);
        NPN_MemFree(const_cast<char*>(result.value.stringValue.UTF8Characters));
    }
    EXPECT_TRUE(liveBlocks.empty());
}

TEST_F(CoreLibraryTest, EveryCallFillsItsResult) {
    LoadWithControl();
    ScriptAnswers(answers_, {{"n", "answer"}});
    NPVariant results[4];
    core_.CallFD("n", "", &results[0], 0);
    core_.CallFDMore("n", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &results[1]);
    core_.CallFC("n", "", "", &results[2]);
    core_.CallFCMore("n", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &results[3]);
    for (NPVariant& result : results) {
        ASSERT_EQ(NPVariantType_String, result.type);
        EXPECT_EQ("answer", Text(result));
        NPN_MemFree(const_cast<char*>(result.value.stringValue.UTF8Characters));
    }
    EXPECT_TRUE(liveBlocks.empty());
}

TEST_F(CoreLibraryTest, NullResultStillReachesTheCore) {
    LoadWithControl();
    ScriptAnswers(answers_, {{"Save", "1"}});
    core_.CallFD("Save", "x", nullptr, 0);
    EXPECT_EQ("FD ctrl \"Save\" \"x\"", ReadJournal().back());
    EXPECT_TRUE(liveBlocks.empty());
}

TEST_F(CoreLibraryTest, RefusedBrowserMemoryLeavesTheResultVoid) {
    LoadWithControl();
    ScriptAnswers(answers_, {{"n", "answer"}});
    refuseMemory = true;
    NPVariant result;
    result.type = NPVariantType_Int32;
    core_.CallFD("n", "", &result, 0);
    EXPECT_EQ(NPVariantType_Void, result.type);
    EXPECT_EQ(nullptr, result.value.stringValue.UTF8Characters);
    EXPECT_EQ("FD ctrl \"n\" \"\"", ReadJournal().back());
}

TEST_F(CoreLibraryTest, UnreadyBridgeLogsAndLeavesResultsVoid) {
    NPVariant results[4];
    for (NPVariant& result : results) result.type = NPVariantType_Int32;
    core_.CallFD(u8"名", "", &results[0], 0);
    core_.CallFDMore("more", "", nullptr, nullptr, nullptr, nullptr, nullptr, &results[1]);
    core_.CallFC("fc", "", "", &results[2]);
    core_.CallFCMore("fcmore", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &results[3]);
    for (NPVariant& result : results) EXPECT_EQ(NPVariantType_Void, result.type);
    EXPECT_EQ((Lines{std::string("FD ") + u8"名", "FDMore more", "FC:fc", "FC:fcmore"}), pluginlog::Texts("FDFC1"));
    EXPECT_TRUE(ReadJournal().empty());
}

TEST_F(CoreLibraryTest, TextsAreConvertedFromAnsiOrUtf8) {
    LoadWithControl();
    core_.CallFD("提示", "数据", nullptr, 1);  // GBK bytes: the plug-in's own command
    core_.CallFD(u8"提示", u8"数据", nullptr, 0);
    core_.CallFC(u8"提示", u8"一", u8"二", nullptr);
    core_.CallFDMore(u8"名", u8"一", "", nullptr, nullptr, nullptr, nullptr, nullptr);
    core_.CallFCMore(u8"名", u8"一", u8"二", nullptr, nullptr, nullptr, nullptr, u8"七", nullptr);
    Lines journal = ReadJournal();
    journal.erase(journal.begin());
    EXPECT_EQ((Lines{u8"FD ctrl \"提示\" \"数据\"", u8"FD ctrl \"提示\" \"数据\"", u8"FC ctrl \"提示\" \"一\" \"二\"",
                     u8"FDMore ctrl \"名\" \"一\" \"\" null null null null",
                     u8"FCMore ctrl \"名\" \"一\" \"二\" null null null null \"七\""}),
              journal);
}

TEST_F(CoreLibraryTest, ControlCommands) {
    LoadWithControl();
    core_.MoveCtrl(RECT{0, 0, 800, 600});
    core_.ShowCtrl();
    core_.SetCtrlFocus();
    Lines journal = ReadJournal();
    journal.erase(journal.begin());
    EXPECT_EQ((Lines{"FD ctrl \"MoveWindow\" \"0@@0@@800@@600\"", "FD ctrl \"ShowWindow\" \"\"",
                     "FD ctrl \"SetFocus\" \"\""}),
              journal);
    EXPECT_EQ((Lines{"FD MoveWindow", "FD ShowWindow", "FD SetFocus"}), pluginlog::Texts("FDFC1"));
}

// What the core's callbacks received; the block handed to CreateCoreCtrl is gone by then.
struct CallbackRecord {
    void* context = nullptr;
    std::wstring text1;
    bool text2Null = false;
    VARTYPE types[6] = {};
    LONG i4 = 0;
    std::wstring bstr;
    std::wstring files;
    int forced = -1;
} record;

void __cdecl RecordEvent(void* context, const wchar_t* text1, const wchar_t* text2, VARIANT* v1, VARIANT* v2,
                         VARIANT* v3, VARIANT* v4, VARIANT* v5, VARIANT* v6) {
    record.context = context;
    record.text1 = text1 ? text1 : L"(null)";
    record.text2Null = text2 == nullptr;
    VARIANT* values[] = {v1, v2, v3, v4, v5, v6};
    for (int i = 0; i < 6; ++i) record.types[i] = values[i]->vt;
    record.i4 = v1->lVal;
    record.bstr = v2->bstrVal;
}

int __cdecl RecordDownload(void* context, const wchar_t* files, int forced) {
    record.context = context;
    record.files = files;
    record.forced = forced;
    return 5;
}

TEST_F(CoreLibraryTest, ScriptedCommandsFireTheCallbacksOfTheControl) {
    InstallCore(kFullCore, coreFolder_);
    ASSERT_EQ(0, core_.LoadCoreLibrary());
    {
        CoreCallbacks block = {RecordEvent, nullptr, this, RecordDownload};
        ASSERT_TRUE(core_.CreateCoreCtrl(parent_.get(), &block));
        block = CoreCallbacks{};
    }
    ScriptAnswers(answers_, {{"Fire", u8"@event 事件|(null)|i:42|s:文本|b:1|d:1.5|n|"},
                             {"Fetch", "@download Quillet_core.bin,Quillet_xls.bin|1"}});
    core_.CallFD("Fire", "", nullptr, 0);
    EXPECT_EQ(this, record.context);
    EXPECT_EQ(L"事件", record.text1);
    EXPECT_TRUE(record.text2Null);
    const VARTYPE types[6] = {VT_I4, VT_BSTR, VT_BOOL, VT_R8, VT_NULL, VT_EMPTY};
    EXPECT_EQ(0, std::memcmp(types, record.types, sizeof types));
    EXPECT_EQ(42, record.i4);
    EXPECT_EQ(L"文本", record.bstr);

    NPVariant result;
    record.context = nullptr;
    core_.CallFD("Fetch", "", &result, 0);
    EXPECT_EQ(this, record.context);
    EXPECT_EQ(L"Quillet_core.bin,Quillet_xls.bin", record.files);
    EXPECT_EQ(1, record.forced);
    EXPECT_EQ("5", Text(result));
    NPN_MemFree(const_cast<char*>(result.value.stringValue.UTF8Characters));

    Lines journal = ReadJournal();
    EXPECT_EQ((Lines{u8"FD ctrl \"Fire\" \"\"", u8"event \"事件\" null", "FD ctrl \"Fetch\" \"\"",
                     "download \"Quillet_core.bin,Quillet_xls.bin\" 1"}),
              Lines(journal.begin() + 1, journal.end()));
}

// The core fires an event while its control is dropped, and the event's work unloads the bridge
// again and calls it: the bridge is empty by then, so the control goes once and the library is
// released once.
NPVariantType nestedAnswer = NPVariantType_Object;

void __cdecl UnloadFromEvent(void* context, const wchar_t*, const wchar_t*, VARIANT*, VARIANT*, VARIANT*, VARIANT*,
                             VARIANT*, VARIANT*) {
    CCoreLibrary* core = static_cast<CCoreLibrary*>(context);
    core->UnloadCoreLibrary();
    NPVariant result;
    core->CallFD("Ask", "", &result, 0);
    nestedAnswer = result.type;
}

TEST_F(CoreLibraryTest, UnloadCalledFromTheDropFindsNothingLeft) {
    InstallCore(kFullCore, coreFolder_);
    ASSERT_EQ(0, core_.LoadCoreLibrary());
    CoreCallbacks block = {UnloadFromEvent, nullptr, &core_, nullptr};
    ASSERT_TRUE(core_.CreateCoreCtrl(parent_.get(), &block));
    ScriptAnswers(answers_, {{"DropCartelaCtrl", std::string("@event closing|(null)||||||")}});
    // The test's own reference keeps the library mapped, so that a second release shows.
    HMODULE held = LoadLibraryA(CorePath().c_str());

    core_.UnloadCoreLibrary();
    EXPECT_EQ(NPVariantType_Void, nestedAnswer);  // the core was not called
    Lines journal = ReadJournal();
    EXPECT_EQ((Lines{"DropCartelaCtrl ctrl", "event \"closing\" null"}), Lines(journal.begin() + 1, journal.end()));
    EXPECT_NE(nullptr, GetModuleHandleA(CorePath().c_str()));
    FreeLibrary(held);
    EXPECT_EQ(nullptr, GetModuleHandleA(CorePath().c_str()));
}

}  // namespace
