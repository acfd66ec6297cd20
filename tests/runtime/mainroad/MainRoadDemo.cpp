// One run of the plug-in's main road, told step by step: what the server was asked for, what was
// installed and which commands the print core received.
#include <windows.h>

#include <cstdio>

#include "FakeCore.h"
#include "MainRoad.h"
#include "TestFiles.h"

int main() {
    std::string journal = testfiles::TempDir() + "main-road-journal.txt";
    mainroad::Road road("erp", "2.00.00.010", FAKE_CORE_PACKAGE, journal);
    std::printf("page:      %s  (BillType 2, BillState 1)\n", road.PageUrl().c_str());
    browserhost::Instance* embed = road.Embed(2, 1);
    if (!embed) {
        std::printf("the plug-in did not load\n");
        return 1;
    }
    road.Host().Pump(400);

    std::printf("\nrequests to the application server:\n");
    for (const std::string& line : road.RequestLines()) std::printf("  %s\n", line.c_str());
    std::printf("\ninstalled under %s\\TQuillet:\n", testfiles::AppDataDir().c_str());
    for (const std::string& file : mainroad::Road::InstalledFiles()) std::printf("  %s\n", file.c_str());
    std::printf("\ncalls the print core received:\n");
    std::vector<std::string> calls = fakecore::ReadJournal();
    for (const std::string& call : calls) std::printf("  %s\n", call.c_str());
    std::printf("\nmessage boxes: %u\n", static_cast<unsigned>(road.Boxes().Boxes().size()));

    embed->Destroy();
    std::printf("after the page closed: %s\n", fakecore::ReadJournal().back().c_str());
    bool shown = calls.size() == 6 && road.Boxes().Boxes().empty();
    std::printf("%s\n", shown ? "the core's control was created and shown" : "the main road did not complete");
    return shown ? 0 : 1;
}
