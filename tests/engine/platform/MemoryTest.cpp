#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Memory.h"

namespace ember {
namespace {

constexpr size_t BLOCK_BYTES = 8 * 1024 * 1024;
constexpr size_t SMALL_BLOCKS = 4096;
constexpr size_t SMALL_BLOCK_BYTES = 1024;
/// Other threads of the test may allocate meanwhile.
constexpr int64_t SLACK_BYTES = 512 * 1024;

/// Written through a volatile pointer, so that an optimiser cannot leave the block out.
void Touch(char* block, size_t bytes) {
    volatile char* written = block;
    for (size_t at = 0; at < bytes; at += SMALL_BLOCK_BYTES) {
        written[at] = 1;
    }
}

/// Both a block with pages of its own and many cut from the heaps count while they live, and no longer.
TEST(MemoryTest, CountsTheLiveBlocksOnly) {
    const int64_t before = Memory::LiveHeapBytes();
    auto large = std::make_unique<char[]>(BLOCK_BYTES);
    Touch(large.get(), BLOCK_BYTES);
    std::vector<std::unique_ptr<char[]>> small;
    for (size_t each = 0; each < SMALL_BLOCKS; ++each) {
        small.push_back(std::make_unique<char[]>(SMALL_BLOCK_BYTES));
        Touch(small.back().get(), SMALL_BLOCK_BYTES);
    }
    const int64_t held = static_cast<int64_t>(BLOCK_BYTES + SMALL_BLOCKS * SMALL_BLOCK_BYTES);
    EXPECT_GE(Memory::LiveHeapBytes() - before, held - SLACK_BYTES);

    large.reset();
    small.clear();
    EXPECT_LE(Memory::LiveHeapBytes() - before, SLACK_BYTES);
}

}  // namespace
}  // namespace ember
