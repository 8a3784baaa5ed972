#pragma once
// What every forward solver shares: the nothing-to-do rule, the invalid-layering rule and its
// marks, which values count in the misfit, and the misfit words.
//
// Misfit: over the values that count, S = sum r^2 and N = their number; Misfit = sqrt(S / N).
// For log-ratio residuals r = log10(|synthetic / observed| + 1e-30) and the fitting error in
// percent is (10^Misfit - 1) * 100, stored only while |Misfit| < 30 (a synthetic 0 against
// non-zero data gives exactly 30). With uncertainties w = 1 / u (u > 0) the weighted misfit is
// sqrt(sum r^2 w^2 / sum w^2).
//
// Thresholds of this frame: an observed value of 1e10 or more is missing (1e10 included, unlike
// the general dummy rule); a synthetic value of 1e10 or more is a no-value mark (1e20) and never
// counts.

#include <span>

#include "data/sounding_record.h"

namespace orva {

// Whether value (i, c) is left out as masked: masking on and its mask set. A mask array too small
// for (i, c) masks nothing.
bool isMasked(const SoundingRecord& sounding, int i, int c);

// The residual of a counted value on the logarithmic scale.
double logRatioResidual(double synthetic, double observed);

// Whether an observed value is missing for the misfit: 1e10 or more.
bool isMissingObservation(float observed);

// Whether a response value is a no-value mark (1e10 or more: 1e20 marks an uncomputable value).
bool isResponseMark(float synthetic);

// Whether the pair (synthetic, observed) takes part in a log-ratio misfit: not masked, observed
// neither missing nor 0 (no ratio exists against 0), synthetic not a no-value mark. A synthetic
// value that is not a number does count; what that means is each solver's rule.
bool countsInLogRatioMisfit(float synthetic, float observed, bool masked);

// Sums of a misfit: S and N, and with weighting W = sum w^2 and SW = sum r^2 w^2.
struct MisfitSums {
  double squares = 0.0;          // S
  int count = 0;                 // N
  double weights = 0.0;          // W
  double weightedSquares = 0.0;  // SW

  // Adds a counted value's residual r.
  void add(double residual);
  // The same, and its weight when the uncertainty u is positive.
  void addWeighted(double residual, float uncertainty);
};

// What a family does with its misfit words when no value counts (N = 0).
enum class EmptyMisfit {
  Zero,  // both words 0 (DC, DC/IP, marine TEM and FEM, surface-to-borehole TEM)
  Keep,  // both words keep their values (frequency EM, EM conductivity, land TEM)
};

// Stores Misfit = sqrt(S / N) and, while |Misfit| < 30, misfitPercent = (10^Misfit - 1) * 100.
void storeLogRatioMisfit(const MisfitSums& sums, EmptyMisfit whenEmpty, float& misfit, float& misfitPercent);

// Stores the weighted misfit sqrt(SW / W) when some counted value had a positive uncertainty;
// otherwise it keeps its value.
void storeWeightedMisfit(const MisfitSums& sums, float& weightedMisfit);

// The invalid-layering rule: with depths and more than two layers the boundary depths must
// increase strictly. par holds the layer properties (nLayers * propsPerLayer values) and then the
// nLayers - 1 boundaries. A parameter vector shorter than its counts say is invalid as well.
bool isInvalidLayering(std::span<const float> par, int nLayers, int propsPerLayer, bool useDepths);

// The marks of an invalid model: both misfit words 1e10 and every response value of the first
// column 1e20.
void markInvalidModel(float& misfit, float& misfitPercent, std::span<float> firstColumn);

}  // namespace orva
