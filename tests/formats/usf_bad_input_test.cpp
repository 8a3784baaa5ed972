// Bad input to the USF header readers: every one ends with a clear message carrying its line
// number, never a crash, a hang or a read past a buffer (the sanitizer build runs these too).

#include "formats/usf/usf_header.h"

#include "data/state_common.h"
#include "tests/formats/usf_text.h"
#include "tests/support/failing_stream_buffer.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::UsfText;
using testing_support::usfError;
using testing_support::usfErrors;

constexpr std::string_view kUsfOneSoundingHead = "//USF: Universal Sounding Format\n//SOUNDINGS: 1\n//END\n";

class UsfBadInput : public ::testing::Test {
 protected:
  // stateCommon() is shared between tests, so it is reset on both sides of each one to keep
  // leftovers out of the next.
  void SetUp() override { stateCommon() = StateCommon{}; }
  void TearDown() override { stateCommon() = StateCommon{}; }

  // Reads the main header and then sounding headers until one fails or the file ends; the number
  // of soundings read and whether the last read failed.
  struct Outcome {
    int soundings = 0;
    bool failed = false;
  };
  // readHeader and readSounding return true on failure. The loop ignores the count the header
  // gives and stops at the first failure or after most soundings, so it ends even if no read ever
  // fails.
  static Outcome readAll(UsfText& text, int most = 100) {
    Outcome outcome;
    int count = 0;
    outcome.failed = text.readHeader(count);
    if (outcome.failed) return outcome;
    for (; outcome.soundings < most; ++outcome.soundings) {
      SoundingData sounding;
      if (text.readSounding(sounding)) {
        outcome.failed = true;
        return outcome;
      }
    }
    return outcome;
  }
};

TEST_F(UsfBadInput, BinaryGarbageIsNoUsfFile) {
  std::string garbage;
  // 7919 is odd, so every 256 steps run through all byte values, NUL, CR and LF among them, and
  // the sequence is the same in each run.
  for (int k = 0; k < 4096; ++k) garbage += static_cast<char>((k * 7919 + 13) % 256);
  MessageBoxScript boxes;
  UsfText text(garbage);
  const Outcome outcome = readAll(text);
  EXPECT_TRUE(outcome.failed);
  const std::vector<std::string> errors = usfErrors(boxes);
  // Other messages may come before or after this one, so it is looked for anywhere in the list.
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                          [](const std::string& error) { return error.ends_with("\r\nFile is not USF format"); }));
}

TEST_F(UsfBadInput, ANulByteIsABlank) {
  MessageBoxScript boxes;
  // The length 18 is given because a plain C string would end at the NUL. The blank after \0 keeps
  // the 12 out of the escape, which would otherwise read as \012, a line feed.
  UsfText text(std::string(kUsfOneSoundingHead) + std::string("/POINTS:\0 12\n/END\n", 18));
  SoundingData sounding;
  int count = 0;
  ASSERT_FALSE(text.readHeader(count));
  ASSERT_FALSE(text.readSounding(sounding));
  EXPECT_EQ(sounding.NumPoints, 12);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UsfBadInput, AnOverLongLineIsReportedWithItsNumberAndCut) {
  MessageBoxScript boxes;
  const std::string megabyte(1 << 20, '9');
  UsfText text("//USF: Universal Sounding Format\n//SOUNDINGS: 1\n//AZIMUTH: 5 " + megabyte + "\n//END\n" +
               "/POINTS: 3 " + megabyte + "\n/END\n");
  int count = 0;
  ASSERT_FALSE(text.readHeader(count));
  EXPECT_EQ(text.channel.file.defaults.azimuth, 5.0f);
  SoundingData sounding;
  ASSERT_FALSE(text.readSounding(sounding));
  EXPECT_EQ(sounding.NumPoints, 3);
  EXPECT_EQ(usfErrors(boxes),
            (std::vector<std::string>{usfError("     3", "Line longer than 258 characters: the rest of it is ignored"),
                                      usfError("     5", "Line longer than 256 characters: the rest of it is ignored")}));
}

TEST_F(UsfBadInput, AFileCutInTheMiddleOfAKeywordEndsItsHeaderWithAMessage) {
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } rows[] = {
      {"in the main header", "//USF: Universal Sounding Format\n//SOUNDI", "Premature end of file while reading main header"},
      {"in a sounding header", std::string(kUsfOneSoundingHead) + "/SOUNDING_NAME: A\n/POIN", "end of file while trying to read line"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageBoxScript boxes;
    UsfText text(row.text);
    EXPECT_TRUE(readAll(text).failed);
    ASSERT_FALSE(usfErrors(boxes).empty());
    EXPECT_TRUE(usfErrors(boxes).back().ends_with(row.message));
  }
}

TEST_F(UsfBadInput, AHugeSoundingCountReadsButHugeArrayCountsAreRefused) {
  MessageBoxScript boxes;
  UsfText counts("//USF: Universal Sounding Format\n//SOUNDINGS: 2000000000\n//END\n");
  int count = 0;
  // The number fits an int and is handed on as read, without a message, however few soundings the
  // file holds.
  EXPECT_FALSE(counts.readHeader(count));
  EXPECT_EQ(count, 2000000000);
  EXPECT_TRUE(boxes.shown().empty());

  // 1000 sweeps would fit in memory with ease; that row is refused because nothing but the END
  // line follows in the file.
  const struct {
    const char* name;
    std::string text;
    std::string line;
  } rows[] = {
      {"sweeps", std::string(kUsfOneSoundingHead) + "/SWEEPS: 2000000000\n/END\n", "     4"},
      {"sweeps beyond the rest of the file", std::string(kUsfOneSoundingHead) + "/SWEEPS: 1000\n/END\n", "     4"},
      {"corners", std::string(kUsfOneSoundingHead) + "/NO_TX_CORNERS: 1000000000\n/END\n", "     4"},
      {"main-header corners", "//USF: Universal Sounding Format\n//NO_TX_CORNERS: 300000000\n//END\n", "     2"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageBoxScript rowBoxes;
    UsfText text(row.text);
    EXPECT_TRUE(readAll(text).failed);
    EXPECT_EQ(usfErrors(rowBoxes), std::vector<std::string>{usfError(row.line, "Cannot allocate data arrays")});
  }
}

TEST_F(UsfBadInput, AReadFailureAnywhereInAFileEndsTheReadingWithItsMessage) {
  const std::string file = testing_support::fileContent("fixtures/usf/writer_made.USF");
  // An empty fixture would run the loop below zero times, and the test would pass without checking
  // anything.
  ASSERT_FALSE(file.empty());
  constexpr int kBlockEndsOfEachSounding[] = {1, 2, 1};  // the TEM block ends once per sweep
  // Every length from 0 to one byte short of the whole file is tried, so the failure falls inside
  // headers, blocks and line ends alike.
  for (std::size_t failAfter = 0; failAfter < file.size(); ++failAfter) {
    SCOPED_TRACE(failAfter);
    MessageBoxScript boxes;
    UsfText text(std::make_unique<testing_support::FailingStreamBuffer>(file, failAfter));
    int count = 0;
    bool failed = text.readHeader(count);
    for (const int blockEnds : kBlockEndsOfEachSounding) {
      if (failed) break;
      SoundingData sounding;
      // The two calls report in opposite ways: readSounding returns true on failure, skipDataBlock
      // true on success. The || leaves the block unread when its header has failed.
      failed = text.readSounding(sounding) || !text.skipDataBlock(blockEnds);
    }
    // A failure behind the last block shows up only when the remaining bytes are read too.
    if (!failed) failed = !text.readToEnd();
    EXPECT_TRUE(failed);
    const std::vector<std::string> errors = usfErrors(boxes);
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors.back().ends_with("File read error: the rest of the file cannot be read")) << errors.back();
  }
}

}  // namespace
}  // namespace orva
