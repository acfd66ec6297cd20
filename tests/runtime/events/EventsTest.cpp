#include <string>
#include <vector>

#include "PluginTestBed.h"
#include "TestServer.h"

namespace {

using browserhost::EventHandler;
using browserhost::ScriptValue;
using Lines = std::vector<std::string>;

const char kSetupTool[] = "打印组件需要更新, 请执行浏览器设置工具!";

class EventsTest : public PluginTestBed {
protected:
    void SetUp() override {
        PluginTestBed::SetUp();
        InstallCore();
        embed_ = Embed();
        boxes_.Clear();
    }

    // FD with a command that the core answers by firing spec as its event.
    ScriptValue Fire(const std::string& spec) {
        Script({{"Fire", "@event " + spec}});
        return embed_->Call("FD", {ScriptValue::String("Fire"), ScriptValue::String("")});
    }

    browserhost::Instance* embed_ = nullptr;
};

TEST_F(EventsTest, EventReachesOnQuilletEventWithItsEightArguments) {
    EXPECT_EQ(ScriptValue::String(""), Fire("Saved|\xE6\x89\x93\xE5\x8D\xB0|i:-1|d:1.5|b:1||n|s:\xE6\x96\x87 x"));
    ASSERT_EQ(1u, host_->Page().events.size());
    EXPECT_EQ((std::vector<ScriptValue>{ScriptValue::String("Saved"), ScriptValue::String("\xE6\x89\x93\xE5\x8D\xB0"),
                                        ScriptValue::Int(-1), ScriptValue::Double(1.5), ScriptValue::Void(),
                                        ScriptValue::Void(), ScriptValue::Null(), ScriptValue::String("\xE6\x96\x87 x")}),
              host_->Page().events[0]);
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(0u, host_->Memory().live);
    EXPECT_EQ(0u, host_->Page().ReferencesHeld());
}

TEST_F(EventsTest, NullTextsReachThePageAsEmptyStrings) {
    Fire("(null)|(null)|s:|||||");
    ASSERT_EQ(1u, host_->Page().events.size());
    const std::vector<ScriptValue>& args = host_->Page().events[0];
    ASSERT_EQ(8u, args.size());
    EXPECT_EQ(ScriptValue::String(""), args[0]);
    EXPECT_EQ(ScriptValue::String(""), args[1]);
    EXPECT_EQ(ScriptValue::String(""), args[2]);
}

TEST_F(EventsTest, HandlerMayCallThePlugInBack) {
    host_->Page().script.onEvent = [this](const std::vector<ScriptValue>&) {
        embed_->Call("FD", {ScriptValue::String("Back"), ScriptValue::String("1")});
    };
    Fire("a|b||||||");
    Lines journal = Journal();
    ASSERT_GE(journal.size(), 3u);
    // The core journals a call before it answers it.
    EXPECT_EQ((Lines{"FD ctrl \"Fire\" \"\"", "event \"a\" \"b\"", "FD ctrl \"Back\" \"1\""}),
              Lines(journal.end() - 3, journal.end()));
    EXPECT_EQ(1u, host_->Page().events.size());
}

TEST_F(EventsTest, FailedDeliveryIsToldAndThePlugInGoesOn) {
    const struct {
        EventHandler handler;
        bool windowObject;
        std::string message;
    } cases[] = {
        {EventHandler::Absent, true, "发送事件失败，原因可能是Js处理打印出错"},
        {EventHandler::Failing, true, "发送事件失败，原因可能是Js处理打印出错"},
        {EventHandler::Present, false, "发送事件失败，原因1."},
    };
    for (const auto& c : cases) {
        host_->Page().script.onQuilletEvent = c.handler;
        host_->Page().script.windowObject = c.windowObject;
        boxes_.Clear();
        // The page gets text 2 ("打印") in UTF-8, the box shows it in code page 936.
        Fire("t|\xE6\x89\x93\xE5\x8D\xB0||||||");
        ASSERT_EQ(1u, boxes_.Boxes().size());
        EXPECT_EQ(c.message, boxes_.Boxes()[0].text);
        EXPECT_EQ(kNoticeCaption, boxes_.Boxes()[0].caption);
        EXPECT_EQ(0u, host_->Page().ReferencesHeld());
    }
    host_->Page().script.windowObject = true;
    Script({{"GetBillType", std::string("3")}});
    EXPECT_EQ(ScriptValue::String("3"), embed_->Call("FD", {ScriptValue::String("GetBillType"), ScriptValue::String("")}));
    EXPECT_EQ(0u, host_->Memory().live);
}

TEST_F(EventsTest, CoreDownloadRunsTheUpdateUnderThePagesBaseUrl) {
    testserver::Space space("events_download");
    host_->Page().script.href = space.Url("/app/bill.aspx");
    space.Put("/Download/ThirdParty/Config.inf", "[Quillet_core.bin]\r\nVer=2.00.01\r\n");
    const struct {
        const char* files;
        const char* serverList;
        const char* answer;
        bool message;
    } cases[] = {
        {"Quillet_xls.bin|0", nullptr, "0", false},
        {"Missing.bin|1", nullptr, "1", false},
        {"npQuillet.dll|0", "[npQuillet.dll]\r\nVer=9.99.99.999\r\nbr=Chrome\r\n[Quillet_core.bin]\r\nVer=2.00.01\r\n", "2", true},
    };
    for (const auto& c : cases) {
        if (c.serverList) space.Put("/Download/ThirdParty/Config.inf", c.serverList);
        space.ClearRequests();
        boxes_.Clear();
        Script({{"Get", std::string("@download ") + c.files}});
        EXPECT_EQ(ScriptValue::String(c.answer), embed_->Call("FD", {ScriptValue::String("Get"), ScriptValue::String("")}))
            << c.files;
        EXPECT_EQ(c.message ? Lines{kSetupTool} : Lines{}, BoxTexts()) << c.files;
        ASSERT_FALSE(space.Requests().empty());
        EXPECT_EQ(0u, space.Requests()[0].rfind("GET /events_download/Download/ThirdParty/Config.inf HTTP/", 0));
    }
}

}  // namespace
