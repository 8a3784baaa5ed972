#pragma once
// Land TEM soundings of the rows of the empymod reference tables of square loops
// (late_decay_reference.h, layered_decay_reference.h: a loop, an earth, a side and a ramp each) and
// the solver's values against the reference's.

#include <numbers>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/sounding_record.h"
#include "forward/calc_tem.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva::testing_support {

// The row's sounding at the gates (ms): central loops in nV/(A m^2), coincident loops in uV/A.
template <class Row>
SoundingRecord referenceDecaySounding(const Row& row, const std::vector<float>& gates) {
  SoundingRecord s = makeTemSounding({row.coincident ? kCoincidentLoopTEM : kCentralLoopTEM, gates, row.rho, row.thickness, row.side});
  if (row.coincident) s.DataUnit.assign("(uV/Amp)");
  s.RAMP(1) = row.ramp;
  return s;
}

template <class Row>
std::string referenceRowName(const Row& row) {
  return std::string(row.coincident ? "coincident " : "central ") + std::to_string(static_cast<int>(row.side)) + " m, " +
         std::string(row.model) + ", ramp " + std::to_string(static_cast<int>(row.ramp)) + " us";
}

// The solver's value at every gate over the reference's (the solver's coincident factor 2.5132 sqrt(pi)
// stands for 0.8 pi sqrt(pi): its values are 2.9e-5 low, which the ratio leaves out).
template <class Row>
std::vector<double> ratiosToTheReference(const Row& row, const std::vector<float>& gates, const std::vector<double>& reference) {
  constexpr double kCoincidentFactorShare = 2.5132 / (0.8 * std::numbers::pi);
  const CollectingContext context;
  SoundingRecord s = referenceDecaySounding(row, gates);
  CalcTEM(s, context);
  const double share = row.coincident ? kCoincidentFactorShare : 1.0;
  std::vector<double> ratios;
  for (int i = 1; i <= s.NumPoints; ++i) ratios.push_back(double{s.SVOLT(i, 1)} / (share * reference[static_cast<std::size_t>(i - 1)]));
  return ratios;
}

}  // namespace orva::testing_support
