// The profile window's model pane (see profile_model_pane.h).

#include "plots/profile/profile_model_pane.h"

#include "base/logical.h"
#include "data/axis_titles.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "plots/axis_title_entries.h"
#include "plots/frame_grid.h"
#include "plots/model_curves.h"
#include "plots/panel_titles.h"
#include "plots/plot_data_types.h"
#include "plots/profile/depth_section.h"
#include "plots/profile/elevation_section.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/small_graphs.h"
#include "toolkit/graphics/attributes.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orva {
namespace {

// Draws one model pane of the profile window. PlotProfileModels sets the panel words, copies the
// frame that suits the pane mode, and either draws axes and titles or only sets scales and origin.
// The same frame copy then goes to the depth section, the elevation section or the small model
// graphs, and finally to the grid. The stored frames are not altered, but the panel words and an
// unusable small-graph stretch are written back to the profile.
constexpr float kModelPaneTickLimit = 0.12f;
constexpr float kModelPaneHeadingHeight = 0.28f;
constexpr float kModelPaneHeadingRise = 0.35f;
constexpr int kModelGridMinorPen = 13;
constexpr int kModelHardcopyWidthFactor = 5;

// Coil data give model kind 3, EM conductivity 2 and all else 1; the conductivity flag is 2 for EM
// conductivity alone. DataKindCode is not touched here.
void setModelPanelWords(ProfileRecord& p) {
  const std::string_view type = p.ProfileDataType.view();
  const bool conductivity = sameDataType(type, kEmConductivityData);
  p.ModelKindCode = isCoilType(type) ? 3 : conductivity ? 2 : 1;
  p.ConductivityFlagCode = conductivity ? 2 : 1;
}

// Works on the caller's frame, so the tick limits and label extents set here are still in it when
// the contents and the grid are drawn.
void drawFrameAndTitles(ProfileRecord& p, PlotFrame& f, bool elevation) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  f.LimitTicks = kTrue;
  f.TickLengthLimit = kModelPaneTickLimit;
  // Cleared first because the titles below are placed from the extents as they stand after
  // DrawAxes.
  f.LeftLabelExtent = 0.0f;
  f.RightLabelExtent = 0.0f;
  f.BottomLabelExtent = 0.0f;
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
  NewPen(settings.KGRID);
  DrawAxes(f);
  SetPlotScales(f);
  // Five divisions of 1.2 inches make an axis 6 inches long with its middle at 3; the title is
  // fitted to that length.
  const float length = std::fabs(f.YInchesPerUnit) * static_cast<float>(f.YDivisions);
  const float middle = 0.5f * length;
  const float h = state.ProfileDepthTitleHeight;
  const float offset = state.ProfileDepthTitleOffset;
  const Text40 title = axis_title::text(elevation ? axis_title::Elevation : axis_title::Depth);
  if (isTrue(f.AnnotateLeft)) {
    // The unit is changed in a copy, turning "Depth (m)" into "Depth (ft)", while the right-hand
    // title uses the unchanged text.
    Text40 left = title;
    // The copy count is tested before the first copy is read, so a profile without copies goes by
    // LDInFeet alone.
    const bool feet = state.LDInFeet || (copyCount(p) >= 1 && lengthUnitIsFeet(p.SoundingCopies(1).LengthUnit.view()));
    if (feet) ReplaceSubstring(left, static_cast<int>(Text40::width), "(m)", 3, "(ft)", 4);
    // The larger of the two half heights is used, so that the title keeps its distance when either
    // text size is changed.
    const float halfTitle = std::max(0.5f * settings.HIDATV, PlotTextHalfHeight(h, 90.0f));
    plotTitleFit(f.LeftLabelExtent - halfTitle + offset, middle, h, left, 90.0f, length);
  }
  if (isTrue(f.AnnotateRight)) {
    const float height = elevation ? settings.HIDATV : h;
    const float x = f.RightLabelExtent + std::max(0.5f * (elevation ? h : settings.HIDATV), PlotTextHalfHeight(height, 90.0f));
    plotTitleFit(x, middle - offset, height, title, 90.0f, length);
  }
  if (isTrue(f.AnnotateBottom)) {
    const Text40 distance = axis_title::text(axis_title::ProfileDistance);
    plotTitle(0.5f * static_cast<float>(f.XDivisions) * f.XInchesPerUnit,
              bottomTitleY(f, settings.HIDATH, state.ProfileDistanceTitleOffset), settings.HIDATH, distance, 0.0f);
  }
  // The data pane normally carries the report title above its first panel; with that pane hidden,
  // it is drawn here.
  if (paneModeIs(p.DataPaneMode, "NONE")) {
    PlotTextRight(f.RightLabelExtent, std::max(f.ClipHighY, f.ClipLowY) + kModelPaneHeadingRise, kModelPaneHeadingHeight,
                  state.ReportTitle.view(), 0.0f, state.ReportTitle.length());
  }
}

void plotSmallModels(ProfileRecord& p, const PlotFrame& pane) {
  const SettingsCommon& settings = settingsCommon();
  if (!(p.ZaboModelScale > 0.0f)) p.ZaboModelScale = 1.0f;
  const ProfileStations copies = workingCopiesOf(p);
  for (int i = 1; i <= copies.count(); ++i) {
    if (!stationWithinPane(pane, p.Distance(i))) continue;
    // A new copy of the shared frame for every station, so that the stretch and the shift to one
    // station do not carry over to the next.
    PlotFrame curve = p.ZaboModelFrame;
    curve.XInchesPerUnit *= p.ZaboModelScale;
    centreSmallGraph(curve, pane, p.Distance(i));
    SoundingRecord& s = copies.soundings[static_cast<std::size_t>(i - 1)];
    SmoothTwin& twin = copies.twins[static_cast<std::size_t>(i - 1)];
    // The single frame is passed as a span of one. Equivalent models need both the display switch
    // and the sounding's own flag, and the smooth model needs the twin's valid response.
    PlotModelCurves(s, twin, std::span<PlotFrame>(&curve, 1), settings.LAYEREDP,
                    settings.LEQUIVP && isTrue(s.EquivalencePresent), settings.LSMOOTHP && isTrue(twin.ResponseValid),
                    false);
  }
}

}  // namespace

void PlotProfileModels(ProfileRecord& p, int panel, bool drawFrame) {
  if (positionCount(p) < 1 || copyCount(p) < 1 || paneModeIs(p.ModelPaneMode, "NONE")) return;
  panel = std::clamp(panel, 1, 2);
  setModelPanelWords(p);
  const bool elevation = paneModeIs(p.ModelPaneMode, "ELEV");
  const auto k = static_cast<std::size_t>(panel - 1);
  // Only the elevation section has frames of its own; the depth section and the small graphs both
  // lie in ProfileModelFrame.
  PlotFrame pane = elevation ? p.ElevationFrame[k] : p.ProfileModelFrame[k];
  if (drawFrame) {
    drawFrameAndTitles(p, pane, elevation);
  } else {
    SetPlotScales(pane);
    PlotPen(pane.XOrigin, pane.YOrigin, -kPenUp);
  }
  if (paneModeIs(p.ModelPaneMode, "SECS")) {
    PlotDepthSection(p, panel, pane);
  } else if (elevation) {
    PlotElevationSection(p, panel, pane);
  } else if (paneModeIs(p.ModelPaneMode, "ZABO")) {
    plotSmallModels(p, pane);
  }
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  IGrPenWidth(1, kModelHardcopyWidthFactor);
  const int minorPen = state.LGRIDNPM ? kModelGridMinorPen : 0;
  // The origin is set again because the contents may have moved it, as small graphs are drawn in
  // frames of their own; the grid has to start from the pane's origin.
  PlotPen(pane.XOrigin, pane.YOrigin, -kPenUp);
  DrawFrameGrid(std::span<PlotFrame>(&pane, 1), state.LGRIDJPM, minorPen, minorPen, false, 1);
  IGrPenWidth(settings.LineWidth, kModelHardcopyWidthFactor * settings.LineWidth);
}

}  // namespace orva
