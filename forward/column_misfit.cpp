#include "forward/column_misfit.h"

#include <cmath>

#include "base/logical.h"
#include "forward/solver_frame.h"

namespace orva {

ResidualScale columnOneResidualScale(const SoundingRecord& sounding, int c, double synthetic, double observed) {
  if (c != 1) return {1.0, ResidualMeasure::Unmeasured, 1.0};
  if (sounding.LOGDAT.size() < 1 || isTrue(sounding.LOGDAT(1))) return {1.0, ResidualMeasure::LogRatio, 1.0};
  const double mean = (observed + synthetic) / 2.0;
  return {mean, ResidualMeasure::Relative, mean};
}

void storeColumnOneMisfit(SoundingRecord& s, int points, FieldSign sign) {
  const bool logarithmic = columnOneResidualScale(s, 1, 1.0, 1.0).measure == ResidualMeasure::LogRatio;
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
      const ResidualScale scale = columnOneResidualScale(s, 1, synthetic, observed);
      addResidual(sums, s, i, 1, (static_cast<double>(synthetic) - static_cast<double>(observed)) / scale.divisor,
                  scale.measure, scale.errorBarDivisor);
    }
  }
  if (!logarithmic && std::isnan(sums.squares)) {
    markInvalidFit(s, kNotANumberMisfit);
  } else {
    storeMisfitWords(sums, logarithmic ? MisfitMeasure::LogRatio : MisfitMeasure::Percent, s);
  }
}

}  // namespace orva
