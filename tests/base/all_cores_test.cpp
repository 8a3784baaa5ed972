// Pieces on all cores that keep per-thread state: a piece that waits for parallel work of its own
// must not have its thread lent to another piece of the same loop, which would find that thread's
// state in the middle of a use (the derivative runs' per-thread record copies, whose solvers run
// their frequencies on all cores, gave other columns now and then on a loaded machine).

#include "base/all_cores.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

namespace orva {
namespace {

#ifndef ORVA_TSAN
TEST(AllCores, APieceWaitingForItsOwnParallelWorkLendsItsThreadToNoOtherPiece) {
  constexpr std::size_t kPieces = 64;  // many more than threads: unstarted pieces are there to take
  constexpr std::size_t kInnerPieces = 16;
  thread_local int piecesUnderway = 0;  // pieces of the outer loop begun and not ended on this thread
  std::atomic<int> overlaps{0};
  for (int round = 0; round < 8; ++round) {  // a lent thread is likely in one round, all but sure in eight
    withCores(4, [&] {
      forEachOnAllCores(kPieces, [&](std::size_t) {
        if (++piecesUnderway > 1) ++overlaps;
        forEachOnAllCores(kInnerPieces, [](std::size_t inner) {
          std::this_thread::sleep_for(std::chrono::microseconds(inner % 4 == 0 ? 400 : 20));
        });
        --piecesUnderway;
      });
    });
  }
  EXPECT_EQ(overlaps.load(), 0) << "a thread took up a second piece while its first waited";
}
#endif

}  // namespace
}  // namespace orva
