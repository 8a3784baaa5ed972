// The layer and boundary popups of the sounding window's model plot: fixing and freeing the
// picked parameter for inversion, and splitting or deleting the picked layer.

#include "dialogs/model/layer_edit.h"
#include "shell/calculation_commands.h"
#include "shell/core/layer_picks.h"
#include "shell/shell.h"
#include "data/state_common.h"
#include "toolkit/graphics/destination.h"

namespace orva {
namespace {

LayerParameterKind kindOfFixCommand(int id) {
  if (id == 40217 || id == 40219) return LayerParameterKind::VerticalResistivity;
  if (id == 40147 || id == 40148) return LayerParameterKind::Boundary;
  return LayerParameterKind::Resistivity;
}

}  // namespace

void Shell::LayerFixCommand() {
  const int id = CurrentEvent.Value1;
  const bool fix = id == 40146 || id == 40217 || id == 40147;
  SoundingRecord& s = WorkSounding;
  const int k = layerCommandParameter(kindOfFixCommand(id), Pointer.popupParameter, s.NumLayers, s.PropsPerLayer);
  if (k > 0 && k <= s.NumParams && k <= s.LFIX.extent(1)) {
    s.LFIX(k) = fix ? kTrue : kFalse;
    s.ResolutionPresent = kFalse;
    s.EquivalencePresent = kFalse;
    // A changed fixed flag is a change of the working sounding: leaving it offers to store it.
    s.InStep = kFalse;
    markOpenProfileChanged();
  }
  Pointer.popupParameter = 0;
  EndHandler();
}

void Shell::LayerEditCommand() {
  const bool split = CurrentEvent.Value1 == 40036;
  SoundingRecord& s = WorkSounding;
  const int layer = layerCommandParameter(LayerParameterKind::Resistivity, Pointer.popupParameter, s.NumLayers, s.PropsPerLayer);
  if (layer > 0) {
    EditLayers(s, split ? layer : -layer, Pointer.popupDepth);
    s.ResolutionPresent = kFalse;
    s.EquivalencePresent = kFalse;
    s.ResponseValid = kFalse;
    s.InStep = kFalse;
    markOpenProfileChanged();
    WindowChoose(stateCommon().SoundingWindow);
    forwardAndRedraw(WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled, Calculation);
  }
  Pointer.popupParameter = 0;
  EndHandler();
}

}  // namespace orva
