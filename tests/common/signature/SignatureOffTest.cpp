// CodeSignature.cpp built with the check switched off: every existing file may be loaded.
#include <gtest/gtest.h>

#include <string>

#include "CodeSignature.h"
#include "TestFiles.h"

TEST(SignatureOff, EveryFilePasses) {
    std::string refused = FAKE_CORE_REFUSED;
    std::string notPe = testfiles::ScratchDir() + "\\TQuilletCore.dll";
    testfiles::WriteBytes(notPe, "no program");
    for (std::string path : {refused + "\\unsigned\\TQuilletCore.dll", refused + "\\other\\TQuilletCore.dll", notPe}) {
        CString why;
        EXPECT_TRUE(CCodeSignature(path.c_str()).Verify(why)) << path;
        EXPECT_TRUE(why.IsEmpty());
    }
}
