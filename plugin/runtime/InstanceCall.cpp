#include "InstanceCall.h"

#include <windows.h>

#include <set>

#include "AtEdge.h"
#include "Plugin.h"

namespace {

// Instances whose outermost call was the core's, waiting for the thread's next message.
std::set<CPlugin*>& Pending() {
    static std::set<CPlugin*> pending;
    return pending;
}
UINT_PTR pendingTimer = 0;

VOID CALLBACK EndPendingProc(HWND, UINT, UINT_PTR, DWORD) {
    AtEdge([] { InstanceCall::EndPending(); });
}

}  // namespace

InstanceCall::InstanceCall(CPlugin* plugin, Origin origin) : plugin_(plugin), origin_(origin) {
    ++plugin_->callsInProgress_;
}

InstanceCall::~InstanceCall() {
    if (--plugin_->callsInProgress_ > 0 || !plugin_->destroyed_) return;
    if (origin_ == kFromBrowser) {
        plugin_->End();
        return;
    }
    Pending().insert(plugin_);
    if (pendingTimer == 0) pendingTimer = SetTimer(nullptr, 0, 0, EndPendingProc);
}

void InstanceCall::EndPending() {
    if (pendingTimer != 0) KillTimer(nullptr, pendingTimer);
    pendingTimer = 0;
    // One at a time: an instance's end may run a message loop in which another one ends, or a
    // core's call puts another one back in the waiting list.
    while (!Pending().empty()) {
        CPlugin* plugin = *Pending().begin();
        Pending().erase(Pending().begin());
        plugin->End();
    }
}

void InstanceCall::Forget(CPlugin* plugin) { Pending().erase(plugin); }
