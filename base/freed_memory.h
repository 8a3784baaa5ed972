#pragma once
// How the C library's allocator treats the memory a process frees: set once at the start of a
// program's main, before its work allocates much (process start-up configuration, not state of any
// calculation).
//
// Left to itself, glibc gives memory freed at the top of its heap back to the system and serves
// large blocks from mappings of their own that are unmapped when freed; it also moves that mapping
// threshold with the sizes of the blocks freed so far. The same work then reuses warm pages in one
// process and faults every page in again in the next, depending on the order of its earlier frees
// (a survey import took 18 ms in one process and up to 99 ms in another, with eight times the page
// faults). Kept for reuse, freed memory costs no page fault when it is taken again.

#include <cstddef>

namespace orva {

// Blocks up to this size come from the heap and are reused after they are freed; larger ones keep a
// mapping of their own, given back when freed.
inline constexpr std::size_t kLargestReusedBlock = std::size_t{32} << 20;
// Free memory at the top of the heap is kept up to this much before any is given back.
inline constexpr std::size_t kMostFreeMemoryKept = std::size_t{1} << 30;

// Sets both, fixed (the allocator no longer moves them). False when the C library refuses one (a
// sanitizer's allocator refuses both; the process then runs as it would have without the call).
bool keepFreedMemoryForReuse();

}  // namespace orva
