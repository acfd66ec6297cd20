// The browser's memory (NPN_MemAlloc, NPN_MemFree), counted so that a leak or a wrong free shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace browserhost {

struct MemoryCounts {
    size_t allocations = 0;
    size_t frees = 0;
    size_t live = 0;       // blocks allocated and not yet freed
    size_t liveBytes = 0;
    size_t badFrees = 0;   // frees of blocks that did not come from this memory (left alone)
};

class BrowserMemory {
public:
    BrowserMemory() = default;
    ~BrowserMemory();
    BrowserMemory(const BrowserMemory&) = delete;
    BrowserMemory& operator=(const BrowserMemory&) = delete;

    void* Alloc(uint32_t size);
    void Free(void* block);  // null is accepted and not counted
    const MemoryCounts& Counts() const { return counts_; }

private:
    std::map<void*, size_t> blocks_;
    MemoryCounts counts_;
};

}  // namespace browserhost
