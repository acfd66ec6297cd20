// A test of the setup tool's call: the real npQuillet.dll loaded as the tool loads it, its
// UpgradeMySelf called with an address of the server space, whose first path segment is the
// space's name, so that the server folder is <space>/Download/ThirdParty. The update tests'
// fixture gives the fresh plug-in folders and the log reader.
#pragma once

#include <string>

#include "UpdateFixture.h"

// A file opened without sharing for as long as the holder lives, as a running browser holds it.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& path);
    ~HeldOpen();
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool IsOpen() const;

private:
    void* handle_;
};

// The plug-in's own product version as a version text.
extern const std::string kOwnVersion;
// What the server hands out as the newer build: a program signed by the trusted signer.
extern const std::string kBuild;

class SelfDownloadFixture : public UpdateFixture {
protected:
    SelfDownloadFixture() : UpdateFixture("/Download/ThirdParty") {}
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static int CallUpgrade(const char* url, char* buffer, int length);
    std::string Page() const { return space_.Url("/Main.aspx?x=1"); }
    static std::string Target() { return Upgrade() + "\\npQuillet.dll"; }

    // A server list naming ver for npQuillet.dll.
    void ServeVersion(const std::string& ver) const { ServeList("[npQuillet.dll]\r\nVer=" + ver + "\r\n"); }
    // The log up to the version comparison of a call against the fixture's base.
    Texts LogUpToVersions(const std::string& serverVer) const;
    static Texts Then(Texts head, const Texts& tail);
    std::string BuildError(int result) const { return DownloadError("npQuillet.dll", Target(), result); }
};
