// A profile's frequency-EM readings as an XYZ text file, and the key records' values.

#include "formats/xyz/xyz_line_export.h"
#include "formats/xyz/xyz_records.h"

#include "base/fixed_text.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

// A profile of two stations whose copies carry `points` readings each: measured in-phase 10·p + k,
// quadrature -(10·p + k) at station k; calculated ones a tenth of those.
ProfileRecord femProfile(int points) {
  ProfileRecord profile;
  profile.SoundingCount = 2;
  // EXPECT rather than ASSERT, since gtest's fatal assertions only compile in functions returning
  // void and this one returns the profile.
  EXPECT_TRUE(profile.SoundingCopies.resize(2) && profile.TwinCopies.resize(2));
  EXPECT_TRUE(profile.DataFrameCopies.allocate(2, 2) && profile.ModelFrameCopies.allocate(2, 2));
  for (auto* a : {&profile.SoundingFamily, &profile.DatabaseIndex}) EXPECT_TRUE(a->allocate(2));
  for (auto* a : {&profile.Easting, &profile.Northing, &profile.Distance, &profile.Elevation})
    EXPECT_TRUE(a->allocate(2));
  EXPECT_TRUE(profile.SoundingNames.allocate(2));
  // Stations and readings are both numbered from 1, so station 1 lies at easting 500100, distance
  // 0 and elevation 313.5.
  for (int k = 1; k <= 2; ++k) {
    profile.Easting(k) = 500000.0f + 100.0f * static_cast<float>(k);
    profile.Northing(k) = 6100000.0f;
    profile.Distance(k) = 100.0f * static_cast<float>(k - 1);
    profile.Elevation(k) = 312.5f + static_cast<float>(k);
    SoundingRecord& s = profile.SoundingCopies.edit(k);
    s.NumPoints = points;
    s.LengthUnit = Text10("(m)");
    EXPECT_TRUE(s.TIME.allocate(points, 3) && s.VOLTS.allocate(points, 2) && s.SVOLT.allocate(points, 2));
    for (int p = 1; p <= points; ++p) {
      s.TIME(p, 1) = 110.0f * static_cast<float>(p);
      // The same 50.0 for each reading; with LengthUnit it gives the expected heading "50.0 (m)".
      s.TIME(p, 2) = 50.0f;
      // Reading 2 at station 1 is 21, so the measured pair is 21.0 and -21.0 and the calculated
      // pair 2.1 and -2.1.
      const float reading = 10.0f * static_cast<float>(p) + static_cast<float>(k);
      s.VOLTS(p, 1) = reading;
      s.VOLTS(p, 2) = -reading;
      s.SVOLT(p, 1) = reading / 10.0f;
      s.SVOLT(p, 2) = -reading / 10.0f;
    }
  }
  return profile;
}

struct XyzLineRow {
  const char* name;
  int points;
  bool elevation;
  bool synthetic;
  // Left empty when the row is checked by record count and widths instead of by full text.
  std::vector<std::string> lines;
};

// Coordinates are followed by one blank, and each reading takes five columns plus a blank, which
// is why the expected lines end in a blank.
const XyzLineRow kXyzLineRows[] = {
    {"measured readings without elevation", 2, false, false,
     {"/ COIL SEPARATION:   50.0 (m)", " 500100.0 6100000.0       0.0  11.0 -11.0  21.0 -21.0 ",
      " 500200.0 6100000.0     100.0  12.0 -12.0  22.0 -22.0 "}},
    {"calculated readings with elevation", 1, true, true,
     {"/ COIL SEPARATION:   50.0 (m)", " 500100.0 6100000.0       0.0     313.5   1.1  -1.1 ",
      " 500200.0 6100000.0     100.0     314.5   1.2  -1.2 "}},
    {"twenty values to a record", 11, false, false, {}},
};

TEST(WriteXYZLine, WritesTheCoilSeparationThenEachPositionsCoordinatesAndReadings) {
  for (const XyzLineRow& row : kXyzLineRows) {
    SCOPED_TRACE(row.name);
    const std::vector<std::string> lines = xyzLineText(femProfile(row.points), row.elevation, row.synthetic);
    if (!row.lines.empty()) {
      EXPECT_EQ(lines, row.lines);
      continue;
    }
    // Fatal on a mismatch, because the checks below index up to lines[4].
    ASSERT_EQ(lines.size(), 1u + 2u * 2u);  // 22 values per station: a record of 20, one of 2
    // Only a station's first record carries the coordinates, 30 characters without elevation; each
    // of its 20 values then takes 6.
    EXPECT_EQ(lines[1].size(), 3u * 10u + 20u * 6u);
    // Reading 11 at station 1 is 10·11 + 1 = 111; its quadrature, -111.0, needs six characters
    // where the field has five.
    EXPECT_EQ(lines[2], "111.0 ***** ");  // a reading F5.1 cannot hold is written as asterisks
    EXPECT_EQ(lines[4], "112.0 ***** ");
  }

  // Not even the coil separation heading is written when there are no stations.
  EXPECT_TRUE(xyzLineText(ProfileRecord{}, false, false).empty()) << "a profile that is not open has no positions";

  testing_support::TemporaryFolder folder;
  MessageBoxScript boxes;
  const FileNameField name((folder.path() / "LINE.XYZ").string());
  ASSERT_TRUE(WriteXYZLine(name, femProfile(1), false, false));
  // The file holds the same lines as xyzLineText, each ended by CR LF, the last one included.
  EXPECT_EQ(testing_support::fileContent(folder.path() / "LINE.XYZ"),
            "/ COIL SEPARATION:   50.0 (m)\r\n 500100.0 6100000.0       0.0  11.0 -11.0 \r\n"
            " 500200.0 6100000.0     100.0  12.0 -12.0 \r\n");
  EXPECT_TRUE(boxes.shown().empty());
}

struct KeyValueRow {
  const char* name;
  std::string_view record;
  std::string_view key;      // the key field, blank-padded to 20
  std::string_view keyword;  // eight characters
  bool found;
  // Column of the value's first character, counted from 1; 0 when the keyword is not found.
  int position;
  std::string_view value;  // eight characters
};

// In the first row the colon is in column 17 and three blanks follow, so the value starts in
// column 21. The keyword is compared with the key field alone, which is why "/A=B: C" can go with
// the key "/HEIGHT".
const KeyValueRow kKeyValueRows[] = {
    {"after the colon, blanks skipped", "/COIL SEPARATION:   50.0 METRES", "/COIL SEPARATION", "COIL SEP", true, 21,
     "50.0 MET"},
    {"the keyword may start in column 2", "/FREQUENCIES=110 220", "/FREQUENCIES", "FREQUENC", true, 14, "110 220 "},
    {"a colon goes before an equals sign", "/A=B: C", "/HEIGHT", "HEIGHT  ", true, 7, "C       "},
    {"no separator: from column 1", "  HEIGHT 30", "HEIGHT", "HEIGHT  ", true, 3, "HEIGHT 3"},
    {"the keyword's blanks count", "/HEIGHTS: 30", "/HEIGHTS", "HEIGHT  ", false, 0, ""},
    {"a keyword starting past column 2 is not the key", "/X COIL SEP: 5", "/X COIL SEP", "COIL SEP", false, 0, ""},
    {"a blank value lies past the record", "/DATE:   ", "/DATE", "DATE    ", true, 10, "        "},
};

TEST(ParseKeyValue, FindsTheKeywordAndTheValueAfterTheSeparator) {
  for (const KeyValueRow& row : kKeyValueRows) {
    SCOPED_TRACE(row.name);
    int position = 0;
    // A starting text that no row expects, so a call that reports success without storing a value
    // fails.
    FixedText<8> value("untouched");
    // The padding matters: "HEIGHT  " matches the key "HEIGHT" only through the blanks that follow
    // it. The temporary holding the padded key lives until the call has returned, so its view
    // stays valid.
    EXPECT_EQ(ParseKeyValue(row.record, FixedText<20>(row.key).view(), row.keyword, position, value), row.found);
    EXPECT_EQ(position, row.position);
    // Rows that find nothing leave the value unchecked; their empty text is no expectation.
    if (row.found) {
      EXPECT_EQ(value.view(), row.value);
    }
  }
}

}  // namespace
}  // namespace orva
