// The server folder of every download the plug-in makes by itself, derived from a page address.
#pragma once

#include "Framework.h"

// "%s//%s:%d%s/Download/ThirdParty" from the address's scheme (lower case), server, port (the
// scheme's default when none is given) and first path segment. An address that does not parse,
// the empty text included, comes back unchanged.
CString ThirdPartyBaseUrl(const CString& pageAddress);
