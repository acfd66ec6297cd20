#include "BrowserMemory.h"

#include <cstdlib>

namespace browserhost {

BrowserMemory::~BrowserMemory() {
    for (const auto& block : blocks_) std::free(block.first);
}

void* BrowserMemory::Alloc(uint32_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) return nullptr;
    blocks_[block] = size;
    ++counts_.allocations;
    ++counts_.live;
    counts_.liveBytes += size;
    return block;
}

void BrowserMemory::Free(void* block) {
    if (!block) return;
    auto found = blocks_.find(block);
    if (found == blocks_.end()) {
        ++counts_.badFrees;
        return;
    }
    ++counts_.frees;
    --counts_.live;
    counts_.liveBytes -= found->second;
    blocks_.erase(found);
    std::free(block);
}

}  // namespace browserhost
