#include "engine/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EMBER_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define EMBER_ADDRESS_SANITIZER 1
#endif

#if defined(EMBER_ADDRESS_SANITIZER)
#include <sanitizer/allocator_interface.h>
#endif

namespace ember {
namespace {

/// Two, so that the game's thread seldom waits for another's allocation; the backend's calls take turns
/// anyway.
constexpr int SHARED_HEAPS = 2;
/// From this size a block has pages of its own, which go back to the system when it is freed. Fixed, because
/// glibc would otherwise raise it after each large block freed, and the passing buffers of the tables, the
/// saves and the pictures would then be cut from the heaps, whose holes a game started again never fills.
constexpr int OWN_PAGES_FROM_BYTES = 128 * 1024;
/// What a heap keeps free at its top before it gives the rest back.
constexpr int KEPT_FREE_BYTES = 1024 * 1024;

}  // namespace

void Memory::ShareHeapsAmongThreads() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, SHARED_HEAPS);
#endif
}

void Memory::GiveLargeBlocksTheirOwnPages() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_BYTES);
#endif
}

void Memory::ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

int64_t Memory::LiveHeapBytes() {
#if defined(EMBER_ADDRESS_SANITIZER)
    // The sanitizer replaces the allocator, whose own figures would then stay at zero.
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    // Blocks cut from the heaps, and those with pages of their own.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

}  // namespace ember
