#include "PluginApp.h"

CPluginApp PluginApp;

CPluginApp::CPluginApp() : CWinApp(nullptr) {}

CPluginApp::~CPluginApp() = default;

BOOL CPluginApp::InitInstance() { return CWinApp::InitInstance(); }
