// The profile window's redraw (see profile_window.h).

#include "plots/profile/profile_window.h"

#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/profile/profile_data_pane.h"
#include "plots/profile/profile_model_pane.h"
#include "plots/profile/profile_range_memo.h"
#include "plots/profile/profile_ranges.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/window/windows.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

// Redraws the profile window in a fixed order: fresh page, pen start, frames if they were never
// laid out, data pane, model pane, text font, station mark and caption. The panes hand each panel
// to PlotProfile or PlotProfileModels, and the profile's pane modes and panel counts decide which
// panels are drawn. The station mark is drawn in exclusive-or over the finished panels, so a
// second call with the same position and unchanged frames takes it off again.
constexpr int kMarkPen = 13;

void drawDataPane(ProfileRecord& profile, bool drawAxes) {
  const bool allAtOnce = paneModeIs(profile.DataPaneMode, "ZABO") || paneModeIs(profile.DataPaneMode, "PROF");
  if (profile.DataPanelCount >= 2) {
    for (int i = 1; i <= std::min(profile.DataPanelCount, 2); ++i) {
      PlotProfile(profile, i, drawAxes);
      // In these modes the first PlotProfile call draws every component, so a second pass would
      // draw them twice.
      if (allAtOnce) break;
    }
  } else if (profile.DataPanelChoice >= 3) {
    PlotProfile(profile, 1, drawAxes);
    PlotProfile(profile, 2, drawAxes);
  } else {
    PlotProfile(profile, profile.DataPanelChoice, drawAxes);
  }
}

void drawModelPane(ProfileRecord& profile, bool drawAxes) {
  const StateCommon& state = stateCommon();
  if (state.VerticalResistivityView || (state.ProfileIPView && profile.AllHaveIP)) {
    PlotProfileModels(profile, 2, drawAxes);
    return;
  }
  for (int i = 1; i <= std::min(profile.ModelPanelCount, 2); ++i) {
    PlotProfileModels(profile, i, drawAxes);
    if (paneModeIs(profile.DataPaneMode, "ZABO")) break;
  }
}

}  // namespace

void DrawProfileWindow(ProfileRecord& profile, int position) {
  IGrClearToColour();
  constexpr bool drawAxes = true;
  PlotPen(1.0f, 0.0f, kPenInitialise);
  // The test looks at the first data frame only. With no working copies there is nothing to take
  // ranges from, so the frames stay as they are.
  if (profile.ProfileDataFrame[0].XDivisions == 0 && copyCount(profile) > 0) {
    const bool saved = profile.Saved;  // laying out a view is no change of the profile
    ProfileAxisRanges(profile);
    profile.Saved = saved;
  }
  drawDataPane(profile, drawAxes);
  drawModelPane(profile, drawAxes);
  const SettingsCommon& settings = settingsCommon();
  WGrTextFont(settings.IFont, settings.IStyle, settings.FWidth, settings.FHeight);
  // The mark comes after both panes because exclusive-or combines with what is already on the
  // page.
  if (position > 0) MarkProfileSounding(profile, position);
  WindowTitle("Profile: [" + std::string(profile.ProfileName.trimmed()) + "]");
}

void MarkProfileSounding(const ProfileRecord& profile, int position) {
  if (position <= 0 || position > positionCount(profile)) return;
  const bool sections = paneModeIs(profile.DataPaneMode, "SECS");
  const std::array<PlotFrame, 2>& data = sections ? profile.PseudosectionFrame : profile.ProfileDataFrame;
  const std::array<PlotFrame, 2>& models =
      paneModeIs(profile.ModelPaneMode, "ELEV") ? profile.ElevationFrame : profile.ProfileModelFrame;
  const PlotFrame& first = data[0];
  PlotPen(first.XOrigin, first.YOrigin, -kPenUp);
  // One paper distance, taken from the first data frame, serves every panel, so the panels must
  // share its horizontal scale.
  const float xp = DataToPaperX(profile.Distance(position), first);
  NewPen(kMarkPen);
  // The mode is saved before exclusive-or goes on and restored after the last panel, with no
  // return in between.
  SavePlotMode();
  XorModeOn();
  auto mark = [xp](const PlotFrame& f) {
    PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
    penLine(xp, f.ClipLowY, xp, f.ClipHighY);
  };
  if (!paneModeIs(profile.DataPaneMode, "NONE")) {
    for (int k = 1; k <= std::min(profile.DataPanelCount, 2); ++k) mark(data[static_cast<std::size_t>(k - 1)]);
  }
  if (!paneModeIs(profile.ModelPaneMode, "NONE")) {
    for (int k = 1; k <= std::min(profile.ModelPanelCount, 2); ++k) mark(models[static_cast<std::size_t>(k - 1)]);
  }
  RestorePlotMode();
}

void ProfileDataRanges(ProfileRecord& profile) {
  const bool logarithmic = profileDataAxisLogarithmic(profile);
  // Both calls must get the same axis kind, and the widening comes first because the layout works
  // from the widened ranges.
  widenProfileDataRanges(profile, logarithmic);
  ProfilePlotRanges(profile, logarithmic);
}

}  // namespace orva
