// Fixture of the tests that drive the real npQuillet.dll through the scripted browser host: the
// core bridge's test bed (fresh plug-in data with logging on, the fake core journaling into the
// scratch folder) with message boxes caught and the DLL loaded. The page's default address is no
// URL, so the update run fails at once without a server and the core is looked for in
// AppData\TQuillet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PluginLog.h"
#include "BrowserHost.h"
#include "CoreTestBed.h"
#include "FakeCore.h"
#include "MessageBoxCatcher.h"

class PluginTestBed : public CoreTestBed {
protected:
    void SetUp() override;
    void TearDown() override;

    // The complete signed fake core as AppData\TQuillet\TQuilletCore.dll.
    static void InstallCore();
    // Entry texts of the "NP" log, and that log emptied.
    static std::vector<std::string> NpLog() { return pluginlog::Texts("NP"); }
    static void ClearNpLog();
    // The core's journal lines since SetUp.
    static std::vector<std::string> Journal() { return fakecore::ReadJournal(); }
    // The core answers these from now on.
    void Script(const std::vector<fakecore::ScriptedAnswer>& answers);

    // A new instance whose window (640 x 480) has gone through init.
    browserhost::Instance* Embed(const browserhost::Attributes& attributes = {});
    // Embed with the core installed; the journal then starts afresh, after init's commands.
    browserhost::Instance* EmbedWithCore();
    // The texts of the boxes caught so far.
    std::vector<std::string> BoxTexts() const;

    MessageBoxCatcher boxes_;
    std::unique_ptr<browserhost::BrowserHost> host_;
};

// "提示", the caption of the plug-in's own notices, as the box shows it.
extern const char kNoticeCaption[];
