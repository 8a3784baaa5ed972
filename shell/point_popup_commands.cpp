// The data-point popup of the sounding window: masking and deleting the picked point or the run
// of points from its sweep's start or to its sweep's end, in the working sounding.

#include "data/sounding_pair.h"
#include "forward/segment_shifts.h"
#include "dialogs/model/sounding_title.h"
#include "plots/sounding_window.h"
#include "shell/core/point_edits.h"
#include "shell/shell.h"
#include "data/state_common.h"
#include "toolkit/graphics/destination.h"

namespace orva {

void Shell::invalidateEditedData() {
  WorkSounding.ResponseValid = kFalse;
  WorkSounding.ResolutionPresent = kFalse;
  WorkSounding.EquivalencePresent = kFalse;
  WorkSounding.InStep = kFalse;
  markOpenProfileChanged();
  WorkTwin.ResponseValid = kFalse;
  WorkTwin.ResolutionPresent = kFalse;
  WorkTwin.EquivalencePresent = kFalse;
}

void Shell::PointMaskCommand() {
  const int id = CurrentEvent.Value1;
  const int p = Pointer.popupPoint;
  PointRun run;
  if (id == 40053 || id == 40137) {
    if (p >= 1 && p <= WorkSounding.NumPoints) run = {p, p};
  } else if (id == 40223 || id == 40226) {
    run = pointsBeginToHere(WorkSounding, p);
  } else {
    run = pointsHereToEnd(WorkSounding, p);
  }
  const bool masked = id == 40053 || id == 40223 || id == 40224;
  if (setPointMasks(WorkSounding, run, Pointer.popupComponent, masked)) {
    invalidateEditedData();
    int status = 0;
    WindowChoose(stateCommon().SoundingWindow);
    RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
  }
  Pointer.popupPoint = 0;
  EndHandler();
}

void Shell::PointDeleteCommand() {
  const int id = CurrentEvent.Value1;
  const int p = Pointer.popupPoint;
  const PointDeletion done = id == 40114   ? deletePoint(WorkSounding, p)
                             : id == 40157 ? deletePointsHereToEnd(WorkSounding, p)
                                           : deletePointsBeginToHere(WorkSounding, p);
  if (done.removed) {
    // Every deletion, the last point's too, leaves the response and fit of fewer points behind.
    invalidateEditedData();
    if (sameDataType(WorkSounding.DataType, kSchlumbergerArray)) SHIFTP(WorkSounding, Calculation.messages);
    shareSoundingData(WorkTwin, WorkSounding);
  }
  int status = 0;
  WindowChoose(stateCommon().SoundingWindow);
  RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
  Pointer.popupPoint = 0;
  EndHandler();
}

}  // namespace orva
