// The checksum that tells whether a file still holds the bytes a program read or wrote: the same
// however the bytes come, moved by any change of them, and taken by a buffered file from the bytes
// that pass between its block and the system, as a reading or a writing of a whole file passes them.

#include "platform/buffered_file.h"
#include "platform/content_checksum.h"
#include "platform/file_io.h"

#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace orva::platform {
namespace {

using testing_support::ScopedFolder;

// n bytes of no pattern (a linear congruential sequence's high bytes).
std::vector<std::byte> someBytes(std::size_t n) {
  std::vector<std::byte> bytes(n);
  std::uint32_t state = 12345;
  for (std::byte& b : bytes) {
    state = state * 1103515245u + 12345u;
    b = static_cast<std::byte>(state >> 24);
  }
  return bytes;
}

ContentChecksum inPieces(std::span<const std::byte> bytes, std::size_t piece) {
  RunningChecksum running;
  for (std::size_t at = 0; at < bytes.size(); at += piece) running.add(bytes.subspan(at, std::min(piece, bytes.size() - at)));
  return running.sum();
}

ContentChecksum ofFile(const std::string& name) {
  ContentChecksum sum;
  EXPECT_EQ(fileChecksum(name, sum), 0) << name;
  return sum;
}

void writeBytes(const std::string& name, std::span<const std::byte> bytes) {
  testing_support::writeWholeFile(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

TEST(ContentChecksum, IsTheSameHoweverTheBytesComeAndMovesWithAnyChangeOfThem) {
  const std::vector<std::byte> bytes = someBytes(1000);  // pieces below, around and above XXH3's 64-byte stripes
  const ContentChecksum whole = inPieces(bytes, bytes.size());
  EXPECT_EQ(whole.bytes, 1000);
  for (const std::size_t piece : {1, 7, 63, 64, 65, 127, 128, 129, 255, 256, 257, 500}) {
    EXPECT_EQ(inPieces(bytes, piece), whole) << piece;
  }
  ScopedFolder folder;
  writeBytes(folder / "f", bytes);
  EXPECT_EQ(ofFile(folder / "f"), whole);

  struct Change {
    const char* name;
    std::function<void(std::vector<std::byte>&)> make;
  };
  const auto flip = [](std::byte& b, int bit) { b ^= static_cast<std::byte>(1u << bit); };
  const std::vector<Change> changes = {
      {"the last byte's lowest bit", [&](auto& b) { flip(b.back(), 0); }},
      {"two words of one lane swapped", [](auto& b) { std::swap_ranges(b.begin(), b.begin() + 8, b.begin() + 128); }},
      {"two neighbouring words swapped", [](auto& b) { std::swap_ranges(b.begin(), b.begin() + 8, b.begin() + 8); }},
      {"the highest bits of two words of one lane",
       [&](auto& b) {
         flip(b[7], 7);
         flip(b[7 + 256], 7);
       }},
      {"the same bit of two words of every lane",
       [&](auto& b) {
         for (std::size_t at = 3; at < 256; at += 8) flip(b[at], 2);
       }},
      {"a zero byte added", [](auto& b) { b.push_back(std::byte{0}); }},
      {"the last byte cut", [](auto& b) { b.pop_back(); }},
      {"the first hundred bytes moved by one", [](auto& b) { std::rotate(b.begin(), b.begin() + 1, b.begin() + 100); }},
  };
  for (const Change& change : changes) {
    std::vector<std::byte> changed = bytes;
    change.make(changed);
    EXPECT_NE(inPieces(changed, changed.size()).value, whole.value) << change.name;
  }
}

// Many small edits in place of a file's bytes, as another program makes them while the size stays:
// one to four bytes, each raised or lowered by a small amount or two of them swapped, the next
// byte of an edit up to 4 KiB after the one before, half of those distances a multiple of 128
// bytes (where a sum of 8-byte words in lanes, 16 lanes of 8 bytes, can let two changes cancel).
// Every one moves the checksum. The bytes are an example database's size in small (16 KiB), made
// of few different values, as a database's floats and blank fields are.
TEST(ContentChecksum, SeesEveryRandomSmallEditOfOneToFourBytesAtDistancesUpToFourKibibytes) {
  constexpr std::size_t kSize = 16 * 1024;
  constexpr int kEdits = 36000;
  constexpr std::size_t kFarthest = 4096;
  std::vector<std::byte> bytes = someBytes(kSize);
  for (std::size_t i = 0; i < kSize; i += 3) bytes[i] = std::byte{0x20};  // blanks among the values
  const ContentChecksum original = inPieces(bytes, kFileBlockBytes);
  std::mt19937_64 random(20261217);
  const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  int unseen = 0;
  int edits = 0;
  std::string firstUnseen;
  for (int e = 0; e < kEdits; ++e) {
    const std::size_t count = 1 + below(4);
    std::vector<std::size_t> at{below(kSize)};
    while (at.size() < count) {
      const std::size_t step = below(2) == 0 ? 128 * (1 + below(kFarthest / 128)) : 1 + below(kFarthest);
      at.push_back((at.back() + step) % kSize);
    }
    std::vector<std::byte> before;  // the bytes at the edit's positions, to be put back
    for (const std::size_t i : at) before.push_back(bytes[i]);
    // Raise, lower, or (two bytes or more) swap each with the next position's byte.
    const int kind = static_cast<int>(below(count == 1 ? 2 : 3));
    for (std::size_t i = 0; i < count; ++i) {
      std::byte& b = bytes[at[i]];
      const auto amount = static_cast<unsigned>(1 + below(3));
      if (kind == 0) b = static_cast<std::byte>(static_cast<unsigned>(b) + amount);
      if (kind == 1) b = static_cast<std::byte>(static_cast<unsigned>(b) - amount);
      if (kind == 2) std::swap(b, bytes[at[(i + 1) % count]]);
    }
    bool changed = false;
    for (std::size_t i = 0; i < count; ++i) changed = changed || bytes[at[i]] != before[i];
    if (changed) {
      ++edits;
      if (inPieces(bytes, kFileBlockBytes).value == original.value) {
        if (unseen++ == 0) firstUnseen = "kind " + std::to_string(kind) + " at " + std::to_string(at[0]);
      }
    }
    for (std::size_t i = 0; i < count; ++i) bytes[at[i]] = before[i];
  }
  EXPECT_GT(edits, kEdits * 8 / 10) << "edits that changed the bytes";
  EXPECT_EQ(unseen, 0) << "of " << edits << " edits; the first " << firstUnseen;
}

// A file of 200,000 bytes (three 64 KiB blocks and a part) written and read through buffered
// handles in small transfers and one larger than a block, as the database file's writer and reader
// do; the checksum kept is the file's. Bytes passed over, or written again, leave none that covers
// the file.
TEST(BufferedFileChecksum, IsTheFilesWhenItsBytesPassedInOrder) {
  ScopedFolder folder;
  const std::string name = folder / "f";
  const std::vector<std::byte> bytes = someBytes(200000);
  const std::span<const std::byte> all(bytes);
  int handle = -1;
  ASSERT_EQ(openBufferedFile(name, FileOpenMode::Write, handle), 0);
  ASSERT_TRUE(keepTransferChecksum(handle));
  std::int32_t count = 0;
  std::size_t at = 0;
  const auto write = [&](std::size_t n) {
    ASSERT_EQ(writeFile(handle, all.subspan(at, n), count), 0);
    at += n;
  };
  for (int n = 0; n < 100; ++n) write(10);
  write(70000);
  while (at < all.size()) write(std::min<std::size_t>(1000, all.size() - at));
  std::int32_t stopped = 0;
  ASSERT_EQ(flushFile(handle, stopped), 0);
  ContentChecksum written;
  ASSERT_TRUE(transferChecksum(handle, written));
  closeFile(handle);
  const ContentChecksum file = ofFile(name);
  EXPECT_EQ(file.bytes, 200000);
  EXPECT_EQ(written, file);

  // Read: the magic word, back to the start, small reads and one larger than a block, to the end.
  ASSERT_EQ(openBufferedFile(name, FileOpenMode::Read, handle), 0);
  ASSERT_TRUE(keepTransferChecksum(handle));
  std::vector<std::byte> into(100000);
  std::int64_t position = 0;
  ASSERT_EQ(readFile(handle, std::span(into).first(8), count), 0);
  ASSERT_EQ(seekFile(handle, std::int64_t{0}, SeekOrigin::Start, position), 0);
  for (int n = 0; n < 100; ++n) ASSERT_EQ(readFile(handle, std::span(into).first(700), count), 0);
  ASSERT_EQ(readFile(handle, into, count), 0);
  do {
    ASSERT_EQ(readFile(handle, std::span(into).first(4096), count), 0);
  } while (count > 0);
  ContentChecksum read;
  ASSERT_TRUE(transferChecksum(handle, read));
  closeFile(handle);
  EXPECT_EQ(read, file);

  // A seek past a block never read: the checksum stops short of the file.
  ASSERT_EQ(openBufferedFile(name, FileOpenMode::Read, handle), 0);
  ASSERT_TRUE(keepTransferChecksum(handle));
  ASSERT_EQ(readFile(handle, std::span(into).first(8), count), 0);
  ASSERT_EQ(seekFile(handle, std::int64_t{150000}, SeekOrigin::Start, position), 0);
  do {
    ASSERT_EQ(readFile(handle, std::span(into).first(4096), count), 0);
  } while (count > 0);
  ASSERT_TRUE(transferChecksum(handle, read));
  closeFile(handle);
  EXPECT_LT(read.bytes, 200000);

  // Bytes written again over bytes sent: no checksum.
  ASSERT_EQ(openBufferedFile(name, FileOpenMode::Write, handle), 0);
  ASSERT_TRUE(keepTransferChecksum(handle));
  ASSERT_EQ(writeFile(handle, all.first(100000), count), 0);
  ASSERT_EQ(seekFile(handle, std::int64_t{8}, SeekOrigin::Start, position), 0);
  ASSERT_EQ(writeFile(handle, all.first(4), count), 0);
  ASSERT_EQ(flushFile(handle, stopped), 0);
  EXPECT_FALSE(transferChecksum(handle, written));
  closeFile(handle);
}

}  // namespace
}  // namespace orva::platform
