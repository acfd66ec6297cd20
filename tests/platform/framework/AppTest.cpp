#include <gtest/gtest.h>

#include "MessageBox.h"
#include "MessageBoxCatcher.h"
#include "OleDateTime.h"
#include "WinApp.h"
#include "Wnd.h"

TEST(COleDateTime, GetCurrentTimeIsTheLocalClockInWholeSeconds) {
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    GetLocalTime(&after);
    char low[32], high[32];
    snprintf(low, sizeof low, "%04u%02u%02u %02u:%02u:%02u", before.wYear, before.wMonth, before.wDay,
             before.wHour, before.wMinute, before.wSecond);
    snprintf(high, sizeof high, "%04u%02u%02u %02u:%02u:%02u", after.wYear, after.wMonth, after.wDay,
             after.wHour, after.wMinute, after.wSecond);
    const CString stamp = now.Format("%Y%m%d %H:%M:%S");
    EXPECT_LE(strcmp(low, stamp), 0) << stamp.GetString();
    EXPECT_LE(strcmp(stamp, high), 0) << stamp.GetString();
    EXPECT_EQ(now.Format("%H:%M:%S").GetLength(), 8);
}

TEST(CWinApp, IsNamedAfterItsModuleFileWithoutExtension) {
    CWinApp named("Given");
    EXPECT_EQ(AfxGetApp(), &named);
    ASSERT_TRUE(AfxWinInit(GetModuleHandleA(nullptr)));
    EXPECT_STREQ(named.m_pszAppName, "Given");

    CWinApp app;
    ASSERT_TRUE(AfxWinInit(GetModuleHandleA(nullptr)));
    EXPECT_STREQ(app.m_pszAppName, "framework_tests");
    EXPECT_EQ(app.m_hInstance, GetModuleHandleA(nullptr));
}

TEST(AfxMessageBox, AddsTheIconForItsTypeAndCaptionsWithTheAppName) {
    CWinApp app;
    AfxWinInit(GetModuleHandleA(nullptr));
    MessageBoxCatcher catcher;
    EXPECT_EQ(AfxMessageBox("count 50%d"), IDOK);
    catcher.AnswerWith(IDNO);
    EXPECT_EQ(AfxMessageBox("sure?", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("stop", MB_OK | MB_ICONSTOP), IDOK);  // no No button: OK
    ASSERT_EQ(catcher.Boxes().size(), 3u);
    const CaughtBox& box = catcher.Boxes()[0];
    EXPECT_EQ(box.caption, "framework_tests");
    EXPECT_EQ(box.text, "count 50%d");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(catcher.Boxes()[1].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(catcher.Boxes()[2].style, static_cast<UINT>(MB_OK | MB_ICONSTOP));
}

TEST(CWnd, WrapsAWindowWithoutOwningIt) {
    HWND window = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    RECT expected;
    GetClientRect(window, &expected);
    {
        CWnd wrapper;
        EXPECT_TRUE(wrapper.Attach(window));
        EXPECT_FALSE(wrapper.Attach(window));
        EXPECT_EQ(wrapper.GetSafeHwnd(), window);
        RECT client;
        wrapper.GetClientRect(&client);
        EXPECT_TRUE(EqualRect(&client, &expected));
        EXPECT_GT(client.right, 0);
    }
    EXPECT_TRUE(IsWindow(window));
    CWnd wrapper;
    wrapper.Attach(window);
    EXPECT_EQ(wrapper.Detach(), window);
    EXPECT_EQ(wrapper.GetSafeHwnd(), nullptr);
    RECT none;
    wrapper.GetClientRect(&none);
    EXPECT_TRUE(IsRectEmpty(&none));
    DestroyWindow(window);
}
