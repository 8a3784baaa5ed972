#pragma once
// What every forward solver shares: the nothing-to-do rule, the invalid-layering rule and its
// marks, which values count in the misfit, and the misfit words.
//
// Misfit: over the values that count, S = sum r^2 and N = their number; Misfit = sqrt(S / N).
// For log-ratio residuals r = log10(|synthetic / observed| + 1e-30) and the fitting error in
// percent is (10^Misfit - 1) * 100, stored only while |Misfit| < 30. With the sounding's
// weighting switch on, each counted value with an error bar u > 0 also has the weight w = 1 / u,
// and the weighted misfit is sqrt(sum r^2 w^2 / sum w^2), written by every solver whenever it
// writes its misfit.
//
// A fit that counts no value, or in which a counted synthetic value has no logarithm to compare
// (zero, negative or not a finite number, where the misfit takes logarithms), is no fit: every
// misfit word gets the invalid-fit mark 1e10, never 0, so that an inversion never takes such a
// model for a good one.
//
// Thresholds of this frame: an observed value of 1e10 or more is missing (1e10 included, unlike
// the general dummy rule); a synthetic value of 1e10 or more is a no-value mark (1e20) and never
// counts.

#include <span>

#include "base/no_value.h"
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

// Whether a synthetic value has a logarithm to compare: positive and finite.
bool hasLogarithm(double synthetic);

// Sums of a misfit: S and N, and with weighting W = sum w^2 and SW = sum r^2 w^2.
struct MisfitSums {
  double squares = 0.0;          // S
  int count = 0;                 // N
  double weights = 0.0;          // W
  double weightedSquares = 0.0;  // SW
  bool noLogarithm = false;      // a counted synthetic value had no logarithm to compare

  // Adds a counted value's residual r.
  void add(double residual);
  // The same, and its weight when the uncertainty u is positive.
  void addWeighted(double residual, float uncertainty);
  // Whether the sums describe a fit: some value counted, and every one could be compared.
  bool isFit() const { return count > 0 && !noLogarithm; }
};

// Adds the residual of the counted value (i, c): with the sounding's weighting switch on, with the
// weight of its error bar UVOLTS(i, c) (none where UVOLTS does not reach (i, c)). The one way
// every solver adds a value to its misfit.
void addResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double residual);

// Adds the log-ratio residual of the counted value (i, c), or, for a synthetic value without a
// logarithm (hasLogarithm), notes that the fit is none: such a value never enters by its
// magnitude.
void addLogRatioResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double synthetic,
                         double observed);

// The measure in which a family states its misfit (r the rms of the residuals, sqrt(S / N)).
enum class MisfitMeasure {
  LogRatio,         // Misfit r; MisfitPercent (10^r - 1) 100 while |r| < 30, else it keeps its value
  LogRatioPercent,  // both words (10^r - 1) 100, or r itself from 30 on (EM conductivity)
  Percent,          // both words 100 r (relative residuals, or linear ones in units of a percent)
  Plain,            // both words r (linear residuals)
  Relative,         // Misfit r, MisfitPercent 100 r (relative residuals of the land TEM solver)
};

// The misfit words of a run, through this one routine for every solver: a fit gets Misfit and
// MisfitPercent in the family's measure and, with the weighting switch on, the weighted misfit
// sqrt(SW / W) (kept when no counted value had a positive error bar); no fit (isFit false) gets
// the invalid-fit mark (markInvalidFit).
void storeMisfitWords(const MisfitSums& sums, MisfitMeasure measure, SoundingRecord& sounding);

// The mark of a run whose fit cannot be measured: Misfit, MisfitPercent and, with the weighting
// switch on, the weighted misfit get the mark (1e10, the invalid-fit mark, unless a family's rule
// names another).
void markInvalidFit(SoundingRecord& sounding, float mark = kInvalidMisfit);

// The invalid-layering rule: with depths and more than two layers the boundary depths must
// increase strictly. par holds the layer properties (nLayers * propsPerLayer values) and then the
// nLayers - 1 boundaries. A parameter vector shorter than its counts say is invalid as well.
bool isInvalidLayering(std::span<const float> par, int nLayers, int propsPerLayer, bool useDepths);

// The marks of an invalid model: the misfit words as markInvalidFit (the weighted word too, so that
// a weighted inversion never keeps an earlier model's value for it) and every response value of
// the first column 1e20.
void markInvalidModel(SoundingRecord& sounding, std::span<float> firstColumn);

}  // namespace orva
