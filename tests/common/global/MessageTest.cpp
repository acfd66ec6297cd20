#include <gtest/gtest.h>

#include "Global.h"
#include "MessageBoxCatcher.h"

namespace {

// A real top-level window made active on this thread.
struct ActiveWindow {
    ActiveWindow()
        : window(CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr)) {
        SetActiveWindow(window);
    }
    ~ActiveWindow() { DestroyWindow(window); }
    ActiveWindow(const ActiveWindow&) = delete;
    ActiveWindow& operator=(const ActiveWindow&) = delete;
    HWND window;
};

}  // namespace

TEST(GlobalMessage, ShowMessageIsASystemModalInformationBoxCaptionedInChinese) {
    MessageBoxCatcher catcher;
    EXPECT_EQ(CGlobal::ShowMessage("%s", "value %d %s kept"), IDOK);
    EXPECT_EQ(CGlobal::ShowMessage("核心 %d: %s", 7, "\xB1\xED"), IDOK);
    ASSERT_EQ(catcher.Boxes().size(), 2u);
    const CaughtBox& box = catcher.Boxes()[0];
    EXPECT_EQ(box.caption, "\xCC\xE1\xCA\xBE");  // "提示" in code page 936
    EXPECT_EQ(box.caption, "提示");
    EXPECT_EQ(box.text, "value %d %s kept");
    EXPECT_EQ(box.style, 0x1040u);
    EXPECT_EQ(catcher.Boxes()[1].text, "\xBA\xCB\xD0\xC4 7: \xB1\xED");
}

TEST(GlobalMessage, ShowMessageIsOwnedByTheActiveWindow) {
    MessageBoxCatcher catcher;
    {
        ActiveWindow owner;
        ASSERT_EQ(GetActiveWindow(), owner.window);
        CGlobal::ShowMessage("%s", "owned");
        ASSERT_EQ(catcher.Boxes().size(), 1u);
        EXPECT_EQ(catcher.Boxes()[0].owner, owner.window);
    }
    SetActiveWindow(nullptr);
    ASSERT_EQ(GetActiveWindow(), nullptr);
    CGlobal::ShowMessage("%s", "alone");
    ASSERT_EQ(catcher.Boxes().size(), 2u);
    EXPECT_EQ(catcher.Boxes()[1].owner, nullptr);
}
