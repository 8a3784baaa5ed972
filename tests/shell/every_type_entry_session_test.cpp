// Edit > Data (40044) through the program's own loop on a sounding of every data type: the dialog its
// type takes opens on the sounding's three points, a value is typed into point 1 and another pasted
// into point 2 by real key events, OK stores both, and Calculate > Forward (40005) then computes
// the sounding's response. The types whose solver is the DC one, which no dialog of their own
// names, take the DC apparent-resistivity dialog.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "platform/qt/native_grid.h"
#include "shell/shell.h"
#include "tests/shell/data_entry_session.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

using testing_support::DataEntrySession;
using testing_support::kRhoADialog;

constexpr int kPoints = testing_support::kEveryTypePoints;

// The dialog a type opens, the grid and its column of the first data value (VOLTS column 1), and
// the components the sounding holds.
struct EntryCase {
  std::string_view type;
  int dialog;
  int grid;
  int valueColumn;
  int components;
};

// The voltage-current grid, which like the apparent-resistivity grid edits the points of any type.
constexpr int kVoltCurrentEntryDialog = 110;

constexpr EntryCase kCases[] = {
    {kSchlumbergerArray, 110, 1004, 4, 1},     {kWennerArray, 104, 1014, 3, 1},
    {kDipoleDipoleArray, 104, 1014, 3, 1},     {kPoleDipoleArray, 104, 1014, 3, 1},
    {kPolePoleArray, 104, 1014, 3, 1},         {kPolarDipoleArray, 104, 1014, 3, 1},
    {kPerpendicularArray, 104, 1014, 3, 1},    {kSeaBedDipoleDipole, 296, 1014, 3, 1},
    {kFloatingSchlumberger, 309, 1004, 4, 1},  {kSubmergedSchlumberger, 311, 1004, 4, 1},
    {kGroundingImpedance, 104, 1014, 3, 1},    {kHorizontalCoplanar, 129, 1129, 3, 2},
    {kVerticalCoplanar, 129, 1129, 3, 2},      {kVerticalCoaxial, 129, 1129, 3, 2},
    {kEmConductivityData, 168, 1241, 5, 2},    {kMagnetotelluricData, 134, 1156, 3, 2},
    {kControlledSourceMT, 260, 1156, 3, 2},    {kCircularLoopHz, 231, 1156, 3, 2},
    {kCentralLoopTEM, 158, 1235, 3, 1},        {kCoincidentLoopTEM, 158, 1235, 3, 1},
    {kFixedLoopTEM, 158, 1235, 3, 1},          {kSegmentedWireTEM, 292, 1235, 3, 1},
    {kSegmentedWireLOTEM, 302, 1235, 3, 1},    {kGroundedWireTEM, 289, 1235, 3, 1},
    {kVerticalHFieldTEM, 277, 1348, 3, 1},     {kHorizontalHFieldTEM, 277, 1348, 3, 1},
    {kFixedLoopRadialH, 104, 1014, 3, 1},      {kFixedLoopHorizontalH, 104, 1014, 3, 1},
    {kCircularLoopRadialH, 104, 1014, 3, 1},   {kGroundedWireTEMHz, 104, 1014, 3, 1},
    {kSeaFloorMTDataTE, 104, 1014, 3, 1},      {kSeaFloorMTDataTM, 104, 1014, 3, 1},
    {kMarineTEMInlineE, 204, 1348, 3, 1},      {kMarineTEMBroadsideE, 204, 1348, 3, 1},
    {kMarineTEMCrosslineH, 204, 1348, 3, 1},   {kMarineTEMEHData, 279, 1156, 3, 2},
    {kMarineFEMInlineE, 239, 1156, 3, 2},      {kMarineFEMBroadsideE, 239, 1156, 3, 2},
    {kSurfaceBoreholeEz, 258, 1348, 3, 1},     {kSurfaceBoreholeHz, 258, 1348, 3, 1},
};
static_assert(std::size(kCases) == kDataTypeNames.size());

// The solvers of these types take more than the sounding below gives (a source of corners around
// the receiver, the E/H receivers' offsets, a borehole off the wire's perpendicular bisector, where
// Ez is 0): their runs end with the model marked invalid, the borehole's and the E/H data's with a
// word on why. Their own session tests compute them.
bool computes(std::string_view type) {
  return !isAnyOf(type, {kSegmentedWireTEM, kSegmentedWireLOTEM, kMarineTEMEHData, kSurfaceBoreholeEz});
}

TEST_F(DataEntrySession, EveryDataTypeOpensItsDialogTakesATypedAndAPastedValueAndComputesItsResponse) {
  startWith(1);
  Shell& shell = session_->shell();
  std::size_t told = 0;
  // The message boxes shown since the last look.
  const auto newBoxes = [&] {
    const std::vector<std::string> all = session_->boxTexts();
    const std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(told), all.end());
    told = all.size();
    return fresh;
  };
  for (const EntryCase& c : kCases) {
    SCOPED_TRACE(std::string(c.type));
    testing_support::makeEveryTypeSounding(shell, c.type, c.components);
    platform::setClipboardText("34.5\r\n");
    {
      DialogScript script;
      script.whileShown(c.dialog).cell(c.grid, c.valueColumn, 1, "23.5").moveTo(c.grid, c.valueColumn, 2);
      script.paste(c.grid, c.valueColumn, 2).press(kDialogButtonOk);
      session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
      ASSERT_FALSE(script.shown().empty());
      EXPECT_EQ(script.shown().front().dialog, c.dialog);
    }
    EXPECT_EQ(newBoxes(), std::vector<std::string>{});
    const SoundingRecord& s = shell.WorkSounding;
    ASSERT_EQ(s.NumPoints, kPoints);
    EXPECT_EQ(s.VOLTS(1, 1), 23.5f) << "typed";
    EXPECT_EQ(s.VOLTS(2, 1), 34.5f) << "pasted";
    EXPECT_EQ(s.VOLTS(3, 1), 10.0f * (3 + 1)) << "kept";
    EXPECT_FALSE(isTrue(s.ResponseValid));
    if (c.dialog == kRhoADialog || c.dialog == kVoltCurrentEntryDialog) {
      EXPECT_EQ(s.AMPS(1), 1.0f) << "the source's current kept";
      EXPECT_EQ(s.FREQ(1), 1.0f) << "the sweep's frequency kept";
    }

    session_->command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
    const std::vector<std::string> boxes = newBoxes();
    if (c.type == kSurfaceBoreholeEz) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].find("lies broadside of the wire"), std::string::npos) << boxes[0];
    } else if (c.type == kMarineTEMEHData) {
      EXPECT_EQ(boxes, std::vector<std::string>{"E - Offset must be a finite number other than 0 (it is 0)"});
    } else {
      EXPECT_EQ(boxes, std::vector<std::string>{});
    }
    if (computes(c.type)) {
      EXPECT_TRUE(isTrue(s.ResponseValid));
      // The DC solver answers 0 for a type it does not know; every type with a solver of its own gets
      // a response (the radial and horizontal H loop types and the others below have none and take the
      // DC row).
      if (!isAnyOf(c.type, {kFixedLoopRadialH, kFixedLoopHorizontalH, kCircularLoopRadialH, kSubmergedSchlumberger,
                            kGroundingImpedance, kHorizontalHFieldTEM})) {
        EXPECT_NE(s.SVOLT(1, 1), 0.0f) << "a response of its own solver";
      }
    } else {
      EXPECT_EQ(s.MisfitPercent, kInvalidMisfit) << "the run ended, the model marked invalid";
    }
    EXPECT_EQ(s.SVOLT.extent(1), kPoints);
  }
}

}  // namespace
}  // namespace orva
