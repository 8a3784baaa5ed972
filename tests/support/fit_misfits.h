#pragma once
// A fit's two misfits worked out from a record's data, error bars and response alone, as the
// solvers define them: the RMS of the residuals (plain), and the RMS of the residuals each divided
// by its error bar in the residual's own measure, normalised by the weights (weighted). The
// residual of an apparent resistivity or a TEM reading is log10(synthetic / datum), its error bar
// log10(1 + error / 100) (errors in percent); that of an MT phase log10((|s| + 45) / (|d| + 45)),
// its error bar (in degrees) log10((|d| + error + 45) / (|d| + 45)). Masked and missing values
// take no part; a value without a positive error bar counts in the plain misfit only.

#include "base/logical.h"
#include "data/sounding_record.h"

#include <cmath>

namespace orva::testing_support {

struct FitMisfits {
  double plain = 0.0;     // the log RMS misfit (the record's `Misfit`)
  double weighted = 0.0;  // the error-weighted one (its `WeightedMisfit`)
};

// components: the data components compared (MT: 2, apparent resistivity and phase; land TEM: 1).
inline FitMisfits fitMisfits(const SoundingRecord& s, int components) {
  constexpr double kPhaseOffset = 45.0;  // degrees
  double squares = 0.0;
  int count = 0;
  double weights = 0.0;
  double weightedSquares = 0.0;
  for (int c = 1; c <= components; ++c) {
    const bool phase = c == 2;
    for (int i = 1; i <= s.NumPoints; ++i) {
      const double datum = s.VOLTS(i, c);
      const double synthetic = s.SVOLT(i, c);
      if (isTrue(s.LMASK(i, c)) || datum >= 1e10 || synthetic >= 1e10) continue;
      const double error = s.UVOLTS(i, c);
      const double residual = phase ? std::log10((std::fabs(synthetic) + kPhaseOffset) / (std::fabs(datum) + kPhaseOffset))
                                    : std::log10(std::fabs(synthetic / datum));
      const double errorBar = phase ? std::log10((std::fabs(datum) + error + kPhaseOffset) / (std::fabs(datum) + kPhaseOffset))
                                    : std::log10(1.0 + error / 100.0);
      squares += residual * residual;
      ++count;
      if (error > 0.0) {
        weights += 1.0 / (errorBar * errorBar);
        weightedSquares += residual * residual / (errorBar * errorBar);
      }
    }
  }
  return {std::sqrt(squares / count), std::sqrt(weightedSquares / weights)};
}

}  // namespace orva::testing_support
