/*
 * Checks binary file access through integer handles, and the helpers that reorder bytes and split
 * them into half bytes. The file tests work on real files in a temporary folder: they open a file,
 * transfer or move, then close the handle. Transfers report what is missing, so 0 means complete,
 * while a failed open gives a negative handle. Expected record bytes come from separate builders,
 * not from the writer under test.
 */
#include "util/record_file.h"

#include "tests/support/temporary_folder.h"
#include "tests/support/unprivileged_user.h"
#include "tests/util/record_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::TemporaryFolder;

// GoogleTest makes a new fixture object for each test, so each has its own folder member. The
// assertion in SetUp keeps a test from running with an empty folder path.
class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder.path().empty()); }
  std::string path(const char* name) const { return (folder.path() / name).string(); }

  TemporaryFolder folder;
};

TEST_F(RecordFileTest, WritesAHeaderAsTagAndThreeLittleEndianWords) {
  // The blanks around the name must be dropped, because the content is later read back under the
  // plain path.
  const std::int32_t handle = OpenBinaryCreate("  " + path("a.ovr") + "  ");
  ASSERT_GE(handle, 0);
  // A header takes the length it is given, here 148, although no body follows. writeTaggedRecord
  // derives it from the body instead: two floats make 8.
  EXPECT_EQ(WriteRecordHeader(handle, "MAPAXIS", 1, 2, 148), 0);
  const std::array<float, 2> body{1.5f, -2.0f};
  EXPECT_EQ(writeTaggedRecord(handle, "LOGDAT", 1, 0, std::as_bytes(std::span<const float>(body))), 0);
  // Closed before the content is read, so the comparison does not depend on whether writes are
  // buffered.
  CloseBinaryFile(handle);
  EXPECT_EQ(fileContent(path("a.ovr")),
            testing_support::recordHeader("MAPAXIS ", 1, 2, 148) + testing_support::recordHeader("LOGDAT", 1, 0, 8) +
                testing_support::reals({1.5f, -2.0f}));
}

// The result is the number of bytes missing: after 4 of the 6 bytes are read, asking for 8 finds 2
// and returns 8 - 2 = 6. A refused write of 2 returns 3, which no partial transfer can give.
TEST_F(RecordFileTest, ReportsShortAndRefusedTransfersAsShortfalls) {
  testing_support::writeWholeFile(path("six.bin"), "ABCDEF");
  const std::int32_t handle = OpenBinaryRead(path("six.bin"));
  ASSERT_GE(handle, 0);
  std::array<char, 8> text{};
  EXPECT_EQ(ReadBinaryChars(handle, text, 4), 0);
  EXPECT_EQ(ReadBinaryChars(handle, text, 8), 6) << "2 bytes were left of the 8 asked for";
  EXPECT_EQ(ReadBinaryText(handle, text, -3), 0) << "a negative count reads nothing";
  EXPECT_EQ(WriteBinaryChars(handle, "XY", 2), 3) << "a refused write is n + 1";
  EXPECT_NE(WriteRecordHeader(handle, "ENDFILE", 1, 0, 0), 0) << "the file is open for reading only";
  CloseBinaryFile(handle);
}

// Two words hold 8 bytes, so of the 16 asked for only 8 are read and the other 8 are reported
// missing, although the file has plenty.
TEST_F(RecordFileTest, ReadingNeverOverrunsABufferShorterThanTheCount) {
  testing_support::writeWholeFile(path("long.bin"), std::string(64, 'x'));
  const std::int32_t handle = OpenBinaryRead(path("long.bin"));
  std::array<std::int32_t, 2> words{};
  EXPECT_EQ(ReadBinaryBytes(handle, std::span<std::int32_t>(words), 16), 8);
  CloseBinaryFile(handle);
}

TEST_F(RecordFileTest, SkipsAndSeeksByAbsoluteAndRelativePositions) {
  testing_support::writeWholeFile(path("p.bin"), "0123456789");
  const std::int32_t handle = OpenBinaryUpdate(path("p.bin"));
  ASSERT_GE(handle, 0);
  // A start value that no position can have shows that the call itself sets it.
  std::int32_t position = -5;
  // Skipping by 0 moves nothing and serves to ask for the current position.
  EXPECT_EQ(SkipBinary(handle, 0, position), 0);
  EXPECT_EQ(position, 0) << "a fresh file is at byte 0";
  EXPECT_EQ(SkipBinary(handle, 4, position), 0);
  EXPECT_EQ(position, 4);
  std::array<char, 2> two{};
  ASSERT_EQ(ReadBinaryChars(handle, two, 2), 0);
  EXPECT_EQ(std::string(two.data(), 2), "45");
  EXPECT_EQ(SeekBinary(handle, 0), 0);
  ASSERT_EQ(ReadBinaryChars(handle, two, 2), 0);
  EXPECT_EQ(std::string(two.data(), 2), "01") << "seeking to 0 rewinds";
  // The file is at byte 2 after the last read, so going back 10 would end at -8.
  EXPECT_EQ(SkipBinary(handle, -10, position), -1) << "a position before the start is refused";
  CloseBinaryFile(handle);
}

TEST_F(RecordFileTest, OpeningAMissingFileGivesANegativeHandle) {
  EXPECT_LT(OpenBinaryRead(path("missing.ovr")), 0);
  // Opening for update needs an existing file; it does not create one.
  EXPECT_LT(OpenBinaryUpdate(path("missing.ovr")), 0);
}

TEST_F(RecordFileTest, UpdateRefusesAReadOnlyFileThatReadingOpens) {
  testing_support::writeWholeFile(path("ro.bin"), "x");
  std::filesystem::permissions(path("ro.bin"), testing_support::kReadOnlyForEveryone);
  // The superuser can open a file whatever its permission bits say, so both opens have to be tried
  // as an ordinary user.
  const auto seen = testing_support::seenAsUnprivilegedUser(folder.path(), [this] {
    const std::int32_t update = OpenBinaryUpdate(path("ro.bin"));
    const std::int32_t read = OpenBinaryRead(path("ro.bin"));
    return std::string(update < 0 ? "update refused" : "update opened") + ", " +
           (read >= 0 ? "read opened" : "read refused");
  });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "update refused, read opened");
}

TEST(SwapBytes, ReversesTheBytesOfTheFirstNItems) {
  std::array<std::uint16_t, 2> shorts{0x0102, 0x0304};
  // The count is in items, not bytes: with 1 only the first short is reversed.
  SwapBytes2(shorts, 1);
  EXPECT_EQ(shorts[0], 0x0201);
  EXPECT_EQ(shorts[1], 0x0304);

  std::array<std::int32_t, 2> ints{0x01020304, 0x05060708};
  SwapBytes4(ints, 5);
  EXPECT_EQ(ints[0], 0x04030201) << "a count beyond the items swaps those that exist";
  EXPECT_EQ(ints[1], 0x08070605);
  SwapBytes4(ints, 0);
  EXPECT_EQ(ints[0], 0x04030201);

  std::array<std::int64_t, 1> longs{0x0102030405060708};
  SwapBytes8(longs, 1);
  EXPECT_EQ(longs[0], 0x0807060504030201);

  std::array<float, 1> real{1.0f};  // 0x3F800000
  // Reversed, the pattern is 0x0000803F, a denormal, so the value must be moved as plain bytes.
  // Swapping twice has to restore it exactly.
  SwapBytes4(real, 1);
  SwapBytes4(real, 1);
  EXPECT_EQ(real[0], 1.0f);
}

// The low half of each byte comes first. Halves of 8 and above are negative: 0xF is 15 - 16 = -1
// and 0x8 is 8 - 16 = -8.
TEST(UnpackNibbles, GivesFourSignedHalfBytes) {
  int a = 0, b = 0, c = 0, d = 0;
  UnpackNibbles(0x7F, 0x80, a, b, c, d);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, -8);
}

}  // namespace
}  // namespace orva
