// Edit > Data (40044) through the program's own loop on the example database: real field soundings
// typed and pasted into empty soundings as New Sounding leaves them, stored by OK with every rhoA
// computed from its reading, the segments found, the sounding window redrawn; each entered sounding
// then estimates and inverts to a fit like its twin's in the example database.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "data/profile_file.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "platform/qt/native_grid.h"
#include "shell/calculation_commands.h"
#include "shell/shell.h"
#include "tests/shell/recorded_sounding_window.h"
#include "tests/shell/data_entry_session.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/dc_field_readings.h"
#include "tests/support/example_database.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"

namespace orva {
namespace {

using testing_support::ScriptedSession;

using testing_support::kEditDataCommand;
// The script types readings into columns 2 to 5 of this grid; column 7 is only read back, for the
// apparent resistivity worked out from them.
constexpr int kSchlumbergerVoltDialog = 117;
constexpr int kSchlumbergerVoltGrid = 1064;
constexpr int kSchlumbergerVoltRhoA = 7;
using testing_support::kRhoADialog;
using testing_support::kRhoAGrid;

using testing_support::DcFieldReading;
using testing_support::dcFieldReadings;

// Eight significant digits is slightly finer than a float holds, so the tolerances below measure
// the program's arithmetic rather than the rounding of the typed text.
std::string number(double value) {
  std::ostringstream text;
  text.precision(8);
  text << value;
  return text.str();
}

using testing_support::DataEntrySession;

TEST_F(DataEntrySession, ASchlumbergerSoundingTypedAndPastedAsVoltagesAndCurrents) {
  const std::vector<DcFieldReading> readings = dcFieldReadings("Mawlamyine_data_locations_1.csv");
  ASSERT_EQ(readings.size(), 26u);
  startWith(1);
  // Passing true allocates three voltage columns instead of one and leaves the sounding with no
  // points, so every value checked later came through the dialog.
  emptyWorkingSounding(kSchlumbergerArray, true);
  // Rows 1..13 typed (MN as twice MN/2), rows 14..26 pasted as a spreadsheet's block.
  DialogScript script;
  DialogScript& answer = script.whileShown(kSchlumbergerVoltDialog);
  std::string block;
  // k counts from 0 and grid rows from 1: k = 12 is typed into row 13, and k = 13 starts the
  // pasted block, which lands on row 14.
  for (std::size_t k = 0; k < readings.size(); ++k) {
    const DcFieldReading& r = readings[k];
    const std::vector<std::string> cells = {number(r.ab2), number(2 * r.mn2), number(r.v), number(r.i)};
    if (k < 13) {
      for (int c = 0; c < 4; ++c) answer.cell(kSchlumbergerVoltGrid, 2 + c, static_cast<int>(k) + 1, cells[static_cast<std::size_t>(c)]);
    } else {
      // Tabs part the cells and line ends part the rows, in the order of the typed columns, so a
      // paste starting at column 2 fills columns 2 to 5.
      block += cells[0] + "\t" + cells[1] + "\t" + cells[2] + "\t" + cells[3] + "\r\n";
    }
  }
  platform::setClipboardText(block);
  // The pasted rows' apparent resistivities are on screen at once, before OK: the paste is a key
  // press of its own, in the cell made current before.
  std::vector<float> shownRhoA;
  answer.moveTo(kSchlumbergerVoltGrid, 2, 14).paste(kSchlumbergerVoltGrid, 2, 14).look([&shownRhoA] {
    // A cell that fails the check is still recorded, as 0, so the list always gets 13 entries and
    // row i stays at index i - 14.
    for (int row = 14; row <= 26; ++row) {
      float value = 0.0f;
      if (WInfoGridCell(kSchlumbergerVoltGrid, kSchlumbergerVoltRhoA, row, 1) > 0) {
        WGridGetCellReal(kSchlumbergerVoltGrid, kSchlumbergerVoltRhoA, row, value);
      }
      shownRhoA.push_back(value);
    }
  });
  answer.press(kDialogButtonOk);
  // Created before the command runs, so that the redraw made by OK is counted.
  testing_support::SoundingWindowDrawings drawings;
  session_->command(kEditDataCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(session_->boxTexts().empty());
  const SoundingRecord& s = session_->shell().WorkSounding;
  ASSERT_EQ(s.NumPoints, 26);
  EXPECT_EQ(s.NumAbscissae, 2);
  EXPECT_EQ(drawings.redraws(), 1);
  int segments = 1;
  for (int i = 1; i <= 26; ++i) {
    const DcFieldReading& r = readings[static_cast<std::size_t>(i - 1)];
    // The Schlumberger geometric factor from half spacings: AB/2 = 10 and MN/2 = 1 give pi * 99 /
    // 2, about 155.5, which times V/I is the apparent resistivity.
    const double k = std::numbers::pi * (r.ab2 * r.ab2 - r.mn2 * r.mn2) / (2 * r.mn2);
    EXPECT_NEAR(s.VOLTS(i, 1), k * r.v / r.i, 5e-4 * k * r.v / r.i) << "row " << i;
    EXPECT_FLOAT_EQ(s.TIME(i, 2), static_cast<float>(2 * r.mn2));
    // This counts changes between neighbouring rows, not distinct spacings: MN of 1, 1, 4, 4 makes
    // two segments, and a return to 1 would make a third.
    if (i > 1 && s.TIME(i, 2) != s.TIME(i - 1, 2)) ++segments;
  }
  EXPECT_EQ(segments, 4) << "four MN segments";
  ASSERT_EQ(shownRhoA.size(), 13u);
  for (int i = 14; i <= 26; ++i) {
    EXPECT_NEAR(shownRhoA[static_cast<std::size_t>(i - 14)], s.VOLTS(i, 1), 1e-6f * s.VOLTS(i, 1)) << "row " << i << " as pasted";
  }
  EXPECT_EQ(s.NumShifts, twin_.NumShifts) << "the segments found as for the example";
  // The record began with room for one point, so the twin must share the arrays that now hold 26,
  // not the earlier ones.
  EXPECT_TRUE(session_->shell().WorkTwin.VOLTS.sharesStorageWith(s.VOLTS));
  EXPECT_EQ(s.SVOLT.extent(1), 26);

  // This comes last because it replaces the working sounding's model; a twin misfit of 2 % would
  // allow up to 2.2 % here.
  const float misfit = estimateAndInvert();
  EXPECT_LE(misfit, 1.1f * twin_.MisfitPercent) << "the example's fit is " << twin_.MisfitPercent;
}

TEST_F(DataEntrySession, AWennerSoundingPastedAsApparentResistivities) {
  std::vector<DcFieldReading> readings = dcFieldReadings("Aung_San_Feb_07_raw.csv");
  ASSERT_EQ(readings.size(), 24u);
  readings.pop_back();  // no Wenner geometry
  startWith(3);
  emptyWorkingSounding(kWennerArray, false);
  std::string block;
  std::vector<double> rho;
  for (const DcFieldReading& r : readings) {
    // In a Wenner array AB is 3a and MN is a, so AB/2 - MN/2 = 1.5a - 0.5a = a; half spacings of 6
    // and 2 give the 4 expected in the first row.
    const double a = r.ab2 - r.mn2;
    rho.push_back(2 * std::numbers::pi * a * r.v / r.i);
    block += number(a) + "\t" + number(rho.back()) + "\r\n";
  }
  platform::setClipboardText(block);
  DialogScript script;
  script.whileShown(kRhoADialog).paste(kRhoAGrid, 2, 1).press(kDialogButtonOk);
  session_->command(kEditDataCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(session_->boxTexts().empty());
  const SoundingRecord& s = session_->shell().WorkSounding;
  ASSERT_EQ(s.NumPoints, 23);
  for (int i = 1; i <= 23; ++i) EXPECT_NEAR(s.VOLTS(i, 1), rho[static_cast<std::size_t>(i - 1)], 5e-4 * rho[static_cast<std::size_t>(i - 1)]);
  EXPECT_FLOAT_EQ(s.TIME(1, 1), 4.0f);

  const float misfit = estimateAndInvert();
  EXPECT_LE(misfit, 1.1f * twin_.MisfitPercent) << "the example's fit is " << twin_.MisfitPercent;
}

TEST_F(DataEntrySession, CancelChangesNothing) {
  startWith(1);
  const SoundingRecord before = session_->shell().WorkSounding;
  {
    DialogScript script;
    // A cell is edited first, so that Cancel has a change to discard.
    script.whileShown(110).cell(1004, 4, 1, "1").press(kDialogButtonCancel);
    testing_support::SoundingWindowDrawings drawings;
    session_->command(kEditDataCommand, stateCommon().SoundingWindow);
    EXPECT_EQ(drawings.redraws(), 0);
  }
  const SoundingRecord& s = session_->shell().WorkSounding;
  EXPECT_EQ(s.NumPoints, before.NumPoints);
  // With both ends given, std::equal also fails when the two arrays differ in length.
  EXPECT_TRUE(std::equal(s.VOLTS.values().begin(), s.VOLTS.values().end(), before.VOLTS.values().begin(),
                         before.VOLTS.values().end()));
}

}  // namespace
}  // namespace orva
