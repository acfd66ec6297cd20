#include <gtest/gtest.h>

#include "ThirdPartyBaseUrl.h"

namespace {

struct BaseUrlCase {
    const char* pageAddress;
    const char* baseUrl;
};

TEST(ThirdPartyBaseUrl, FromPageAddresses) {
    const BaseUrlCase cases[] = {
        {"http://server:8080/app/x.aspx?a=1", "http://server:8080/app/Download/ThirdParty"},
        {"https://server/erp/main/index.html", "https://server:443/erp/Download/ThirdParty"},
        {"http://server/index.html", "http://server:80/Download/ThirdParty"},
        {"HTTP://server/app/x.aspx", "http://server:80/app/Download/ThirdParty"},
        {"HttpS://127.0.0.1:4443/app/", "https://127.0.0.1:4443/app/Download/ThirdParty"},
        // No "/" behind the first segment: there is no segment.
        {"http://server/app", "http://server:80/Download/ThirdParty"},
        {"http://server:8080", "http://server:8080/Download/ThirdParty"},
        // A scheme other than http and https is written as the empty text.
        {"ftp://server/pub/file.txt", "//server:21/pub/Download/ThirdParty"},
    };
    for (const BaseUrlCase& c : cases) {
        EXPECT_STREQ(c.baseUrl, ThirdPartyBaseUrl(c.pageAddress).GetString()) << c.pageAddress;
    }
}

TEST(ThirdPartyBaseUrl, AddressThatDoesNotParseComesBackUnchanged) {
    const char* addresses[] = {"", "not a url", "about:blank", "file:///C:/pages/x.html", "http://", "http:/app/x"};
    for (const char* address : addresses) {
        EXPECT_STREQ(address, ThirdPartyBaseUrl(address).GetString()) << address;
    }
}

}  // namespace
