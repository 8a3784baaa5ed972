// The station rows an XYZ import passes over after a row that ends their survey line: which records
// count as stations, the runs listed and those only counted.

#include "formats/xyz/xyz_passed_over_stations.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

TEST(XyzPassedOverStations, StationRowsAreCountedUpToTheNextLineRecordAndTheFirstTenRunsListed) {
  XyzPassedOverStations passed;
  passed.recordMet(2, "604300 5734100 12.5");  // before any line ended: the file's head
  passed.lineEnded(7, "REMARK:", "L1                  ");
  // Rows as cleaned: stations (a number, a word written for one), and rows that are none.
  int record = 8;
  for (const char* row : {"604300 5734100 12.5", "", "   ", "NAN 5734100 12.5", "- 5734100", "REMARK: MORE", "TIE 12",
                          "-604300 5734100", "12.5-3.1"}) {
    passed.recordMet(record++, row);
  }
  passed.lineRecordMet();
  passed.recordMet(30, "604300 5734100 12.5");  // after the LINE record: read, not passed over
  passed.lineEnded(40, "END", "L2");            // no station after it
  passed.lineRecordMet();
  passed.lineEnded(50, "/MN:", "");
  passed.recordMet(51, "604300 5734100");
  passed.lineRecordMet();
  for (int k = 0; k < 10; ++k) {
    passed.lineEnded(100 + 10 * k, "TIE", "L9");
    passed.recordMet(101 + 10 * k, "1 2");
    passed.recordMet(102 + 10 * k, "1 2");
    passed.lineRecordMet();
  }
  ASSERT_TRUE(passed.any());
  std::string expected = "Stations not read from S.XYZ: a row that is no station, or a header record, ends its survey "
                         "line, and the station rows after it up to the next LINE record are passed over.\r\n"
                         "line 7 (REMARK:) ends survey line L1: 5 stations not read, lines 8 to 16\r\n"
                         "line 50 (/MN:) ends a survey line without a name: 1 station not read, line 51";
  for (int k = 0; k < 8; ++k) {
    expected += "\r\nline " + std::to_string(100 + 10 * k) + " (TIE) ends survey line L9: 2 stations not read, lines " +
                std::to_string(101 + 10 * k) + " to " + std::to_string(102 + 10 * k);
  }
  expected += "\r\nand 4 stations more after 2 more rows that end a survey line";
  EXPECT_EQ(passed.text("S.XYZ"), expected);

  XyzPassedOverStations none;
  none.lineEnded(3, "END", "L1");
  none.lineRecordMet();
  EXPECT_FALSE(none.any());
}

}  // namespace
}  // namespace orva
