#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Global.h"
#include "MessageBoxCatcher.h"
#include "TestFiles.h"
#include "TestServer.h"

namespace {

const std::string kOld = "old content\r\n";

std::string Body(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return body;
}

// Answers the credentials dialog: OK with the given user and password, or Cancel.
void DriveCredentials(MessageBoxCatcher& catcher, int* shown, const char* user, const char* password) {
    catcher.OnOtherDialog([=](HWND dialog) {
        ++*shown;
        int button = IDCANCEL;
        if (user != nullptr) {
            SetDlgItemTextA(dialog, 1027, user);
            SetDlgItemTextA(dialog, 1028, password);
            button = IDOK;
        }
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    });
}

class DownloadHttpFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testfiles::ScratchDir();
        target_ = dir_ + "\\file.bin";
        testfiles::WriteBytes(target_, kOld);
    }
    int Download(const std::string& url) const { return CGlobal::DownloadHttpFile(url.c_str(), target_.c_str()); }
    // What the target holds, after checking that no partial file was left beside it.
    std::string Target() const {
        EXPECT_EQ(testfiles::FolderNames(dir_), std::vector<std::string>{"file.bin"});
        return testfiles::ReadBytes(target_);
    }

    testserver::Space space_{"download"};
    std::string dir_, target_;
};

struct AnswerCase {
    const char* name;
    std::function<void(const testserver::Space&)> serve;  // serves /f
    int result;
    std::string content;  // of the target afterwards
};

TEST_F(DownloadHttpFile, ResultAndTargetFollowTheAnswer) {
    const std::string body2500 = Body(2500);
    const AnswerCase cases[] = {
        {"200", [](auto& s) { s.Put("/f", "hello\r\nworld"); }, 1, "hello\r\nworld"},
        {"200 empty", [](auto& s) { s.Put("/f", ""); }, 1, ""},
        {"200 of 2500 bytes", [&](auto& s) { s.Put("/f", body2500); }, 1, body2500},
        {"206", [](auto& s) { s.PutStatus("/f", 206, "", "part"); }, 1, "part"},
        {"301", [&](auto& s) { s.PutStatus("/f", 301, "Location: " + s.Url("/g") + "\r\n", "moved"); }, -3, kOld},
        {"302", [&](auto& s) { s.PutStatus("/f", 302, "Location: " + s.Url("/g") + "\r\n", "found"); }, -3, kOld},
        {"303", [&](auto& s) { s.PutStatus("/f", 303, "Location: " + s.Url("/g") + "\r\n"); }, -3, kOld},
        {"307", [&](auto& s) { s.PutStatus("/f", 307, "Location: " + s.Url("/g") + "\r\n", "again"); }, -4, kOld},
        {"404", [](auto&) {}, -4, kOld},
        {"500", [](auto& s) { s.PutStatus("/f", 500, "", "error page"); }, -4, kOld},
        {"cut in the body", [&](auto& s) { s.PutCut("/f", body2500, 1500); }, -4, kOld},
        {"cut before the body", [&](auto& s) { s.PutCut("/f", body2500, 0); }, -4, kOld},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        testserver::Space space("download_answers");
        space.Put("/g", "redirect target");
        c.serve(space);
        testfiles::WriteBytes(target_, kOld);
        EXPECT_EQ(Download(space.Url("/f")), c.result);
        EXPECT_EQ(Target(), c.content);
        EXPECT_EQ(space.Requests().size(), 1u) << "redirects are not followed over HTTP";
    }
}

TEST_F(DownloadHttpFile, SendsOneGetWithTheTwoHeaders) {
    space_.Put("/dir/Config.inf", "[a]\r\n");
    ASSERT_EQ(Download(space_.Url("/dir/Config.inf?x=1&y=2")), 1);
    const std::vector<std::string> requests = space_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& request = requests[0];
    EXPECT_EQ(request, "GET /download/dir/Config.inf?x=1&y=2 HTTP/1.1\r\n"
                       "Accept: */*\r\n"
                       "User-Agent: Quillet\r\n"
                       "Host: 127.0.0.1:" + std::to_string(space_.Port()) + "\r\n"
                       "\r\n");
}

TEST_F(DownloadHttpFile, SchemeIsAddedOnlyWhenMissing) {
    space_.Put("/x", "plain");
    const std::string url = space_.Url("/x");  // http://127.0.0.1:PORT/download/x
    const std::string bare = url.substr(7);
    for (const std::string& form : {bare, "HTTP://" + bare, "hTtP://" + bare}) {
        SCOPED_TRACE(form);
        testfiles::WriteBytes(target_, kOld);
        EXPECT_EQ(Download(form), 1);
        EXPECT_EQ(Target(), "plain");
    }
    EXPECT_EQ(space_.Requests().size(), 3u);
}

TEST_F(DownloadHttpFile, UrlThatDoesNotParseSendsNothing) {
    for (const char* url : {"http://", "https:///download/x", "HTTP://:80/x"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Download(url), -1);
        EXPECT_EQ(Target(), kOld);
    }
    EXPECT_TRUE(space_.Requests().empty());
}

// WinINet keeps Basic credentials for the rest of the process by Host header, so each of these
// tests reaches the server under a host and port of its own.
std::string OnLocalhost(std::string url) { return url.replace(url.find("127.0.0.1"), 9, "localhost"); }

TEST_F(DownloadHttpFile, CancelledCredentialsDialogGivesMinusTwo) {
    space_.PutAuth("/secret", "user", "pass", "secret body");
    MessageBoxCatcher catcher;
    int shown = 0;
    DriveCredentials(catcher, &shown, nullptr, nullptr);
    EXPECT_EQ(Download(space_.HttpsUrl("/secret")), -2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Target(), kOld);
    EXPECT_EQ(space_.Requests().size(), 1u);
}

TEST_F(DownloadHttpFile, ConfirmedCredentialsAreSentOnceMore) {
    space_.PutAuth("/secret", "user", "pass", "secret body");
    MessageBoxCatcher catcher;
    int shown = 0;
    DriveCredentials(catcher, &shown, "user", "pass");
    EXPECT_EQ(Download(space_.Url("/secret")), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Target(), "secret body");
    // The repeat goes out bare and WinINet answers the server's challenge with the entered
    // credentials by itself.
    const std::vector<std::string> requests = space_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], requests[1]);
    EXPECT_EQ(requests[0].find("Authorization:"), std::string::npos);
    EXPECT_EQ(requests[2], requests[0].substr(0, requests[0].size() - 2) +
                               "Authorization: Basic dXNlcjpwYXNz\r\n\r\n");
}

TEST_F(DownloadHttpFile, SecondUnauthorizedAnswerIsAFailureWithoutAnotherDialog) {
    space_.PutAuth("/secret", "user", "pass", "secret body");
    MessageBoxCatcher catcher;
    int shown = 0;
    DriveCredentials(catcher, &shown, "user", "wrong");
    EXPECT_EQ(Download(OnLocalhost(space_.Url("/secret"))), -4);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Target(), kOld);
    const std::vector<std::string> requests = space_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NE(requests[2].find("\r\nAuthorization: Basic dXNlcjp3cm9uZw==\r\n"), std::string::npos);
}

TEST_F(DownloadHttpFile, HttpsNeedsACertificateThatValidates) {
    space_.Put("/s", "over tls");
    EXPECT_EQ(Download(space_.UntrustedHttpsUrl("/s")), -4);
    EXPECT_EQ(Target(), kOld);

    EXPECT_EQ(Download(space_.HttpsUrl("/s")), 1);
    EXPECT_EQ(Target(), "over tls");

    const std::string mixedCase = "Https" + space_.HttpsUrl("/s").substr(5);
    testfiles::WriteBytes(target_, kOld);
    EXPECT_EQ(Download(mixedCase), 1);
    EXPECT_EQ(Target(), "over tls");
}

TEST_F(DownloadHttpFile, HttpsFollowsRedirectsByItself) {
    space_.Put("/g", "redirect target");
    space_.PutStatus("/f", 302, "Location: " + space_.HttpsUrl("/g") + "\r\n", "found");
    EXPECT_EQ(Download(space_.HttpsUrl("/f")), 1);
    EXPECT_EQ(Target(), "redirect target");
    EXPECT_EQ(space_.Requests().size(), 2u);
}

TEST_F(DownloadHttpFile, TargetThatCannotBeWrittenGivesMinusFour) {
    space_.Put("/f", "new");
    EXPECT_EQ(CGlobal::DownloadHttpFile(space_.Url("/f").c_str(), (dir_ + "\\missing\\file.bin").c_str()), -4);
    EXPECT_EQ(space_.Requests().size(), 1u) << "the folder is found missing after the request";

    {
        HANDLE held = CreateFileA(target_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_EQ(Download(space_.Url("/f")), -4);
        CloseHandle(held);
    }
    EXPECT_EQ(Target(), kOld);

    SetFileAttributesA(target_.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Download(space_.Url("/f")), -4);
    SetFileAttributesA(target_.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Target(), kOld);
}

TEST_F(DownloadHttpFile, UnreachableServerGivesMinusFour) {
    // Port 1 on the loopback has no listener.
    EXPECT_EQ(Download("http://127.0.0.1:1/download/f"), -4);
    EXPECT_EQ(Target(), kOld);
}

}  // namespace
