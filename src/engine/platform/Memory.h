#pragma once

#include <cstdint>

/// How the process takes memory from the system.
namespace ember::Memory {

/// Has every thread allocate from a few shared heaps. By default each thread that allocates gets a heap of
/// its own, which keeps what it freed; the local backend's many server threads would each hold one, idle
/// between calls. Affects the whole process, for threads started later too.
void ShareHeapsAmongThreads();

/// Has large blocks take pages of their own, returned when they are freed, and the heaps keep little free
/// memory, so that what the process holds follows what it uses. Affects the whole process.
void GiveLargeBlocksTheirOwnPages();

/// Gives the system back the pages that the heaps hold free, which they would otherwise keep for later
/// allocations. For the end of something large, such as a game that starts again in the same process.
void ReturnFreePages();

/// The bytes that the process's allocations hold now, without what the allocator keeps free or adds for its
/// own bookkeeping; under the address sanitizer, without its shadow and guard zones. 0 where it cannot tell.
int64_t LiveHeapBytes();

}  // namespace ember::Memory
