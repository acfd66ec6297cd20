// CPluginApp: the DLL's application object. Constructed without a name, it is named after the
// module file ("npQuillet"), which is the caption of the framework's message boxes.
#pragma once

#include "Framework.h"

class CPluginApp : public CWinApp {
public:
    CPluginApp();
    ~CPluginApp() override;

    BOOL InitInstance() override;
};

extern CPluginApp PluginApp;
