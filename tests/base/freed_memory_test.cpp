// Memory the process frees is kept for its reuse: a large block freed and taken again faults no
// page in, where the allocator left to itself would have unmapped it (a block that large gets a
// mapping of its own) and faulted every page of it in again.

#include "base/freed_memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

// A sanitizer's allocator stands in for the C library's. AddressSanitizer's refuses the settings;
// ThreadSanitizer's passes them on to the C library's allocator, which it does not use, so neither
// what the call answers nor the faults say anything there. GCC says which sanitizer is there by its
// own macros, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ORVA_ADDRESS_SANITIZER_ALLOCATOR
#elif defined(__SANITIZE_THREAD__)
#define ORVA_THREAD_SANITIZER_ALLOCATOR
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVA_ADDRESS_SANITIZER_ALLOCATOR
#elif __has_feature(thread_sanitizer)
#define ORVA_THREAD_SANITIZER_ALLOCATOR
#endif
#endif

namespace orva {
namespace {

#if defined(ORVA_ADDRESS_SANITIZER_ALLOCATOR)
TEST(FreedMemory, ASanitizersAllocatorRefusesTheSettings) {
  EXPECT_FALSE(keepFreedMemoryForReuse()) << "refused: the process runs on as it would without the call";
}
#elif !defined(ORVA_THREAD_SANITIZER_ALLOCATOR)
// Larger than any block the suite's process has freed before (the allocator left to itself moves
// its mapping threshold up to the sizes of the blocks freed so far), and at most kLargestReusedBlock.
constexpr std::size_t kBlockBytes = std::size_t{8} << 20;
static_assert(kBlockBytes <= kLargestReusedBlock);
constexpr std::size_t kPageBytes = 4096;
constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// The page faults of writing to every page of a fresh block of kBlockBytes, which is then freed
// (written through volatile, so that the compiler keeps writes nobody reads).
long faultsOfFilledBlock() {
  void* block = std::malloc(kBlockBytes);
  if (block == nullptr) return -1;
  volatile char* bytes = static_cast<char*>(block);
  const long before = minorFaults();
  for (std::size_t at = 0; at < kBlockBytes; at += kPageBytes) bytes[at] = 1;
  const long faults = minorFaults() - before;
  std::free(block);
  return faults;
}

TEST(FreedMemory, ALargeBlockFreedAndTakenAgainFaultsNoPageIn) {
  ASSERT_TRUE(keepFreedMemoryForReuse());
  ASSERT_GE(faultsOfFilledBlock(), 0);
  // Fewer faults than the block has huge pages: neither one per page nor one per huge page.
  EXPECT_LT(faultsOfFilledBlock(), static_cast<long>(kBlockBytes / kHugePageBytes));
}
#endif

}  // namespace
}  // namespace orva
