#include "engine/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ember {
namespace {

/// Two, so that the game's thread seldom waits for another's allocation; the backend's calls take turns
/// anyway.
constexpr int SHARED_HEAPS = 2;

}  // namespace

void Memory::ShareHeapsAmongThreads() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, SHARED_HEAPS);
#endif
}

}  // namespace ember
