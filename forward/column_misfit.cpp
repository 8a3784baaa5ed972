#include "forward/column_misfit.h"

#include <cmath>

#include "base/logical.h"
#include "forward/solver_frame.h"

namespace orva {

void storeColumnOneMisfit(SoundingRecord& s, int points, FieldSign sign) {
  const bool logarithmic = s.LOGDAT.size() < 1 || isTrue(s.LOGDAT(1));
  MisfitSums sums;
  for (int i = 1; i <= points; ++i) {
    const float observed = s.VOLTS(i, 1);
    const float synthetic = s.SVOLT(i, 1);
    const bool masked = isMasked(s, i, 1);
    if (logarithmic) {
      if (!countsInLogRatioMisfit(synthetic, observed, masked)) continue;
      if (sign == FieldSign::Changing) {
        addMagnitudeLogRatioResidual(sums, s, i, 1, synthetic, observed);
      } else {
        addLogRatioResidual(sums, s, i, 1, synthetic, observed);
      }
    } else if (!masked && !isMissingObservation(observed) && !isResponseMark(synthetic)) {
      const double d = observed, v = synthetic;
      addResidual(sums, s, i, 1, 2.0 * (v - d) / (d + v), ResidualMeasure::Relative, (d + v) / 2.0);
    }
  }
  if (!logarithmic && std::isnan(sums.squares)) {
    markInvalidFit(s, kNotANumberMisfit);
  } else {
    storeMisfitWords(sums, logarithmic ? MisfitMeasure::LogRatio : MisfitMeasure::Percent, s);
  }
}

}  // namespace orva
