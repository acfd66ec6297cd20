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
        // ends a moment after it returned, at the thread's next message, so that the core is not
        // freed under its caller. This holds for a core that goes back to the message loop after
        // its callback; one that runs a modal loop of its own right after it cannot be told apart.
        kFromCore,
    };
    InstanceCall(CPlugin* plugin, Origin origin);
    ~InstanceCall();
    InstanceCall(const InstanceCall&) = delete;
    InstanceCall& operator=(const InstanceCall&) = delete;

    // Ends the instances whose outermost call was the core's; the module's shutdown calls it for
    // those whose moment has not come yet.
    static void EndPending();
    // An instance that ends by another road waits no longer.
    static void Forget(CPlugin* plugin);

private:
    CPlugin* plugin_;
    Origin origin_;
};
