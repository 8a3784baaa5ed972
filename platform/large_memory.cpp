/*
 * Carves memory blocks one after another from 2 MiB pieces that the system is asked to back with
 * huge pages. A piece keeps its own counts at its front, and a block's address alone leads back to
 * them, so giving a block back needs no size. One mutex guards the current piece and the counts of
 * all pieces.
 */
#include "platform/large_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>

namespace orva::platform {
namespace {

constexpr std::size_t kPieceBytes = std::size_t{2} << 20;  // one huge page
// A multiple of 16, as block sizes are, so blocks start on 16-byte boundaries.
constexpr std::size_t kPieceFrontBytes = 64;               // the piece's own counts

struct Piece {
  std::size_t used;  // bytes handed out, the front included
  std::size_t live;  // blocks not yet given back
};

struct Pool {
  std::mutex guard;
  Piece* current = nullptr;  // the piece blocks are carved from
};

Pool& pool() {
  static Pool instance;
  return instance;
}

// Works only because pieces are aligned to their size: a block at 0x40200040 lies in the piece at
// 0x40200000.
Piece* pieceOf(void* block) {
  return reinterpret_cast<Piece*>(reinterpret_cast<std::uintptr_t>(block) & ~(kPieceBytes - 1));
}

// A piece on a 2 MiB boundary: twice its size mapped, the ends beyond the boundary given back.
Piece* newPiece() {
  void* mapped = ::mmap(nullptr, 2 * kPieceBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  // A mapping from 3 to 7 MiB keeps 4 to 6 MiB and gives back both ends.
  const std::uintptr_t aligned = (start + kPieceBytes - 1) & ~(kPieceBytes - 1);
  if (aligned > start) ::munmap(mapped, aligned - start);
  const std::uintptr_t end = start + 2 * kPieceBytes;
  if (end > aligned + kPieceBytes) ::munmap(reinterpret_cast<void*>(aligned + kPieceBytes), end - aligned - kPieceBytes);
  void* piece = reinterpret_cast<void*>(aligned);
  ::madvise(piece, kPieceBytes, MADV_HUGEPAGE);
  return ::new (piece) Piece{kPieceFrontBytes, 0};
}

}  // namespace

void* takePooledBlock(std::size_t bytes) {
  if (bytes == 0 || bytes > kMostPooledBytes || bytes % 16 != 0) return nullptr;
  Pool& shared = pool();
  const std::lock_guard lock(shared.guard);
  if (shared.current == nullptr || shared.current->used + bytes > kPieceBytes) {
    Piece* fresh = newPiece();
    if (fresh == nullptr) return nullptr;
    // A piece retired with live blocks stays mapped until giveBackPooledBlock takes its last one.
    Piece* retired = shared.current;
    shared.current = fresh;
    if (retired != nullptr && retired->live == 0) ::munmap(retired, kPieceBytes);
  }
  Piece* piece = shared.current;
  void* block = reinterpret_cast<std::byte*>(piece) + piece->used;
  piece->used += bytes;
  ++piece->live;
  return block;
}

void giveBackPooledBlock(void* block) {
  Pool& shared = pool();
  const std::lock_guard lock(shared.guard);
  Piece* piece = pieceOf(block);
  // Space is not reused block by block, only once the whole piece is empty.
  if (--piece->live > 0) return;
  if (piece == shared.current) {
    piece->used = kPieceFrontBytes;  // carved afresh
  } else {
    ::munmap(piece, kPieceBytes);
  }
}

void adviseHugePages(void* start, std::size_t bytes) {
  const auto first = reinterpret_cast<std::uintptr_t>(start);
  // Rounded inwards to whole huge pages: 3 to 7 MiB advises 4 to 6 MiB, and a range holding none
  // is left alone.
  const std::uintptr_t from = (first + kPieceBytes - 1) & ~(kPieceBytes - 1);
  const std::uintptr_t to = (first + bytes) & ~(kPieceBytes - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace orva::platform
