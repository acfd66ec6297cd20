// CodeSignature.cpp built with "Other Maker" as the trusted signer.
#include <gtest/gtest.h>

#include <string>

#include "CodeSignature.h"

TEST(SignerSetting, OnlyTheConfiguredSignerPasses) {
    CString why;
    std::string other = std::string(FAKE_CORE_REFUSED) + "\\other\\TQuilletCore.dll";
    EXPECT_TRUE(CCodeSignature(other.c_str()).Verify(why)) << why.GetString();

    std::string norvane = std::string(FAKE_CORE_VARIANTS) + "\\full\\TQuilletCore.dll";
    EXPECT_FALSE(CCodeSignature(norvane.c_str()).Verify(why));
    EXPECT_STREQ("signer \"Norvane\" is not \"Other Maker\"", why.GetString());
}
