#include "plots/sounding_window.h"

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/frame_grid.h"
#include "plots/labels/label_drawing.h"
#include "plots/labels/label_geometry.h"
#include "plots/model_plot.h"
#include "plots/plot_data_types.h"
#include "plots/sounding_data_plot.h"
#include "plots/windows/menu_checks.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"

#include <string>

namespace orva {
namespace {

constexpr int kMinorGridPen = 13;
constexpr int kFontMode = 2;

}  // namespace

void RedrawSounding(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames, int& status, SoundingTitleRoutine showTitle) {
  status = 0;
  StateCommon& state = stateCommon();
  const SettingsCommon& settings = settingsCommon();
  const int window = state.SoundingWindow;
  if (window < 1 || !windowIsOpen(window)) return;
  WGrTextFont(settings.IFont, settings.IStyle, settings.FWidth, settings.FHeight, std::nullopt, kFontMode);
  const int minorDataPen = state.LGRIDND ? kMinorGridPen : 0;
  const int minorModelPen = state.LGRIDNM ? kMinorGridPen : 0;
  SetSoundingMenuChecks(sounding, twin);
  WindowChoose(window);
  IGrClearToColour();
  PlotSoundingData(dataFrames, sounding, twin, status, state.LAYERED, state.LSMOOTH && isTrue(twin.ResponseValid),
                   true);
  PlotPen(0.0f, 0.0f, kPenUp);
  DrawFrameGrid(dataFrames, state.LGRIDJD, minorDataPen, minorDataPen, isMtOrCsmt(sounding.DataType) && state.LREDLINE,
                sounding.NumGraphs);
  const bool equivalents = state.LEQUIV && isTrue(sounding.EquivalencePresent);
  const bool smoothEquivalents = state.SmoothEquivalenceView && isTrue(twin.EquivalencePresent);
  if (state.LMODONDAT) {
    PlotModel(sounding, twin, dataFrames, state.LAYERED, equivalents, state.LSMOOTH, smoothEquivalents);
  } else {
    PlotModel(sounding, twin, modelFrames, state.LAYERED, equivalents, state.LSMOOTH, smoothEquivalents);
    DrawFrameGrid(modelFrames, state.LGRIDJM, minorModelPen, minorModelPen, false, modelPanelCount(sounding));
  }
  if (state.LabelsShown && labelsInUse(plotLabels()) > 0) DrawPlotLabels(kLabelOwnerDataPlot, dataFrames[0]);
  showTitle(sounding, twin);
}

}  // namespace orva
