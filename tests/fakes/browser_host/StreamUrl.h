// The URL that a browser reports for a stream: the request's URL resolved against the page's
// address and normalised as browsers do (scheme and host in lower case, no default port, no "."
// or ".." segments, "\" read as "/", bytes outside ASCII and blanks percent-encoded, no fragment).
#pragma once

#include <string>

namespace browserhost {

std::string StreamUrl(const std::string& pageAddress, const std::string& reference);

}  // namespace browserhost
