// unzip_bench PACKAGE FOLDER: extracts PACKAGE into FOLDER with UnzipPackage and prints the time
// it took and how far the process's peak memory rose above its start.
#include <windows.h>
#include <psapi.h>

#include <cstdio>

#include "UnzipPackage.h"

namespace {

PROCESS_MEMORY_COUNTERS Counters() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

double KiB(SIZE_T bytes) { return static_cast<double>(bytes) / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: unzip_bench PACKAGE FOLDER\n");
        return 2;
    }
    LARGE_INTEGER frequency{}, start{}, end{};
    QueryPerformanceFrequency(&frequency);
    PROCESS_MEMORY_COUNTERS before = Counters();
    QueryPerformanceCounter(&start);
    int result = UnzipPackage(argv[1], argv[2]);
    QueryPerformanceCounter(&end);
    PROCESS_MEMORY_COUNTERS after = Counters();

    double seconds = static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    std::printf("result %d\n", result);
    std::printf("seconds %.3f\n", seconds);
    std::printf("working set at start KiB %.0f\n", KiB(before.WorkingSetSize));
    std::printf("peak working set KiB before %.0f after %.0f rise %.0f\n", KiB(before.PeakWorkingSetSize),
                KiB(after.PeakWorkingSetSize), KiB(after.PeakWorkingSetSize - before.PeakWorkingSetSize));
    std::printf("peak pagefile usage KiB before %.0f after %.0f rise %.0f\n", KiB(before.PeakPagefileUsage),
                KiB(after.PeakPagefileUsage), KiB(after.PeakPagefileUsage - before.PeakPagefileUsage));
    return result == 0 ? 0 : 1;
}
