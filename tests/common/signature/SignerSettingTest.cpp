// CodeSignature.cpp built with the other signer of the tests as the trusted one.
#include <gtest/gtest.h>

#include <string>

#include "CodeSignature.h"

TEST(SignerSetting, OnlyTheConfiguredSignerPasses) {
    CString why;
    std::string other = std::string(FAKE_CORE_REFUSED) + "\\other\\TQuilletCore.dll";
    EXPECT_TRUE(CCodeSignature(other.c_str()).Verify(why)) << why.GetString();

    std::string usual = std::string(FAKE_CORE_VARIANTS) + "\\full\\TQuilletCore.dll";
    EXPECT_FALSE(CCodeSignature(usual.c_str()).Verify(why));
    EXPECT_STREQ("signer \"" FAKE_CORE_SIGNER "\" is not \"" FAKE_OTHER_SIGNER "\"", why.GetString());
}
