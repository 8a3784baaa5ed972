/*
 * Builds small record files byte by byte, reads them back through TaggedRecordReader and compares
 * the stored contents and the message boxes with a table of expectations. The loop in readTestFile
 * acts as a caller of the reader: it takes the magic word first, then one header at a time, and
 * reads the body, skips it or stops. A run ends by meeting the end record or by a failed read, and
 * the parameterised test relies on there being no third way.
 */
#include "util/tagged_record_reader.h"

#include "tests/support/row_name.h"
#include "tests/support/temporary_folder.h"
#include "tests/util/record_bytes.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::record;
using testing_support::recordHeader;
using testing_support::reals;
using testing_support::words;

// A small format in the manner of the data files: magic "TESTFILE", a version-checked head of two
// words, an array of at most three reals sized by the head, and the end record.
struct TestContent {
  // Starts at -7 so that a head the reader never filled differs from the heads stored in the
  // files, such as {3, 4} and {5, 6}.
  std::array<std::int32_t, 2> head{-7, -7};
  std::array<float, 3> values{0.0f, 0.0f, 0.0f};
  bool endFound = false;
  bool failed = false;
};

TestContent readTestFile(const std::string& fileName) {
  TestContent content;
  const std::int32_t handle = OpenBinaryRead(fileName);
  TaggedRecordReader reader(handle);
  RecordTag magic;
  if (reader.readMagic(magic)) {
    while (reader.nextHeader()) {
      if (reader.isTag("ENDFILE")) {
        content.endFound = true;
        break;
      }
      bool ok = true;
      if (reader.isTag("HEADREC")) {
        // Has to come before the body read, since the body of a skipped record is already passed.
        // The continue also bypasses recordHandled, so a skipped record is not noted as read.
        if (reader.skipNewerVersion()) continue;
        ok = reader.readBodyInto(std::span<std::int32_t>(content.head));
      } else if (reader.isTag("VALUES")) {
        ok = reader.readBodyInto(std::span<float>(content.values));
      } else {
        ok = reader.skipUnknownRecord();
        // Skipping an unknown record is no successful read. Without this continue, recordHandled
        // would make it the record named as the last one read in a later message.
        if (ok) continue;
      }
      if (!ok) break;
      reader.recordHandled();
    }
  }
  content.failed = reader.failed();
  CloseBinaryFile(handle);
  return content;
}

const std::string kMagic = "TESTFILE";
// A record is a 20-byte header (eight for the tag, then three 4-byte words) followed by its body.
// This one takes 28 bytes and ends at byte 36 when it follows the magic word; the positions in the
// error rows add up the same way.
const std::string kHead = record("HEADREC", words({3, 4}));
const std::string kValues = record("VALUES", reals({1.0f, 2.0f, 3.0f}));
const std::string kEnd = record("ENDFILE", "");

// Right-aligns the position in eight places, so 60 gets six extra blanks before it. The position
// may have at most eight digits, because the unsigned subtraction would wrap beyond that. Callers
// pass the tag already padded to eight.
std::string readError(int position, const char* tag) {
  std::string text = "READ ERROR OR END OF FILE AT BYTE " + std::string(8 - std::to_string(position).size(), ' ') +
                     std::to_string(position) + "\r\nWHILE READING " + tag;
  return text;
}

struct ReadRow {
  std::string name;
  std::string bytes;
  std::vector<std::string> boxes;  // texts given to the boxes, in order (shown without trailing blanks)
  std::array<std::int32_t, 2> head;
  std::array<float, 3> values;
  bool endFound;
};

// googletest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const ReadRow& row, std::ostream* out) { *out << row.name; }

class TaggedRecordReaderTest : public ::testing::TestWithParam<ReadRow> {
 protected:
  testing_support::TemporaryFolder folder;
};

TEST_P(TaggedRecordReaderTest, ReadsWhatFitsAndShowsTheSpecifiedMessages) {
  const ReadRow& row = GetParam();
  ASSERT_FALSE(folder.path().empty());
  const std::string fileName = (folder.path() / "test.bin").string();
  testing_support::writeWholeFile(fileName, row.bytes);

  MessageBoxScript script;
  const TestContent content = readTestFile(fileName);
  std::vector<std::string> shown;
  for (const auto& box : script.shown()) {
    shown.push_back(box.text);
    EXPECT_EQ(box.title, "Tavrolen Library Message");
  }
  std::vector<std::string> expected;
  // The table keeps the blanks that pad a tag, as in "HEADREC ", so they are trimmed before the
  // comparison.
  for (const auto& text : row.boxes) expected.emplace_back(trimmedText(text));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(content.head, row.head);
  EXPECT_EQ(content.values, row.values);
  EXPECT_EQ(content.endFound, row.endFound);
  // Each row either reaches ENDFILE or fails, so the failure flag is the opposite of endFound and
  // needs no column of its own.
  EXPECT_EQ(content.failed, !row.endFound);
}

const std::array<std::int32_t, 2> kUntouchedHead{-7, -7};
const std::array<float, 3> kNoValues{0.0f, 0.0f, 0.0f};
const std::array<float, 3> kAllValues{1.0f, 2.0f, 3.0f};

// Error positions follow from the sizes: file_cut_inside_a_body fails at 8 + 28 + 20 + 4 = 60. A
// body that is too long fills its destination before the surplus is passed over, so
// surplus_that_runs_past_the_end still stores {3, 4} and then fails at 36. A length of -56 fails
// at 56, right behind its header. The literal after \x7F is split because CD would otherwise be
// read as further hex digits.
INSTANTIATE_TEST_SUITE_P(
    ReadPaths, TaggedRecordReaderTest,
    ::testing::Values(
        ReadRow{"good_file", kMagic + kHead + kValues + kEnd, {}, {3, 4}, kAllValues, true},
        ReadRow{"newer_version_is_skipped_whole",
                kMagic + recordHeader("HEADREC", 2, 0, 8) + words({5, 6}) + kValues + kEnd,
                {"SKIPPING NEW VERSION: HEADREC "},
                kUntouchedHead,
                kAllValues,
                true},
        ReadRow{"version_zero_counts_as_new",
                kMagic + recordHeader("HEADREC", 0, 0, 8) + words({5, 6}) + kEnd,
                {"SKIPPING NEW VERSION: HEADREC "},
                kUntouchedHead,
                kNoValues,
                true},
        ReadRow{"unversioned_tags_are_read_whatever_their_version",
                kMagic + recordHeader("VALUES", 3, 0, 12) + reals({1.0f, 2.0f, 3.0f}) + kEnd,
                {},
                kUntouchedHead,
                kAllValues,
                true},
        ReadRow{"unknown_first_record",
                kMagic + record("MYSTERY", words({1, 2, 3})) + kHead + kEnd,
                {"DON'T KNOW HOW TO READ MYSTERY  LAST SUCCESSFUL READ WAS NOTHING "},
                {3, 4},
                kNoValues,
                true},
        ReadRow{"unknown_record_names_the_last_one_read",
                kMagic + kHead + record(std::string("AB\x01\x7F" "CD", 6), words({1, 2, 3})) + kValues + kEnd,
                {"DON'T KNOW HOW TO READ AB  CD   LAST SUCCESSFUL READ WAS HEADREC "},
                {3, 4},
                kAllValues,
                true},
        ReadRow{"body_longer_than_its_fixed_destination",
                kMagic + record("HEADREC", words({3, 4, 99})) + kValues + kEnd, {}, {3, 4}, kAllValues, true},
        ReadRow{"array_body_longer_than_its_array",
                kMagic + record("VALUES", reals({1.0f, 2.0f, 3.0f, 4.0f, 5.0f})) + kHead + kEnd,
                {},
                {3, 4},
                kAllValues,
                true},
        ReadRow{"body_shorter_than_its_destination_fills_the_start",
                kMagic + record("VALUES", reals({1.0f})) + kEnd, {}, kUntouchedHead, {1.0f, 0.0f, 0.0f}, true},
        ReadRow{"empty_file", "", {readError(0, "        ")}, kUntouchedHead, kNoValues, false},
        ReadRow{"file_shorter_than_the_magic_word", "TEST", {readError(4, "TEST    ")}, kUntouchedHead, kNoValues,
                false},
        ReadRow{"file_cut_inside_a_body",
                kMagic + kHead + recordHeader("VALUES", 1, 0, 12) + reals({1.0f}),
                {readError(60, "VALUES  ")},
                {3, 4},
                {1.0f, 0.0f, 0.0f},
                false},
        ReadRow{"file_cut_inside_a_header",
                kMagic + kHead + "VALUES  " + words({1}), {readError(48, "VALUES  ")}, {3, 4}, kNoValues, false},
        ReadRow{"file_without_end_record", kMagic + kHead + kValues, {readError(68, "VALUES  ")}, {3, 4}, kAllValues,
                false},
        ReadRow{"negative_length_never_moves_backwards",
                kMagic + kHead + recordHeader("VALUES", 1, 0, -56) + kHead + kEnd,
                {readError(56, "VALUES  ")},
                {3, 4},
                kNoValues,
                false},
        ReadRow{"surplus_that_runs_past_the_end",
                kMagic + recordHeader("HEADREC", 1, 0, INT_MAX) + words({3, 4}),
                {readError(36, "HEADREC ")},
                {3, 4},
                kNoValues,
                false},
        ReadRow{"unknown_record_longer_than_the_file",
                kMagic + recordHeader("MYSTERY", 1, 0, INT_MAX) + words({1, 2, 3}) + kEnd,
                {"DON'T KNOW HOW TO READ MYSTERY  LAST SUCCESSFUL READ WAS NOTHING ", readError(60, "MYSTERY ")},
                kUntouchedHead,
                kNoValues,
                false}),
    testing_support::rowName<ReadRow>);

}  // namespace
}  // namespace orva
