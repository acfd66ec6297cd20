#include "CoreFolder.h"

CString CoreFolder;
