// The View Properties dialogs on an X server: each main dialog (the sounding window's five
// variants, the station map's, the well log's and the profile window's three) shown through its routine, as View > Properties
// shows it, and photographed with each of its enabled pages selected, then cancelled. Sizes are
// typed in cm at start-up, so the inch fields are greyed. Skipped where Xvfb is not installed
// (tools/setup installs it).

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/view/map_view_props.h"
#include "dialogs/view/section_view_props.h"
#include "dialogs/view/view_properties.h"
#include "dialogs/view/well_log_view_properties.h"
#include "tests/dialogs/dialog_photographs.h"
#include "toolkit/core/error_report.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr const char* kViewScreenshotVariable = "ORVA_X11_VIEW_DIALOG_SCREENSHOTS";
constexpr int kTabField = 1089;

TEST(ViewPropertiesDialogsOnX11, EachDialogIsPhotographedWithEachPageSelected) {
  testing_support::expectScreenshotsFromXServer(
      "ViewPropertiesDialogsOnX11.EachDialogIsPhotographedWithEachPageSelected", kViewScreenshotVariable,
      {"view125_0.png", "view125_1.png", "view125_2.png", "view125_4.png", "view160_0.png", "view160_1.png",
       "view160_2.png", "view160_3.png", "view160_5.png", "view160_6.png", "view144_0.png", "view144_1.png",
       "view144_2.png", "view144_3.png", "view144_5.png", "view233_0.png", "view233_1.png", "view233_2.png",
       "view233_4.png", "view137_0.png", "view137_1.png", "view137_2.png", "view137_4.png", "view176_0.png",
       "view176_1.png", "view164_0.png", "view164_1.png", "view164_2.png", "view195_0.png", "view195_1.png",
       "view195_4.png", "view195_5.png", "view195_6.png", "view193_0.png", "view193_2.png", "view193_5.png",
       "view193_6.png", "view314_0.png", "view314_1.png", "view314_5.png", "view314_6.png"},
      500);
}

// Runs the routine; while its dialog waits, each of the tabs is selected and photographed as
// "view<dialog>_<tab>.png" (tabs counted from 0), then the dialog is cancelled. True when every photograph was taken and
// the routine came back cancelled.
bool photographPages(int dialogId, const std::vector<int>& tabs, const std::filesystem::path& folder,
                     const std::function<bool()>& show) {
  int taken = 0;
  platform::runInEventLoop([&] {
    platform::NativeDialog* dialog = nativeDialog(dialogId);
    if (dialog == nullptr || !dialog->isShown()) return;
    for (const int tab : tabs) {
      platform::simulateFieldChoice(*dialog, dialog->fieldIndex(kTabField), tab);
      testing_support::paintTheScreen();
      const std::string name = "view" + std::to_string(dialogId) + "_" + std::to_string(tab) + ".png";
      taken += testing_support::photographDialog(*dialog, folder / name) ? 1 : 0;
    }
    platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  });
  const bool cancelled = show();
  return taken == static_cast<int>(tabs.size()) && cancelled;
}

// A sounding window's frames: logarithmic axes of three decades.
struct SoundingFrames {
  SoundingFrames() {
    for (PlotFrame* f : {&data[0], &data[1], &model[0], &model[1]}) {
      f->XDivisions = 3;
      f->XInchesPerUnit = 1.5f;
      f->XDecadeOrMinor = 0;
      f->YDivisions = 3;
      f->YInchesPerUnit = 1.0f;
      f->XLogarithmic = kTrue;
      f->YLogarithmic = kTrue;
    }
    data[1].YLogarithmic = kFalse;
    data[1].YStep = 10.0f;
    model[1].YLogarithmic = kFalse;
  }
  std::array<PlotFrame, 2> data;
  std::array<PlotFrame, 2> model;
};

bool cancelledOn(std::string_view type, int ipLayers = 0) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.ModelInt2 = ipLayers;
  SmoothTwin twin;
  SoundingFrames frames;
  bool cancel = false;
  ViewProperties(s, twin, frames.data, frames.model, cancel);
  return cancel;
}

// A profile whose data pane shows the mode, of the data type, with one or two data panels.
bool cancelledOnProfile(std::string_view mode, std::string_view type, int panels, bool logData) {
  ProfileRecord p;
  p.DataPaneMode.assign(mode);
  p.ModelPaneMode.assign("SECS");
  p.ProfileDataType.assign(type);
  p.DataPanelCount = panels;
  p.ZaboDataScale = 1.0f;
  p.ZaboModelScale = 1.0f;
  p.ZaboLabelHeight = 0.1f;
  for (PlotFrame* f : {&p.ProfileDataFrame[0], &p.ProfileDataFrame[1], &p.PseudosectionFrame[0]}) {
    f->XDivisions = 6;
    f->XStep = 100.0f;
    f->XInchesPerUnit = 1.25f;
    f->YDivisions = 3;
    f->YLogarithmic = toLogical(logData);
    f->YStep = logData ? 0.0f : 20.0f;
    f->YInchesPerUnit = 1.0f;
  }
  p.ProfileDataFrame[1].YLogarithmic = kFalse;
  p.ProfileDataFrame[1].YStep = 10.0f;
  p.ProfileModelFrame[0].YDivisions = 5;
  p.ProfileModelFrame[0].YStep = -100.0f;
  p.ProfileModelFrame[0].YInchesPerUnit = 0.6f;
  bool cancel = false;
  SectionViewProps(p, 0, cancel);
  return cancel;
}

int showTheViewDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  installGridFieldMaker();
  WErrorMode(0);
  SoundingDatabase database;
  PlotFrame map;
  map.XDivisions = 5;
  map.XStep = 200.0f;
  map.XStart = 512000.0f;
  map.XInchesPerUnit = 1.5f;
  map.YDivisions = 4;
  map.YStep = 250.0f;
  map.YStart = 4711000.0f;
  map.YInchesPerUnit = 1.5f;
  WellLogRecord log;
  std::array<PlotFrame, 3> wellFrames;
  wellFrames[0].YDivisions = 10;
  wellFrames[0].YStep = -10.0f;
  wellFrames[0].YInchesPerUnit = -0.6f;
  wellFrames[0].XDivisions = 4;
  wellFrames[0].XLogarithmic = kTrue;
  wellFrames[1] = wellFrames[0];
  wellFrames[1].XLogarithmic = kFalse;
  wellFrames[1].XStep = 0.5f;
  struct Shot {
    int dialog;
    std::vector<int> tabs;  // the enabled ones, from 0 (the depth page not in use is disabled)
    std::function<bool()> show;
  };
  std::vector<Shot> shots = {
      {125, {0, 1, 2, 4}, [] { return cancelledOn(kSchlumbergerArray); }},
      {160, {0, 1, 2, 3, 5, 6}, [] { return cancelledOn(kWennerArray, 3); }},
      {144, {0, 1, 2, 3, 5}, [] { return cancelledOn(kMagnetotelluricData); }},
      {233, {0, 1, 2, 4}, [] { return cancelledOn(kMarineTEMInlineE); }},
      {137, {0, 1, 2, 4}, [] { return cancelledOn(kHorizontalCoplanar); }},
      {176, {0, 1},
       [&] {
         bool cancel = false;
         MapViewProps(database, map, cancel);
         return cancel;
       }},
      {164, {0, 1, 2},
       [&] {
         bool cancel = false;
         WellLogViewProperties(log, wellFrames, cancel);
         return cancel;
       }},
  };
  shots.push_back({195, {0, 1, 4, 5, 6}, [] { return cancelledOnProfile("PROF", kDipoleDipoleArray, 2, true); }});
  shots.push_back({193, {0, 2, 5, 6}, [] { return cancelledOnProfile("ZABO", kVerticalCoplanar, 1, false); }});
  shots.push_back({314, {0, 1, 5, 6}, [] { return cancelledOnProfile("SECS", kFloatingSchlumberger, 1, true); }});
  int step = 2;
  for (const Shot& shot : shots) {
    if (!photographPages(shot.dialog, shot.tabs, folder, shot.show)) return step;
    ++step;
  }
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kViewDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kViewScreenshotVariable, showTheViewDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
