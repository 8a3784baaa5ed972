// The end of a zoom box (the left button with View > Zoom on) or of a selection box (the right
// button in the profile window): the box is erased; a left box zooms the plot under its midpoint
// and the neighbouring plots follow its shared axis; a right box selects the distance range of
// profile soundings it spans and opens the selection popup.

#include "data/model_record.h"
#include "data/profiles.h"
#include "data/state_common.h"
#include "dialogs/model/sounding_title.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/profile_window.h"
#include "plots/sounding_window.h"
#include "shell/core/pointer_rules.h"
#include "shell/shell.h"
#include "suite/suite_plot.h"
#include "suite/suite_view.h"
#include "toolkit/window/menus.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/windows.h"
#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/frame_zoom.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/rubber_bands.h"

#include <array>
#include <cmath>
#include <optional>

namespace orva {

namespace {

// Gives the map one scale on both axes: the coarser axis gets more inches per division.
void equalMapScales(PlotFrame& frame) {
  if (frame.XInchesPerUnit == 0.0f || frame.YInchesPerUnit == 0.0f || frame.XStep == 0.0f || frame.YStep == 0.0f) {
    return;
  }
  const float ux = std::fabs(frame.XStep / frame.XInchesPerUnit);
  const float uy = std::fabs(frame.YStep / frame.YInchesPerUnit);
  if (ux > uy) frame.XInchesPerUnit = frame.XStep * frame.YInchesPerUnit / frame.YStep;
  else if (uy > ux) frame.YInchesPerUnit = frame.YStep * frame.XInchesPerUnit / frame.XStep;
  SetPlotScales(frame);
}

}  // namespace

void Shell::finishZoomBox() {
  const StateCommon& common = stateCommon();
  XorRectangle(Band.x1, Band.y1, Band.x2, Band.y2);
  ZoomBoxShown = false;
  const bool selection = ButtonHeld == 3;
  ButtonHeld = 0;
  if (zoomBoxTooSmall(Band.x1, Band.y1, Band.x2, Band.y2)) return;
  const int window = Pointer.pressWindow;
  if (window == kRootWindow) {
    MapFrameHome = MapFrame;
    ZoomFrame(Band.x1, Band.y1, Band.x2, Band.y2, MapFrame);
    equalMapScales(MapFrame);
    WindowChoose(kRootWindow);
    RedrawMapWindow(Database, MapFrame);
    Database.Saved = false;
  } else if (window == common.SoundingWindow) {
    zoomSoundingPlot();
  } else if (window == common.ProfileWindow) {
    if (selection) selectProfileRange();
    else zoomProfilePanel();
  } else if (window == common.WellLogWindow) {
    const std::size_t k = Pointer.midPageX >= WellLogFrames[1].XOrigin ? 1 : 0;
    ZoomFrame(Band.x1, Band.y1, Band.x2, Band.y2, WellLogFrames[k]);
    CopyFrameY(WellLogFrames[1 - k], WellLogFrames[k]);
    ExposeWindow();
  } else if (window == common.SystemWindow) {
    ZoomFrame(Band.x1, Band.y1, Band.x2, Band.y2, SystemFrame);
    ExposeWindow();
  } else if (window == common.SuiteWindow) {
    ZoomSuite(Band.x1, Band.y1, Band.x2, Band.y2);
    WindowChoose(window);
    PlotSuite(WorkSounding, WorkTwin);
  }
}

void Shell::zoomSoundingPlot() {
  const bool twoModelPanels = WorkSounding.ModelInt2 >= 1 && WorkSounding.PropsPerLayer >= 2;
  const bool modelPlot = Pointer.midPageX >= ModelFrames[0].XOrigin;
  std::size_t k = 0;
  if (modelPlot) k = twoModelPanels && Pointer.midPageX >= ModelFrames[1].XOrigin ? 1 : 0;
  else k = Pointer.midPageY > DataFrames[0].YOrigin ? 0 : 1;
  WorkingFrames& frames = modelPlot ? ModelFrames : DataFrames;
  const std::optional<PlotFrame> zoomed = zoomedFrame(frames[k]);
  if (!zoomed) return;
  (modelPlot ? ModelFramesHome : DataFramesHome)[k] = frames[k];
  frames[k] = *zoomed;
  // The model plots share one depth axis, the data plots one abscissa.
  if (modelPlot) CopyFrameY(frames[1 - k], frames[k]);
  else CopyFrameX(frames[1 - k], frames[k]);
  WindowChoose(stateCommon().SoundingWindow);
  int status = 0;
  RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
  // New frames are a change of the sounding: they are stored with it.
  WorkSounding.InStep = kFalse;
}

std::optional<PlotFrame> Shell::zoomedFrame(const PlotFrame& frame) const {
  PlotFrame zoomed = frame;
  ZoomFrame(Band.x1, Band.y1, Band.x2, Band.y2, zoomed);
  // A box that would show the ranges shown now (over a one-decade axis and nearly all of the
  // other, say) changes nothing, not even whether the sounding or profile is saved.
  if (!showsOtherRanges(zoomed, frame)) return std::nullopt;
  return zoomed;
}

void Shell::zoomProfilePanel() {
  ProfileRecord* profile = openProfile();
  if (profile == nullptr) return;
  ProfileRecord& p = *profile;
  const bool sections = p.DataPaneMode.view() == "SECS";
  const bool elevations = p.ModelPaneMode.view() == "ELEV";
  const auto panels = [](int count) { return static_cast<std::size_t>(std::clamp(count, 0, 2)); };
  PlotFrame* zoomed = nullptr;
  for (std::size_t k = 0; k < panels(p.DataPanelCount) && zoomed == nullptr; ++k) {
    PlotFrame& frame = sections ? p.PseudosectionFrame[k] : p.ProfileDataFrame[k];
    if (pageInPlot(Pointer.midPageX, Pointer.midPageY, frame)) zoomed = &frame;
  }
  bool modelPanel = false;
  for (std::size_t k = 0; k < panels(p.ModelPanelCount) && zoomed == nullptr; ++k) {
    PlotFrame& frame = elevations ? p.ElevationFrame[k] : p.ProfileModelFrame[k];
    if (pageInPlot(Pointer.midPageX, Pointer.midPageY, frame)) {
      zoomed = &frame;
      modelPanel = true;
    }
  }
  if (zoomed == nullptr) return;
  const std::optional<PlotFrame> ranges = zoomedFrame(*zoomed);
  if (!ranges) return;
  *zoomed = *ranges;
  SetPlotScales(*zoomed);
  // Every other frame of both panes takes the zoomed frame's distance axis.
  for (std::array<PlotFrame, 2>* frames : {&p.ProfileDataFrame, &p.PseudosectionFrame, &p.ProfileModelFrame,
                                            &p.ElevationFrame}) {
    for (PlotFrame& frame : *frames) {
      if (&frame != zoomed) CopyFrameX(frame, *zoomed);
    }
  }
  if (modelPanel) {
    if (elevations) p.ElevationFrame[1] = p.ElevationFrame[0];
    else p.ProfileModelFrame[1] = p.ProfileModelFrame[0];
  }
  // The small graphs of a Zaborovsky pane follow the zoomed values or depths of their panel.
  if (!modelPanel && !sections && paneModeIs(p.DataPaneMode, "ZABO")) {
    for (std::size_t k = 0; k < panels(p.DataPanelCount); ++k) {
      for (std::array<PlotFrame, 2>& family : p.ZaboDataFrames) CopyFrameY(family[k], p.ProfileDataFrame[k]);
    }
  }
  if (modelPanel && !elevations && paneModeIs(p.ModelPaneMode, "ZABO")) CopyFrameY(p.ZaboModelFrame, p.ProfileModelFrame[0]);
  WindowChoose(stateCommon().ProfileWindow);
  PlotPen(1.0f, 0.0f, kPenInitialise);
  DrawProfileWindow(p, ProfilePosition);
  p.Saved = false;
}

void Shell::selectProfileRange() {
  ProfileRecord* profile = openProfile();
  if (profile == nullptr) return;
  const PlotFrame& curves = profile->ProfileDataFrame[0];
  const DistanceRange range =
      orderedRange(PaperToDataX(Pointer.pageX, curves), PaperToDataX(Pointer.releasePageX, curves));
  SelectionFrom = range.from;
  SelectionTo = range.to;
  // The box stays on the screen until the second message after the popup.
  XorRectangle(Band.x1, Band.y1, Band.x2, Band.y2);
  Highlight = Band;
  HighlightCountdown = 2;
  WMenuFloating(selectionPopup(holdsModel(modelClipboard())), CurrentEvent.RelativeX, CurrentEvent.RelativeY);
}

}  // namespace orva
