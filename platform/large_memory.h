#pragma once
// Memory for the many small blocks and the few large arrays of a database loaded from its file.
// The pages such memory is first touched on are faulted in one at a time; a database of 100,000
// soundings touches some 100,000 of them, which costs more than the reading itself. Both routines
// ask for transparent huge pages (2 MiB) where the system grants them on request.

#include <cstddef>

namespace orva::platform {

// A block of bytes (a multiple of 16, at most kMostPooledBytes) on a 16-byte boundary, carved from
// a pool of 2 MiB pieces that go back to the system when their last block does; nullptr when the
// memory cannot be had. Safe from any thread.
inline constexpr std::size_t kMostPooledBytes = 64 * 1024;
void* takePooledBlock(std::size_t bytes);
void giveBackPooledBlock(void* block);

// Asks for huge pages for the whole 2 MiB pages inside a freshly allocated, not yet touched
// range (nothing happens where the system does not grant them).
void adviseHugePages(void* start, std::size_t bytes);

}  // namespace orva::platform
