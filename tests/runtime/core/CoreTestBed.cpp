#include "CoreTestBed.h"

#include <windows.h>

#include "CoreFolder.h"
#include "FakeCore.h"
#include "PluginLog.h"
#include "TestFiles.h"

void CoreTestBed::SetUp() {
    testfiles::ResetQuilletFolders();
    pluginlog::SwitchOn();
    scratch_ = testfiles::ScratchDir();
    coreFolder_ = scratch_ + "\\core";
    CreateDirectoryA(coreFolder_.c_str(), nullptr);
    CoreFolder = coreFolder_.c_str();
    fakecore::UseJournal(scratch_ + "\\journal.txt");
}

void CoreTestBed::TearDown() {
    fakecore::Reset();
    CoreFolder.Empty();
}

void CoreTestBed::InstallCore(const std::string& dll, const std::string& folder) {
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(dll.c_str(), (folder + "\\TQuilletCore.dll").c_str(), FALSE)) << dll;
}

void CoreTestBed::WriteDebugTxt(const std::string& path) {
    testfiles::WriteBytes(coreFolder_ + "\\Debug.txt", "[Debug]\r\ncore=" + path + "\r\n");
}

