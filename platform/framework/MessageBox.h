// The framework's own message box and its control-container switch.
#pragma once

#include <windows.h>

// Without an icon in type, OK and OK/Cancel boxes get the exclamation icon and Yes/No boxes the
// question icon. Caption: the application's name. No owner: a DLL has no main window.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// The stand-in hosts no ActiveX controls, so there is nothing to switch on.
void AfxEnableControlContainer();
