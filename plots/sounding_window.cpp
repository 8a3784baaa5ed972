/*
 * Draws a sounding's data and models, either into the current destination or as a full redraw of
 * the sounding window. RedrawSounding prepares font, menu marks and window, turns the view
 * switches into parts and passes them to DrawSoundingPlot, which can also be called alone. The
 * frames must be laid out beforehand, as nothing here sets their ranges.
 */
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

SoundingPlotParts shownSoundingParts(const SoundingRecord& sounding, const SmoothTwin& twin) {
  const StateCommon& state = stateCommon();
  SoundingPlotParts parts;
  parts.layered = state.LAYERED;
  // The switch alone is not enough: the pair must also hold equivalence results, here and for the
  // smooth model below.
  parts.equivalents = state.LEQUIV && isTrue(sounding.EquivalencePresent);
  parts.smooth = state.LSMOOTH;
  parts.smoothEquivalents = state.SmoothEquivalenceView && isTrue(twin.EquivalencePresent);
  return parts;
}

void UseSoundingPlotFont() {
  const SettingsCommon& settings = settingsCommon();
  WGrTextFont(settings.IFont, settings.IStyle, settings.FWidth, settings.FHeight, std::nullopt, kFontMode);
}

void DrawSoundingPlot(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                      std::span<PlotFrame> modelFrames, const SoundingPlotParts& parts, int& status) {
  status = 0;
  const StateCommon& state = stateCommon();
  const int minorDataPen = state.LGRIDND ? kMinorGridPen : 0;
  const int minorModelPen = state.LGRIDNM ? kMinorGridPen : 0;
  if (parts.data) {
    // Must come before the models, since it starts the page by clearing it to white and would wipe
    // them out. The smooth response is asked for only where the twin has a valid one.
    PlotSoundingData(dataFrames, sounding, twin, status, parts.layered, parts.smooth && isTrue(twin.ResponseValid),
                     true);
    PlotPen(0.0f, 0.0f, kPenUp);
    DrawFrameGrid(dataFrames, state.LGRIDJD, minorDataPen, minorDataPen,
                  isMtOrCsmt(sounding.DataType) && state.LREDLINE, sounding.NumGraphs);
  }
  // Status comes from the data curves alone, so a plot of models only leaves it at 0.
  if (!parts.model) return;
  if (state.LMODONDAT) {
    PlotModel(sounding, twin, dataFrames, parts.layered, parts.equivalents, parts.smooth, parts.smoothEquivalents);
  } else {
    PlotModel(sounding, twin, modelFrames, parts.layered, parts.equivalents, parts.smooth, parts.smoothEquivalents);
    DrawFrameGrid(modelFrames, state.LGRIDJM, minorModelPen, minorModelPen, false, modelPanelCount(sounding));
  }
}

void RedrawSounding(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames, int& status, SoundingTitleRoutine showTitle) {
  status = 0;
  StateCommon& state = stateCommon();
  const int window = state.SoundingWindow;
  if (window < 1 || !windowIsOpen(window)) return;
  UseSoundingPlotFont();
  SetSoundingMenuChecks(sounding, twin);
  // The window has to be the current destination before the clearing, which acts on whatever is
  // chosen.
  WindowChoose(window);
  IGrClearToColour();
  DrawSoundingPlot(sounding, twin, dataFrames, modelFrames, shownSoundingParts(sounding, twin), status);
  // Labels go on top of the finished plot and are placed by the first data frame, so at least one
  // must be passed when labels are shown.
  if (state.LabelsShown && labelsInUse(plotLabels()) > 0) DrawPlotLabels(kLabelOwnerDataPlot, dataFrames[0]);
  showTitle(sounding, twin);
}

}  // namespace orva
