#pragma once
// Starting models of the inversion tests on real and synthetic soundings, and one run of the loop
// as those tests make it.

#include <string>
#include <vector>

#include "base/logical.h"
#include "data/sounding_record.h"
#include "inversion/invert_loop.h"
#include "tests/inversion/recording_observer.h"

namespace orva::testing_support {

// A starting model: resistivities (ohm-m) and the boundaries below them (thicknesses in m, or
// depths in m with the smooth models' fixed depths and Occam's inversion).
struct StartModel {
  std::string name;
  std::vector<float> resistivities;
  std::vector<float> boundaries;
  bool smooth = false;
};

// A smooth start is inverted with Occam's damping, its depths fixed.
inline void applySmoothness(SoundingRecord& s, bool smooth) {
  s.OccamSwitch = toLogical(smooth);
  for (int j = s.NumLayers + 1; j <= s.NumParams; ++j) s.LFIX(j) = toLogical(smooth);
}

// One run of InvertLoop with a fresh workspace and no Jacobian reuse, told to the observer (its
// messages too).
inline InversionSummary invertRecorded(SoundingRecord& s, ForwardSolver solver, const InversionTriple& triple,
                                       RecordingObserver& observer) {
  IterationWorkspace work;
  int reuse = 0;
  return InvertLoop(s, solver, observer.context, triple, reuse, work, observer);
}

}  // namespace orva::testing_support
