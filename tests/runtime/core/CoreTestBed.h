// Fixture of the core bridge's tests: fresh plug-in data with logging switched on, a scratch
// CoreFolder, and the fake core journaling into the scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CoreTestBed : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies a core DLL (a Windows path) to folder\TQuilletCore.dll.
    static void InstallCore(const std::string& dll, const std::string& folder);
    // Debug.txt in CoreFolder naming path as the core.
    void WriteDebugTxt(const std::string& path);

    std::string scratch_;
    std::string coreFolder_;  // what CoreFolder holds
};
