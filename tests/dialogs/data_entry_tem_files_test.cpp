// Time-base and segment files: F14.6 fields with six implied decimals, leading positive values
// counted, long files cut to the rows a grid loads, written CR LF at 14 characters a value, values
// F14.6 cannot hold refused before anything is written.

#include "dialogs/dataentry/tem_column_files.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orva {
namespace {

using testing_support::writeWholeFile;

// Checks the reader and writer of column files without opening a dialog. read writes the given
// bytes to a file in a temporary folder and loads it into columns_, and value then looks into the
// columns of the latest read, so a value must be asked for before the next read. The write test
// goes the other way, from columns to text in memory.
class TemColumnFiles : public testing::Test {
 protected:
  // error must stay empty here, also for an empty file or one with a garbled line: such files give
  // fewer rows, not a failure.
  int read(std::string_view bytes, const ColumnFileFormat& format, int fields) {
    const std::filesystem::path path = folder_.path() / "F";
    writeWholeFile(path, bytes);
    std::string error;
    const int rows = readColumnFile(path.string(), format, fields, columns_, error);
    EXPECT_TRUE(error.empty()) << error;
    return rows;
  }
  // k counts fields from 0, while row counts from 1 as in the grid.
  float value(int k, int row) const { return columns_.values[static_cast<std::size_t>(k)][static_cast<std::size_t>(row - 1)]; }

  testing_support::TemporaryFolder folder_;
  GeometryColumns columns_;
};

std::string repeatedLines(int n, std::string_view line) {
  std::string text;
  for (int k = 0; k < n; ++k) text += std::string(line) + "\r\n";
  return text;
}

TEST_F(TemColumnFiles, TimeBaseFilesReadF14Point6AndCountTheLeadingPositiveValues) {
  struct Case {
    std::string name;
    std::string text;
    int rows;
  };
  // A time-base file has one field a line and loads at most 999 rows. Rows after the one that ends
  // the count are lost even when they are good: in the second case 0.5 follows the 0.0 and the
  // count stays 3.
  const Case cases[] = {
      {"implied decimals, LF and a last line without its end", "      0.010000\n            12\r\n  1.5", 3},
      {"a fourth value of 0.0 ends the rows", "0.1\n0.2\n0.3\n0.0\n0.5\n", 3},
      {"a negative value ends them", "0.1\n-0.2\n0.3\n", 1},
      {"a garbled line ends the reading", "0.1\n0.2\nabc\n0.4\n", 2},
      {"an empty file", "", 0},
      {"a file of 1500 lines loads 999", repeatedLines(1500, "      0.500000"), 999},
      {"only the first 14 characters count", "      0.100000      9.000000\n", 1},
      {"old Mac line ends", "      0.100000\r      0.200000\r      0.300000\r", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read(c.text, kTimeBaseFormat, 1), c.rows);
  }
  // The loop left the last case in columns_, so the first text is read again before its values are
  // looked at.
  read("      0.010000\n            12\r\n  1.5", kTimeBaseFormat, 1);
  EXPECT_FLOAT_EQ(value(0, 1), 0.01f);
  EXPECT_FLOAT_EQ(value(0, 2), 0.000012f) << "12 without a point has six implied decimals";
  EXPECT_FLOAT_EQ(value(0, 3), 1.5f);
  read("      0.100000      9.000000\n", kTimeBaseFormat, 1);
  EXPECT_FLOAT_EQ(value(0, 1), 0.1f);
}

TEST_F(TemColumnFiles, SegmentFilesReadPairsAndLoadAtMost199Corners) {
  EXPECT_EQ(read(repeatedLines(250, "    100.000000    200.000000"), kSegmentFormat, 2), 199);
  // Both fields of a corner must be positive. Row 2 has easting 30 and northing 0, so the count is
  // 1 although row 3 is complete.
  EXPECT_EQ(read("          10.0          20.0\n          30.0           0.0\n          50.0          60.0\n", kSegmentFormat, 2),
            1) << "a corner at northing 0 ends the corners";
  EXPECT_EQ(read("          10.0          20.0\n          30.0          40.0\n          50.0\n", kSegmentFormat, 2), 2)
      << "a line without its northing reads it as 0";
  EXPECT_FLOAT_EQ(value(0, 2), 30.0f);
  EXPECT_FLOAT_EQ(value(1, 2), 40.0f);
}

TEST_F(TemColumnFiles, WrittenAtFourteenCharactersAValueAndRefusedWhenOneDoesNotFit) {
  GeometryColumns columns;
  columns.fields = 1;
  // Six decimals and the point take 7 of the 14 characters, leaving 7 before the point. 12345.5
  // becomes 12 characters and gets two blanks in front.
  columns.values[0] = {1.25f, 0.000012f, 12345.5f};
  std::string text;
  int row = 0;
  int field = 0;
  ASSERT_TRUE(columnFileText(kTimeBaseFormat, columns, 3, text, row, field));
  EXPECT_EQ(text, "      1.250000\r\n      0.000012\r\n  12345.500000\r\n");
  columns.fields = 2;
  columns.values[1] = {2.5f, 3.0f, 1.0e9f};
  // With a count of 2 the third row is not written, so its 1e9 does no harm yet.
  ASSERT_TRUE(columnFileText(kSegmentFormat, columns, 2, text, row, field));
  EXPECT_EQ(text, "      1.250000      2.500000\r\n      0.000012      3.000000\r\n");
  // The failure is placed by row counted from 1 and field counted from 0: row 3, field 1 is the
  // 1e9. The text comes back empty although the first two rows would fit.
  EXPECT_FALSE(columnFileText(kSegmentFormat, columns, 3, text, row, field)) << "1e9 needs 17 characters in F14.6";
  EXPECT_EQ(row, 3);
  EXPECT_EQ(field, 1);
  EXPECT_TRUE(text.empty());
  // A name without an extension gets that of the format; one that has it keeps it, in its own
  // letter case.
  EXPECT_EQ(withColumnFileExtension("/a/SWEEP", kTimeBaseFormat), "/a/SWEEP.TIM");
  EXPECT_EQ(withColumnFileExtension("/a/loop.seg", kSegmentFormat), "/a/loop.seg");
}

}  // namespace
}  // namespace orva
