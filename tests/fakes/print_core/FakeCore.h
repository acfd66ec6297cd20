// Client side of the tests' print core (FakeCore.cpp): where it journals, what it answers, and the
// journal's lines. Texts are UTF-8.
//
// Journal lines, one per call: "<export> <handle> <text>..." where handle is "0", "ctrl" (a control
// this core made) or "unknown", and each text is null, in double quotes (\, " and line ends
// escaped), or unterminated when no NUL lies inside the heap block that the plug-in passed;
// "CreateCartelaCtrl2 <parent as %08lX> reserved=0"; "event <text1> <text2>" and
// "download <files> <forced>" when a scripted answer fires a callback.
//
// Answers by name, for FD, FC, FDMore and FCMore alike: a scripted answer is the text, or null;
// "@event t1|t2|v1|...|v6" fires the event callback and answers null (values "i:42", "s:text",
// "b:1", "d:1.5", "n" for VT_NULL, else VT_EMPTY; a text "(null)" is a null pointer);
// "@later-event t1|..." fires that event from the thread's next message instead, outside the call,
// and journals "later-event returned" once the callback has returned; "@delayed-event ms t1|..."
// likewise, from a message that ms milliseconds later brings;
// "@download files|forced" calls the download callback and answers its result in decimal;
// "@write text" (FD only) writes the text into the file that the call's data names and answers
// "1", or "0" when the file cannot be written; "@pump ms" dispatches the thread's messages for
// that long, as a modal loop of the core's own, and answers null.
// An unscripted name answers null. "CreateCartelaCtrl2" scripted as "fail" makes no control;
// "DropCartelaCtrl" scripted as "@event ..." or "@pump ms" does that before the control goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fakecore {

struct ScriptedAnswer {
    std::string name;
    std::optional<std::string> answer;  // nullopt: the core answers null
};

// Journal into path from now on (the file starts empty).
void UseJournal(const std::string& path);
// The core answers from this script from now on.
void ScriptAnswers(const std::string& path, const std::vector<ScriptedAnswer>& answers);
// Back to no journal and no script.
void Reset();
// The lines journaled since UseJournal.
std::vector<std::string> ReadJournal();
// The journal line of CreateCartelaCtrl2 called with this parent window.
std::string CreateLine(const void* parent);

}  // namespace fakecore
