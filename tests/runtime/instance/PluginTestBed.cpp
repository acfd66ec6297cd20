#include "PluginTestBed.h"

#include <windows.h>

#include "TestFiles.h"

const char kNoticeCaption[] = "提示";

namespace {

std::string QuilletDataDir() { return testfiles::AppDataDir() + "\\TQuillet"; }

}  // namespace

void PluginTestBed::SetUp() {
    CoreTestBed::SetUp();
    host_.reset(new browserhost::BrowserHost());
    host_->Page().script.href = "not a url";
    ASSERT_EQ(NPERR_NO_ERROR, host_->Load(NPQUILLET_DLL));
}

void PluginTestBed::TearDown() {
    host_.reset();
    CoreTestBed::TearDown();
}

void PluginTestBed::InstallCore() { CoreTestBed::InstallCore(FAKE_CORE_DLL, QuilletDataDir()); }

void PluginTestBed::ClearNpLog() { DeleteFileA((QuilletDataDir() + "\\Log\\NP.log").c_str()); }

void PluginTestBed::Script(const std::vector<fakecore::ScriptedAnswer>& answers) {
    fakecore::ScriptAnswers(scratch_ + "\\answers.txt", answers);
}

browserhost::Instance* PluginTestBed::Embed(const browserhost::Attributes& attributes) {
    browserhost::Instance* embed = host_->New(attributes);
    EXPECT_EQ(NPERR_NO_ERROR, embed->NewResult());
    EXPECT_EQ(NPERR_NO_ERROR, embed->SetWindow(640, 480));
    return embed;
}

browserhost::Instance* PluginTestBed::EmbedWithCore() {
    InstallCore();
    browserhost::Instance* embed = Embed();
    fakecore::UseJournal(scratch_ + "\\journal.txt");
    return embed;
}

std::vector<std::string> PluginTestBed::BoxTexts() const {
    std::vector<std::string> texts;
    for (const CaughtBox& box : boxes_.Boxes()) texts.push_back(box.text);
    return texts;
}
