// The profile window's redraw (see profile_window.h).

#include "plots/profile/profile_window.h"

#include "data/settings_common.h"
#include "plots/profile/profile_data_pane.h"
#include "plots/profile/profile_ranges.h"
#include "plots/window_standins.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"

#include <string>

namespace orva {

void DrawProfileWindow(ProfileRecord& profile, int position) {
  IGrClearToColour();
  constexpr bool drawAxes = true;
  PlotPen(1.0f, 0.0f, kPenInitialise);
  if (profile.ProfileDataFrame[0].XDivisions == 0 && copyCount(profile) > 0) {
    const bool saved = profile.Saved;  // laying out a view is no change of the profile
    ProfileAxisRanges(profile);
    profile.Saved = saved;
  }
  const bool allAtOnce = paneModeIs(profile.DataPaneMode, "ZABO") || paneModeIs(profile.DataPaneMode, "PROF");
  if (profile.DataPanelCount >= 2) {
    for (int i = 1; i <= std::min(profile.DataPanelCount, 2); ++i) {
      PlotProfile(profile, i, drawAxes);
      if (allAtOnce) break;
    }
  } else if (profile.DataPanelChoice >= 3) {
    PlotProfile(profile, 1, drawAxes);
    PlotProfile(profile, 2, drawAxes);
  } else {
    PlotProfile(profile, profile.DataPanelChoice, drawAxes);
  }
  const SettingsCommon& settings = settingsCommon();
  WGrTextFont(settings.IFont, settings.IStyle, settings.FWidth, settings.FHeight);
  if (position > 0) MarkProfileSounding(profile, position);
  WindowTitle("Profile: [" + std::string(profile.ProfileName.trimmed()) + "]");
}

}  // namespace orva
