// CodeSignature.cpp built with a Korean signer: both test names read "???" in code page 936, so
// only a comparison as Unicode text tells them apart.
#include <gtest/gtest.h>

#include <string>

#include "CodeSignature.h"

TEST(SignerUnicode, NameOutsideTheCodePageIsComparedAsUnicode) {
    const std::string refused = FAKE_CORE_REFUSED;
    CString why;
    EXPECT_TRUE(CCodeSignature((refused + "\\hangul\\TQuilletCore.dll").c_str()).Verify(why)) << why.GetString();
    EXPECT_FALSE(CCodeSignature((refused + "\\hangul_other\\TQuilletCore.dll").c_str()).Verify(why));
    EXPECT_STREQ("signer \"???\" is not \"???\"", why.GetString());
}
