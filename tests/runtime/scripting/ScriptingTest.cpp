#include <windows.h>

#include <string>
#include <vector>

#include "PluginTestBed.h"

namespace {

using browserhost::ScriptValue;
using Lines = std::vector<std::string>;

std::vector<ScriptValue> Texts(size_t count) {
    std::vector<ScriptValue> args;
    for (size_t i = 0; i < count; ++i) args.push_back(ScriptValue::String(i == 0 ? "cmd" : "a" + std::to_string(i)));
    return args;
}

// The browser's allocator, refusing while refuseMemory is set.
NPN_MemAllocProcPtr browserAlloc = nullptr;
bool refuseMemory = false;
void* RefusingAlloc(uint32_t size) { return refuseMemory ? nullptr : browserAlloc(size); }

class ScriptingTest : public PluginTestBed {
protected:
    void SetUp() override {
        PluginTestBed::SetUp();
        embed_ = EmbedWithCore();
        boxes_.Clear();
    }

    // The plug-in's class entry for invoke, with NPAPI values of the test's making.
    bool InvokeRaw(const char* name, const std::vector<NPVariant>& args, NPVariant* result) {
        NPObject* object = embed_->ScriptableObject();
        result->type = NPVariantType_Void;
        bool ok = object->_class->invoke(object, host_->Ids().ForName(name), args.data(),
                                         static_cast<uint32_t>(args.size()), result);
        host_->Release(object);
        return ok;
    }

    browserhost::Instance* embed_ = nullptr;
};

TEST_F(ScriptingTest, AnnouncesExactlyTheFourteenMethodNames) {
    NPObject* object = embed_->ScriptableObject();
    const struct {
        const char* name;
        bool method;
    } cases[] = {
        {"FD", true},   {"FD1", true},  {"FD2", true},  {"FD3", true},  {"FD4", true},  {"FD5", true},
        {"FD6", true},  {"FC", true},   {"FC1", true},  {"FC2", true},  {"FC3", true},  {"FC4", true},
        {"FC5", true},  {"FC6", true},  {"fd", false},  {"Fd", false},  {"FD7", false}, {"FC0", false},
        {"F", false},   {"", false},    {"FD ", false}, {"Download", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.method, object->_class->hasMethod(object, host_->Ids().ForName(c.name))) << c.name;
    }
    EXPECT_FALSE(object->_class->hasMethod(object, host_->Ids().ForInt(0)));
    host_->Release(object);
    EXPECT_EQ(0u, host_->Memory().live);  // every identifier text went back
}

TEST_F(ScriptingTest, WrongArgumentCountShowsTheMethodsMessageAndCallsNothing) {
    const struct {
        const char* method;
        size_t count;
        const char* message;
    } cases[] = {
        {"FD", 2, "FD Function parameters should be two. 201512031544"},
        {"FC", 3, "FC Function parameters should be 3. 201512031545"},
        {"FC2", 4, "FC2 方法参数个数必须为4 201512031550"},
        {"FC3", 5, "FC3 方法参数个数必须为5  201512031551"},
        {"FC4", 6, "FC4 方法参数个数必须为6  201512031552"},
        {"FC5", 7, "FC5 方法参数个数必须为7  201512031553"},
        {"FC6", 8, "FC6 方法参数个数必须为8  201512031554"},
        {"FD1", 2, "FD1 方法参数个数必须为2 201512091025"},
        {"FD2", 3, "FD2 方法参数个数必须为3 201512031608"},
        {"FD3", 4, "FD3 方法参数个数必须为4 201512031613"},
        {"FD4", 5, "FD4 方法参数个数必须为5 201512031614"},
        {"FD5", 6, "FD5 方法参数个数必须为6 201512031614"},
        {"FD6", 7, "FD6 方法参数个数必须为7 201512031615"},
    };
    for (const auto& c : cases) {
        for (size_t count : {c.count - 1, c.count + 1}) {
            boxes_.Clear();
            bool ok = false;
            EXPECT_EQ(ScriptValue::Void(), embed_->Call(c.method, Texts(count), &ok));
            EXPECT_TRUE(ok);
            ASSERT_EQ(1u, boxes_.Boxes().size()) << c.method << " " << count;
            const CaughtBox& box = boxes_.Boxes()[0];
            EXPECT_EQ(c.message, box.text);
            if (std::string(c.method) == "FC") {
                EXPECT_EQ("npQuillet", box.caption);
                EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), box.style);
                EXPECT_EQ(nullptr, box.owner);
            } else {
                EXPECT_EQ(kNoticeCaption, box.caption);
                EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL), box.style);
            }
        }
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ScriptingTest, EachMethodHandsItsTextsToItsCoreExportWithNullsBeyond) {
    const struct {
        const char* method;
        size_t count;
        const char* line;
    } cases[] = {
        {"FD", 2, "FD ctrl \"cmd\" \"a1\""},
        {"FC", 3, "FC ctrl \"cmd\" \"a1\" \"a2\""},
        {"FC2", 4, "FCMore ctrl \"cmd\" \"a1\" \"a2\" \"a3\" null null null null"},
        {"FC3", 5, "FCMore ctrl \"cmd\" \"a1\" \"a2\" \"a3\" \"a4\" null null null"},
        {"FC4", 6, "FCMore ctrl \"cmd\" \"a1\" \"a2\" \"a3\" \"a4\" \"a5\" null null"},
        {"FC5", 7, "FCMore ctrl \"cmd\" \"a1\" \"a2\" \"a3\" \"a4\" \"a5\" \"a6\" null"},
        {"FC6", 8, "FCMore ctrl \"cmd\" \"a1\" \"a2\" \"a3\" \"a4\" \"a5\" \"a6\" \"a7\""},
        {"FD1", 2, "FDMore ctrl \"cmd\" \"a1\" null null null null null"},
        {"FD2", 3, "FDMore ctrl \"cmd\" \"a1\" \"a2\" null null null null"},
        {"FD3", 4, "FDMore ctrl \"cmd\" \"a1\" \"a2\" \"a3\" null null null"},
        {"FD4", 5, "FDMore ctrl \"cmd\" \"a1\" \"a2\" \"a3\" \"a4\" null null"},
        {"FD5", 6, "FDMore ctrl \"cmd\" \"a1\" \"a2\" \"a3\" \"a4\" \"a5\" null"},
        {"FD6", 7, "FDMore ctrl \"cmd\" \"a1\" \"a2\" \"a3\" \"a4\" \"a5\" \"a6\""},
    };
    Lines expected;
    for (const auto& c : cases) {
        bool ok = false;
        // The core answers null for an unscripted name: the page gets the empty string.
        EXPECT_EQ(ScriptValue::String(""), embed_->Call(c.method, Texts(c.count), &ok)) << c.method;
        EXPECT_TRUE(ok);
        expected.push_back(c.line);
    }
    EXPECT_EQ(expected, Journal());
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(0u, host_->Memory().live);
}

// A page text that ends inside a UTF-8 sequence (E1 opens one of three bytes) reaches the core
// converted and terminated, in every place of every export.
TEST_F(ScriptingTest, TextsCutInsideAUtf8SequenceReachTheCoreTerminated) {
    const struct {
        const char* method;
        size_t count;
        const char* line;  // the journal line's start
    } cases[] = {{"FD", 2, "FD ctrl"}, {"FC", 3, "FC ctrl"}, {"FC6", 8, "FCMore ctrl"}, {"FD6", 7, "FDMore ctrl"}};
    for (const auto& c : cases) {
        for (size_t cut = 0; cut < c.count; ++cut) {
            fakecore::UseJournal(scratch_ + "\\journal.txt");
            std::vector<ScriptValue> args = Texts(c.count);
            args[cut] = ScriptValue::String("a\xE1");
            embed_->Call(c.method, args);
            std::string line = c.line;
            for (size_t i = 0; i < c.count; ++i) {
                line += i == cut ? " \"a\xEF\xBF\xBD\"" : i == 0 ? " \"cmd\"" : " \"a" + std::to_string(i) + "\"";
            }
            EXPECT_EQ(Lines{line}, Journal()) << c.method << " " << cut;
        }
    }
}

TEST_F(ScriptingTest, ArgumentsBecomeTexts) {
    EXPECT_EQ(ScriptValue::String(""),
              embed_->Call("FD2", {ScriptValue::String("cmd"), ScriptValue::Bool(true), ScriptValue::Int(12)}));
    EXPECT_EQ(ScriptValue::String(""), embed_->Call("FC", {ScriptValue::String("cmd"), ScriptValue::Double(-7.25),
                                                           ScriptValue::String(std::string("ab\0cd", 5))}));
    NPVariant object;
    object.type = NPVariantType_Object;
    object.value.objectValue = host_->Page().Window();
    NPVariant empty[2];
    empty[0].type = NPVariantType_Void;
    empty[1].type = NPVariantType_Null;
    const ScriptValue command = ScriptValue::String("cmd");
    NPVariant name = command.ToVariant();
    NPVariant result;
    EXPECT_TRUE(InvokeRaw("FD3", {name, empty[0], empty[1], object}, &result));
    host_->ReleaseVariant(&result);

    EXPECT_EQ((Lines{"FDMore ctrl \"cmd\" \"1\" \"12\" null null null null", "FC ctrl \"cmd\" \"-7.25\" \"ab\"",
                     "FDMore ctrl \"cmd\" \"\" \"\" \"\" null null null"}),
              Journal());
}

TEST_F(ScriptingTest, CoreAnswersReachThePageAsUtf8) {
    Script({{"GetBillType", std::string("7")}, {"Name", std::string("\xE6\x89\x93\xE5\x8D\xB0")}, {"Nothing", std::nullopt}});
    EXPECT_EQ(ScriptValue::String("7"), embed_->Call("FD", {ScriptValue::String("GetBillType"), ScriptValue::String("")}));
    EXPECT_EQ(ScriptValue::String("\xE6\x89\x93\xE5\x8D\xB0"),
              embed_->Call("FC", {ScriptValue::String("Name"), ScriptValue::String(""), ScriptValue::String("")}));
    EXPECT_EQ(ScriptValue::String(""), embed_->Call("FD1", {ScriptValue::String("Nothing"), ScriptValue::String("")}));
    EXPECT_EQ(0u, host_->Memory().live);
}

// The keywords ignore the case of ASCII letters only; their number reaches the page as text.
TEST_F(ScriptingTest, KeywordsOfFdAreServedByThePlugInNotTheCore) {
    Script({{"SaveFile", std::string("-12")}});
    const ScriptValue url = ScriptValue::String("/t.bof");
    EXPECT_EQ(ScriptValue::String("0"), embed_->Call("FD", {ScriptValue::String("download"), url}));
    EXPECT_EQ(ScriptValue::String("0"), embed_->Call("FD", {ScriptValue::String("dOWNLOAD2"), url}));
    host_->AnswerRequests(NPERR_INCOMPATIBLE_VERSION_ERROR);
    EXPECT_EQ(ScriptValue::String("8"), embed_->Call("FD", {ScriptValue::String("Download"), url}));
    EXPECT_EQ(ScriptValue::String("-12"), embed_->Call("FD", {ScriptValue::String("UPLOAD"), url}));
    ASSERT_EQ(3u, host_->Requests().size());
    // The completion notices show the request modes.
    host_->Fail(0, NPRES_DONE);
    host_->Fail(1, NPRES_DONE);
    Lines log = pluginlog::Texts("");
    ASSERT_LE(6u, log.size());
    log.erase(log.begin(), log.end() - 6);
    EXPECT_EQ("Data:1", log[1].substr(log[1].rfind(' ') + 1));
    EXPECT_EQ("Data:2", log[4].substr(log[4].rfind(' ') + 1));
    Lines journal = Journal();
    ASSERT_EQ(1u, journal.size());
    EXPECT_EQ(0u, journal[0].find("FD ctrl \"SaveFile\" ")) << journal[0];

    // Anything else is a command of the core.
    embed_->Call("FD", {ScriptValue::String("Download "), url});
    embed_->Call("FD", {ScriptValue::String("Uploads"), url});
    EXPECT_EQ((Lines{journal[0], "FD ctrl \"Download \" \"/t.bof\"", "FD ctrl \"Uploads\" \"/t.bof\""}), Journal());
    EXPECT_EQ(3u, host_->Requests().size());
    EXPECT_EQ(0u, host_->Memory().live);
}

TEST_F(ScriptingTest, KeywordWithoutBrowserMemoryFailsAfterItsWork) {
    host_.reset();
    host_.reset(new browserhost::BrowserHost());
    host_->Page().script.href = "not a url";
    browserAlloc = host_->Table().memalloc;
    host_->Table().memalloc = RefusingAlloc;
    ASSERT_EQ(NPERR_NO_ERROR, host_->Load(NPQUILLET_DLL));
    embed_ = Embed();
    NPVariant result;
    refuseMemory = true;
    const ScriptValue keyword = ScriptValue::String("Download"), url = ScriptValue::String("/t.bof");
    bool ok = InvokeRaw("FD", {keyword.ToVariant(), url.ToVariant()}, &result);
    refuseMemory = false;
    EXPECT_FALSE(ok);
    EXPECT_EQ(NPVariantType_Void, result.type);
    EXPECT_EQ(1u, host_->Requests().size());
}

TEST_F(ScriptingTest, NamesWithoutARuleDoNothing) {
    const ScriptValue command = ScriptValue::String("cmd");
    NPVariant result;
    EXPECT_TRUE(InvokeRaw("FC1", {command.ToVariant()}, &result));
    EXPECT_EQ(NPVariantType_Void, result.type);
    EXPECT_TRUE(InvokeRaw("Other", {}, &result));
    EXPECT_EQ(NPVariantType_Void, result.type);
    bool ok = true;
    embed_->Call("fd", Texts(2), &ok);  // hasMethod says no: the browser does not invoke
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ScriptingTest, ObjectCalledAsAFunctionAndItsProperties) {
    NPObject* object = embed_->ScriptableObject();
    NPVariant args[1] = {ScriptValue::Int(1).ToVariant()};
    NPVariant result;
    result.type = NPVariantType_Void;
    ASSERT_TRUE(object->_class->invokeDefault(object, args, 1, &result));
    ASSERT_EQ(NPVariantType_String, result.type);
    EXPECT_EQ(25u, result.value.stringValue.UTF8Length);
    EXPECT_STREQ("default method return val", result.value.stringValue.UTF8Characters);
    host_->ReleaseVariant(&result);

    NPIdentifier name = host_->Ids().ForName("BillType");
    EXPECT_FALSE(object->_class->hasProperty(object, name));
    EXPECT_FALSE(object->_class->setProperty(object, name, &args[0]));
    result.type = NPVariantType_Int32;
    EXPECT_TRUE(object->_class->getProperty(object, name, &result));
    EXPECT_EQ(NPVariantType_Int32, result.type);  // nothing written
    EXPECT_FALSE(object->_class->removeProperty(object, name));
    EXPECT_FALSE(object->_class->construct(object, args, 1, &result));
    host_->Release(object);
    EXPECT_EQ(0u, host_->Memory().live);
}

TEST_F(ScriptingTest, ObjectWithoutALiveInstanceRefusesTheCall) {
    const char kNoInstance[] = "TCartela Control No Create. 201306251041";
    // Asked for before the instance had a window.
    browserhost::Instance* early = host_->New();
    NPObject* object = early->ScriptableObject();
    bool ok = false;
    EXPECT_EQ(ScriptValue::Void(), early->Call("FD", Texts(2), &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ((Lines{kNoInstance}), BoxTexts());

    early->Destroy();
    host_->Release(object);

    // Kept by the page after its instance ended, in a window that lives on and still names it.
    HWND window = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 50, 50, host_->TopWindow(), nullptr, nullptr, nullptr);
    NPWindow npWindow = {window, 0, 0, 50, 50, {}, NPWindowTypeWindow};
    browserhost::Instance* late = host_->New();
    ASSERT_EQ(NPERR_NO_ERROR, late->SetWindow(&npWindow));
    object = late->ScriptableObject();
    late->Destroy();
    EXPECT_NE(0, GetWindowLongA(window, GWL_USERDATA));
    fakecore::UseJournal(scratch_ + "\\journal.txt");
    boxes_.Clear();
    const ScriptValue empty = ScriptValue::String("");
    NPVariant args[2] = {empty.ToVariant(), empty.ToVariant()};
    NPVariant result;
    result.type = NPVariantType_Void;
    EXPECT_TRUE(object->_class->invoke(object, host_->Ids().ForName("FD"), args, 2, &result));
    EXPECT_EQ(NPVariantType_Void, result.type);
    EXPECT_EQ((Lines{kNoInstance}), BoxTexts());
    host_->Release(object);
    EXPECT_TRUE(Journal().empty());
    DestroyWindow(window);
}

// An argument whose copy no memory can hold: the call fails at the class's edge, and the object
// and its instance go on working.
TEST_F(ScriptingTest, CallThatRunsOutOfMemoryFailsAndNothingElse) {
    NPVariant args[2];
    const char text[] = "GetBillType";
    for (NPVariant& arg : args) {
        arg.type = NPVariantType_String;
        arg.value.stringValue.UTF8Characters = text;
        arg.value.stringValue.UTF8Length = 0x7FFFFFF0;
    }
    NPVariant result;
    EXPECT_FALSE(InvokeRaw("FD", {args[0], args[1]}, &result));
    EXPECT_EQ(NPVariantType_Void, result.type);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(0u, host_->Memory().live);

    Script({{"GetBillType", std::string("3")}});
    EXPECT_EQ(ScriptValue::String("3"),
              embed_->Call("FD", {ScriptValue::String("GetBillType"), ScriptValue::String("")}));
}

}  // namespace
