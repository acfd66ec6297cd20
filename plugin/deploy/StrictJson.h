// The JSON text that the browser reads from its settings files: one value (RFC 8259) and nothing
// after it but blanks, valid UTF-8 throughout, no comments, numbers without leading zeros, and no
// control characters inside strings.
#pragma once

#include <string>

// False as well for values nested deeper than 1000 levels, where jsoncpp's reader stops.
bool IsStrictJson(const std::string& text);
