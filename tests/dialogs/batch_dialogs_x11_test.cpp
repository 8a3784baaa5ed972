// The batch set-up, station locations, starting-model, resample and section dialogs on an X server,
// each shown through its routine and photographed while it waits, then cancelled; and the batch
// progress dialogs photographed while a run would be at its seventeenth sounding of 64. Skipped
// where Xvfb is not installed (tools/setup installs it).

#include "data/batch_flags.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "dialogs/commands/batch_setup.h"
#include "dialogs/commands/edit_locations.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "tests/data/database_fixture.h"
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

// Ties the two halves together: the test passes this variable's name along with the files it
// expects, and the environment registered at the end of the file is given the same name.
constexpr const char* kBatchScreenshotVariable = "ORVA_X11_BATCH_DIALOG_SCREENSHOTS";

// The text repeats this suite and test name and must change with them. The file names must equal
// those used for the nine dialogs and the two progress pictures below, or an expected picture will
// be missing.
TEST(BatchDialogsOnX11, EachDialogIsPhotographedAtItsNaturalSize) {
  testing_support::expectScreenshotsFromXServer(
      "BatchDialogsOnX11.EachDialogIsPhotographedAtItsNaturalSize", kBatchScreenshotVariable,
      {"batch_options.png", "batch_flags.png", "locations.png", "receiver_locations.png", "starting_layered.png",
       "starting_smooth.png", "resample.png", "components.png", "section_display.png", "batch_progress.png",
       "smooth_batch_progress.png"},
      500);
}

// Soundings "Station 1".. with flags, groups and places of their own; the last of the type.
void fillSurvey(SoundingDatabase& database, int count, std::string_view lastType) {
  testing_support::resetDocumentState(database);
  for (int k = 1; k <= count; ++k) {
    const std::string name = "Station " + std::to_string(k);
    testing_support::addNamedSoundings(database, {name.c_str()});
    SoundingRecord& s = database.Soundings(k);
    // Only the last sounding gets the given type, because one fixed-loop sounding is enough to
    // bring the receiver locations dialog.
    s.DataType.assign(k == count ? lastType : kSchlumbergerArray);
    // The steps of 25 and 10 survive in single precision: near 4,711,000 neighbouring floats are
    // 0.5 apart.
    s.Easting = 512300.0f + 25.0f * static_cast<float>(k);
    s.Northing = 4711000.0f + 10.0f * static_cast<float>(k);
    s.Elevation = 120.0f + static_cast<float>(k);
    // Gives the flags grid some variety: Inverse is on for every second station, and the groups
    // run 1, 2, 0 and start again.
    setBatchFlag(s, BatchFlag::Inverse, k % 2 == 0);
    setBatchFlag(s, BatchFlag::Forward, true);
    setBatchGroup(s, k % 3);
  }
}

// The progress dialog as a run shows it at sounding 17 of 64.
bool photographProgress(int dialogId, const std::filesystem::path& file) {
  SoundingDatabase database;
  fillSurvey(database, 64, kSchlumbergerArray);
  SoundingRecord sounding;
  SmoothTwin twin;
  WorkingFrames frames{};
  PlotFrame mapFrame;
  InversionControls controls;
  WindowlessView view;
  BatchDialogPlace place;
  bool cancel = true;
  // Opens the progress dialog, so it must come before the calls below that fill it in, and
  // BatchEnd2 must follow to finish the batch.
  BatchStart2(kBatchProcessingCaption, view, database, OpenWork{sounding, twin, frames, frames, mapFrame, controls},
              dialogId, place, cancel);
  if (cancel) return false;
  // The 17th sounding is named as the one in work while 16 count as done, so the bar stands at 16
  // of 64, a quarter.
  BatchShowSounding(dialogId, 17, 64, "Station 17");
  BatchProgress(dialogId, 16, 64);
  // Lets the new texts and the bar be drawn before the picture is taken.
  testing_support::paintTheScreen();
  platform::NativeDialog* dialog = nativeDialog(dialogId);
  const bool photographed = dialog != nullptr && testing_support::photographDialog(*dialog, file);
  // Reached even when the picture failed, so the batch never stays open for the next photograph.
  BatchEnd2(dialogId, place);
  return photographed;
}

// Returns 0 when every picture was taken, otherwise the number of the failed step. Steps count
// from 2, so the nine dialogs give 2 to 10 and the two progress dialogs 11 and 12.
int showTheBatchDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  installGridFieldMaker();  // as the root window's opening does
  WErrorMode(0);
  SoundingDatabase survey;
  fillSurvey(survey, 12, kSchlumbergerArray);
  SoundingDatabase loops;
  fillSurvey(loops, 6, kFixedLoopTEM);
  // The section dialogs need a profile; one magnetotelluric copy is enough to show them.
  ProfileRecord profile;
  profile.SoundingCount = 1;
  profile.SoundingCopies.allocate(1);
  profile.TwinCopies.allocate(1);
  profile.SoundingCopies.edit(1).DataType.assign(kMagnetotelluricData);
  struct Shot {
    int dialog;
    const char* file;
    // Calls the dialog's own routine and returns its cancel flag. The flag starts as false, so
    // true means that the dialog was really left by cancelling.
    std::function<bool()> show;
  };
  // Most of the functions capture the survey, loops and profile above by reference, so they must
  // run before this function returns.
  const std::vector<Shot> shots = {
      {196, "batch_options.png",
       [] {
         int f = 2, i = 4, e = 1, s = 3;
         bool cancel = false;
         BatchRunOptions(f, i, e, s, cancel);
         return cancel;
       }},
      {180, "batch_flags.png",
       [&] {
         bool cancel = false;
         BatchSubmitFlags(survey.Soundings, survey.Twins, survey.NumSoundings, cancel);
         return cancel;
       }},
      {172, "locations.png",
       [&] {
         bool cancel = false;
         EditLocations(survey, cancel);
         return cancel;
       }},
      {285, "receiver_locations.png",
       [&] {
         bool cancel = false;
         EditLocations(loops, cancel);
         return cancel;
       }},
      {286, "starting_layered.png",
       [&] {
         bool occam = false, cancel = false;
         StartingModelDialog(survey, false, false, occam, true, cancel);
         return cancel;
       }},
      {187, "starting_smooth.png",
       [&] {
         bool occam = true, cancel = false;
         StartingModelDialog(survey, true, false, occam, false, cancel);
         return cancel;
       }},
      {244, "resample.png",
       [] {
         float first = 1e-5f;
         int count = 40;
         bool logSpacing = false, cancel = false;
         ResampleDialog(first, 0.01f, count, 200, logSpacing, cancel);
         return cancel;
       }},
      {191, "components.png",
       [&] {
         int type = 6, component = 1;
         bool cancel = false;
         SectionDisplayDialog(profile, type, component, 2, cancel);
         return cancel;
       }},
      {188, "section_display.png",
       [&] {
         // Profile, type and component are the same as in the shot before; the 1 in place of 2 is
         // what brings dialog 188 instead of 191.
         int type = 6, component = 1;
         bool cancel = false;
         SectionDisplayDialog(profile, type, component, 1, cancel);
         return cancel;
       }},
  };
  int step = 2;
  for (const Shot& shot : shots) {
    if (!testing_support::photographWhileShown(shot.dialog, folder / shot.file, shot.show)) return step;
    ++step;
  }
  if (!photographProgress(kBatchProgressDialog, folder / "batch_progress.png")) return step;
  if (!photographProgress(kSmoothBatchProgressDialog, folder / "smooth_batch_progress.png")) return step + 1;
  return 0;
}

// Registered while static objects are initialised, before the tests run. GoogleTest owns the
// environment and deletes it, and the pointer itself is never read, hence the attribute.
[[maybe_unused]] ::testing::Environment* const kBatchDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kBatchScreenshotVariable, showTheBatchDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
