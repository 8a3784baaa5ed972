// One committed cell edit of the Resistivity Model dialog to the redrawn sounding window: the
// resistivity of layer 15 typed anew into the grid of dialog 101, the grid applied quietly
// (GridToModel, CheckSoftLimits) and the window redrawn (RedrawSounding), as the dialog does after
// each cell edit. A 30-layer model on a Schlumberger sounding of 60 points, and on a central-loop
// TEM sounding of 20 gates, in a window of 1000 x 700 pixels on Qt's offscreen platform. Target:
// one edit well under a 60 Hz frame (16 ms).

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include "data/parameter_arrays.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/model_grid.h"
#include "dialogs/model/soft_limits_check.h"
#include "dialogs/model/sounding_title.h"
#include "plots/sounding_window.h"
#include "tests/plots/sounding_window_fixture.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/grid/grids.h"
#include "toolkit/resources/resource_bundle.h"

namespace orva {
namespace {

constexpr int kBenchWidth = 1000;
constexpr int kBenchHeight = 700;
constexpr int kLayers = 30;
constexpr int kEditedLayer = 15;

void openWindowAndDialogOnce() {
  static const bool opened = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static testing_support::SoundingWindow window(kBenchWidth, kBenchHeight);
    testing_support::showLayeredViews();
    installResources(programResources());  // the dialog templates
    installGridFieldMaker();
    WDialogLoad(kModelDialog);
    return true;
  }();
  benchmark::DoNotOptimize(opened);
}

// The sounding given 30 layers of 100 and 300 ohm-m in turn under thicknesses of 3 m.
SoundingRecord withThirtyLayers(SoundingRecord s) {
  ModelRecord model;
  model.PropsPerLayer = 1;
  model.NumLayers = kLayers;
  model.NumParams = 2 * kLayers - 1;
  allocateParameterArrays(model, model.NumParams);
  for (int i = 1; i <= kLayers; ++i) model.PAR(i) = i % 2 == 0 ? 300.0f : 100.0f;
  for (int j = 1; j < kLayers; ++j) model.PAR(kLayers + j) = 3.0f;
  installParameters(s, model);
  return s;
}

template <class MakeSounding>
void commitCellEdit(benchmark::State& state, MakeSounding make) {
  openWindowAndDialogOnce();
  testing_support::ShownPair pair(withThirtyLayers(make()));
  pair.redraw();
  WDialogSelect(kModelDialog);
  WGridRows(kModelGrid, kModelGridRows);
  ModelToGrid(kModelGrid, pair.sounding);
  WDialogPutReal(kSurfaceElevationField, pair.sounding.Elevation);  // as the model dialog shows it
  SavedSoftLimits saved = saveSoftLimits(pair.sounding);
  float value = 150.0f;
  int status = 0;
  for (auto _ : state) {
    value = value == 150.0f ? 250.0f : 150.0f;
    WGridPutCellReal(kModelGrid, 2, kEditedLayer, value);
    bool cancel = true;
    GridToModel(kModelGrid, pair.sounding, cancel, true);
    if (cancel) status = 1;
    CheckSoftLimits(pair.sounding, saved, kModelDialog);
    RedrawSounding(pair.sounding, pair.twin, pair.dataFrames, pair.modelFrames, status, ShowTitle);
  }
  if (status != 0 || pair.sounding.PAR(kEditedLayer) != value) state.SkipWithError("the edit was not applied");
}

void CellEditSchlumberger60(benchmark::State& state) {
  commitCellEdit(state, [] { return testing_support::schlumbergerSounding(60); });
}
void CellEditTem20(benchmark::State& state) {
  commitCellEdit(state, [] { return testing_support::centralLoopTemSounding(20); });
}

BENCHMARK(CellEditSchlumberger60)->Unit(benchmark::kMillisecond);
BENCHMARK(CellEditTem20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
