#include <windows.h>

#include "BrowserHost.h"
#include "MessageBoxCatcher.h"
#include "TestFiles.h"
#include "gtest/gtest.h"

namespace {

using browserhost::Instance;

class PluginCallbacks : public ::testing::Test {
protected:
    void SetUp() override {
        testfiles::ResetQuilletFolders();
        // Nothing listens on port 1: every download of an init fails at once.
        host.Page().script.href = "http://127.0.0.1:1/app/bill.aspx";
        ASSERT_EQ(NPERR_NO_ERROR, host.Load(NPQUILLET_DLL));
        funcs = host.PluginFuncs();
    }

    browserhost::BrowserHost host;
    MessageBoxCatcher boxes;
    NPPluginFuncs funcs = {};
};

TEST_F(PluginCallbacks, NullInstanceIsTestedFirst) {
    NPWindow window = {};
    NPStream stream = {};
    uint16_t stype = NP_NORMAL;
    const char* text = nullptr;
    char mime[] = "application/npQuillet";
    EXPECT_EQ(NPERR_INVALID_INSTANCE_ERROR, funcs.newp(mime, nullptr, NP_EMBED, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(NPERR_INVALID_INSTANCE_ERROR, funcs.destroy(nullptr, nullptr));
    EXPECT_EQ(NPERR_INVALID_INSTANCE_ERROR, funcs.setwindow(nullptr, &window));
    EXPECT_EQ(NPERR_INVALID_INSTANCE_ERROR, funcs.getvalue(nullptr, NPPVpluginNameString, &text));
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(NPERR_INVALID_INSTANCE_ERROR, funcs.setvalue(nullptr, NPNVWindowNPObject, nullptr));
    EXPECT_EQ(NPERR_INVALID_INSTANCE_ERROR, funcs.newstream(nullptr, mime, &stream, 0, &stype));
    EXPECT_EQ(NP_NORMAL, stype);
    EXPECT_EQ(2, funcs.writeready(nullptr, &stream));
    EXPECT_EQ(2, funcs.write(nullptr, &stream, 0, 100, nullptr));
    EXPECT_EQ(NPERR_INVALID_INSTANCE_ERROR, funcs.destroystream(nullptr, &stream, NPRES_DONE));
    EXPECT_EQ(0, funcs.event(nullptr, nullptr));
    funcs.asfile(nullptr, &stream, "C:\\x.bof");
    funcs.urlnotify(nullptr, "http://127.0.0.1/x", NPRES_DONE, nullptr);
    funcs.print(nullptr, nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PluginCallbacks, NppWithoutInstance) {
    NPP_t npp = {};
    NPWindow window = {};
    window.window = host.TopWindow();
    NPEvent event = {WM_PAINT, 0, 0};
    const char* text = nullptr;
    EXPECT_EQ(NPERR_GENERIC_ERROR, funcs.setwindow(&npp, &window));
    EXPECT_EQ(NPERR_GENERIC_ERROR, funcs.getvalue(&npp, NPPVpluginNameString, &text));
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(0, funcs.event(&npp, &event));
    NPStream stream = {};
    stream.notifyData = reinterpret_cast<void*>(1);
    funcs.asfile(&npp, &stream, "C:\\x.bof");
    funcs.urlnotify(&npp, "http://127.0.0.1/x", NPRES_DONE, reinterpret_cast<void*>(1));
    EXPECT_EQ(NPERR_NO_ERROR, funcs.destroy(&npp, nullptr));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A count without the arrays behind it: no attribute is read, the instance is made all the same.
TEST_F(PluginCallbacks, NewWithACountButNoAttributeArrays) {
    char mime[] = "application/npQuillet";
    char name[] = "BillType";
    char* names[] = {name, name};
    const struct {
        char** argn;
        char** argv;
    } cases[] = {{nullptr, nullptr}, {names, nullptr}, {nullptr, names}};
    for (const auto& c : cases) {
        NPP_t npp = {};
        EXPECT_EQ(NPERR_NO_ERROR, funcs.newp(mime, &npp, NP_EMBED, 2, c.argn, c.argv, nullptr));
        EXPECT_NE(nullptr, npp.pdata);
        EXPECT_EQ(NPERR_NO_ERROR, funcs.destroy(&npp, nullptr));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PluginCallbacks, GetValueAnswersNameDescriptionAndScriptableObject) {
    Instance* embed = host.New({{"BillType", "3"}});
    ASSERT_EQ(NPERR_NO_ERROR, embed->NewResult());
    ASSERT_NE(nullptr, embed->Npp()->pdata);

    const char* text = nullptr;
    EXPECT_EQ(NPERR_NO_ERROR, funcs.getvalue(embed->Npp(), NPPVpluginNameString, &text));
    EXPECT_STREQ("NPRuntimeTest", text);
    EXPECT_EQ(NPERR_NO_ERROR, funcs.getvalue(embed->Npp(), NPPVpluginDescriptionString, &text));
    EXPECT_STREQ("NPRuntime scriptability API test plugin", text);

    void* untouched = reinterpret_cast<void*>(0x5A5A5A5A);
    EXPECT_EQ(NPERR_GENERIC_ERROR, funcs.getvalue(embed->Npp(), NPPVpluginWindowBool, &untouched));
    EXPECT_EQ(reinterpret_cast<void*>(0x5A5A5A5A), untouched);

    // Nowhere to put the answer: refused, and no object is made for it.
    EXPECT_EQ(NPERR_GENERIC_ERROR, funcs.getvalue(embed->Npp(), NPPVpluginScriptableNPObject, nullptr));
    EXPECT_EQ(0u, host.Objects().created);

    NPObject* object = nullptr;
    EXPECT_EQ(NPERR_NO_ERROR, funcs.getvalue(embed->Npp(), NPPVpluginScriptableNPObject, &object));
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(2u, object->referenceCount);  // the instance's and ours
    host.Release(object);

    EXPECT_EQ(NPERR_NO_ERROR, embed->Destroy());
    EXPECT_EQ(0u, host.Objects().live);
    EXPECT_EQ(0u, host.Objects().badReferences);
}

TEST_F(PluginCallbacks, StreamsAreTakenAsFilesAndEventsLeftAlone) {
    Instance* embed = host.New();
    ASSERT_EQ(NPERR_NO_ERROR, embed->NewResult());
    NPStream stream = {};
    stream.url = "http://127.0.0.1/app/page.html";
    for (const char* type : {"text/html", "application/octet-stream"}) {
        char mime[64];
        lstrcpyA(mime, type);
        uint16_t stype = NP_NORMAL;
        EXPECT_EQ(NPERR_NO_ERROR, funcs.newstream(embed->Npp(), mime, &stream, 0, &stype)) << type;
        EXPECT_EQ(NP_ASFILEONLY, stype) << type;
    }
    char html[] = "text/html";
    EXPECT_EQ(NPERR_GENERIC_ERROR, funcs.newstream(embed->Npp(), html, &stream, 0, nullptr));
    EXPECT_EQ(0x0FFFFFFF, funcs.writeready(embed->Npp(), &stream));
    char bytes[16] = {};
    for (int32_t len : {0, 16, 4096, 0x7FFFFFFF}) EXPECT_EQ(len, funcs.write(embed->Npp(), &stream, 0, len, bytes));
    EXPECT_EQ(NPERR_NO_ERROR, funcs.destroystream(embed->Npp(), &stream, NPRES_NETWORK_ERR));
    EXPECT_EQ(NPERR_NO_ERROR, funcs.setvalue(embed->Npp(), NPNVWindowNPObject, nullptr));
    for (uint16_t message : {WM_PAINT, WM_LBUTTONDOWN, WM_KEYDOWN, WM_SETFOCUS}) {
        NPEvent event = {message, 0, 0};
        EXPECT_EQ(0, funcs.event(embed->Npp(), &event)) << message;
    }
    EXPECT_EQ(NPERR_GENERIC_ERROR, embed->SetWindow(nullptr));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// init waits in its failure message (no core, no server); the browser destroys the instance
// and offers another window from the box's message loop.
TEST_F(PluginCallbacks, DestroyDuringInitIsCarriedOutWhenInitReturns) {
    Instance* embed = host.New();
    ASSERT_EQ(NPERR_NO_ERROR, embed->NewResult());
    host.Release(embed->ScriptableObject());
    ASSERT_EQ(1u, host.Objects().live);

    NPError secondWindow = -1, destroyed = -1;
    size_t liveDuringBox = 0;
    host.RunInNextDialog([&] {
        NPWindow other = {};
        other.window = host.TopWindow();
        secondWindow = embed->SetWindow(&other);
        destroyed = embed->Destroy();
        liveDuringBox = host.Objects().live;
    });
    EXPECT_EQ(NPERR_NO_ERROR, embed->SetWindow(300, 200));

    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("加载TQuilletCore.dll失败。", boxes.Boxes()[0].text);
    EXPECT_EQ(NPERR_NO_ERROR, secondWindow);
    EXPECT_EQ(NPERR_NO_ERROR, destroyed);
    EXPECT_EQ(0u, liveDuringBox);  // the instance's reference went inside NPP_Destroy
    EXPECT_EQ(0u, host.Objects().live);
    EXPECT_EQ(0u, host.Objects().badReferences);
    EXPECT_EQ(0u, host.Page().ReferencesHeld());
    EXPECT_EQ(0, host.CallsAfterDestroy());
}

// The host's own rule: once NPP_Destroy returned, the plug-in's references to the instance's
// objects are gone, and touching one counts as a call after destroy.
TEST_F(PluginCallbacks, HostCountsAReleaseOfAnInstancesObjectAfterDestroy) {
    host.AllowFaults();
    Instance* embed = host.New();
    NPObject* object = embed->ScriptableObject();
    ASSERT_NE(nullptr, object);
    host.Table().retainobject(object);
    EXPECT_EQ(0, host.CallsAfterDestroy());
    embed->Destroy();
    host.Table().releaseobject(object);
    EXPECT_EQ(1, host.CallsAfterDestroy());
    host.Release(object);
    EXPECT_EQ(0u, host.Objects().live);
}

}  // namespace
