/*
 * Pins glibc malloc's mapping and trim thresholds through mallopt.
 */
#include "base/freed_memory.h"

#include <malloc.h>

namespace orva {

bool keepFreedMemoryForReuse() {
  const bool mapping = mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestReusedBlock)) == 1;
  // Called before the results are combined, so a refused first setting doesn't skip this one.
  const bool trimming = mallopt(M_TRIM_THRESHOLD, static_cast<int>(kMostFreeMemoryKept)) == 1;
  return mapping && trimming;
}

}  // namespace orva
