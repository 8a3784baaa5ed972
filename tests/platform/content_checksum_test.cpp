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
  const std::vector<std::byte> bytes = someBytes(1000);  // 7 stripes of sixteen 8-byte lanes and a part
  const ContentChecksum whole = inPieces(bytes, bytes.size());
  EXPECT_EQ(whole.bytes, 1000);
  for (const std::size_t piece : {1, 7, 127, 128, 129, 500}) EXPECT_EQ(inPieces(bytes, piece), whole) << piece;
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
