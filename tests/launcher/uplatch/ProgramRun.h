// Runs a program in its own process to its end and catches the message boxes that it shows.
// The test's thread hook cannot see another process's boxes: the "#32770" windows of the process
// are looked for among the top-level windows until it ends, read and closed with OK.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ProcessBox {
    std::wstring caption;
    std::wstring text;
    std::vector<int> buttons;  // ids of the shown buttons, in window order
    bool icon = false;
    bool topmost = false;
    HWND owner = nullptr;
};

struct ProgramRun {
    bool ended = false;  // false: it did not end in time and was killed
    DWORD exitCode = 0;
    std::vector<ProcessBox> boxes;
};

// commandLine is the whole command line, the program's own name first.
ProgramRun RunProgram(const std::wstring& program, const std::wstring& commandLine);
