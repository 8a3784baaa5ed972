// What each New Sounding Parameters dialog leaves is a sounding its forward solver takes: a sounding
// whose header the dialog fills (type, units, geometry) over data points made in memory gives a
// finite response of a one-layer model.

#include "dialogs/commands/new_sounding.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "inversion/forward_routine_table.h"
#include "tests/forward/borehole_sounding_fixture.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

// The model becomes one layer of the given properties (resistivity, then IP).
void makeOneLayer(SoundingRecord& s, const std::vector<float>& properties) {
  s.NumLayers = 1;
  s.PropsPerLayer = static_cast<int>(properties.size());
  s.NumParams = s.PropsPerLayer;
  // PAR needs its size before the writes below. One layer has no boundary under it, so the count
  // of parameters equals the properties per layer: 1 for resistivity alone, 2 with IP.
  s.PAR.allocate(s.NumParams);
  for (int k = 1; k <= s.NumParams; ++k) s.PAR(k) = properties[static_cast<std::size_t>(k - 1)];
}

// The header a dialog fills starts blank, as after a sounding of another method.
void blankHeader(SoundingRecord& s) {
  s.DataType.clear();
  s.LengthUnit.clear();
  s.DataUnit.clear();
  // Zero depth and resistivity make the marine dialogs put in their own defaults, which they do
  // just for values not above 0; left at the fixture's values, the defaults would go untested
  // here.
  s.SeaDepth = 0.0f;
  s.SeaResistivity = 0.0f;
}

// One dialog and the sounding it is tried on: make builds the data points, steps answers the
// dialog, routine calls it with its own extra arguments. The modal flag tells how the script has
// to address the dialog; the dialog number is used for the looping ones and to spot the loop
// dialog.
struct SolverRow {
  const char* name;
  std::function<SoundingRecord()> make;
  int dialog;
  bool modal;
  std::function<void(DialogScript&)> steps;  // before OK
  std::function<void(SoundingRecord&, bool&)> routine;
};

TEST(NewSoundingSolvers, EachDialogLeavesASoundingItsSolverTakes) {
  WErrorMode(0);
  stateCommon() = StateCommon{};
  settingsCommon() = SettingsCommon{};
  const std::vector<float> times = {1e-4f, 1e-3f, 1e-2f};
  // The steps type just what a dialog cannot take from the blanked header or the defaults, such as
  // the FEM spacing of 10 and height of 1, which are kept in the state common and were reset to
  // their initial values above. The circular loop fixture zeroes its offset and diameter, so the
  // 100 and 20 the solver gets must come from the dialog.
  const SolverRow rows[] = {
      {"DC", [] { return makeDcSounding({"", {2.0f, 20.0f, 200.0f}, {100.0f}}); }, 103, true,
       [](DialogScript& s) { s.press(1009); }, [](SoundingRecord& s, bool& c) { NewSoundingDC(s, false, c); }},
      {"IP",
       [] { return makeDcSounding({"", {2.0f, 20.0f, 200.0f}, {100.0f, 10.0f}, 1, 2, false, 2}); }, 143, true,
       [](DialogScript& s) { s.press(1010).press(1174); },
       [](SoundingRecord& s, bool& c) {
         // The dialog reports through this flag whether the data carry IP; the solver works from
         // the sounding, so the answer is dropped.
         bool ip = false;
         NewSoundingIP(s, ip, c);
       }},
      {"FEM", [] { return makeCoilSounding({"", {{1000, 10, 1}, {10000, 10, 1}}, {100}, {}}); }, 128, false,
       [](DialogScript& s) { s.press(1057).type(1125, "10").type(1126, "1"); },
       [](SoundingRecord& s, bool& c) { NewSoundingFEM(s, false, c); }},
      {"TEM", [] { return makeTemSounding({"", {0.1f, 1.0f, 10.0f}, {100.0f}, {}}); }, 163, true,
       [](DialogScript& s) { s.press(1224).press(1233); },
       [](SoundingRecord& s, bool& c) { NewSoundingTEM(s, true, c); }},
      {"H field", [] { return boreholeSounding("", 100.0f); }, 271, false, [](DialogScript&) {},
       [](SoundingRecord& s, bool& c) { NewSoundingHField(s, c); }},
      {"circular loop",
       [] {
         SoundingRecord s = makeCoilSounding({kCircularLoopHz, {{1000, 0, 0}, {100, 0, 0}}, {100}, {}});
         s.RxX = 0.0f;
         s.LoopSizeX = 0.0f;
         return s;
       },
       232, false, [](DialogScript& s) { s.type(1419, "100").type(1417, "20"); },
       [](SoundingRecord& s, bool& c) { NewSoundingLoop(s, c); }},
      {"marine TEM", [times] { return makeMarineTemSounding({"", times, {1000.0f}, {1.0f}, {}}); }, 202, false,
       [](DialogScript& s) { s.press(1341); }, [](SoundingRecord& s, bool& c) { NewSoundingMarineTEM(s, c); }},
      {"marine FEM",
       [] {
         SoundingRecord s = makeCsemSounding("", 1.0f, {1000.0f, 2000.0f});
         s.TxDepth = 250.0f;
         return s;
       },
       237, false, [](DialogScript& s) { s.type(1125, "0.5"); },
       [](SoundingRecord& s, bool& c) { NewSoundingMarineFEM(s, c); }},
      {"MT", [] { return makeMtSounding({"", {0.1f, 1.0f, 10.0f}, {100.0f}, {}}); }, 257, false,
       [](DialogScript&) {}, [](SoundingRecord& s, bool& c) { NewSoundingMT(s, c); }},
      {"surface to borehole", [] { return boreholeSounding("", 0.0f); }, 264, false,
       [](DialogScript& s) { s.type(1519, "200"); }, [](SoundingRecord& s, bool& c) { NewSoundingSBTEM(s, c); }},
  };
  for (const SolverRow& row : rows) {
    SoundingRecord sounding = row.make();
    const bool keepsType = row.dialog == 232;  // the loop dialog leaves the type as it is
    // Blanking has to come after make, which fills the header, and before the dialog runs, so that
    // type and units found later were written by the dialog.
    if (!keepsType) blankHeader(sounding);
    // The property count of the fixture decides the model: the IP sounding has two per layer and
    // gets 100 and 10, the others get a single resistivity of 100.
    makeOneLayer(sounding, sounding.PropsPerLayer == 2 ? std::vector<float>{100.0f, 10.0f} : std::vector<float>{100.0f});
    DialogScript script;
    // The script needs its target before the steps: a modal dialog takes the next answer, a
    // looping one is answered as long as the dialog of that number is shown. OK comes last, after
    // what was typed or pressed.
    if (row.modal) {
      script.next();
    } else {
      script.whileShown(row.dialog);
    }
    row.steps(script);
    script.press(kDialogButtonOk);
    MessageBoxScript boxes;
    // Starts true, so a routine that returns without accepting the OK is caught by the assertion
    // below.
    bool cancel = true;
    row.routine(sounding, cancel);
    ASSERT_FALSE(cancel) << row.name;
    EXPECT_TRUE(boxes.shown().empty()) << row.name;
    const CollectingContext context;
    // The solver is looked up from the sounding itself, so this must follow the dialog that sets
    // its type. A wrong type would show up here as a report or an invalid response.
    ForwardSolverFor(sounding)(sounding, context);
    EXPECT_TRUE(context.messages.reports().empty()) << row.name << ": " << sounding.DataType.str();
    EXPECT_TRUE(isTrue(sounding.ResponseValid)) << row.name << ": " << sounding.DataType.str();
    for (int i = 1; i <= sounding.NumPoints; ++i) {
      const float value = sounding.SVOLT(i, 1);
      // A finite number alone is not enough: the no-value marker and a plain 0 are finite too, and
      // would mean that a point was left without a computed response.
      EXPECT_TRUE(std::isfinite(value) && !isDummy(value) && value != 0.0f)
          << row.name << ", point " << i << ": " << value;
    }
  }
  stateCommon() = StateCommon{};
  settingsCommon() = SettingsCommon{};
}

}  // namespace
}  // namespace orva
