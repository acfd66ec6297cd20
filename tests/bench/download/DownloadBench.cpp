// download_bench [MiB] [rounds]: serves a file of that size from the test server, fetches it with
// CGlobal::DownloadHttpFile and prints "url", "size" and the best "seconds" of the rounds.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Global.h"
#include "TestFiles.h"
#include "TestServer.h"

int main(int argc, char** argv) {
    const size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 64;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    std::string body(mib << 20, '\0');
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 131) >> 7);

    testserver::Space space("bench_download");
    space.Put("/big.bin", body);
    const std::string url = space.Url("/big.bin");
    const std::string target = testfiles::TempDir() + "download_bench.bin";

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    double best = 0;
    for (int round = 0; round < rounds; ++round) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        const int result = CGlobal::DownloadHttpFile(url.c_str(), target.c_str());
        QueryPerformanceCounter(&end);
        if (result != 1 || testfiles::ReadBytes(target) != body) {
            std::fprintf(stderr, "download failed: %d\n", result);
            return 1;
        }
        const double seconds = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
        if (round == 0 || seconds < best) best = seconds;
    }
    DeleteFileA(target.c_str());
    std::printf("url %s\nsize %zu\nseconds %.4f\n", url.c_str(), body.size(), best);
    return 0;
}
