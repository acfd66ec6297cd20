// The framework classes the plug-in builds on.
#pragma once

#include "CString.h"
#include "CStringArray.h"
#include "Exception.h"
#include "File.h"
#include "Internet.h"
#include "MessageBox.h"
#include "OleDateTime.h"
#include "ParseUrl.h"
#include "WinApp.h"
#include "Wnd.h"
