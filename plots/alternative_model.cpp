/*
 * Overlays one equivalent model on a sounding window that is already drawn. PlotAltModel reads row
 * d, draws its response through the data frames and passes the row to drawRowStaircase for the
 * layers. Pen, line width and plot mode are touched only after the tests that can end the call, so
 * a refused number leaves them as they were.
 */
#include "plots/alternative_model.h"

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/data_curves.h"
#include "plots/model_curves.h"
#include "plots/model_parameters.h"
#include "plots/model_staircase.h"
#include "plots/plot_data_types.h"
#include "toolkit/graphics/attributes.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/pen_plotter.h"

#include <vector>

namespace orva {
namespace {

// Multiples of the Line Width setting: a setting of 2 gives 6 on the screen and 10 on hardcopy.
constexpr int kHighlightWidthFactor = 3;
constexpr int kHardcopyWidthFactor = 5;

// The staircase of the row's first property, in the frame (x and y swapped on the data plot).
void drawRowStaircase(const SoundingRecord& s, std::span<const float> row, PlotFrame& frame, bool onData) {
  const ModelLayout layout = modelLayout(s);
  Staircase staircase = rangeStaircase(modelDepthRange(), propertyValues(layout, row, 1),
                                       boundaryValues(layout, row), layout.layers, layout.depthForm, onData);
  if (staircase.count == 0) return;
  if (showsSea(s.DataType)) addSeaLayer(staircase, s, SeaJoin::SeaFloor);
  // The steps must join into one line whatever the frame's own curves need, so the switch is
  // forced on for this curve and then put back.
  const Logical unbroken = frame.UnbrokenCurves;
  frame.UnbrokenCurves = kTrue;
  if (onData) {
    PlotCurve(staircase.depths, staircase.values, staircase.count, false, frame);
  } else {
    PlotCurve(staircase.values, staircase.depths, staircase.count, false, frame);
  }
  frame.UnbrokenCurves = unbroken;
}

}  // namespace

void PlotAltModel(SoundingRecord& sounding, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames, int d) {
  std::vector<float> row;
  // Rows come in pairs for each parameter: d = 5 and d = 6 both give parameter 3.
  if (parameterFixed(sounding, (d + 1) / 2) || !equivalentRow(sounding, d, row) || dataFrames.empty()) return;
  const bool onData = stateCommon().LMODONDAT;
  if (!onData && modelFrames.empty()) return;
  const SettingsCommon& settings = settingsCommon();
  PlotFrame& data = dataFrames[0];
  PlotPen(data.XOrigin, data.YOrigin, -kPenUp, data.XOrigin, data.YOrigin);
  IGrPenWidth(kHighlightWidthFactor * settings.LineWidth, kHardcopyWidthFactor * settings.LineWidth);
  SavePlotMode();
  XorModeOn();
  NewPen(settings.KEQUV);
  if (sounding.ECURVE.isAllocated()) {
    int status = 0;
    PlotDataCurves(dataFrames, sounding, sounding, d, status, true, false, false, false);
  }
  PlotFrame& frame = onData ? data : modelFrames[0];
  PlotPen(frame.XOrigin, frame.YOrigin, -kPenUp, frame.XOrigin, frame.YOrigin);
  drawRowStaircase(sounding, row, frame, onData);
  IGrPenWidth(settings.LineWidth, kHardcopyWidthFactor * settings.LineWidth);
  RestorePlotMode();
}

}  // namespace orva
