// One call in progress on an instance: the browser's call into it (init, a page method, a template
// delivery, the window procedure) or the print core's call out of its core (an event, a download
// request). An instance is not freed while any of them is on the stack: NPP_Destroy meanwhile only
// marks it (CPlugin::Destroy), and the outermost call shuts and deletes it as it ends.
#pragma once

class CPlugin;

class InstanceCall {
public:
    enum Origin {
        kFromBrowser,
        // The core's own code lies below the call: when it is the outermost one, the instance
        // ends a moment after it returned, so that the core is not freed under its caller.
        kFromCore,
    };
    InstanceCall(CPlugin* plugin, Origin origin);
    ~InstanceCall();
    InstanceCall(const InstanceCall&) = delete;
    InstanceCall& operator=(const InstanceCall&) = delete;

    // Ends the instances whose outermost call was the core's; the module's shutdown calls it for
    // those whose moment has not come yet.
    static void EndPending();

private:
    CPlugin* plugin_;
    Origin origin_;
};
