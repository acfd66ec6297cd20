// The two schemes that the plug-in's own downloads speak, as an address spells them.
#pragma once

#include "Framework.h"

// "http:" or "https:", in lower case, when the address begins with it in any case; else empty.
CString HttpScheme(const CString& address);
