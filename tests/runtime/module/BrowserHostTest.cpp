// The scripted browser host itself, driven through its table as a plug-in drives it: the other
// tests trust its page, its counts and its identifiers.
#include <cstring>

#include "BrowserHost.h"
#include "StreamUrl.h"
#include "gtest/gtest.h"

namespace {

using browserhost::BrowserHost;
using browserhost::EventHandler;
using browserhost::ScriptValue;

NPVariant Text(const char* text) {
    NPVariant variant = {};
    variant.type = NPVariantType_String;
    variant.value.stringValue.UTF8Characters = text;
    variant.value.stringValue.UTF8Length = static_cast<uint32_t>(std::strlen(text));
    return variant;
}

TEST(BrowserHostPage, OnQuilletEventAsThePageDefinesIt) {
    struct Case {
        EventHandler handler;
        bool result;
        size_t recorded;
    } const cases[] = {
        {EventHandler::Present, true, 1}, {EventHandler::Absent, false, 0}, {EventHandler::Failing, false, 1}};
    for (const Case& c : cases) {
        BrowserHost host;
        host.Page().script.onQuilletEvent = c.handler;
        NPNetscapeFuncs& browser = host.Table();
        NPP_t npp = {};
        NPObject* window = nullptr;
        ASSERT_EQ(NPERR_NO_ERROR, browser.getvalue(&npp, NPNVWindowNPObject, &window));
        NPVariant self;
        ASSERT_TRUE(browser.getproperty(&npp, window, browser.getstringidentifier("window"), &self));
        ASSERT_EQ(NPVariantType_Object, self.type);

        NPVariant args[4] = {Text("a"), {}, {}, {}};
        args[1].type = NPVariantType_Int32;
        args[1].value.intValue = -1;
        args[2].type = NPVariantType_Double;
        args[2].value.doubleValue = 1.5;
        args[3].type = NPVariantType_Null;
        NPVariant result;
        EXPECT_EQ(c.result, browser.invoke(&npp, self.value.objectValue, browser.getstringidentifier("OnQuilletEvent"),
                                           args, 4, &result));
        ASSERT_EQ(c.recorded, host.Page().events.size());
        if (c.recorded) {
            std::vector<ScriptValue> expected = {ScriptValue::String("a"), ScriptValue::Int(-1),
                                                 ScriptValue::Double(1.5), ScriptValue::Null()};
            EXPECT_TRUE(expected == host.Page().events[0]);
        }
        browser.releasevariantvalue(&result);
        browser.releasevariantvalue(&self);
        browser.releaseobject(window);
        EXPECT_EQ(0u, host.Page().ReferencesHeld());
        EXPECT_EQ(0u, host.Objects().badReferences);
    }
}

TEST(BrowserHostPage, HrefAndIdentifierTextsAreBrowserMemory) {
    BrowserHost host;
    host.AllowFaults();  // a second free below
    host.Page().script.href = "http://127.0.0.1:8080/app/x.aspx?a=1";
    NPNetscapeFuncs& browser = host.Table();
    NPP_t npp = {};
    NPObject* window = nullptr;
    ASSERT_EQ(NPERR_NO_ERROR, browser.getvalue(&npp, NPNVWindowNPObject, &window));
    NPVariant location, href;
    ASSERT_TRUE(browser.getproperty(&npp, window, browser.getstringidentifier("location"), &location));
    ASSERT_TRUE(browser.getproperty(&npp, location.value.objectValue, browser.getstringidentifier("href"), &href));
    EXPECT_TRUE(ScriptValue::String("http://127.0.0.1:8080/app/x.aspx?a=1") == ScriptValue::From(href));
    EXPECT_EQ(1u, host.Memory().live);
    browser.releasevariantvalue(&href);
    EXPECT_EQ(0u, host.Memory().live);

    host.Page().script.hrefReadable = false;
    EXPECT_FALSE(browser.getproperty(&npp, location.value.objectValue, browser.getstringidentifier("href"), &href));
    browser.releasevariantvalue(&location);
    browser.releaseobject(window);
    host.Page().script.windowObject = false;
    EXPECT_NE(NPERR_NO_ERROR, browser.getvalue(&npp, NPNVWindowNPObject, &window));
    EXPECT_EQ(0u, host.Page().ReferencesHeld());

    NPIdentifier name = browser.getstringidentifier("FD");
    EXPECT_EQ(name, browser.getstringidentifier("FD"));
    NPUTF8* text = browser.utf8fromidentifier(name);
    EXPECT_STREQ("FD", text);
    browser.memfree(text);
    browser.memfree(text);  // a second free is the plug-in's fault and is counted
    EXPECT_EQ(0u, host.Memory().live);
    EXPECT_EQ(1u, host.Memory().badFrees);
    EXPECT_FALSE(browser.identifierisstring(browser.getintidentifier(7)));
    EXPECT_EQ(7, browser.intfromidentifier(browser.getintidentifier(7)));
}

int ticks = 0;
VOID CALLBACK CountTick(HWND window, UINT, UINT_PTR id, DWORD) {
    ++ticks;
    KillTimer(window, id);
}

// A stream's URL as browsers report it: resolved against the page and normalised.
TEST(BrowserHostStreams, StreamUrlIsAbsoluteAndNormalised) {
    const char page[] = "http://127.0.0.1/app/bill.aspx?x=1";
    const struct {
        const char* reference;
        const char* url;
    } cases[] = {
        {"/t/a.bof@@1?ts=4", "http://127.0.0.1/t/a.bof@@1?ts=4"},
        {"t/a.bof", "http://127.0.0.1/app/t/a.bof"},
        {"../t/./a.bof", "http://127.0.0.1/t/a.bof"},
        {"?ts=4", "http://127.0.0.1/app/bill.aspx?ts=4"},
        {"HTTP://Host:80/a#top", "http://host/a"},
        {"//other:8080/a", "http://other:8080/a"},
        {"\\t\\a b.bof?n=\xE6\x9D\xBF", "http://127.0.0.1/t/a%20b.bof?n=%E6%9D%BF"},
        {"https://h:443", "https://h/"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.url, browserhost::StreamUrl(page, c.reference)) << c.reference;
}

TEST(BrowserHostPump, DispatchesTimersOfTheThread) {
    BrowserHost host;
    ASSERT_NE(0u, SetTimer(host.TopWindow(), 418, 50, CountTick));
    host.Pump(20);
    EXPECT_EQ(0, ticks);
    host.Pump(200);
    EXPECT_EQ(1, ticks);
}

}  // namespace
