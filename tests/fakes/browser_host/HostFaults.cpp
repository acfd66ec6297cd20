// The host's verdict at its end, through the running test.
#include <gtest/gtest.h>

#include "BrowserHost.h"

namespace browserhost {

void BrowserHost::ReportFaults() const {
    const size_t badFrees = memory_.Counts().badFrees;
    const size_t badReferences = objects_.Counts().badReferences;
    if (badFrees == 0 && badReferences == 0 && callsAfterDestroy_ == 0) return;
    ADD_FAILURE() << "the browser host counted " << badFrees << " bad frees, " << badReferences
                  << " bad object references and " << callsAfterDestroy_ << " calls after destroy";
}

}  // namespace browserhost
