#pragma once

/// How the process takes memory from the system.
namespace ember::Memory {

/// Has every thread allocate from a few shared heaps. By default each thread that allocates gets a heap of
/// its own, which keeps what it freed; the local backend's many server threads would each hold one, idle
/// between calls. Affects the whole process, for threads started later too.
void ShareHeapsAmongThreads();

}  // namespace ember::Memory
