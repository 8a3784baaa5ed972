/*
 * Shared misfit arithmetic and validity checks for forward solvers. Each usable point becomes a
 * residual, in most measures a base-10 logarithm of synthetic over observed, and is added to a
 * MisfitSums, with the point's error bar converted to the same measure when weighting is on.
 * storeMisfitWords then turns the sums into the record's misfit fields, or marks the fit invalid.
 * Separate helpers reject a layered model whose boundary depths are out of order and fill its
 * response with the missing value.
 */
#include "forward/solver_frame.h"

#include <algorithm>
#include <cmath>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/error_bars.h"

namespace orva {
namespace {

// Keeps the logarithm finite when the synthetic value is 0.
constexpr double kLogRatioFloor = 1e-30;
// The percent form is stored only below this misfit (10^30 overflows any sensible display).
constexpr double kLargestPercentMisfit = 30.0;
constexpr double kPercent = 100.0;

}  // namespace

// Indices are 1-based. A point outside the mask array counts as unmasked, so a mask smaller than
// the data is allowed.
bool isMasked(const SoundingRecord& sounding, int i, int c) {
  return isTrue(sounding.UseMask) && i <= sounding.LMASK.extent(1) && c <= sounding.LMASK.extent(2) &&
         isTrue(sounding.LMASK(i, c));
}

// Signs are dropped: 200 against 100 and -200 against 100 both give about 0.301. The observed
// value must not be 0, which countsInLogRatioMisfit rules out.
double logRatioResidual(double synthetic, double observed) {
  return std::log10(std::abs(synthetic / observed) + kLogRatioFloor);
}

bool isMissingObservation(float observed) { return observed >= kInvalidMisfit; }

bool isResponseMark(float synthetic) { return synthetic >= kInvalidMisfit; }

// A NaN synthetic value passes this test, since it compares false with the mark;
// addLogRatioResidual then catches it and sets noLogarithm.
bool countsInLogRatioMisfit(float synthetic, float observed, bool masked) {
  return !masked && !isMissingObservation(observed) && observed != 0.0f && !isResponseMark(synthetic);
}

void MisfitSums::add(double residual) {
  squares += residual * residual;
  ++count;
}

// The residual enters the plain sums in any case, but the weighted ones only with a positive error
// bar. An error bar of 0.5 gives weight 2, so 4 goes into weights and 4 times the squared residual
// into weightedSquares.
void MisfitSums::addWeighted(double residual, double errorBar) {
  add(residual);
  if (errorBar > 0.0) {
    const double weight = 1.0 / errorBar;
    weights += weight * weight;
    weightedSquares += residual * residual * weight * weight;
  }
}

bool hasLogarithm(double synthetic) { return synthetic > 0.0 && std::isfinite(synthetic); }

// The offset is added to both magnitudes, so phases near 0 do not blow up the ratio and an
// observed phase of 0 can be used.
double phaseResidual(double synthetic, double observed) {
  return std::log10((std::abs(synthetic) + kPhaseMisfitOffset) / (std::abs(observed) + kPhaseMisfitOffset) +
                    kLogRatioFloor);
}

bool isOnLogScale(const SoundingRecord& sounding, int c) { return errorsKeptInPercent(sounding, c); }

ResidualScale logRatioResidualScale(const SoundingRecord& /*sounding*/, int /*c*/, double /*synthetic*/,
                                    double /*observed*/) {
  return {1.0, ResidualMeasure::LogRatio, 1.0};
}

// Column 1 is compared as a log ratio and column 2 as a phase; other columns are unmeasured, so
// errorBarInMeasure gives them 0.
ResidualScale amplitudePhaseResidualScale(const SoundingRecord& /*sounding*/, int c, double /*synthetic*/,
                                          double /*observed*/) {
  if (c == 1) return {1.0, ResidualMeasure::LogRatio, 1.0};
  return {1.0, c == 2 ? ResidualMeasure::PhaseOffset : ResidualMeasure::Unmeasured, 1.0};
}

// Converts a point's error bar into the units of its residual, so that the weight matches what is
// being squared. A result of 0 means no usable error bar, and addWeighted then leaves the point
// out of the weighted sums.
double errorBarInMeasure(const SoundingRecord& sounding, int i, int c, ResidualMeasure measure, double divisor) {
  if (i > sounding.UVOLTS.extent(1) || c > sounding.UVOLTS.extent(2) || i > sounding.VOLTS.extent(1) ||
      c > sounding.VOLTS.extent(2)) {
    return 0.0;
  }
  const double errorBar = sounding.UVOLTS(i, c);
  if (!(errorBar > 0.0)) return 0.0;
  const double datum = std::abs(static_cast<double>(sounding.VOLTS(i, c)));
  const bool percent = isOnLogScale(sounding, c);
  // The error bar relative to the datum, and in the data's units.
  const double relative = percent ? errorBar / kPercent : errorBar / datum;
  // A 5 percent bar on a datum of 200 gives relative 0.05 and absolute 10; a bar of 10 in data
  // units gives the same pair.
  const double absolute = percent ? relative * datum : errorBar;
  double m = 0.0;
  switch (measure) {
    case ResidualMeasure::LogRatio:
      // The residual that a datum off by one error bar would have: 0.05 gives log10(1.05), about
      // 0.021.
      m = std::log10(1.0 + relative);
      break;
    case ResidualMeasure::PhaseOffset:
      m = std::log10((datum + absolute + kPhaseMisfitOffset) / (datum + kPhaseMisfitOffset));
      break;
    case ResidualMeasure::Relative:
      m = absolute / std::abs(divisor);
      break;
    case ResidualMeasure::Difference:
      m = absolute;
      break;
    case ResidualMeasure::Unmeasured:
      break;
  }
  // A datum or divisor of 0 can make the quotient infinite or NaN; both become 0 here.
  return m > 0.0 && std::isfinite(m) ? m : 0.0;
}

void addResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double residual,
                 ResidualMeasure measure, double divisor) {
  if (isTrue(sounding.WeightMisfit)) {
    sums.addWeighted(residual, errorBarInMeasure(sounding, i, c, measure, divisor));
  } else {
    sums.add(residual);
  }
}

// A synthetic value that is 0, negative or not finite adds no residual but sets the flag, so the
// sums record that a point failed.
void addLogRatioResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double synthetic,
                         double observed) {
  if (!hasLogarithm(synthetic)) {
    sums.noLogarithm = true;
    return;
  }
  addResidual(sums, sounding, i, c, logRatioResidual(synthetic, observed), ResidualMeasure::LogRatio);
}

// Accepts negative responses by their magnitude; 0 and non-finite values still set noLogarithm.
void addMagnitudeLogRatioResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double synthetic,
                                  double observed) {
  addLogRatioResidual(sums, sounding, i, c, std::abs(synthetic), observed);
}

void addPhaseResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double synthetic,
                      double observed) {
  addResidual(sums, sounding, i, c, phaseResidual(synthetic, observed), ResidualMeasure::PhaseOffset);
}

// Call once after the last residual has been added. The measure says what the residuals were, and
// so how their root mean square becomes a percentage.
void storeMisfitWords(const MisfitSums& sums, MisfitMeasure measure, SoundingRecord& sounding) {
  if (!sums.isFit()) {
    markInvalidFit(sounding);
    return;
  }
  const double rms = std::sqrt(sums.squares / sums.count);
  const bool percentDefined = std::abs(rms) < kLargestPercentMisfit;
  // Undoes the logarithm: an rms of 0.0414 is a factor of about 1.10, hence 10 percent.
  const double percent = (std::pow(10.0, rms) - 1.0) * kPercent;
  switch (measure) {
    case MisfitMeasure::LogRatio:
      sounding.Misfit = static_cast<float>(rms);
      // At an rms of 30 or more MisfitPercent keeps its earlier value, whereas LogRatioPercent
      // stores the plain rms in both fields.
      if (percentDefined) sounding.MisfitPercent = static_cast<float>(percent);
      break;
    case MisfitMeasure::LogRatioPercent:
      sounding.Misfit = static_cast<float>(percentDefined ? percent : rms);
      sounding.MisfitPercent = sounding.Misfit;
      break;
    case MisfitMeasure::Percent:
      // The residuals are already fractions here, so 0.05 becomes 5 without undoing a logarithm.
      sounding.Misfit = static_cast<float>(kPercent * rms);
      sounding.MisfitPercent = sounding.Misfit;
      break;
    case MisfitMeasure::Plain:
      sounding.Misfit = static_cast<float>(rms);
      sounding.MisfitPercent = sounding.Misfit;
      break;
    case MisfitMeasure::Relative:
      sounding.Misfit = static_cast<float>(rms);
      sounding.MisfitPercent = static_cast<float>(kPercent * rms);
      break;
  }
  // Stays in the units of the residuals, whatever the measure. Without a single usable error bar
  // the sum of weights is 0, and the division is skipped with the field left as it was.
  if (isTrue(sounding.WeightMisfit) && sums.weights > 0.0) {
    sounding.WeightedMisfit = static_cast<float>(std::sqrt(sums.weightedSquares / sums.weights));
  }
}

void markInvalidFit(SoundingRecord& sounding, float mark) {
  sounding.Misfit = mark;
  sounding.MisfitPercent = mark;
  if (isTrue(sounding.WeightMisfit)) sounding.WeightedMisfit = mark;
}

// True means the model must be refused. The boundary depths follow the layer properties in par: 4
// layers with 1 property each put them at indices 4 to 6. Up to two layers have at most one
// boundary, so there is no order to check, while a par too short to hold the depths is refused.
bool isInvalidLayering(std::span<const float> par, int nLayers, int propsPerLayer, bool useDepths) {
  if (!useDepths || nLayers <= 2) return false;
  const long properties = static_cast<long>(nLayers) * propsPerLayer;
  if (propsPerLayer < 1 || static_cast<long>(par.size()) < properties + nLayers - 1) return true;
  const auto boundaries = par.subspan(static_cast<std::size_t>(properties), static_cast<std::size_t>(nLayers - 1));
  // Each boundary depth must lie strictly above the next one.
  return std::adjacent_find(boundaries.begin(), boundaries.end(), [](float upper, float lower) { return upper >= lower; }) !=
         boundaries.end();
}

// Overwrites the entire column, so no values of an earlier model remain beside the invalid misfit.
void markInvalidModel(SoundingRecord& sounding, std::span<float> firstColumn) {
  markInvalidFit(sounding);
  std::fill(firstColumn.begin(), firstColumn.end(), kMissingValue);
}

}  // namespace orva
