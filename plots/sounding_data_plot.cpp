/*
 * Draws a sounding's data panels in two passes: first the axes and titles of each frame, then the
 * curves over all the frames together. Before the first pass it sets the shared raw-data switch
 * and refreshes the wire geometry, so both the program state and the caller's sounding can change.
 * The frames change too, as their label extents and tick settings are reset.
 */
#include "plots/sounding_data_plot.h"

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/data_axis_titles.h"
#include "plots/data_curves.h"
#include "plots/plot_data_types.h"
#include "plots/segmented_wire_geometry.h"
#include "plots/panel_titles.h"
#include "toolkit/graphics/attributes.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"

#include <algorithm>
#include <cstddef>

namespace orva {
namespace {

constexpr float kNameRaise = 0.75f;      // of the name's height, above the panel
constexpr int kHardcopyWidthFactor = 5;

// Marine and surface-to-borehole types take the switch from the sounding's own flag. The TEM types
// listed in the second test leave it untouched, so a value set earlier stands; the remaining types
// clear it.
void setRawDataPlot(const SoundingData& s) {
  const std::string_view type = s.DataType;
  StateCommon& state = stateCommon();
  if (isMarineType(type) || isAnyOf(type, {kSurfaceBoreholeEz, kSurfaceBoreholeHz})) {
    state.RawDataPlot = isTrue(s.VoltCurrent);
  } else if (!isAnyOf(type, {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM,
                             kGroundedWireTEM, kVerticalHFieldTEM})) {
    state.RawDataPlot = false;
  }
}

// Axes, name and titles of data panel k.
void drawPanel(PlotFrame& f, SoundingRecord& s, int k) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  // Cleared before the axes are drawn, so that extents left from an earlier drawing cannot shift
  // the titles placed from them.
  f.LeftLabelExtent = f.RightLabelExtent = f.BottomLabelExtent = 0.0f;
  f.TickLengthLimit = kTickLimit;
  f.LimitTicks = kTrue;
  // The negative pen code makes this point the plotting origin; the name and titles below are
  // therefore measured from the panel's corner.
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  NewPen(settings.KGRID);
  DrawAxes(f);
  SetPlotScales(f);
  const float width = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
  const float height = static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
  // Only the first panel carries the sounding's name, at 0.15 above the top for a name height of
  // 0.2.
  if (k == 1) {
    PlotText(width / 2.0f, height + kNameRaise * settings.HICNAME, settings.HICNAME, s.SoundingName.view(), 0.0f,
             s.SoundingName.length());
  }
  // The upright title stands half its drawn height from the numbers and is no longer than the panel
  // is high (on a small window the screen's text floor makes both larger than asked).
  const Text40 vertical = verticalDataTitle(s, k);
  const float halfTitle = PlotTextHalfHeight(settings.HIDATV, kVerticalTitleAngle);
  if (isTrue(f.AnnotateLeft)) {
    plotTitleFit(leftTitleX(f, f.LeftLabelExtent - halfTitle + state.OFFDATV, settings.HIDATV), height / 2.0f,
                 settings.HIDATV, vertical, kVerticalTitleAngle, height);
  }
  if (isTrue(f.AnnotateRight)) {
    plotTitleFit(f.RightLabelExtent + halfTitle, height / 2.0f - state.OFFDATV, settings.HIDATV, vertical,
                 kVerticalTitleAngle, height);
  }
  if (isTrue(f.AnnotateBottom)) {
    plotTitle(width / 2.0f, bottomTitleY(f, settings.HIDATH, state.OFFDATH), settings.HIDATH, horizontalDataTitle(s), 0.0f);
  }
}

}  // namespace

void PlotSoundingData(std::span<PlotFrame> frames, SoundingRecord& sounding, SoundingRecord& twin, int& status,
                      bool showSynthetic, bool showSecond, bool colourByComponent) {
  // Set before the early return, so a sounding without points reports 0.
  status = 0;
  PlotPen(1.0f, 0.0f, kPenInitialise);
  int pen = 0;
  CurrentPen(pen);
  if (sounding.NumPoints < 1) return;
  const int lineWidth = settingsCommon().LineWidth;
  IGrPenWidth(lineWidth, kHardcopyWidthFactor * lineWidth);
  setRawDataPlot(sounding);
  refreshSegmentedWireGeometry(sounding);
  // With 3 graphs but 2 frames, only 2 panels are drawn, which keeps the index k - 1 inside the
  // span.
  const int panels = std::min(sounding.NumGraphs, static_cast<int>(frames.size()));
  for (int k = 1; k <= panels; ++k) drawPanel(frames[static_cast<std::size_t>(k - 1)], sounding, k);
  // The panels switched to the grid pen; the pen noted before them is put back for the curves.
  NewPen(pen);
  PlotDataCurves(frames, sounding, twin, 0, status, showSynthetic, showSecond, colourByComponent, false);
}

}  // namespace orva
