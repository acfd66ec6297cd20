#include "ServerUpdate.h"

CString CoreFolder;
