// The rule that turns one page argument into the UTF-8 text handed to the core.
#pragma once

#include "ArgText.h"
#include "NpapiRuntime.h"

// Boolean "1"/"0", integer "%d", double "%.9f" without trailing zeros and point, a string by its
// length; void, null, object and every other kind give the empty text.
void VariantToText(const NPVariant& value, ArgText* text);
