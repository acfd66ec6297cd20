#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PluginLog.h"
#include "CoreLibrary.h"
#include "CoreTestBed.h"
#include "TestFiles.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kRefused = FAKE_CORE_REFUSED;

class CoreSignatureTest : public CoreTestBed {
protected:
    std::string CorePath() const { return coreFolder_ + "\\TQuilletCore.dll"; }
    CCoreLibrary core_;
};

TEST_F(CoreSignatureTest, CoreSignedByTheTrustedSignerLoads) {
    InstallCore(std::string(FAKE_CORE_VARIANTS) + "\\full\\TQuilletCore.dll", coreFolder_);
    EXPECT_EQ(0, core_.LoadCoreLibrary());
    EXPECT_NE(nullptr, GetModuleHandleA(CorePath().c_str()));
}

// Where the core comes from (a file made by the build, or bytes written here) and why it is refused.
struct RefusedCase {
    const char* name;
    const char* builtFolder;  // under FAKE_CORE_REFUSED, or null for bytes
    std::string bytes;
    const char* why;
};

class RefusedCoreTest : public CoreSignatureTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCoreTest, IsNotLoaded) {
    const RefusedCase& c = GetParam();
    if (c.builtFolder)
        InstallCore(kRefused + "\\" + c.builtFolder + "\\TQuilletCore.dll", coreFolder_);
    else
        testfiles::WriteBytes(CorePath(), c.bytes);
    EXPECT_EQ(2, core_.LoadCoreLibrary());
    EXPECT_EQ(nullptr, GetModuleHandleA(CorePath().c_str()));
    EXPECT_EQ((Lines{"LoadCoreLibrary Begin",
                     std::string("Core Library Signature Refused:") + c.why + ", file:" + CorePath()}),
              pluginlog::Texts(""));
}

INSTANTIATE_TEST_SUITE_P(
    Cores, RefusedCoreTest,
    ::testing::Values(
        RefusedCase{"unsigned", "unsigned", "", "signature not valid, error 0x800B0100"},
        RefusedCase{"untrusted_authority", "untrusted", "", "certificate chain not trusted, status 0x00000020"},
        RefusedCase{"other_subject", "other", "", "signer \"" FAKE_OTHER_SIGNER "\" is not \"" FAKE_CORE_SIGNER "\""},
        // Wine's chain asks for no usage: the certificate's own list is read.
        RefusedCase{"tls_server_only", "tls_server", "", "signer certificate not made for code signing"},
        // Validity ended before the file was made (no time stamp: the file time counts).
        RefusedCase{"expired", "expired", "", "certificate chain not trusted, status 0x00000001"},
        RefusedCase{"altered", "altered", "", "signature not valid, error 0x80096010"},
        // Wine reads the cut block as a short buffer (ERROR_INSUFFICIENT_BUFFER).
        RefusedCase{"cut_signature", "cut", "", "signature not valid, error 0x0000007A"},
        RefusedCase{"not_pe", nullptr, "this is no program\r\n", "signature not valid, error 0x800B0003"},
        RefusedCase{"empty", nullptr, "", "signature not valid, error 0x800B0003"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Signed, checked, and still not loaded: its DllMain refuses.
TEST_F(CoreSignatureTest, SignedCoreWhoseDllMainFailsIsNotLoaded) {
    InstallCore(std::string(FAKE_CORE_VARIANTS) + "\\dllmain_fails\\TQuilletCore.dll", coreFolder_);
    EXPECT_EQ(2, core_.LoadCoreLibrary());
    EXPECT_EQ(nullptr, GetModuleHandleA(CorePath().c_str()));
    EXPECT_EQ((Lines{"LoadCoreLibrary Begin", "LoadLibrary Eror:1114, file:" + CorePath()}), pluginlog::Texts(""));
}

TEST_F(CoreSignatureTest, DebugTxtPathIsCheckedToo) {
    WriteDebugTxt(kRefused + "\\unsigned\\TQuilletCore.dll");
    EXPECT_EQ(2, core_.LoadCoreLibrary());
    EXPECT_EQ("Core Library Signature Refused:signature not valid, error 0x800B0100, file:" + kRefused +
                  "\\unsigned\\TQuilletCore.dll",
              pluginlog::Texts("").back());
}

// LoadLibraryA adds ".dll" to a name without extension: the file checked must be the file loaded.
TEST_F(CoreSignatureTest, NameWithoutExtensionLoadsTheCheckedFileNotItsDllNamesake) {
    const std::string signedCopy = coreFolder_ + "\\other\\TQuilletCore";
    InstallCore(kRefused + "\\unsigned\\TQuilletCore.dll", coreFolder_ + "\\other");
    ASSERT_TRUE(CopyFileA((std::string(FAKE_CORE_VARIANTS) + "\\full\\TQuilletCore.dll").c_str(), signedCopy.c_str(),
                          FALSE));
    WriteDebugTxt(signedCopy);
    EXPECT_EQ(0, core_.LoadCoreLibrary());
    EXPECT_EQ(nullptr, GetModuleHandleA((signedCopy + ".dll").c_str()));
    core_.UnloadCoreLibrary();
}

}  // namespace
