// The mouse in the sounding window: the hover picks (the data point, the model parameter and the
// equivalent model under the pointer, with the readout and the cursor), dragging a parameter of the
// layered model while the model and its response follow in exclusive-or, the release that computes
// the response once, and the left click on a data point or an equivalent model.

#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/dataentry/point_info.h"
#include "dialogs/dataentry/point_pick.h"
#include "dialogs/model/sounding_title.h"
#include "plots/alternative_model.h"
#include "plots/cursor_readout.h"
#include "plots/data_curves.h"
#include "plots/model_editing.h"
#include "plots/windows/menu_checks.h"
#include "plots/sounding_window.h"
#include "shell/calculation_commands.h"
#include "shell/core/pointer_rules.h"
#include "shell/inversion_window_observer.h"
#include "shell/cursor_shapes.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/windows.h"
#include "util/library_messages.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <limits>

namespace orva {

namespace {

// An equivalence curve number no sounding holds: PlotDataCurves then draws the sounding's own
// synthetic curve without its data points.
inline constexpr int kSyntheticCurveOnly = std::numeric_limits<int>::max();

}  // namespace

void Shell::soundingMove(bool leftBand) {
  if (Database.NumSoundings <= 0) return;
  if (ButtonHeld == 1 && Pointer.dragArmed) return soundingDrag();
  if (leftBand) {
    // A left drag without a model drag: the zoom box when View > Zoom is on, nothing else.
    if (stateCommon().LZOOM) {
      if (HoveredEquivalentModel > 0) {
        PlotAltModel(WorkSounding, DataFrames, ModelFrames, HoveredEquivalentModel);
        HoveredEquivalentModel = 0;
      }
      updateZoomBox();
    }
    return;
  }
  soundingHover();
}

void Shell::soundingHover() {
  const StateCommon& common = stateCommon();
  const int x = PointerX;
  const int y = PointerY;
  SoundingCursorReadout(Pointer.pageX, Pointer.pageY, WorkSounding, DataFrames, ModelFrames);
  const bool twoDataPlots = WorkSounding.NumGraphs >= 2;
  int dataPlot = 0;
  if (pageInPlot(Pointer.pageX, Pointer.pageY, DataFrames[0])) dataPlot = 1;
  else if (twoDataPlots && pageInPlot(Pointer.pageX, Pointer.pageY, DataFrames[1])) dataPlot = 2;
  if (dataPlot > 0) {
    PickPoint(x, y, WorkSounding, DataFrames[static_cast<std::size_t>(dataPlot - 1)], Pointer.pickedPoint,
              Pointer.pickedComponent);
    Pointer.pickDistance = kModelPickTolerance;
    if (common.LMODONDAT) {
      PickModelParam(x, y, DataFrames, ModelFrames, WorkSounding, 0, Pointer.pickedParameter,
                     Pointer.pickedParameterFrame, Pointer.pickDistance);
      if (Pointer.pickedPoint > 0) WCursorShape(kCrossCursorShape);
    }
    return;
  }
  Pointer.pickDistance = kModelPickTolerance;
  PickModelParam(x, y, DataFrames, ModelFrames, WorkSounding, 0, Pointer.pickedParameter,
                 Pointer.pickedParameterFrame, Pointer.pickDistance);
  if (common.LAYERED && common.LEQUIV && isTrue(WorkSounding.EquivalencePresent) && !ZoomBoxShown) {
    hoverEquivalentModels();
  }
}

void Shell::hoverEquivalentModels() {
  if (HoveredEquivalentModel > 0) {
    PlotAltModel(WorkSounding, DataFrames, ModelFrames, HoveredEquivalentModel);
    HoveredEquivalentModel = 0;
  }
  int found = 0;
  for (int k = 1; k <= 2 * WorkSounding.NumParams; ++k) {
    int parameter = 0;
    int frame = 0;
    float distance = Pointer.pickDistance;
    PickModelParam(PointerX, PointerY, DataFrames, ModelFrames, WorkSounding, k, parameter, frame, distance);
    if (parameter > 0 && distance < Pointer.pickDistance) {
      Pointer.pickDistance = distance;
      found = k;
    }
  }
  if (found == 0) {
    ShowTitle(WorkSounding, WorkTwin);
    return;
  }
  WCursorShape(kArrowCursorShape);
  HoveredEquivalentModel = found;
  PlotAltModel(WorkSounding, DataFrames, ModelFrames, found);
  const RecordArray<float>& errors = WorkSounding.ERER;
  const float fit = found <= errors.size() ? errors(found) : 0.0f;
  WindowStatusText(kLayeredFitStatusPart, fitStatusText(fit));
}

void Shell::soundingPress() {
  StateCommon& common = stateCommon();
  Pointer.dragMoved = false;
  common.DragInProgress = false;
  if (Pointer.pickedParameter > 0 && Pointer.popupParameter > 0) {
    // The press that follows a layer popup is swallowed.
    Pointer.dragArmed = false;
    Pointer.popupParameter = 0;
    return;
  }
  Pointer.dragParameter = Pointer.pickedParameter;
  Pointer.dragFrame = Pointer.pickedParameterFrame;
  // Only the left button drags: the right opens a popup, the middle only hovers.
  Pointer.dragArmed = Pointer.pickedParameter > 0 && common.LAYERED && ButtonHeld == 1;
  if (!Pointer.dragArmed) return;
  common.DragInProgress = true;
  const auto parameters = WorkSounding.PAR.values();
  Pointer.dragSavedParameters.assign(parameters.begin(), parameters.end());
  const auto response = WorkSounding.SVOLT.values();
  Pointer.dragSavedResponse.assign(response.begin(), response.end());
}

void Shell::drawDraggedModel(int x, int y, bool erasingLast) {
  const std::size_t frame = Pointer.dragFrame == 2 ? 1 : 0;
  const PlotFrame& drawn = stateCommon().LMODONDAT ? DataFrames[frame] : ModelFrames[frame];
  PlotPen(drawn.XOrigin, drawn.YOrigin, -kPenUp);
  if (erasingLast) {
    DragModelStep(WorkSounding, Pointer.dragParameter, Band.x2, Band.y2, x, y, DataFrames[frame], ModelFrames[frame]);
  } else {
    DragModel(WorkSounding, Pointer.dragParameter, x, y, DataFrames[frame], ModelFrames[frame]);
  }
}

void Shell::drawDraggedResponse() {
  int status = 0;
  SavePlotMode();
  XorModeOn();
  PlotDataCurves(DataFrames, WorkSounding, WorkTwin, kSyntheticCurveOnly, status, true, false, false, false);
  RestorePlotMode();
}

void Shell::soundingDrag() {
  StateCommon& common = stateCommon();
  // Without Calculate while Moving the response shown in exclusive-or stays the press-time one:
  // erasing and drawing it again at each step would leave the same pixels, so it stays drawn, and
  // the band alone moves.
  const bool responseFollows = common.CalculateWhileMoving;
  const bool moved = Pointer.dragMoved;
  const bool inRange = Pointer.dragParameter >= 1 && Pointer.dragParameter <= WorkSounding.NumParams;
  if (!moved) {
    WorkSounding.ResolutionPresent = kFalse;
    WorkSounding.EquivalencePresent = kFalse;
  }
  if (moved && inRange && !responseFollows) {
    drawDraggedModel(PointerX, PointerY, true);
  } else {
    if (moved) {
      drawDraggedModel(Band.x2, Band.y2);
      if (responseFollows) drawDraggedResponse();
    }
    if (!inRange) {
      Pointer.dragMoved = false;
      common.DragInProgress = false;
      return;
    }
    drawDraggedModel(PointerX, PointerY);
  }
  Band.x2 = PointerX;
  Band.y2 = PointerY;
  if (responseFollows) forwardAndRedraw(WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled, Calculation);
  if (responseFollows || !moved) drawDraggedResponse();
  Pointer.dragMoved = true;
}

void Shell::finishModelDrag() {
  StateCommon& common = stateCommon();
  drawDraggedModel(Band.x2, Band.y2);
  const int k = Pointer.dragParameter;
  if (common.DragInProgress && k <= static_cast<int>(Pointer.dragSavedParameters.size())) {
    const float saved = Pointer.dragSavedParameters[static_cast<std::size_t>(k - 1)];
    if (dragReleaseRestores(saved, WorkSounding.PAR(k))) {
      WorkSounding.PAR(k) = saved;
      const auto response = WorkSounding.SVOLT.values();
      if (response.size() == Pointer.dragSavedResponse.size()) {
        std::copy(Pointer.dragSavedResponse.begin(), Pointer.dragSavedResponse.end(), response.begin());
      }
    }
  }
  common.DragInProgress = false;
  WindowChoose(common.SoundingWindow);
  forwardAndRedraw(WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled, Calculation);
  // The dragged model is a change of the working sounding: leaving it offers to store it.
  WorkSounding.InStep = kFalse;
  markOpenProfileChanged();
  Pointer.dragMoved = false;
  Pointer.dragParameter = 0;
  ButtonHeld = 0;
}

void Shell::soundingLeftClick() {
  if (Pointer.pickedPoint > 0) PointInfo(Pointer.pickedPoint, Pointer.pickedComponent, WorkSounding);
  const int model = HoveredEquivalentModel;
  if (model > 0 && model <= WorkSounding.EQUIVA.extent(1)) {
    bool yes = false;
    LibAsk("Set layered model to this equivalent model?", yes);
    if (yes) {
      for (int j = 1; j <= WorkSounding.NumParams; ++j) WorkSounding.PAR(j) = WorkSounding.EQUIVA(model, j);
      WorkSounding.ResponseValid = kFalse;
      WorkSounding.ResolutionPresent = kFalse;
      WorkSounding.EquivalencePresent = kFalse;
      WorkSounding.InStep = kFalse;
      markOpenProfileChanged();
      HoveredEquivalentModel = 0;
      int status = 0;
      RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
    }
  }
  ButtonHeld = 0;
}

void Shell::soundingRightClick() {
  const int popup = soundingPopup({Pointer.dragParameter, WorkSounding.NumLayers, WorkSounding.PropsPerLayer,
                                   WorkSounding.ModelInt1 >= 1, Pointer.pickedPoint});
  if (isParameterPopup(popup)) {
    Pointer.popupParameter = Pointer.dragParameter;
    Pointer.popupDepth = PaperToDataY(Pointer.releasePageY, ModelFrames[0]);
    Pointer.popupPoint = 0;
    Pointer.dragParameter = 0;
    Pointer.dragArmed = false;
    Pointer.dragMoved = false;
    stateCommon().DragInProgress = false;
  } else if (popup == kDataPointPopup) {
    Pointer.popupPoint = Pointer.pickedPoint;
    Pointer.popupComponent = Pointer.pickedComponent;
  } else {
    Pointer.popupPoint = 0;
    ViewPropertiesCommand();
    return;
  }
  WMenuFloating(popup, CurrentEvent.RelativeX, CurrentEvent.RelativeY);
}

}  // namespace orva
