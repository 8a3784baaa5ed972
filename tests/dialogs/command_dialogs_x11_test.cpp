// The twenty command dialogs on an X server: Xvfb is started, this test program runs again on it
// (its child half, below) and shows each dialog through its routine on a sounding or settings that
// grey some of its fields; each is photographed at its natural size while it waits, then
// cancelled. Skipped where Xvfb is not installed (tools/setup installs it).

#include "data/data_type.h"
#include "data/state_common.h"
#include "dialogs/commands/new_sounding.h"
#include "dialogs/commands/option_dialogs.h"
#include "dialogs/commands/print_selections.h"
#include "dialogs/commands/segy_options.h"
#include "dialogs/save_changes_prompt.h"
#include "tests/dialogs/dialog_photographs.h"
#include "toolkit/core/error_report.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

// Photographs twenty dialogs in two halves that share one environment variable name. The test half
// lists the picture files it expects; the child half fills the shared settings, then walks a table
// that pairs a dialog number and a file name with a closure that opens the dialog and returns its
// cancel flag. The New Sounding closures go through one helper that supplies a prepared sounding,
// while the others build their own arguments. The child's return value tells the parent which
// table entry failed, so the order of the table matters.
constexpr const char* kCommandScreenshotVariable = "ORVA_X11_COMMAND_DIALOG_SCREENSHOTS";

TEST(CommandDialogsOnX11, EachDialogIsPhotographedAtItsNaturalSize) {
  // The string repeats this test's own suite and name, so the two must be renamed together. The
  // file names are those of the child's table, in the same order; a dialog added there needs its
  // name here too, or its picture is not asked for.
  testing_support::expectScreenshotsFromXServer(
      "CommandDialogsOnX11.EachDialogIsPhotographedAtItsNaturalSize", kCommandScreenshotVariable,
      {"new_dc.png", "new_ip.png", "new_fem.png", "new_tem.png", "new_hfield.png", "new_loop.png",
       "new_marine_tem.png", "new_marine_fem.png", "new_mt.png", "new_sbtem.png", "segy_options.png",
       "print_selection.png", "export_selection.png", "batch_print.png", "save_changes.png", "xyz_export.png",
       "shift_options.png", "data_generation.png", "runon.png", "plot_colors.png"},
      500);
}

SoundingData soundingFor(std::string_view type) {
  SoundingData s;
  s.DataType.assign(type);
  s.LengthUnit.assign("(meters)");
  return s;
}

// A New Sounding dialog on a sounding of the type: true when it came back cancelled.
bool cancelledOn(std::string_view type, const std::function<void(SoundingData&, bool&)>& routine) {
  // A fresh sounding for each call, so nothing a dialog writes into it reaches the next one. The
  // same readings serve the ten types.
  SoundingData s = soundingFor(type);
  s.NumSweeps = 2;
  s.TxNorthing1 = 100.0f;
  s.TxEasting2 = 850.0f;
  s.RxDepth = 150.0f;
  s.RxX = 100.0f;
  s.LoopSizeX = 50.0f;
  s.SystemName.assign("Receiver 3");
  // Starts false, so a true result can only have come from the routine.
  bool cancel = false;
  routine(s, cancel);
  return cancel;
}

// The child half: on the X server the parent started, each dialog as a command shows it.
int showTheCommandDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  installGridFieldMaker();  // as the root window's opening does
  WErrorMode(0);
  // These three live in the shared state and not in the sounding, so they are set once here,
  // before the table runs, and nothing in this function resets them between dialogs.
  stateCommon().LastFemFrequency = 1000.0f;
  stateCommon().LastFemSpacing = 10.0f;
  stateCommon().LastFemHeight = 1.0f;
  // One picture: the number of the dialog to wait for, the file to write, and a closure that
  // blocks in the dialog and returns whether it was cancelled.
  struct Shot {
    int dialog;
    const char* file;
    std::function<bool()> show;
  };
  // The closures capture nothing. Each makes its arguments as locals that live until its dialog
  // returns, so entries can be reordered without one affecting another; only the return codes move
  // with them.
  const std::vector<Shot> shots = {
      {103, "new_dc.png",
       [] { return cancelledOn(kSchlumbergerArray, [](SoundingData& s, bool& c) { NewSoundingDC(s, true, c); }); }},
      {143, "new_ip.png",
       [] {
         return cancelledOn(kDipoleDipoleArray, [](SoundingData& s, bool& c) {
           bool ip = false;
           NewSoundingIP(s, ip, c);
         });
       }},
      {128, "new_fem.png",
       [] { return cancelledOn(kVerticalCoplanar, [](SoundingData& s, bool& c) { NewSoundingFEM(s, true, c); }); }},
      {163, "new_tem.png",
       [] { return cancelledOn(kCoincidentLoopTEM, [](SoundingData& s, bool& c) { NewSoundingTEM(s, true, c); }); }},
      {271, "new_hfield.png",
       [] { return cancelledOn(kVerticalHFieldTEM, [](SoundingData& s, bool& c) { NewSoundingHField(s, c); }); }},
      {232, "new_loop.png",
       [] { return cancelledOn(kCircularLoopHz, [](SoundingData& s, bool& c) { NewSoundingLoop(s, c); }); }},
      {202, "new_marine_tem.png",
       [] { return cancelledOn(kMarineTEMEHData, [](SoundingData& s, bool& c) { NewSoundingMarineTEM(s, c); }); }},
      {237, "new_marine_fem.png",
       [] { return cancelledOn(kMarineFEMInlineE, [](SoundingData& s, bool& c) { NewSoundingMarineFEM(s, c); }); }},
      {257, "new_mt.png",
       [] { return cancelledOn(kControlledSourceMT, [](SoundingData& s, bool& c) { NewSoundingMT(s, c); }); }},
      {264, "new_sbtem.png",
       [] { return cancelledOn(kSurfaceBoreholeHz, [](SoundingData& s, bool& c) { NewSoundingSBTEM(s, c); }); }},
      {219, "segy_options.png",
       [] {
         // Code 1 is IBM float, which goes with big-endian, so the dialog opens on a pair it has
         // no need to adjust.
         int code = 1;
         bool bigEndian = true;
         bool ebcdic = true;
         bool cancel = false;
         SegyOptions(code, bigEndian, ebcdic, cancel);
         return cancel;
       }},
      {109, "print_selection.png",
       [] {
         bool items = false;
         bool cancel = false;
         SelectListingItems(items, false, cancel);
         return cancel;
       }},
      {273, "export_selection.png",
       [] {
         bool items = false;
         bool cancel = false;
         // The second argument picks the dialog: false above gives the print selection, 109, and
         // true here gives the export selection, 273.
         SelectListingItems(items, true, cancel);
         return cancel;
       }},
      {198, "batch_print.png",
       [] {
         bool cancel = false;
         SelectBatchPrint(cancel);
         return cancel;
       }},
      {127, "save_changes.png",
       [] {
         bool yes = false;
         bool cancel = false;
         ConfirmSaveChanges("Mawlamyine 1", yes, cancel);
         return cancel;
       }},
      {197, "xyz_export.png",
       [] {
         bool cancel = false;
         ModelXyzExportParams(cancel);
         return cancel;
       }},
      {201, "shift_options.png",
       [] {
         // The routine returns without showing a dialog for other types, so a Schlumberger
         // sounding is needed for a picture here.
         SoundingData s = soundingFor(kSchlumbergerArray);
         s.ShiftMode = 1;
         s.ShiftSwitch = 2;
         bool cancel = false;
         ShiftDataOptions(s, cancel);
         return cancel;
       }},
      {221, "data_generation.png",
       [] {
         // With even spacing the last value is greyed and worked out from the count: (10 - 1) x 2
         // + 1 shows 19.0, not the 1000 passed in.
         float first = 1.0f;
         float last = 1000.0f;
         float increment = 2.0f;
         int count = 10;
         bool logSpacing = false;
         bool cancel = false;
         DataGenParams(first, last, increment, count, logSpacing, cancel);
         return cancel;
       }},
      {242, "runon.png",
       [] {
         // Waveform 1 opens with the off time greyed, so that state is the one pictured.
         int waveform = 1;
         int cycles = 4;
         float on = 0.5f;
         float off = 0.5f;
         bool use = true;
         bool cancel = false;
         RunonParams(waveform, cycles, on, off, use, cancel);
         return cancel;
       }},
      {253, "plot_colors.png",
       [] {
         bool cancel = false;
         PlotColorsDialog(cancel);
         return cancel;
       }},
  };
  // The failure code is 2 plus the position in the table, counted from 0: new_dc.png gives 2,
  // batch_print.png gives 15 and plot_colors.png gives 21. The first failure ends the run, so
  // later dialogs go without pictures.
  int step = 2;
  for (const Shot& shot : shots) {
    if (!testing_support::photographWhileShown(shot.dialog, folder / shot.file, shot.show)) return step;
    ++step;
  }
  return 0;
}

// The initialiser runs before main, which registers the child half before GoogleTest starts its
// tests. GoogleTest takes ownership of the object, so nothing here deletes it; the pointer exists
// only to make the call happen.
[[maybe_unused]] ::testing::Environment* const kCommandDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kCommandScreenshotVariable, showTheCommandDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
