// The flat time-series and MT readers with their Flat File Columns dialogs answered by script:
// thinning to points per decade, sweeps, the time unit, difference quotients, the marine layouts,
// the MT layouts and their messages, and the real coincident-loop TEM and MT files read as a user
// reads them.

#include "formats/flat/flat_readers.h"

#include "tests/formats/flat_reader_fixture.h"
#include "tests/support/mt_table_columns.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "tests/support/program_resources.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

// These tests run the four flat readers, for land TEM, H-field and marine TEM, marine FEM and MT,
// on files written for the purpose or on sample files, with the dialogs answered by script. A test
// sets the columns, the time unit and the thinning in settingsCommon() and stateCommon(), prepares
// a sounding with recognisable old contents, calls run() and checks the arrays, the messages and
// what the dialogs showed. run() gives true when the import was cancelled or refused, and then the
// old contents must still be there. Both settings blocks outlive a single run, so later reads in a
// test start from what earlier ones left.
constexpr int kSeriesTemDialog = 161;
constexpr int kSeriesHTemDialog = 275;
constexpr int kSeriesMtDialog = 141;
constexpr int kSeriesAmplitudeDialog = 229;
constexpr int kSeriesHFieldDialog = 271;

class FlatTemMtReaders : public testing_support::FlatReaderTest {
 protected:
  void SetUp() override {
    FlatReaderTest::SetUp();
    // The short rows most tests write hold the time first and the voltage second. Tests whose rows
    // begin with another word set their own columns.
    settingsCommon().TimeColumn = 1;
    settingsCommon().VoltageColumn = 2;
  }
};

// Makes a sounding of one point whose value 42 and name BEFORE serve as marks: a reader that
// succeeds replaces them, one that refuses or is cancelled must leave both.
SoundingRecord seriesSounding(std::string_view type, int sweeps = 1) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.SoundingName.assign("BEFORE");
  s.NumPoints = 1;
  s.NumComponents = 1;
  s.NumAbscissae = 2;
  s.NumSweeps = sweeps;
  int status = 0;
  AllocDataArrays(s, 2, 1, status);
  s.VOLTS(1, 1) = 42.0f;
  return s;
}

// Every row ends in CR LF, the last one included.
std::string rowsText(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& r : rows) text += r + "\r\n";
  return text;
}

// Collects exactly NumPoints values of one column, so comparing the result with a list checks the
// number of points as well. The column c counts from 1 and is an abscissa of TIME or a component
// of VOLTS.
std::vector<float> valuesOf(const SoundingRecord& s, int c, bool volts = false) {
  std::vector<float> values;
  for (int k = 1; k <= s.NumPoints; ++k) values.push_back(volts ? s.VOLTS(k, c) : s.TIME(k, c));
  return values;
}

// NSET(j) is the number of the last point of sweep j, counted through the whole sounding: two
// sweeps of five points give 5 and 10.
std::vector<int> sweepEndsOf(const SoundingRecord& s) {
  std::vector<int> ends;
  for (int j = 1; j <= s.NumSweeps; ++j) ends.push_back(s.NSET(j));
  return ends;
}

using Floats = std::vector<float>;

TEST_F(FlatTemMtReaders, LandTemThinsPerDecadeAndSplitsSweepsWhereTheTimeStartsAgain) {
  struct Case {
    const char* name;
    // Points per decade; a negative number keeps the figure but switches the thinning off.
    int npdec;
    std::vector<std::string> rows;  // time, voltage
    Floats times;
    std::vector<int> ends;
  };
  // A time is kept once it reaches f = 10^(1/npdec) times the last one kept. For five per decade f
  // is 1.585: after 2.0 the time 1.9 goes back and opens a sweep, its threshold is 3.011, so 2.0
  // and 3.0 are dropped and 3.1 is kept. An exactly repeated time is kept although it lies below
  // the threshold.
  const Case cases[] = {
      {"no thinning, two sweeps", -10,
       {"0.1 1", "0.2 1", "0.5 1", "1 1", "2 1", "0.1 1", "0.2 1", "0.5 1", "1 1", "2 1"},
       {0.1f, 0.2f, 0.5f, 1, 2, 0.1f, 0.2f, 0.5f, 1, 2}, {5, 10}},
      // f = 1.258925: after 1.0 the threshold is 1.2589, after 1.3 it is 1.6366.
      {"ten per decade", 10, {"1.0 1", "1.1 1", "1.2 1", "1.3 1", "1.6 1", "2.0 1"}, {1.0f, 1.3f, 2.0f}, {3}},
      // A new sweep's first time is taken however close, and the thinning restarts from it.
      {"five per decade, second sweep", 5, {"1.0 1", "1.5 1", "2.0 1", "1.9 1", "2.0 1", "3.0 1", "3.1 1"},
       {1.0f, 2.0f, 1.9f, 3.1f}, {2, 4}},
      {"a repeated time stays in its sweep", 5, {"1.0 1", "1.0 1", "2.0 1"}, {1.0f, 1.0f, 2.0f}, {3}},
      // One point per decade is a factor of 10.
      {"one per decade", 1, {"1 1", "5 1", "9.99 1", "10 1", "50 1", "100 1"}, {1, 10, 100}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settingsCommon().NPDEC = c.npdec;
    settingsCommon().TemTimeUnit = 2;
    SoundingRecord s = seriesSounding(kCentralLoopTEM);
    ASSERT_FALSE(run(ReadFlatTEM, s, write("SWEEPS.DAT", rowsText(c.rows)), kSeriesTemDialog))
        << ::testing::PrintToString(messages());
    EXPECT_EQ(valuesOf(s, 1), c.times);
    EXPECT_EQ(sweepEndsOf(s), c.ends);
    // The dialog shows the figure without its sign; the sign appears as the state of the box
    // checked next.
    EXPECT_EQ(shown_[0].texts.at(1411), std::to_string(std::abs(c.npdec)));
    EXPECT_EQ(shown_[0].checks.at(1410), c.npdec > 0 ? 1 : 0);
  }
}

TEST_F(FlatTemMtReaders, LandTemStoresMillisecondsAndSetsTheSweepsFields) {
  struct Case {
    int unit;
    const char* time;
    float ms;
  };
  // The same field in three units: 1 divides by 1000, so 500 becomes 0.5 ms, 2 stores the number
  // as it stands, and 3 multiplies by 1000, so 0.002 becomes 2 ms.
  for (const Case& c : {Case{1, "500", 0.5f}, Case{2, "3.5", 3.5f}, Case{3, "0.002", 2.0f}}) {
    settingsCommon().TemTimeUnit = c.unit;
    SoundingRecord s = seriesSounding(kCoincidentLoopTEM);
    ASSERT_FALSE(run(ReadFlatTEM, s, write("UNIT.TXT", std::string(c.time) + " -1.5e-003\r\n"), kSeriesTemDialog));
    EXPECT_FLOAT_EQ(s.TIME(1, 1), c.ms);
    // The second abscissa has no meaning for this sounding and must be 0, not left over from
    // memory.
    EXPECT_EQ(s.TIME(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(s.VOLTS(1, 1), -1.5e-3f);  // signs kept, as measured
  }
  settingsCommon().TemTimeUnit = 2;
  SoundingRecord s = seriesSounding(kCoincidentLoopTEM);
  // The time falls back from 2 to 1 twice, which makes three sweeps of two points.
  ASSERT_FALSE(run(ReadFlatTEM, s, write("THREE.DAT", rowsText({"1 5", "2 4", "1 3", "2 2", "1 1", "2 0"})), kSeriesTemDialog));
  EXPECT_EQ(s.NumSweeps, 3);
  EXPECT_EQ(s.NumComponents, 1);
  EXPECT_EQ(s.NumAbscissae, 2);
  EXPECT_EQ(s.NumGraphs, 1);
  EXPECT_TRUE(isTrue(s.LOGDAT(1)));
  EXPECT_EQ(s.SoundingName.trimmed(), "THREE");
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(s.AMPS(j), 1.0f);
    EXPECT_EQ(s.RAMP(j), 1.0f);
    EXPECT_EQ(s.FREQ(j), 0.0f) << "the file gives no repetition frequency: none is made up";
    EXPECT_EQ(s.AREA(j), 1.0f);
    EXPECT_EQ(s.NTURNS(j), 1);
    EXPECT_EQ(s.TSHIFT(j), 0.0f);
    EXPECT_EQ(s.KCALC(j), 2 * j);  // colours of a new sweep count
  }
  // Read again into the three-sweep sounding: its own colours stay.
  s.KCALC(1) = 9;
  // The number of sweeps is 3 before and after this read, so the colours are not assigned afresh.
  // The first read went from one sweep to three and did assign them.
  ASSERT_FALSE(run(ReadFlatTEM, s, write("THREE.DAT", rowsText({"1 5", "2 4", "1 3", "2 2", "1 1", "2 0"})), kSeriesTemDialog));
  EXPECT_EQ(s.KCALC(1), 9);
  // Seven sweeps cycle through the even colours.
  SoundingRecord seven = seriesSounding(kCoincidentLoopTEM);
  ASSERT_FALSE(run(ReadFlatTEM, seven,
                   write("SEVEN.DAT", rowsText({"2 1", "1 1", "1 1", "0.5 1", "0.4 1", "0.3 1", "0.2 1", "0.1 1"})), kSeriesTemDialog));
  EXPECT_EQ(valuesOf(seven, 1), (Floats{2, 1, 1, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f}));
  // Each fall in time closes a sweep. The repeated 1 stays in the second sweep, which therefore
  // ends at point 3, and eight points make seven sweeps.
  EXPECT_EQ(sweepEndsOf(seven), (std::vector<int>{1, 3, 4, 5, 6, 7, 8}));
  for (int j = 1; j <= 7; ++j) EXPECT_EQ(seven.KCALC(j), (2 * j) % 14);  // 2, 4, ..., 12, 0
}

TEST_F(FlatTemMtReaders, LandTemReleasesTheSystemResponseAndSaysSo) {
  SoundingRecord s = seriesSounding(kFixedLoopTEM);
  s.NumSystem = 3;
  ASSERT_TRUE(s.SYSTEM.allocate(3) && s.TSYSTEM.allocate(3));
  // A response fitted to the old data would be wrong for the new, so a successful read drops it.
  ASSERT_FALSE(run(ReadFlatTEM, s, write("SYS.DAT", "1 1\n2 1\n"), kSeriesTemDialog));
  EXPECT_EQ(s.NumSystem, 0);
  EXPECT_EQ(s.NumSystemH, 0);
  EXPECT_EQ(s.SYSTEM.size(), 0);
  ASSERT_EQ(messages().size(), 1u);
  // The message carries the name taken from the file, SYS, and not the old name BEFORE.
  EXPECT_EQ(messages()[0], "The system response of SYS was released: it belonged to the data the import replaced.");
  // Without a response nothing is said.
  ASSERT_FALSE(run(ReadFlatTEM, s, write("SYS.DAT", "1 1\n2 1\n"), kSeriesTemDialog));
  // messages() gathers the boxes of all runs in the test, so an unchanged count means that the
  // second run was silent.
  EXPECT_EQ(messages().size(), 1u);
}

// What the readers refuse leaves the sounding as it was, its name included.
TEST_F(FlatTemMtReaders, RefusedFilesLeaveTheSoundingAsItWas) {
  struct Case {
    const char* name;
    FlatReader reader;
    std::string_view type;
    int dialog;
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {"TEM without a complete row", ReadFlatTEM, kCentralLoopTEM, kSeriesTemDialog, "time voltage\n\n1\n",
       "No data found in file: BAD.DAT\rColumn 2 is past the end of its lines (at most 1 word)"},
      {"TEM takes no no-value word", ReadFlatTEM, kCentralLoopTEM, kSeriesTemDialog, "1 *\n*2 1\n",
       "No data found in file: BAD.DAT\rFirst line not read: line 1, word 2: not a number"},
      {"TEM time of 0", ReadFlatTEM, kCentralLoopTEM, kSeriesTemDialog, "1 1\n0 1\n",
       "Line 2 of BAD.DAT: the time is not above 0. Nothing was imported."},
      {"H-field TEM of one row", ReadFlatHTEM, kMarineTEMInlineE, kSeriesHTemDialog, "1 10\n", "No data found"},
      {"marine TEM negative time", ReadFlatHTEM, kMarineTEMInlineE, kSeriesHTemDialog, "t v\n-1 10\n2 3\n",
       "Line 2 of BAD.DAT: the time is not above 0. Nothing was imported."},
      {"marine FEM decreasing, thinned", ReadFlatMFEM, kMarineFEMInlineE, kSeriesTemDialog, "10 1\n5 1\n2 1\n1 1\n",
       "No data found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two points per decade make a factor of 3.1623. In the decreasing marine FEM file the row
    // after 10 would have to reach 31.623, so 5, 2 and 1 are passed over and a single row is left,
    // too little for a sounding.
    settingsCommon().NPDEC = 2;
    SoundingRecord s = seriesSounding(c.type);
    // The boxes add up over the cases, so each case counts from here and must add exactly one.
    const std::size_t before = boxes_.shown().size();
    EXPECT_TRUE(run(c.reader, s, write("BAD.DAT", c.file), c.dialog));
    ASSERT_EQ(boxes_.shown().size(), before + 1);
    EXPECT_EQ(boxes_.shown().back().text, c.message);
    EXPECT_EQ(s.NumPoints, 1);
    // The mark 42 shows that the refusal came before any array was replaced.
    EXPECT_EQ(s.VOLTS(1, 1), 42.0f);
    EXPECT_EQ(s.SoundingName.trimmed(), "BEFORE");
  }
}

TEST_F(FlatTemMtReaders, TheTimeDialogRefusesOneColumnForBothQuantities) {
  SoundingRecord s = seriesSounding(kCentralLoopTEM);
  // OK with both columns 2 is refused; the second OK (voltage 3) reads.
  const bool cancel = run(ReadFlatTEM, s, write("SAME.DAT", "x 1 7\n"), std::vector<int>{kSeriesTemDialog}, [](DialogScript& d) {
    // Field 1222 holds the time column and 1223 the voltage column. A refused OK leaves the dialog
    // open with its entries, so only the voltage has to be typed again.
    d.type(1222, "2").type(1223, "2").press(kDialogButtonOk).type(1223, "3").press(kDialogButtonOk);
  });
  EXPECT_FALSE(cancel);
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages()[0], "Column 2 is given to the time and to the voltage: a column holds one quantity");
  EXPECT_EQ(settingsCommon().TimeColumn, 2);
  EXPECT_EQ(settingsCommon().VoltageColumn, 3);
  // The time is taken from word 2 and the voltage from word 3, so the unreadable first word x does
  // no harm.
  EXPECT_EQ(s.VOLTS(1, 1), 7.0f);
  // Cancel keeps the settings.
  SoundingRecord t = seriesSounding(kCentralLoopTEM);
  EXPECT_TRUE(run(ReadFlatTEM, t, write("SAME.DAT", "x 1 7\n"), std::vector<int>{kSeriesTemDialog},
                  [](DialogScript& d) { d.type(1222, "5").press(kDialogButtonCancel); }));
  // The 5 typed before Cancel is dropped, and the column is still the 2 that the first import
  // stored.
  EXPECT_EQ(settingsCommon().TimeColumn, 2);
  EXPECT_EQ(t.VOLTS(1, 1), 42.0f);
}

TEST_F(FlatTemMtReaders, HFieldTemThinsWithoutSweepsAndTakesDifferenceQuotients) {
  struct Case {
    const char* name;
    int npdec;
    bool difference;
    std::string file;
    Floats times;
    Floats data;
    std::vector<bool> masked;
  };
  // A quotient is the change of the data over the change of time from the row before in the file,
  // kept or not. In the thinned case the point at 4 gets (20 - 14) / (4 - 2) = 3; from the last
  // kept row it would be 10 / 3. The first row has no predecessor and two equal times would divide
  // by 0, so both are stored as missing.
  const Case cases[] = {
      {"a smaller time is passed over, no sweep", 10, false, "1.0 1\n1.1 2\n1.2 3\n1.3 4\n2.0 5\n0.5 6\n3.0 7\n",
       {1.0f, 1.3f, 2.0f, 3.0f}, {1, 4, 5, 7}, {false, false, false, false}},
      {"difference quotients", -10, true, "1 10\n2 14\n4 20\n", {1, 2, 4}, {kMissingValue, 4, 3}, {true, false, false}},
      // The row at 2 is passed over (threshold 3.1623) but is still the row before 4.
      {"difference after a row passed over", 2, true, "1 10\n2 14\n4 20\n", {1, 4}, {kMissingValue, 3}, {true, false}},
      {"equal times give no quotient", -10, true, "1 10\n2 14\n2 15\n3 17\n", {1, 2, 2, 3},
       {kMissingValue, 4, kMissingValue, 2}, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settingsCommon().NPDEC = c.npdec;
    // The state starts as the opposite of what the case needs, so the single press of 1539 brings
    // it there and shows that the dialog both reads and stores it.
    stateCommon().FlatDifference = !c.difference;  // the box is ticked or cleared in the dialog
    stateCommon().LastFemSpacing = 800.0f;
    SoundingRecord s = seriesSounding(kMarineTEMInlineE);
    // In mode 1 the file's first quantity is the time and the spacing is fixed, taken from the
    // last one used, here 800. Mode 2, tested further down, swaps the roles.
    s.SoundingMode = 1;
    const bool cancel = run(ReadFlatHTEM, s, write("H.DAT", c.file), std::vector<int>{kSeriesHTemDialog}, [](DialogScript& d) {
      d.press(1539).press(kDialogButtonOk);
    });
    ASSERT_FALSE(cancel) << ::testing::PrintToString(messages());
    EXPECT_EQ(stateCommon().FlatDifference, c.difference);
    EXPECT_EQ(valuesOf(s, 1), c.times);
    EXPECT_EQ(valuesOf(s, 1, true), c.data);
    for (int k = 1; k <= s.NumPoints; ++k) {
      // A missing value must be masked as well, and no measured value may be.
      EXPECT_EQ(isTrue(s.LMASK(k, 1)), c.masked[static_cast<std::size_t>(k - 1)]) << k;
      EXPECT_EQ(s.TIME(k, 2), 800.0f);
    }
    EXPECT_EQ(s.NumSweeps, 1);
    EXPECT_FALSE(isTrue(s.LOGDAT(1)));  // marine
  }
}

TEST_F(FlatTemMtReaders, HFieldTemKindsDecideTheLayoutAndTheParametersDialog) {
  // A marine spacing sounding: the fixed time in column 1, the offsets in column 2.
  stateCommon().LastMarineTime = 1.0f;
  SoundingRecord marine = seriesSounding(kMarineTEMBroadsideE);
  // In mode 2 the file's abscissa is the offset, so it goes to column 2, and every point gets the
  // last marine time, 1, in column 1.
  marine.SoundingMode = 2;
  ASSERT_FALSE(run(ReadFlatHTEM, marine, write("M.DAT", "500 1\n1000 2\n2000 3\n"), kSeriesHTemDialog));
  EXPECT_EQ(valuesOf(marine, 1), (Floats{1, 1, 1}));
  EXPECT_EQ(valuesOf(marine, 2), (Floats{500, 1000, 2000}));
  ASSERT_EQ(shown_.size(), 1u);  // no parameters dialog for marine

  SoundingRecord borehole = seriesSounding(kSurfaceBoreholeHz);
  ASSERT_FALSE(run(ReadFlatHTEM, borehole, write("B.DAT", "1 1\n2 2\n"), kSeriesHTemDialog));
  // The borehole kind goes through the same reader but gets a logarithmic data axis, unlike the
  // marine kinds.
  EXPECT_TRUE(isTrue(borehole.LOGDAT(1)));

  // Magnetic field: dialog 271 after the file is chosen; its Cancel ends the import.
  SoundingRecord field = seriesSounding(kVerticalHFieldTEM);
  // Only dialog 271 is scripted: its Cancel must end the import before the column dialog opens, so
  // a single dialog is recorded.
  EXPECT_TRUE(run(ReadFlatHTEM, field, write("F.DAT", "1 1\n2 2\n"), std::vector<int>{kSeriesHFieldDialog},
                  [](DialogScript& d) { d.press(kDialogButtonCancel); }));
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].dialog, kSeriesHFieldDialog);
  EXPECT_EQ(field.VOLTS(1, 1), 42.0f);
}

TEST_F(FlatTemMtReaders, MarineFemThinsItsAbscissaAndFillsTheFixedColumn) {
  settingsCommon().NPDEC = 2;  // f = 3.1623
  stateCommon().LastFemSpacing = 2500.0f;
  stateCommon().LastFemFrequency = 0.25f;
  SoundingRecord s = seriesSounding(kMarineFEMInlineE);
  ASSERT_FALSE(run(ReadFlatMFEM, s, write("F.DAT", "0.1 1\n0.2 2\n0.5 3\n1 4\n2 5\n5 6\n10 7\n"), kSeriesTemDialog));
  // After 0.1 the threshold is 0.316, so 0.2 is dropped and 0.5 kept; the next ones are 1.58 and
  // 6.32, which drop 1 and 5 and keep 2 and 10.
  EXPECT_EQ(valuesOf(s, 1), (Floats{0.1f, 0.5f, 2, 10}));
  EXPECT_EQ(valuesOf(s, 2), (Floats{2500, 2500, 2500, 2500}));
  EXPECT_EQ(valuesOf(s, 1, true), (Floats{1, 3, 5, 7}));
  EXPECT_FALSE(isTrue(s.LOGDAT(1)));
  SoundingRecord offsets = seriesSounding(kMarineFEMBroadsideE);
  offsets.SoundingMode = 2;
  // The thinning must be off here: with a factor of 3.1623 the offset 1500 would be dropped after
  // 1000.
  settingsCommon().NPDEC = -2;
  ASSERT_FALSE(run(ReadFlatMFEM, offsets, write("O.DAT", "1000 1\n1500 2\n"), kSeriesTemDialog));
  // This time the frequency is the fixed quantity, the 0.25 set above, and the file's offsets fill
  // column 2.
  EXPECT_EQ(valuesOf(offsets, 1), (Floats{0.25f, 0.25f}));
  EXPECT_EQ(valuesOf(offsets, 2), (Floats{1000, 1500}));
}

TEST_F(FlatTemMtReaders, MtReadsItsFiveColumnsWithPeriodsAndNoValues) {
  SettingsCommon& settings = settingsCommon();
  // An error column of 0 says that the file has none; any other number would be required in each
  // row.
  settings.RhoErrorColumn = 0;
  settings.PhaseErrorColumn = 0;
  SoundingRecord s = seriesSounding(kMagnetotelluricData);
  s.WeightMisfit = kTrue;
  // The star stands for an absent value: the row at 10 is kept and only its phase is marked
  // missing.
  ASSERT_FALSE(run(ReadFlatMT, s, write("MT.DAT", "freq rho phase\n100 10 45\n10 20 *\n1 30 50\n"), kSeriesMtDialog));
  EXPECT_EQ(valuesOf(s, 1), (Floats{100, 10, 1}));
  EXPECT_EQ(valuesOf(s, 1, true), (Floats{10, 20, 30}));
  EXPECT_EQ(valuesOf(s, 2, true), (Floats{45, kMissingValue, 50}));
  // Without error columns there is nothing to weight by, so a successful read clears the flag that
  // was set above.
  EXPECT_FALSE(isTrue(s.WeightMisfit));
  // The array has three abscissa columns although one is used; the spare ones must hold 0, as the
  // loop below checks.
  EXPECT_EQ(s.TIME.extent(2), 3);
  EXPECT_EQ(s.NumAbscissae, 1);
  EXPECT_EQ(s.NumComponents, 2);
  EXPECT_TRUE(isTrue(s.LOGDAT(1)));
  EXPECT_FALSE(isTrue(s.LOGDAT(2)));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.UVOLTS(k, 1) + s.UVOLTS(k, 2) + s.TIME(k, 2) + s.TIME(k, 3), 0.0f);

  // Periods with their errors; the resistivity under "Model Resist Column=", the phase under
  // "Resistivity Column=".
  settings.FrequencyColumn = 1;
  settings.ModelResistColumn = 2;
  settings.ResistivityColumn = 4;
  settings.RhoErrorColumn = 3;
  settings.PhaseErrorColumn = 5;
  SoundingRecord p = seriesSounding(kControlledSourceMT);
  // The row is period, resistivity, its error, phase, its error. Pressing 1185 turns the first
  // into a frequency, 1 / 0.01 = 100, while the errors are stored unchanged.
  ASSERT_FALSE(run(ReadFlatMT, p, write("P.ASC", "0.01 100 5 45 2\n"), std::vector<int>{kSeriesMtDialog},
                   [](DialogScript& d) { d.press(1185).press(kDialogButtonOk); }));
  EXPECT_TRUE(stateCommon().FlatMtPeriods);
  EXPECT_FLOAT_EQ(p.TIME(1, 1), 100.0f);
  EXPECT_EQ(p.VOLTS(1, 1), 100.0f);
  EXPECT_EQ(p.VOLTS(1, 2), 45.0f);
  EXPECT_EQ(p.UVOLTS(1, 1), 5.0f);
  EXPECT_EQ(p.UVOLTS(1, 2), 2.0f);
  EXPECT_TRUE(isTrue(p.WeightMisfit));
  // Field 1169 shows the column the resistivity is read from and 1168 that of the phase, which
  // confirms the pairing used above.
  EXPECT_EQ(shown_[0].texts.at(1169), "2");
  EXPECT_EQ(shown_[0].texts.at(1168), "4");

  // The amplitude/phase layout: dialog 229, no Period box, frequencies as read.
  SoundingRecord loop = seriesSounding(kCircularLoopHz);
  ASSERT_FALSE(run(ReadFlatMT, loop, write("L.DAT", "0.01 -3 5 45 2\n"), kSeriesAmplitudeDialog));
  EXPECT_EQ(shown_[0].dialog, kSeriesAmplitudeDialog);
  EXPECT_EQ(shown_[0].texts.count(1185), 0u);
  // The period setting is still on from the import before, yet this layout has no such box and
  // must ignore it: 0.01 stays 0.01.
  EXPECT_EQ(loop.TIME(1, 1), 0.01f);
  EXPECT_EQ(loop.VOLTS(1, 1), -3.0f);  // amplitudes keep their sign
  // Reading a loop sounding must not switch off the choice made for MT files.
  EXPECT_TRUE(stateCommon().FlatMtPeriods);
}

TEST_F(FlatTemMtReaders, MtMessagesNameTheFaultAndKeepTheSounding) {
  struct Case {
    const char* name;
    std::string file;
    bool periods;
    std::string message;
  };
  // In the last three cases the bad row follows a good one, so they also show that no part of the
  // file is stored. A period of 0 has no frequency, and a resistivity of 0 or below cannot be
  // drawn on a logarithmic axis; a negative one points to a table of logarithms.
  const Case cases[] = {
      // The default error columns 4 and 6 on a three-column file: no row is complete.
      {"no error columns in the file", "1 10 45\n2 20 40\n", false,
       "No data found. Be sure all columns are specified correctly. Specify \"0\" for nonexistent error columns\r"
       "Columns 4 and 6 are past the end of its lines (at most 3 words)"},
      {"a period of 0", "1 10 45 1 0 2\n0 10 45 1 0 2\n", true,
       "Line 2 of MT.DAT: the period is not above 0. Nothing was imported."},
      {"a frequency without a value", "1 10 45 1 0 2\n* 10 45 1 0 2\n", false,
       "Line 2 of MT.DAT: the frequency is missing. Nothing was imported."},
      {"a log10 resistivity", "1 10 45 1 0 2\n2 -0.1 45 1 0 2\n", false,
       "Line 2 of MT.DAT: the apparent resistivity is not above 0. Nothing was imported."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same first column is checked under two names: as a period it must be above 0, as a
    // frequency it must be present.
    stateCommon().FlatMtPeriods = c.periods;
    SoundingRecord s = seriesSounding(kMagnetotelluricData);
    s.WeightMisfit = kTrue;
    const std::size_t before = boxes_.shown().size();
    EXPECT_TRUE(run(ReadFlatMT, s, write("MT.DAT", c.file), kSeriesMtDialog));
    ASSERT_EQ(boxes_.shown().size(), before + 1);
    EXPECT_EQ(boxes_.shown().back().text, c.message);
    EXPECT_EQ(s.SoundingName.trimmed(), "BEFORE");
    EXPECT_TRUE(isTrue(s.WeightMisfit));  // changed on success only
    EXPECT_EQ(s.VOLTS(1, 1), 42.0f);
  }
}

TEST_F(FlatTemMtReaders, LongLinesAndManySweepsRead) {
  // The MT record holds 1024 characters, the TEM record 2048 (the others' 256 would drop both).
  settingsCommon().RhoErrorColumn = 0;
  settingsCommon().PhaseErrorColumn = 0;
  SoundingRecord s = seriesSounding(kMagnetotelluricData);
  // The row ends at character 1007, inside the record of 1024.
  ASSERT_FALSE(run(ReadFlatMT, s, write("WIDE.DAT", std::string(1000, ' ') + "1 10 45\n"), kSeriesMtDialog));
  EXPECT_EQ(s.NumPoints, 1);
  // A line of 10 MB is read as far as its record goes, and the lines after it too.
  ASSERT_FALSE(run(ReadFlatMT, s, write("HUGE.DAT", "1 10 45\n2 20 40 " + std::string(10'000'000, '7') + "\n3 30 35\n"),
                   kSeriesMtDialog));
  EXPECT_EQ(valuesOf(s, 1), (Floats{1, 2, 3}));
  settingsCommon().TimeColumn = 2;
  settingsCommon().VoltageColumn = 3;
  SoundingRecord t = seriesSounding(kCentralLoopTEM);
  // This row ends at character 1505, beyond the MT record but inside the TEM one.
  ASSERT_FALSE(run(ReadFlatTEM, t, write("WIDE.DAT", std::string(1500, ' ') + "x 1 2\n"), kSeriesTemDialog));
  EXPECT_EQ(t.NumPoints, 1);
  // Ten thousand sweeps of two gates.
  std::ostringstream many;
  // Each return from 2 to 1 opens a sweep, so the file ends with sweep 10000 at point 20000.
  for (int j = 0; j < 10000; ++j) many << "g 1 1\ng 2 1\n";
  SoundingRecord m = seriesSounding(kCentralLoopTEM);
  ASSERT_FALSE(run(ReadFlatTEM, m, write("MANY.DAT", many.str()), kSeriesTemDialog));
  EXPECT_EQ(m.NumSweeps, 10000);
  EXPECT_EQ(m.NSET(10000), 20000);
  // The colour keeps cycling for any number of sweeps: 20000 modulo 14 is 8.
  EXPECT_EQ(m.KCALC(10000), (2 * 10000) % 14);
}

// The instrument's files as they are: CRLF, tabs, three-digit exponents, eight heading lines.
TEST_F(FlatTemMtReaders, RealCoincidentLoopFilesReadAsWritten) {
  // The files hold the channel, the time in microseconds and the voltage over current, hence
  // columns 2 and 3 and time unit 1: 4.06 is stored as 0.00406.
  settingsCommon().TimeColumn = 2;
  settingsCommon().VoltageColumn = 3;
  settingsCommon().TemTimeUnit = 1;
  const fs::path met10 = testing_support::flatTestsFolder() / "../examples/sources/met10_txt.tem";
  SoundingRecord s = seriesSounding(kCoincidentLoopTEM);
  ASSERT_FALSE(run(ReadFlatTEM, s, met10, kSeriesTemDialog)) << ::testing::PrintToString(messages());
  ASSERT_EQ(s.NumPoints, 32);
  EXPECT_EQ(s.NumSweeps, 1);
  EXPECT_FLOAT_EQ(s.TIME(1, 1), 0.00406f);
  EXPECT_FLOAT_EQ(s.TIME(32, 1), 0.95653f);
  // A measured value of 0 is data and keeps its gate.
  EXPECT_EQ(s.VOLTS(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(s.VOLTS(7, 1), -4.827e-2f);
  EXPECT_FLOAT_EQ(s.VOLTS(32, 1), 1.156e-6f);
  EXPECT_EQ(s.SoundingName.trimmed(), "met10_txt");
  // The dialog shows the head of the file with its tabs intact, so that a user can count the
  // columns.
  EXPECT_NE(shown_[0].texts.at(1043).find("Channel\tTime\tE/I[V/A]"), std::string::npos);

  // Lines 17 to 36 are gates 9 to 28.
  ASSERT_FALSE(run(ReadFlatTEM, s, met10, std::vector<int>{kSeriesTemDialog}, [](DialogScript& d) {
    d.press(1046).type(1047, "17").press(1048).type(1049, "36").press(kDialogButtonOk);
  }));
  ASSERT_EQ(s.NumPoints, 20);
  EXPECT_FLOAT_EQ(s.TIME(1, 1), 0.01744f);
  EXPECT_FLOAT_EQ(s.TIME(20, 1), 0.47806f);

  // Five points per decade: 4.06, 7.08, 12.55, ... 828.06 us, each gate kept at least 10^(1/5)
  // above the one before.
  stateCommon().FirstRow = 0;
  // The chosen rows stay in the shared state after the import. Both limits go back to 0 so that
  // the next read covers the whole file again.
  stateCommon().LastRow = 0;
  settingsCommon().NPDEC = 5;
  ASSERT_FALSE(run(ReadFlatTEM, s, met10, kSeriesTemDialog));
  const float f = std::pow(10.0f, 0.2f);
  ASSERT_EQ(s.NumPoints, 11);
  EXPECT_FLOAT_EQ(s.TIME(2, 1), 0.00708f);
  EXPECT_FLOAT_EQ(s.TIME(11, 1), 0.82806f);
  // The small allowance covers single-precision rounding of a time that lies on the threshold. The
  // factor is 1.585: from 4.06 the next gate must reach 6.43, which makes it 7.08.
  for (int k = 2; k <= s.NumPoints; ++k) EXPECT_GE(s.TIME(k, 1), f * s.TIME(k - 1, 1) * (1.0f - 1e-6f)) << k;
}

// All seven files of the two lakes read as they are: 32 gates from 4.06 us to 956.53 us, the last
// E/I as printed.
TEST_F(FlatTemMtReaders, EveryLakeSoundingReadsItsThirtyTwoGates) {
  settingsCommon().TimeColumn = 2;
  settingsCommon().VoltageColumn = 3;
  settingsCommon().TemTimeUnit = 1;
  const fs::path examples = testing_support::flatTestsFolder() / "../examples/sources";
  const fs::path fixtures = testing_support::flatTestsFolder() / "fixtures/samples";
  // Each file is paired with its last value, so a row lost or read twice shows up even where the
  // times look right.
  const std::pair<fs::path, float> files[] = {
      {examples / "met1_txt.tem", -6.738e-7f},  {examples / "met5_txt.tem", -2.678e-7f},
      {examples / "met10_txt.tem", 1.156e-6f},  {examples / "met20_txt.tem", 1.442e-6f},
      {fixtures / "tzi1_txt.tem", 1.155e-5f},   {fixtures / "tzi10_txt.tem", 9.885e-6f},
      {fixtures / "tzi20_txt.tem", 8.457e-6f}};
  for (const auto& [file, last] : files) {
    SCOPED_TRACE(file.filename().string());
    // A new sounding for each file keeps the points of one from passing for those of the next.
    SoundingRecord s = seriesSounding(kCoincidentLoopTEM);
    ASSERT_FALSE(run(ReadFlatTEM, s, file, kSeriesTemDialog)) << ::testing::PrintToString(messages());
    ASSERT_EQ(s.NumPoints, 32);
    EXPECT_FLOAT_EQ(s.TIME(1, 1), 0.00406f);
    EXPECT_FLOAT_EQ(s.TIME(32, 1), 0.95653f);
    EXPECT_FLOAT_EQ(s.VOLTS(32, 1), last);
  }
}

TEST_F(FlatTemMtReaders, RealMtTableIsRefusedAsLog10AndReadInOhmMetres) {
  testing_support::useMtTableColumns();
  const fs::path aushield = testing_support::flatTestsFolder() / "fixtures/samples/aushield.dat";
  SoundingRecord s = seriesSounding(kMagnetotelluricData);
  EXPECT_TRUE(run(ReadFlatMT, s, aushield, kSeriesMtDialog));
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Line 23 of aushield.dat: the apparent resistivity is not above 0. Nothing was imported.");
  EXPECT_EQ(s.NumPoints, 1);

  // The same table in ohm-m with the resistivity error in percent.
  std::ifstream in(aushield);
  std::string line;
  // The heading is read and dropped, so that only rows of numbers are converted.
  std::getline(in, line);
  std::ostringstream converted;
  int rows = 0;
  std::vector<float> periods;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    double period = 0, rho = 0, erho = 0, phase = 0, ephase = 0;
    words >> period >> rho >> erho >> phase >> ephase;
    // The error is converted as a ratio: a log10 error of 0.0434 is a factor of 1.105 and so about
    // 10.5 percent. The period and the phase with its error pass through unchanged.
    converted << period << ' ' << std::pow(10.0, rho) << ' ' << 100.0 * (std::pow(10.0, erho) - 1.0) << ' ' << phase
              << ' ' << ephase << '\n';
    periods.push_back(static_cast<float>(period));
    ++rows;
  }
  // The sounding that was refused before is used again: a refusal must leave it fit for a later
  // import.
  ASSERT_FALSE(run(ReadFlatMT, s, write("AUSHIELD.DAT", converted.str()), kSeriesMtDialog));
  ASSERT_EQ(s.NumPoints, 23);
  ASSERT_EQ(rows, 23);
  // The table gives periods, and the sounding stores their reciprocals.
  for (int k = 1; k <= 23; ++k) EXPECT_FLOAT_EQ(s.TIME(k, 1), 1.0f / periods[static_cast<std::size_t>(k - 1)]);
  EXPECT_NEAR(s.VOLTS(1, 1), std::pow(10.0f, 0.712f), 1e-4f);
  // Turning the stored percentage back into a log10 error must give the table's 0.0434; the line
  // above does the same for the resistivity, 10^0.712 = 5.152.
  EXPECT_NEAR(std::log10(1.0f + s.UVOLTS(1, 1) / 100.0f), 0.0434f, 1e-5f);
  // The table has error columns, so the misfit is weighted.
  EXPECT_TRUE(isTrue(s.WeightMisfit));
}

}  // namespace
}  // namespace orva
