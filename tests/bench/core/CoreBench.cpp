// One page call through CCoreLibrary::CallFD (conversions, browser memory, the logger's switch
// test) against a direct call of the fake core's FD, and the process's memory after 1,000 and
// after 100,000 calls. Prints figures; run.sh prepares the prefix and runs it.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>

#include "BrowserFuncs.h"
#include "CoreFolder.h"
#include "CoreLibrary.h"
#include "Log.h"

namespace {

const int kCalls = 100000;
const char kName[] = "GetIdentification";
const char kData[] = u8"模板@@C:\\users\\模板\\bill-0001.bof@@1";

void* BrowserAlloc(uint32_t size) { return std::malloc(size); }
void BrowserFree(void* block) { std::free(block); }

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The page's side of one call: the answer is read, then released as the browser would.
void PageCall(CCoreLibrary& core) {
    NPVariant result;
    core.CallFD(kName, kData, &result, 0);
    if (result.type == NPVariantType_String) NPN_MemFree(const_cast<char*>(result.value.stringValue.UTF8Characters));
}

// Wine leaves PrivateUsage at 0; the committed bytes show in PagefileUsage.
struct Memory {
    unsigned long committedKiB;
    unsigned long workingSetKiB;
};
Memory ProcessMemory() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return {static_cast<unsigned long>(counters.PagefileUsage / 1024),
            static_cast<unsigned long>(counters.WorkingSetSize / 1024)};
}

}  // namespace

int main() {
    BrowserFuncs.memalloc = BrowserAlloc;
    BrowserFuncs.memfree = BrowserFree;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    CString folder;
    folder.Format("%sqbench_core", temp);
    CreateDirectoryA(folder, nullptr);
    CString path;
    path.Format("%s\\TQuilletCore.dll", folder.GetString());
    if (!CopyFileA(FAKE_CORE_DLL, path, FALSE)) {
        std::printf("cannot copy %s\n", FAKE_CORE_DLL);
        return 1;
    }
    CoreFolder = folder;

    CWnd parent;
    parent.Attach(CreateWindowExA(0, "STATIC", "page", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr));
    CoreCallbacks callbacks = {};
    CCoreLibrary core;
    int loaded = core.LoadCoreLibrary();
    if (loaded != 0 || !core.CreateCoreCtrl(&parent, &callbacks)) {
        std::printf("core not ready: %d\n", loaded);
        return 1;
    }
    FDProc fd = reinterpret_cast<FDProc>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA(path), "FD")));
    wchar_t wideName[64], wideData[256];
    MultiByteToWideChar(CP_UTF8, 0, kName, -1, wideName, 64);
    MultiByteToWideChar(CP_UTF8, 0, kData, -1, wideData, 256);

    for (int i = 0; i < 1000; ++i) PageCall(core);
    Memory after1000 = ProcessMemory();

    LARGE_INTEGER start, middle, end, logged;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kCalls; ++i) fd(core.GetCtrlHandle(), wideName, wideData);
    QueryPerformanceCounter(&middle);
    for (int i = 1000; i < kCalls; ++i) PageCall(core);
    QueryPerformanceCounter(&end);
    Memory after100000 = ProcessMemory();
    for (int i = 0; i < kCalls; ++i) CLog("FDFC1").Log("FD %s", kName);
    QueryPerformanceCounter(&logged);

    double direct = Seconds(start, middle) / kCalls * 1e6;
    double bridged = Seconds(middle, end) / (kCalls - 1000) * 1e6;
    std::printf("direct FD              %.3f us per call\n", direct);
    std::printf("CCoreLibrary::CallFD   %.3f us per call\n", bridged);
    std::printf("ratio (CallFD/direct)  %.1f\n", bridged / direct);
    std::printf("of which the logger    %.3f us per call (switch off: its switch-file test alone)\n",
                Seconds(end, logged) / kCalls * 1e6);
    std::printf("after 1,000 calls      committed %lu KiB, working set %lu KiB\n", after1000.committedKiB,
                after1000.workingSetKiB);
    std::printf("after 100,000 calls    committed %lu KiB, working set %lu KiB (goal: flat)\n",
                after100000.committedKiB, after100000.workingSetKiB);
    core.UnloadCoreLibrary();
    DestroyWindow(parent.Detach());
    DeleteFileA(path);
    RemoveDirectoryA(folder);
    return 0;
}
