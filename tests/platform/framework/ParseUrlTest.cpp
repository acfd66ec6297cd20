#include <gtest/gtest.h>

#include "ParseUrl.h"

namespace {

struct UrlCase {
    const char* url;
    DWORD service;
    const char* server;
    const char* object;
    INTERNET_PORT port;
};

TEST(AfxParseURL, SplitsServiceServerObjectAndPort) {
    const UrlCase cases[] = {
        {"http://server:8080/dir/Config.inf", AFX_INET_SERVICE_HTTP, "server", "/dir/Config.inf", 8080},
        {"http://example.org/a/b.bin?x=1&y=2", AFX_INET_SERVICE_HTTP, "example.org", "/a/b.bin?x=1&y=2", 80},
        {"Https://Host/x", AFX_INET_SERVICE_HTTPS, "Host", "/x", 443},
        {"https://127.0.0.1:4443", AFX_INET_SERVICE_HTTPS, "127.0.0.1", "/", 4443},
        {"ftp://files.example.org/pub", AFX_INET_SERVICE_FTP, "files.example.org", "/pub", 21},
    };
    for (const UrlCase& c : cases) {
        DWORD service = 0;
        CString server, object;
        INTERNET_PORT port = 0;
        ASSERT_TRUE(AfxParseURL(c.url, service, server, object, port)) << c.url;
        EXPECT_EQ(service, c.service) << c.url;
        EXPECT_STREQ(server, c.server) << c.url;
        EXPECT_STREQ(object, c.object) << c.url;
        EXPECT_EQ(port, c.port) << c.url;
    }
}

TEST(AfxParseURL, FailsWithoutKnownSchemeOrServerAndLeavesOutputs) {
    for (const char* url : {"127.0.0.1:8080/x", "server:8080/x", "", "no url at all", "http:///x",
                            "mailto:someone@example.org"}) {
        DWORD service = 7;
        CString server("s"), object("o");
        INTERNET_PORT port = 9;
        EXPECT_FALSE(AfxParseURL(url, service, server, object, port)) << url;
        EXPECT_EQ(service, 7u);
        EXPECT_STREQ(server, "s");
        EXPECT_STREQ(object, "o");
        EXPECT_EQ(port, 9);
    }
}

}  // namespace
