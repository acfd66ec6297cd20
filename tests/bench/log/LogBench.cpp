// What one CLog entry costs while logging is off and while it is on, beside the file-existence
// test of the switch file and the data-folder lookup alone, in microseconds per entry.
#include <windows.h>

#include <cstdio>

#include "Global.h"
#include "Log.h"

namespace {

const int kEntries = 5000;

class Stopwatch {
public:
    Stopwatch() {
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&start_);
    }
    double MicrosecondsPer(int count) const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return 1e6 * static_cast<double>(now.QuadPart - start_.QuadPart) /
               static_cast<double>(frequency_.QuadPart) / count;
    }

private:
    LARGE_INTEGER frequency_;
    LARGE_INTEGER start_;
};

void Report(const char* what, double microseconds) { std::printf("%-52s %10.3f us/entry\n", what, microseconds); }

double FileExistsAlone(const CString& switchFile) {
    int found = 0;
    Stopwatch watch;
    for (int i = 0; i < kEntries; ++i) found += CGlobal::FileExists(switchFile) ? 1 : 0;
    const double cost = watch.MicrosecondsPer(kEntries);
    std::printf("(switch file found %d times)\n", found);
    return cost;
}

double DataFolderLookupAlone() {
    Stopwatch watch;
    for (int i = 0; i < kEntries; ++i) CGlobal::GetQuilletDataDir();
    return watch.MicrosecondsPer(kEntries);
}

// A fresh logger per entry, as the plug-in's functions make them.
double LoggerPerEntry() {
    Stopwatch watch;
    for (int i = 0; i < kEntries; ++i) CLog("NP").Log("entry %d of %s", i, "the benchmark");
    return watch.MicrosecondsPer(kEntries);
}

double EntriesOfOneLogger() {
    CLog log("NP");
    Stopwatch watch;
    for (int i = 0; i < kEntries; ++i) log.Log("entry %d of %s", i, "the benchmark");
    return watch.MicrosecondsPer(kEntries);
}

}  // namespace

int main() {
    const CString logFolder = CGlobal::GetQuilletDataDir() + "\\Log";
    const CString switchFile = logFolder + "\\log.txt";
    const CString logFile = logFolder + "\\NP.log";
    DeleteFileA(switchFile);
    std::printf("%d entries each\n", kEntries);

    Report("file-existence test of the switch file alone", FileExistsAlone(switchFile));
    Report("data-folder lookup alone", DataFolderLookupAlone());
    Report("disabled: new logger and one entry", LoggerPerEntry());
    Report("disabled: one more entry of a logger", EntriesOfOneLogger());

    CreateDirectoryA(logFolder, nullptr);
    HANDLE created = CreateFileA(switchFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (created == INVALID_HANDLE_VALUE) {
        std::puts("the switch file cannot be made");
        return 1;
    }
    CloseHandle(created);
    DeleteFileA(logFile);
    Report("enabled: new logger and one entry", LoggerPerEntry());
    Report("enabled: one more entry of a logger", EntriesOfOneLogger());

    DeleteFileA(switchFile);
    DeleteFileA(logFile);
    return 0;
}
