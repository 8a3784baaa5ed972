// The model suite's flat ASCII table: the columns, headings and numbers of each family's layout
// (golden lines), the marine TEM difference and change blocks, apparent resistivities of land TEM,
// member numbers beyond 99, and the file written through its dialog or refused with its message.

#include <gtest/gtest.h>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "forward/tem_rhoa.h"
#include "suite/suite_ascii_export.h"
#include "tests/suite/suite_fixture.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/window/standard_dialogs.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

// A suite of the type with `points` abscissae (column 1 t_k = 0.1 k, column 2 r_k = 1000 k) and
// R(k, c, m) = value(k, c, m).
SuiteState exportedSuite(std::string_view type, int points, int comps, int members,
                   const std::function<float(int, int, int)>& value) {
  SuiteState suite;
  suite.SuiteBase.DataType = type;
  suite.SuiteBase.LoopSizeX = 100.0f;
  // Both columns are filled whatever the type, with values far apart, so a table that takes its
  // first column from the wrong one shows it at once: point 2 is 0.2 as a time and 2000 as an
  // offset.
  suite.SuiteBase.TIME.allocate(points, 2);
  for (int k = 1; k <= points; ++k) {
    suite.SuiteBase.TIME(k, 1) = 0.1f * static_cast<float>(k);
    suite.SuiteBase.TIME(k, 2) = 1000.0f * static_cast<float>(k);
  }
  suite.NSuitePoints = points;
  suite.NSuiteComps = comps;
  // Sized for every point, component and member before the loops below store into it through
  // response().
  suite.SuiteResponse.assign(static_cast<std::size_t>(points * comps * members), 0.0f);
  // The export writes no more members than this, whatever count it is asked for.
  suite.computedMembers = members;
  for (int m = 1; m <= members; ++m) {
    for (int c = 1; c <= comps; ++c) {
      for (int k = 1; k <= points; ++k) suite.response(k, c, m) = value(k, c, m);
    }
  }
  return suite;
}

// The 13-character columns of a line.
std::vector<std::string> suiteColumnsOf(const std::string& line) {
  std::vector<std::string> columns;
  // A line whose length is no multiple of the width ends in a shorter piece that counts as a
  // column, so the tests' column counts and texts also catch a shifted line.
  for (std::size_t at = 0; at < line.size(); at += kSuiteColumnWidth) columns.push_back(line.substr(at, kSuiteColumnWidth));
  return columns;
}

TEST(SuiteAsciiTable, LandTemGivesTheTimeAndOneColumnPerMember) {
  // Point 1 gives 2.5, 5 and 7.5; point 2 gives negative values with negative exponents, which
  // need the most characters and must still fit the column.
  const SuiteState suite = exportedSuite(kCentralLoopTEM, 2, 1, 3, [](int k, int, int m) {
    return k == 1 ? 2.5f * static_cast<float>(m) : -3.0e-5f * static_cast<float>(m);
  });
  const std::vector<std::string> lines = suiteAsciiLines(suite, 3, false);
  // One heading and one line for each of the two points.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "     TIME          IMP01        IMP02        IMP03  ");
  EXPECT_EQ(lines[1], "  1.00000E-01  2.50000E+00  5.00000E+00  7.50000E+00");
  EXPECT_EQ(lines[2], "  2.00000E-01 -3.00000E-05 -6.00000E-05 -9.00000E-05");
}

TEST(SuiteAsciiTable, MarineTemAddsTheDifferencesToMemberOneAndThePointToPointChanges) {
  // R(k, 1, m) = 10 m + k^2: differences 10 (m - 1), changes 2k - 1 from the second point on.
  const SuiteState suite = exportedSuite(kMarineTEMInlineE, 3, 1, 3, [](int k, int, int m) {
    return static_cast<float>(10 * m + k * k);
  });
  const std::vector<std::string> lines = suiteAsciiLines(suite, 3, false);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "     TIME          IMP01        IMP02        IMP03  "
            "     TIME       IMP02-IMP1   IMP03-IMP1"
            "     TIME       DIMP01/DT    DIMP02/DT    DIMP03/DT ");
  // With N = 3 the blocks have 4, 3 and 4 columns: a time with three members, a time with two
  // differences, and a time with three changes.
  for (const std::string& line : lines) EXPECT_EQ(suiteColumnsOf(line).size(), 11u) << "3N + 2 columns";
  // At k = 1 the responses are 10 m + 1, that is 11, 21 and 31, and their differences to member 1
  // are 10 and 20.
  EXPECT_EQ(lines[1],
            "  1.00000E-01  1.10000E+01  2.10000E+01  3.10000E+01"
            "  1.00000E-01  1.00000E+01  2.00000E+01"
            "  1.00000E-01  0.00000E+00  0.00000E+00  0.00000E+00")
      << "the first point has no predecessor";
  // At k = 3 the change is 9 - 4 = 5 for every member. It is the plain difference between
  // neighbouring points, not divided by the time step of 0.1.
  const std::vector<std::string> third = suiteColumnsOf(lines[3]);
  EXPECT_EQ(third[0], "  3.00000E-01");
  EXPECT_EQ(third[4], "  3.00000E-01");
  EXPECT_EQ(third[5], "  1.00000E+01");
  EXPECT_EQ(third[6], "  2.00000E+01");
  EXPECT_EQ(third[7], "  3.00000E-01");
  for (int m = 0; m < 3; ++m) EXPECT_EQ(third[8 + static_cast<std::size_t>(m)], "  5.00000E+00") << m + 1;
}

TEST(SuiteAsciiTable, AMarineTemSuiteAlongOffsetsWritesItsOffsetsInEveryBlock) {
  for (const std::string_view type : {kMarineTEMInlineE, kMarineTEMCrosslineH}) {
    SCOPED_TRACE(type);
    SuiteState suite = exportedSuite(type, 2, 1, 2, [](int k, int, int m) { return static_cast<float>(k + m); });
    // This mode makes the table take column 2 of TIME instead of column 1 and changes the heading
    // of each block accordingly.
    suite.SuiteBase.SoundingMode = 2;  // the members' points differ in offset
    const std::vector<std::string> lines = suiteAsciiLines(suite, 2, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "   OFFSET          IMP01        IMP02  "
              "   OFFSET       IMP02-IMP1"
              "   OFFSET       DIMP01/DT    DIMP02/DT ");
    const std::vector<std::string> second = suiteColumnsOf(lines[2]);
    ASSERT_EQ(second.size(), 8u);
    // For two members the blocks have 3, 2 and 3 columns, so they begin at indices 0, 3 and 5;
    // point 2 has the offset 2000 in each.
    for (const std::size_t at : {0u, 3u, 5u}) EXPECT_EQ(second[at], "  2.00000E+03") << "column " << at + 1;
  }
}

TEST(SuiteAsciiTable, MarineFemWritesTheOffsetsAndAmplitudeAndPhasePerMember) {
  // Component 1 is the amplitude and component 2 the phase. At k = 2 member 1 has 2.0e-3 and -45,
  // member 2 has 4.0e-3 and -90, and each member's pair stands side by side.
  const SuiteState suite = exportedSuite(kMarineFEMBroadsideE, 2, 2, 2, [](int k, int c, int m) {
    return c == 1 ? 1.0e-3f * static_cast<float>(k * m) : -45.0f * static_cast<float>(m);
  });
  const std::vector<std::string> lines = suiteAsciiLines(suite, 2, true);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "   OFFSET          IMP01      PHASE01        IMP02      PHASE02  ");
  EXPECT_EQ(lines[2], "  2.00000E+03  2.00000E-03 -4.50000E+01  4.00000E-03 -9.00000E+01")
      << "the offsets of column 2; marine values never converted";
}

TEST(SuiteAsciiTable, EveryComponentOfEveryMemberHasItsColumn) {
  // Three components of 40 members: no line is cut short, whatever their count.
  const SuiteState suite = exportedSuite(kSurfaceBoreholeEz, 2, 3, 40, [](int k, int c, int m) {
    return static_cast<float>(100 * m + 10 * c + k);
  });
  const std::vector<std::string> lines = suiteAsciiLines(suite, 40, false);
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> row = suiteColumnsOf(lines[2]);
  ASSERT_EQ(row.size(), 121u);
  ASSERT_EQ(suiteColumnsOf(lines[0]).size(), 121u);
  EXPECT_EQ(row.back(), "  4.03200E+03");
  EXPECT_EQ(row[1], "  1.12000E+02");
}

TEST(SuiteAsciiTable, MembersBeyond99AreNumberedWithAsterisks) {
  const SuiteState suite = exportedSuite(kCoincidentLoopTEM, 1, 1, 101, [](int, int, int m) { return static_cast<float>(m); });
  // Column 0 is the time, so the index of a heading equals its member number. The number has two
  // digits with a leading zero, and 100 and 101 no longer fit.
  const std::vector<std::string> heading = suiteColumnsOf(suiteAsciiLines(suite, 101, false)[0]);
  ASSERT_EQ(heading.size(), 102u);
  EXPECT_EQ(heading[1], "      IMP01  ");
  EXPECT_EQ(heading[9], "      IMP09  ");
  EXPECT_EQ(heading[10], "      IMP10  ");
  EXPECT_EQ(heading[99], "      IMP99  ");
  EXPECT_EQ(heading[100], "      IMP**  ");
  EXPECT_EQ(heading[101], "      IMP**  ");
}

TEST(SuiteAsciiTable, OnlyTheMembersTheResponsesHoldAreWritten) {
  // A member count beyond the responses (a suite computed before NSuite grew) reads nothing beyond them.
  const SuiteState suite = exportedSuite(kMarineTEMBroadsideE, 2, 1, 2, [](int k, int, int m) { return static_cast<float>(k + m); });
  // Seven members are asked for but only two are held.
  const std::vector<std::string> lines = suiteAsciiLines(suite, 7, false);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(suiteColumnsOf(lines[0]).size(), 8u);  // 3 N + 2 for N = 2
  EXPECT_EQ(suiteColumnsOf(lines[2]).size(), 8u);
}

// Gives the base two sweeps over its points, the second of them with twice the current.
void giveExportedBaseTwoSweeps(SoundingRecord& base, int points) {
  base.NumSweeps = 2;
  // NSET holds the last point of each sweep: with 4 points, points 1 and 2 belong to sweep 1 and
  // points 3 and 4 to sweep 2.
  base.NSET.allocate(2);
  base.NSET(1) = points / 2;
  base.NSET(2) = points;
  // Both sweeps start with the same current, area and turns, so the doubled current set next is
  // all that tells them apart. A conversion that used one sweep for all points would be off in the
  // other.
  for (RecordArray<float>* a : {&base.AMPS, &base.AREA}) a->allocate(2, 1, 1, 1.0f);
  base.AMPS(2) = 2.0f;
  base.NTURNS.allocate(2, 1, 1, 1);
}

TEST(SuiteAsciiTable, ApparentResistivityConvertsOnlyTheLoopAndWireTypesEachPointInItsSweep) {
  // Falls with the square of the point and with the member, so no two points of a member share a
  // value.
  const auto volts = [](int k, int, int m) { return 1.0e-3f / static_cast<float>(k * k * m); };
  for (const std::string_view type : {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM,
                                      kSegmentedWireLOTEM, kGroundedWireTEM, kVerticalHFieldTEM, kMarineTEMInlineE}) {
    SCOPED_TRACE(type);
    SuiteState suite = exportedSuite(type, 4, 1, 2, volts);
    giveExportedBaseTwoSweeps(suite.SuiteBase, 4);
    const std::vector<std::string> stored = suiteAsciiLines(suite, 2, false);
    // The same suite is written twice, and only the last argument differs: the stored table is the
    // reference for what must change and what must not.
    const std::vector<std::string> converted = suiteAsciiLines(suite, 2, true);
    // Of the types listed, the vertical H field and the marine one must come out unchanged
    // although the conversion is asked for.
    const bool converts = type != kVerticalHFieldTEM && type != kMarineTEMInlineE;
    EXPECT_EQ(converted[0], stored[0]);
    if (!converts) {
      EXPECT_EQ(converted, stored);
      continue;
    }
    for (int m = 1; m <= 2; ++m) {
      // The member's points as the sounding window converts a record's data: point by point in
      // its own sweep.
      SoundingRecord base = suite.SuiteBase;
      std::array<float, 4> times{};
      std::array<float, 4> values{};
      std::array<float, 4> rhoa{};
      for (int k = 1; k <= 4; ++k) {
        times[static_cast<std::size_t>(k - 1)] = base.TIME(k, 1);
        values[static_cast<std::size_t>(k - 1)] = volts(k, 1, m);
      }
      // The expected values come from one call for each member with its four times and voltages,
      // using the same late-time switch from the shared state.
      TemRhoA(times, values, rhoa, base.LoopSizeX, 4, base, stateCommon().TemLateTime);
      for (int k = 1; k <= 4; ++k) {
        const std::vector<std::string> row = suiteColumnsOf(converted[static_cast<std::size_t>(k)]);
        const auto at = static_cast<std::size_t>(m);
        EXPECT_EQ(row[0], suiteColumnsOf(stored[static_cast<std::size_t>(k)])[0]) << "the time as it is";
        // Makes sure that the text really changed, so that a table left unconverted cannot pass.
        EXPECT_NE(row[at], suiteColumnsOf(stored[static_cast<std::size_t>(k)])[at]);
        const double expected = rhoa[static_cast<std::size_t>(k - 1)];
        // The table carries six significant digits, so rounding alone can shift a value by up to
        // 5e-6 of itself; the relative tolerance of 1e-5 leaves room for that.
        EXPECT_NEAR(std::stod(row[at]), expected, 1e-5 * std::abs(expected)) << k << " " << m;
      }
    }
  }
}

// The file dialog makes the chosen file's folder current: the test's folder is left again.
class SuiteAsciiFile : public testing_support::SuitePages {
 protected:
  // The start folder is restored here, before the fixture's members are destroyed, so the
  // temporary folder is no longer the current one when its object goes.
  void TearDown() override {
    fs::current_path(startFolder_);
    SuitePages::TearDown();
  }
  testing_support::TemporaryFolder folder;

 private:
  // Taken when the fixture is constructed, before any file dialog can change the current folder.
  fs::path startFolder_ = fs::current_path();
};


TEST_F(SuiteAsciiFile, IsWrittenWithCrLfToTheFileChosenAndNothingWhenTheDialogIsCancelled) {
  // The values are k * m: 1 and 2 at the first point, 2 and 4 at the second, as in the file
  // expected below.
  suiteState() = exportedSuite(kCentralLoopTEM, 2, 1, 2, [](int k, int, int m) { return static_cast<float>(k * m); });
  settingsCommon().NSuite = 2;
  const fs::path file = folder.path() / "SUITE.TXT";
  {
    // Each script lives in its own block, so the cancelled dialog's script is gone before the one
    // that chooses a file is made.
    StandardDialogScript files;
    files.cancelFileDialog();
    SuiteAsciiOut();
    ASSERT_EQ(files.shown().size(), 1u);
    EXPECT_EQ(files.shown()[0].title, "Flat ASCII Data File");
    EXPECT_EQ(files.shown()[0].filter, "Flat ASCII Data File|*.TXT|");
  }
  EXPECT_TRUE(fs::is_empty(folder.path()));
  EXPECT_TRUE(boxTexts().empty()) << "a cancelled dialog says nothing";
  {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    SuiteAsciiOut();
  }
  // The whole content is compared, so every line, the last one included, must end in CR LF and
  // nothing may follow.
  EXPECT_EQ(testing_support::fileContent(file),
            "     TIME          IMP01        IMP02  \r\n"
            "  1.00000E-01  1.00000E+00  2.00000E+00\r\n"
            "  2.00000E-01  2.00000E+00  4.00000E+00\r\n");
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(SuiteAsciiFile, ThatCannotBeMadeIsNamedInTheMessageAndNothingIsWritten) {
  suiteState() = exportedSuite(kCentralLoopTEM, 2, 1, 2, [](int k, int, int m) { return static_cast<float>(k * m); });
  // The folder "missing" is never created, so the file in it cannot be opened for writing.
  const fs::path file = folder.path() / "missing" / "SUITE.TXT";
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  SuiteAsciiOut();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"CANNOT OPEN FILE:\r\n" + file.string()});
  // The export must not create the absent folder either.
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace orva
