#include "FakeCore.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fakecore {

namespace {
std::string journalPath;
}

void UseJournal(const std::string& path) {
    journalPath = path;
    DeleteFileA(path.c_str());
    SetEnvironmentVariableA("QUILLET_FAKE_CORE_JOURNAL", path.c_str());
}

void ScriptAnswers(const std::string& path, const std::vector<ScriptedAnswer>& answers) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const ScriptedAnswer& entry : answers) {
        out << entry.name;
        if (entry.answer) out << '\t' << *entry.answer;
        out << '\n';
    }
    out.close();
    SetEnvironmentVariableA("QUILLET_FAKE_CORE_ANSWERS", path.c_str());
}

void Reset() {
    journalPath.clear();
    SetEnvironmentVariableA("QUILLET_FAKE_CORE_JOURNAL", nullptr);
    SetEnvironmentVariableA("QUILLET_FAKE_CORE_ANSWERS", nullptr);
}

std::vector<std::string> ReadJournal() {
    std::vector<std::string> lines;
    std::ifstream in(journalPath, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string CreateLine(const void* parent) {
    char line[64];
    std::snprintf(line, sizeof line, "CreateCartelaCtrl2 %08lX reserved=0",
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(parent)));
    return line;
}

}  // namespace fakecore
