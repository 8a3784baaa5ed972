// The profile window's View > Data and View > Model display modes (the panes' four-character
// modes, stored with the profile), the IP and vertical-resistivity views of the model pane and
// Autoscale Fill Colors. Switching one pane off while the other is off brings the other back in
// the mode it had before, so the window never shows nothing.

#include "data/profiles.h"
#include "data/state_common.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/profile_window.h"
#include "plots/profile/pseudosection_grid.h"
#include "plots/windows/menu_checks.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kPseudosection = 40124;
constexpr int kProfilePlot = 40126;
constexpr int kDataZaborovsky = 40128;
constexpr int kNoData = 40131;
constexpr int kDepthSection = 40129;
constexpr int kElevationSection = 40130;
constexpr int kModelZaborovsky = 40125;
constexpr int kNoModel = 40132;
constexpr int kIpData = 40265;
constexpr int kVerticalResistivity = 40232;
constexpr int kAutoscaleFillColors = 40260;

constexpr int kBothComponents = 3;

}  // namespace

void Shell::finishDisplayMode(ProfileRecord& profile, bool ranges) {
  WindowChoose(stateCommon().ProfileWindow);
  SetProfileMenuChecks(profile);
  profile.Saved = false;
  if (ranges) ProfileDataRanges(profile);
  DrawProfileWindow(profile, ProfilePosition);
}

bool Shell::profilePlotConsistent(ProfileRecord& profile) {
  if (profile.CurvePointCount > 0) return true;
  float low = 1e20f;
  float high = 0.0f;
  int first = 0;
  bool same = true;
  SectionValueRange(profile.SoundingCopies.records(), profile.SoundingCount, low, high, first, same);
  if (!same || first <= 0) {
    LibMessage("Profile plot can only be used with consistent data");
    return false;
  }
  profile.CurvePointCount = profile.SoundingCopies(first).NumPoints;
  return true;
}

void Shell::ProfileDisplayCommand() {
  StateCommon& state = stateCommon();
  ProfileRecord* open = openProfile();
  const int command = CurrentEvent.Value1;
  if (command == kAutoscaleFillColors) {
    if (open != nullptr && state.ProfileWindow > 0) {
      ProfileValueRange(*open);
      WindowChoose(state.ProfileWindow);
      DrawProfileWindow(*open, ProfilePosition);
    }
    EndHandler();
    return;
  }
  if (open == nullptr || state.ProfileWindow <= 0 || CurrentWindow != state.ProfileWindow) {
    EndHandler();
    return;
  }
  ProfileRecord& p = *open;
  switch (command) {
    case kPseudosection: {
      const int components = positionCount(p) > 0 ? p.SoundingCopies(1).NumComponents : 1;
      SectionDisplayDialog(p, p.SectionStyle, p.DataPanelChoice, components, Cancelled);
      if (Cancelled) break;
      p.DataPanelCount = p.DataPanelChoice == kBothComponents ? 2 : 1;
      p.DataPaneMode = "SECS";
      finishDisplayMode(p, true);
      break;
    }
    case kProfilePlot:
      if (!profilePlotConsistent(p)) break;
      p.DataPaneMode = "PROF";
      finishDisplayMode(p, true);
      break;
    case kDataZaborovsky:
      p.DataPaneMode = "ZABO";
      finishDisplayMode(p, true);
      break;
    case kNoData:
      LastDataPaneMode = p.DataPaneMode;
      p.DataPaneMode = "NONE";
      if (p.ModelPaneMode.view() == "NONE") p.ModelPaneMode = LastModelPaneMode;
      finishDisplayMode(p, true);
      break;
    case kDepthSection:
    case kElevationSection:
      SectionDisplayDialog(p, p.ModelSectionStyle, p.ModelPanelChoice, 1, Cancelled);
      if (Cancelled) break;
      p.ModelPaneMode = command == kDepthSection ? "SECS" : "ELEV";
      finishDisplayMode(p, true);
      break;
    case kModelZaborovsky: {
      // A pane switched back on halves the other's height: the frames are laid out again then.
      const bool paneWasOff = p.ModelPaneMode.view() == "NONE";
      p.ModelPaneMode = "ZABO";
      finishDisplayMode(p, paneWasOff);
      break;
    }
    case kNoModel:
      LastModelPaneMode = p.ModelPaneMode;
      p.ModelPaneMode = "NONE";
      if (p.DataPaneMode.view() == "NONE") p.DataPaneMode = LastDataPaneMode;
      finishDisplayMode(p, true);
      break;
    case kIpData:
    case kVerticalResistivity:
      // Views of the model pane only: the profile itself does not change.
      if (command == kIpData) state.ProfileIPView = p.AllHaveIP && !state.ProfileIPView;
      else state.VerticalResistivityView = !state.VerticalResistivityView;
      WindowChoose(state.ProfileWindow);
      SetProfileMenuChecks(p);
      DrawProfileWindow(p, ProfilePosition);
      break;
    default: break;
  }
  EndHandler();
}

}  // namespace orva
