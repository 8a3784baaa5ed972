#pragma once
// The steps the automatic starting models (the smooth model of a sounding's twin and the layered
// model of an EM-conductivity profile) share: a depth range dmin..dmax over which the boundaries
// are spread, a starting value v for the first property of every layer and a value w for the second,
// all derived from the sounding's data alone. Five families (frequency EM, land TEM, the circular
// loop, marine TEM and FEM) fit a homogeneous half-space to the data with the inversion driver
// (HalfSpaceScan); MT, EM conductivity and the general family (the DC arrays among them) take v from
// means of the data.
//
// Where the data give no usable value (no half-space fit, a mean not above 0, a range that is not
// an increasing pair of positive depths, no IP data for w) the database's starting-model setting
// is taken instead, never a value left from an earlier sounding.

#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_observer.h"
#include "inversion/invert_loop.h"
#include "inversion/iteration_workspace.h"
#include "inversion/starting_model_settings.h"

#include <string>
#include <string_view>

namespace orva {

// The two starting models differ in one constant (the shallow end of most land TEM types and the
// circular loop) and the text of their layer count.
enum class StartingModelUser { Smooth, Layered };

// What a starting model shows while it is built: its layer count in part 4 of the status bar and,
// in an interactive run, the sounding window with the new model. The defaults show nothing.
class StartingModelDisplay {
 public:
  virtual ~StartingModelDisplay() = default;
  virtual void showLayerCount(std::string_view /*text*/) {}
  virtual void showStartingModel(SoundingRecord& /*record*/) {}
};

// How a starting model runs and shows its half-space fits: the triple of the layered inversion,
// the workspace and observer of the fits (the shell's: dialog 106, the fit in status-bar part 5),
// the display, and the solver context of the fits, whose sink also takes the model's own messages.
struct StartingModelRun {
  InversionTriple triple;
  IterationWorkspace& work;
  InversionObserver& fits;
  StartingModelDisplay& display;
  const SolverContext& context;
};

// The layer count as the status bar shows it: right-aligned in three characters ("***" from 1000
// on), then " Smooth Layers" or " Layers", 20 characters in all.
std::string layerCountText(int layers, StartingModelUser user);

// The smallest and largest depth the data suggest (step A): for EM conductivity data the depths
// of EmsDepthRoot of each reading's coil spacing and height (horizontal dipoles in dipole modes 1
// and 2, vertical dipoles in modes other than 2), for every other type the range of the first
// abscissa column; both halved.
struct DepthRange {
  float smallest = 0.0f;
  float largest = 0.0f;
};
DepthRange rawDepthRange(const SoundingRecord& record);

// The starting model's range and values.
struct StartingValues {
  float dmin = 0.0f;
  float dmax = 0.0f;
  float v = 0.0f;  // first property of every layer
  float w = 0.0f;  // second property
};

// The family's range and values for the record (steps B to E), from the raw range; the half-space
// fits run on the record itself (its model arrays in place, its counts restored afterwards). cancel
// is set when a fit's work storage could not be had (it is never cleared here).
StartingValues familyStartingValues(SoundingRecord& record, const DepthRange& raw, StartingModelUser user,
                                    const StartingModelSettings& settings, StartingModelRun& run, bool& cancel);

// The half-space fits: the record becomes a half-space (one layer, one parameter) whose value starts
// at 1, 10, ..., 100000 in turn and is fitted by InvertLoop; the best fit wins (the earlier on a
// tie), a fit under 1 % ends the scan, and so does a stop request. Returns the best fitted value,
// or noFit when no fit gave a misfit below 1e20. The record's counts come back, its response is
// the last fit's and is marked not current.
float HalfSpaceScan(SoundingRecord& record, ForwardSolver solver, StartingModelUser user, StartingModelRun& run,
                    float noFit, bool& cancel);

}  // namespace orva
