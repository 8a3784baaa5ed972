/*
 * Sums the residuals of column 1 into the misfit words and, in the same pass, collects the points
 * whose synthetic value is unusable. `columnOneResidualScale` picks the log-ratio or relative
 * measure, which decides the points that count and how they are compared. The collected points
 * matter only if no fit results: they are then put into a message and the store reports failure.
 */
#include "forward/column_misfit.h"

#include <cmath>
#include <vector>

#include "base/logical.h"
#include "forward/point_list_text.h"
#include "forward/solver_frame.h"

namespace orva {
namespace {

// The counted points whose synthetic value gives no term, by why.
struct UnusableValues {
  std::vector<int> notComputed;  // 1e10 or more: the solver could not compute them
  std::vector<int> notFinite;    // NaN or infinite
  std::vector<int> zero;         // 0
  std::vector<int> negative;     // below 0, for amplitudes on a log scale
  int counted = 0;               // points with a datum that take part
};

void noteUnusable(UnusableValues& u, int i, float synthetic, bool logarithmic, FieldSign sign) {
  ++u.counted;
  // The first test that holds takes the point, so it is listed under one reason at most. Zero and
  // negative values are faults only where logarithms are taken, and a field of changing sign may
  // be negative because its magnitude is compared.
  if (isResponseMark(synthetic)) {
    u.notComputed.push_back(i);
  } else if (!std::isfinite(synthetic)) {
    u.notFinite.push_back(i);
  } else if (logarithmic && synthetic == 0.0f) {
    u.zero.push_back(i);
  } else if (logarithmic && sign == FieldSign::Positive && synthetic < 0.0f) {
    u.negative.push_back(i);
  }
}

std::string part(const std::vector<int>& which, std::string_view what, int points) {
  return which.empty() ? std::string() : std::string(what) + " at " + pointListText(which, points);
}

// Why the response gives no fit, for the misfit words just stored.
std::string whyNoFit(const UnusableValues& u, bool measured, bool notANumber, int points) {
  // With no counted point the data are wanting, not the response, so there is nothing to tell.
  if (measured || u.counted == 0) return {};
  std::string text;
  for (const std::string& p : {part(u.notComputed, "is not computed", points),
                               part(u.notFinite, "is not a finite number", points), part(u.zero, "is 0", points),
                               part(u.negative, "is negative", points)}) {
    // Reasons without points are skipped and the others joined, as in "the synthetic response is
    // not computed at ..., and is 0 at ...".
    if (p.empty()) continue;
    text += text.empty() ? "the synthetic response " : ", and ";
    text += p;
  }
  if (notANumber) return "The misfit is not a finite number" + (text.empty() ? std::string() : ": " + text);
  // The text opens the sentence here, whereas after the colon above it stays in lower case.
  if (!text.empty()) text[0] = 'T';
  return text;
}

}  // namespace

ResidualScale columnOneResidualScale(const SoundingRecord& sounding, int c, double synthetic, double observed) {
  if (c != 1) return {1.0, ResidualMeasure::Unmeasured, 1.0};
  if (sounding.LOGDAT.size() < 1 || isTrue(sounding.LOGDAT(1))) return {1.0, ResidualMeasure::LogRatio, 1.0};
  // For a synthetic 3 and an observed 1 the mean is 2 and the residual (3 - 1) / 2 = 1. If the two
  // values cancel, the mean is 0 and the residual is not finite.
  const double mean = (observed + synthetic) / 2.0;
  return {mean, ResidualMeasure::Relative, mean};
}

bool storeColumnOneMisfit(SoundingRecord& s, int points, FieldSign sign, DiagnosticsSink& diagnostics) {
  // The measure depends only on the column and LOGDAT, so the two values passed are arbitrary.
  const bool logarithmic = columnOneResidualScale(s, 1, 1.0, 1.0).measure == ResidualMeasure::LogRatio;
  MisfitSums sums;
  UnusableValues unusable;
  for (int i = 1; i <= points; ++i) {
    const float observed = s.VOLTS(i, 1);
    const float synthetic = s.SVOLT(i, 1);
    const bool masked = isMasked(s, i, 1);
    if (masked || isMissingObservation(observed) || (logarithmic && observed == 0.0f)) continue;
    // Noted before the log-ratio filter below, which would otherwise drop unusable points without
    // a trace.
    noteUnusable(unusable, i, synthetic, logarithmic, sign);
    if (logarithmic) {
      if (!countsInLogRatioMisfit(synthetic, observed, masked)) continue;
      if (sign == FieldSign::Changing) {
        addMagnitudeLogRatioResidual(sums, s, i, 1, synthetic, observed);
      } else {
        addLogRatioResidual(sums, s, i, 1, synthetic, observed);
      }
    } else if (!isResponseMark(synthetic)) {
      const ResidualScale scale = columnOneResidualScale(s, 1, synthetic, observed);
      addResidual(sums, s, i, 1, (static_cast<double>(synthetic) - static_cast<double>(observed)) / scale.divisor,
                  scale.measure, scale.errorBarDivisor);
    }
  }
  // NaN synthetics are not filtered from the linear sum, so it has to be tested before the misfit
  // words are stored.
  const bool notANumber = !logarithmic && !std::isfinite(sums.squares);
  if (notANumber) {
    markInvalidFit(s, kNotANumberMisfit);
  } else {
    storeMisfitWords(sums, logarithmic ? MisfitMeasure::LogRatio : MisfitMeasure::Percent, s);
  }
  const std::string why = whyNoFit(unusable, sums.isFit() && !notANumber, notANumber, points);
  if (why.empty()) return true;
  diagnostics.message(why + ", so the sounding has no fit");
  return false;
}

}  // namespace orva
