// Buffered handles (IFileOpenBuffered) against unbuffered ones (IFileOpen): the same random
// sequence of reads, writes and seeks on two copies of a file must give the same counts,
// positions, bytes, reports and final file, also where the file cannot be read past a byte.
// Written bytes that the system refuses are reported by the call that sends them.

#include "platform/buffered_file.h"
#include "toolkit/core/binary_file.h"

#include "toolkit/core/error_state.h"

#include "tests/support/row_name.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scoped_file_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr std::size_t kFileBytes = 700'000;  // several blocks of the buffer
constexpr int kOperations = 1500;

std::string bufferedContentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// What one call left for the caller to see.
struct Outcome {
  std::int64_t value = 0;  // count or position
  std::vector<std::byte> bytes;
  int errorCode = 0;
  int fileError = 0;
  bool operator==(const Outcome&) const = default;
};

struct SequenceRow {
  const char* name;
  int mode;
  bool filled;                        // the file starts with kFileBytes random bytes
  std::optional<std::int64_t> unreadableFrom;
  unsigned seed;
};

class BufferedAgainstUnbuffered : public testing::TestWithParam<SequenceRow> {
 protected:
  void SetUp() override { toolkitErrors() = ToolkitErrorState{}; }
  void TearDown() override { toolkitErrors() = ToolkitErrorState{}; }

  // One random call on the handle; the generator's state is the same for both handles.
  Outcome call(std::int32_t handle, std::mt19937 random) {
    toolkitErrors() = ToolkitErrorState{};
    Outcome outcome;
    const std::size_t size = [&random]() -> std::size_t {
      switch (random() % 4) {
        case 0: return random() % 24 + 1;
        case 1: return random() % 5000;
        case 2: return random() % 300'000;  // past a block: straight to and from the caller's buffer
        default: return 4;
      }
    }();
    std::int32_t count = 0;
    switch (random() % 7) {
      case 0:
      case 1:
      case 2: {
        outcome.bytes.assign(size, std::byte{0xEE});
        IFileRead(handle, outcome.bytes, static_cast<std::int32_t>(size), count);
        outcome.value = count;
        break;
      }
      case 3:
      case 4: {
        std::vector<std::byte> data(size);
        for (auto& b : data) b = static_cast<std::byte>(random());
        IFileWrite(handle, data, static_cast<std::int32_t>(size), count);
        outcome.value = count;
        break;
      }
      case 5: {
        const int origin = static_cast<int>(random() % 4);  // 3: no origin, nothing happens
        std::int64_t position = static_cast<std::int64_t>(random() % (kFileBytes + 100'000)) - 50'000;
        if (origin != kFromStart) position -= static_cast<std::int64_t>(kFileBytes / 2);
        IFileSeek(handle, position, origin);
        outcome.value = position;
        break;
      }
      default: {
        std::int32_t position = 0;
        IFileSeek(handle, position, kFromCurrent);
        outcome.value = position;
      }
    }
    outcome.errorCode = toolkitErrors().lastErrorCode;
    outcome.fileError = toolkitErrors().fileErrorValue;
    return outcome;
  }

  testing_support::ScopedFolder folder_;
};

TEST_P(BufferedAgainstUnbuffered, GiveTheSameCountsPositionsBytesReportsAndFile) {
  const SequenceRow& row = GetParam();
  std::mt19937 random(row.seed);
  std::string start(row.filled ? kFileBytes : 0, '\0');
  for (char& c : start) c = static_cast<char>(random());
  for (const char* name : {"plain", "buffered"}) std::ofstream(folder_ / name, std::ios::binary) << start;

  std::unique_ptr<testing_support::ScopedUnreadableFrom> badStretch;
  if (row.unreadableFrom) badStretch = std::make_unique<testing_support::ScopedUnreadableFrom>(*row.unreadableFrom);
  std::int32_t plain = kNoFile;
  std::int32_t buffered = kNoFile;
  IFileOpen(folder_ / "plain", row.mode, plain);
  IFileOpenBuffered(folder_ / "buffered", row.mode, buffered);
  ASSERT_GE(plain, 0);
  ASSERT_GE(buffered, 0);
  int refusedSeeks = 0;
  int unreadable = 0;
  for (int i = 0; i < kOperations; ++i) {
    const Outcome expected = call(plain, random);
    const Outcome actual = call(buffered, random);
    ASSERT_EQ(actual, expected) << "operation " << i << ": value " << actual.value << " instead of "
                                << expected.value << ", error " << actual.fileError << " instead of "
                                << expected.fileError;
    refusedSeeks += expected.fileError == EINVAL ? 1 : 0;
    unreadable += expected.fileError == EIO ? 1 : 0;
    random.discard(1);
  }
  std::int32_t stopped = -1;
  std::int32_t flushed = -1;
  IFileFlush(buffered, stopped, flushed);
  EXPECT_EQ(flushed, 0);
  EXPECT_EQ(stopped, 0);
  IFileClose(plain);
  IFileClose(buffered);
  EXPECT_TRUE(bufferedContentOf(folder_ / "plain") == bufferedContentOf(folder_ / "buffered"));
  EXPECT_GT(refusedSeeks, 0) << "the sequence is to try positions before the start";
  EXPECT_EQ(unreadable > 0, row.unreadableFrom.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BufferedAgainstUnbuffered,
    testing::Values(SequenceRow{"ReadOnly", kFileRead, true, std::nullopt, 1},
                    SequenceRow{"ReadAndWrite", kFileReadWrite, true, std::nullopt, 2},
                    SequenceRow{"WriteOnlyNewFile", kFileWrite, false, std::nullopt, 3},
                    SequenceRow{"ReadOnlyUnreadableInsideABlock", kFileRead, true, 200'037, 4},
                    SequenceRow{"ReadAndWriteUnreadableInsideABlock", kFileReadWrite, true, 333'333, 5}),
    testing_support::rowName<SequenceRow>);

class BufferedWrites : public testing::Test {
 protected:
  void SetUp() override { toolkitErrors() = ToolkitErrorState{}; }
  void TearDown() override { toolkitErrors() = ToolkitErrorState{}; }

  std::int64_t position() {
    std::int64_t here = 0;
    IFileSeek(handle_, here, kFromCurrent);
    return here;
  }

  testing_support::ScopedFolder folder_;
  std::int32_t handle_ = kNoFile;
};

TEST_F(BufferedWrites, ReachTheFileOnlyWhenSentAndAFailedSendIsReportedWhereTheSystemStopped) {
  IFileOpenBuffered(folder_ / "out", kFileWrite, handle_);
  ASSERT_GE(handle_, 0);
  const std::vector<std::byte> record(1000, std::byte{7});
  std::int32_t count = 0;
  {
    const testing_support::ScopedWriteLimit full(50'500);
    for (int i = 0; i < 60; ++i) {
      IFileWrite(handle_, record, 1000, count);
      ASSERT_EQ(count, 1000);
    }
    EXPECT_EQ(position(), 60'000);
    EXPECT_EQ(bufferedContentOf(folder_ / "out").size(), 0U) << "held until sent";
    EXPECT_EQ(toolkitErrors().lastErrorCode, 0);

    std::int32_t stopped = 0;
    std::int32_t sent = 0;
    IFileFlush(handle_, stopped, sent);
    EXPECT_EQ(sent, -1);
    EXPECT_EQ(stopped, 1000) << "the held transfer the system stopped in";
    EXPECT_EQ(toolkitErrors().lastErrorCode, 2);
    EXPECT_EQ(toolkitErrors().fileErrorValue, EFBIG);
    EXPECT_EQ(position(), 50'500) << "where the system stopped writing";
  }
  IFileClose(handle_);
  EXPECT_EQ(bufferedContentOf(folder_ / "out").size(), 50'500U);
}

TEST_F(BufferedWrites, AWriteThatFillsTheBufferReportsTheFailedSendItself) {
  IFileOpenBuffered(folder_ / "out", kFileWrite, handle_);
  const std::vector<std::byte> record(40'000, std::byte{7});
  std::int32_t count = 0;
  const testing_support::ScopedWriteLimit full(70'000);
  int i = 0;
  for (; i < 10; ++i) {
    IFileWrite(handle_, record, 40'000, count);
    if (count != 40'000) break;
  }
  EXPECT_EQ(count, -1);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 2);
  EXPECT_EQ(toolkitErrors().fileErrorValue, EFBIG);
  EXPECT_EQ(position(), 70'000);
  IFileClose(handle_);
}

TEST_F(BufferedWrites, AreRefusedAtOnceOnAHandleOpenedForReading) {
  std::ofstream(folder_ / "in") << "existing";
  IFileOpenBuffered(folder_ / "in", kFileRead, handle_);
  std::int32_t count = 0;
  IFileWriteChar(handle_, "new", 3, count);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(toolkitErrors().fileErrorValue, EBADF);
  EXPECT_EQ(position(), 0);
  IFileClose(handle_);
  EXPECT_EQ(bufferedContentOf(folder_ / "in"), "existing");
}

// A long file is flushed to disk behind its writer (through a descriptor of the flusher's own):
// every byte still reaches the file, a write the system refuses is still reported by the call that
// sent it, and closing the handle leaves nothing open.
TEST_F(BufferedWrites, ALongFileReachesTheFileWholeOrFailsWhereTheSystemStoppedAndLeavesNothingOpen) {
  constexpr std::int64_t kLongFile = std::int64_t{72} << 20;  // past a flush to disk behind the writer
  const auto descriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  constexpr std::int32_t kRecord = 64 * 1024;
  const std::vector<std::byte> record(kRecord, std::byte{7});
  for (const std::int64_t room : {kLongFile, std::int64_t{68} << 20}) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    toolkitErrors() = ToolkitErrorState{};
    const auto before = descriptors();
    const testing_support::ScopedWriteLimit full(room);
    IFileOpenBuffered(folder_ / "long", kFileWrite, handle_);
    std::int32_t count = 0;
    for (std::int64_t written = 0; written < kLongFile && count >= 0; written += kRecord) {
      IFileWrite(handle_, record, kRecord, count);
    }
    std::int32_t stopped = 0;
    std::int32_t sent = 0;
    if (count >= 0) IFileFlush(handle_, stopped, sent);
    EXPECT_EQ(count < 0 || sent < 0, room < kLongFile);
    EXPECT_EQ(toolkitErrors().fileErrorValue, room < kLongFile ? EFBIG : 0);
    IFileClose(handle_);
    EXPECT_EQ(std::filesystem::file_size(folder_ / "long"), static_cast<std::uintmax_t>(std::min(room, kLongFile)));
    EXPECT_EQ(descriptors(), before);
  }
}

// Bytes filled straight into the buffer (a record header: the tag and three words) stand for the
// writes they are handed on as: the file gets them when they are sent, and a send the system stops
// in one of them fails that write, where the system stopped.
TEST_F(BufferedWrites, FilledRoomIsHeldAsTheWritesItStandsFor) {
  constexpr std::array<std::int32_t, 4> kHeader{8, 4, 4, 4};
  struct Row {
    std::int64_t room;            // bytes the disk takes
    std::int32_t stoppedTransfer;  // the held write the system stopped in; 0: none
  };
  for (const Row row : {Row{0, 8}, Row{7, 8}, Row{8, 4}, Row{13, 4}, Row{19, 4}, Row{20, 0}}) {
    SCOPED_TRACE("room for " + std::to_string(row.room) + " bytes");
    toolkitErrors() = ToolkitErrorState{};
    IFileOpenBuffered(folder_ / "out", kFileWrite, handle_);
    const std::span<std::byte> room = IFileWriteRoom(handle_, 20);
    ASSERT_EQ(room.size(), 20U);
    for (std::size_t i = 0; i < room.size(); ++i) room[i] = static_cast<std::byte>('A' + i);
    IFileHoldFilled(handle_, kHeader);
    EXPECT_EQ(position(), 20);
    EXPECT_EQ(bufferedContentOf(folder_ / "out").size(), 0U) << "held until sent";
    const testing_support::ScopedWriteLimit full(row.room);
    std::int32_t stopped = 0;
    std::int32_t sent = 0;
    IFileFlush(handle_, stopped, sent);
    EXPECT_EQ(sent, row.stoppedTransfer == 0 ? 0 : -1);
    EXPECT_EQ(stopped, row.stoppedTransfer);
    EXPECT_EQ(position(), row.room);
    IFileClose(handle_);
    EXPECT_EQ(bufferedContentOf(folder_ / "out"), std::string("ABCDEFGHIJKLMNOPQRST").substr(0, row.room));
  }
}

// No room where the bytes would not be held as a write holds them: another handle, a handle
// opened for reading, bytes of a block or more, or more than the buffer has beside what it holds.
// A room that is not handed on writes nothing.
TEST_F(BufferedWrites, RoomIsGivenOnlyWhereTheBytesAreHeldWithoutASend) {
  std::ofstream(folder_ / "in") << "existing";
  std::int32_t plain = kNoFile;
  IFileOpen(folder_ / "plain", kFileWrite, plain);
  EXPECT_TRUE(IFileWriteRoom(plain, 20).empty());
  IFileClose(plain);
  IFileOpenBuffered(folder_ / "in", kFileRead, handle_);
  EXPECT_TRUE(IFileWriteRoom(handle_, 20).empty());
  IFileClose(handle_);

  constexpr auto kBlock = static_cast<std::int32_t>(platform::kFileBlockBytes);
  IFileOpenBuffered(folder_ / "out", kFileWrite, handle_);
  EXPECT_TRUE(IFileWriteRoom(handle_, kBlock).empty());
  EXPECT_TRUE(IFileWriteRoom(handle_, 0).empty());
  EXPECT_EQ(IFileWriteRoom(handle_, kBlock - 1).size(), static_cast<std::size_t>(kBlock - 1)) << "left unfilled";
  const std::vector<std::byte> held(kBlock - 10, std::byte{7});
  std::int32_t count = 0;
  IFileWrite(handle_, held, kBlock - 10, count);
  EXPECT_EQ(IFileWriteRoom(handle_, 10).size(), 10U);
  EXPECT_TRUE(IFileWriteRoom(handle_, 11).empty()) << "the buffer would have to be sent first";
  EXPECT_EQ(position(), kBlock - 10);
  IFileClose(handle_);
  EXPECT_EQ(bufferedContentOf(folder_ / "out").size(), static_cast<std::size_t>(kBlock - 10));
}

// Held reads (the record readers' small transfers) take bytes only where the block read ahead holds
// them whole, exactly as a read would; anywhere else they take nothing and move nothing, so the
// ordinary read that follows meets, and reports, whatever that read meets.
TEST_F(BufferedWrites, HeldReadsTakeOnlyWhatTheBlockReadAheadHoldsWhole) {
  std::string content(300'000, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 31 % 251);
  std::ofstream(folder_ / "in", std::ios::binary) << content;
  const auto byteAt = [&content](std::int64_t at) { return static_cast<std::byte>(content[static_cast<std::size_t>(at)]); };
  std::int32_t plain = kNoFile;
  IFileOpen(folder_ / "in", kFileRead, plain);
  IFileOpenBuffered(folder_ / "in", kFileReadWrite, handle_);
  std::vector<std::byte> bytes(20);
  EXPECT_FALSE(IFileReadHeld(plain, bytes)) << "an unbuffered handle holds nothing";
  EXPECT_FALSE(IFileReadHeld(handle_, bytes)) << "nothing read ahead yet";
  EXPECT_EQ(position(), 0);

  std::int32_t count = 0;
  IFileRead(handle_, bytes, 10, count);
  ASSERT_EQ(count, 10);
  ASSERT_TRUE(IFileReadHeld(handle_, bytes));
  EXPECT_EQ(bytes.front(), byteAt(10));
  EXPECT_EQ(bytes.back(), byteAt(29));
  EXPECT_EQ(position(), 30);

  std::int64_t nearEnd = static_cast<std::int64_t>(platform::kFileBlockBytes) - 8;  // the block's last 8 bytes
  IFileSeek(handle_, nearEnd, kFromStart);
  bytes.assign(20, std::byte{0xEE});
  EXPECT_FALSE(IFileReadHeld(handle_, bytes)) << "the bytes run past the block";
  EXPECT_EQ(bytes.front(), std::byte{0xEE});
  EXPECT_EQ(position(), nearEnd);
  IFileRead(handle_, bytes, 20, count);
  EXPECT_EQ(count, 20);
  EXPECT_EQ(bytes.back(), byteAt(nearEnd + 19));

  const std::vector<std::byte> written(4, std::byte{1});
  IFileWrite(handle_, written, 4, count);
  EXPECT_FALSE(IFileReadHeld(handle_, bytes)) << "written bytes are held: no read ahead";
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
  IFileClose(plain);
  IFileClose(handle_);
}

}  // namespace
}  // namespace orva
