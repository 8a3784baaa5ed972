#pragma once
// What every forward solver shares: the nothing-to-do rule, the invalid-layering rule and its
// marks, which values count in the misfit, and the misfit words.
//
// Misfit: over the values that count, S = sum r^2 and N = their number; Misfit = sqrt(S / N).
// For log-ratio residuals r = log10(|synthetic / observed| + 1e-30) and the fitting error in
// percent is (10^Misfit - 1) * 100, stored only while |Misfit| < 30. With the sounding's
// weighting switch on, each counted value with an error bar also has the weight w = 1 / m, m its
// error bar in the measure of its residual (errorBarInMeasure), and the weighted misfit is
// sqrt(sum r^2 w^2 / sum w^2), written by every solver whenever it writes its misfit.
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

// Degrees added to a phase and its datum before their ratio is taken (the MT and circular-loop
// phase residual).
inline constexpr double kPhaseMisfitOffset = 45.0;

// The residual of a counted phase (degrees): log10((|synthetic| + 45) / (|observed| + 45)).
double phaseResidual(double synthetic, double observed);

// How a misfit term compares a synthetic value s with its datum o.
enum class ResidualMeasure {
  LogRatio,     // log10 |s / o|
  PhaseOffset,  // log10((|s| + 45) / (|o| + 45)), phases in degrees
  Relative,     // (s - o) / d, d a divisor of the datum's size (o, a floor in its place, a unit scale)
  Difference,   // s - o
  Unmeasured,   // the component takes no part in the solver's misfit
};

// How a solver that compares a linear component by scaled differences counts value (i, c): the
// residual (s - o) / divisor, weighed with its error bar in `measure` (errorBarInMeasure with
// `errorBarDivisor`). The default is the plain difference.
struct ResidualScale {
  double divisor = 1.0;
  ResidualMeasure measure = ResidualMeasure::Difference;
  double errorBarDivisor = 1.0;
};

// How a solver's misfit compares component c of a record at the synthetic and observed values:
// the measure, and the divisors of a Relative residual and of its error bar. Each solver family
// states its rule beside its misfit; the inversion measures residuals and derivatives by it.
using ResidualRule = ResidualScale (*)(const SoundingRecord& sounding, int c, double synthetic, double observed);

// The rule of a misfit of log ratios in every component (the DC and EM-conductivity solvers).
ResidualScale logRatioResidualScale(const SoundingRecord& sounding, int c, double synthetic, double observed);

// The rule of an amplitude and a phase (the MT and circular-loop solvers): component 1 as a log
// ratio, component 2 as phaseResidual, whatever the log flags say; others unmeasured.
ResidualScale amplitudePhaseResidualScale(const SoundingRecord& sounding, int c, double synthetic, double observed);

// Whether component c is on a logarithmic scale: its log flag on, or log flags that do not cover
// every component (none at all: every component on a log scale).
bool isOnLogScale(const SoundingRecord& sounding, int c);

// The error bar of value (i, c) in the measure of its residual: how much the residual changes when
// the datum moves by its error bar. UVOLTS(i, c) is a percent of the datum on a log scale
// (isOnLogScale) and in the data's units on a linear one, as the program's grids, importers and
// plots keep it. With e the error bar in the data's units (p / 100 |o| for a percent p):
// LogRatio log10(1 + e / |o|) (log10(1 + p / 100) for a percent), PhaseOffset
// log10((|o| + e + 45) / (|o| + 45)), Relative e / |divisor|, Difference e. 0 (no error bar)
// where UVOLTS does not reach (i, c), is not positive, or the measure is not a positive number.
double errorBarInMeasure(const SoundingRecord& sounding, int i, int c, ResidualMeasure measure,
                         double divisor = 1.0);

// Sums of a misfit: S and N, and with weighting W = sum w^2 and SW = sum r^2 w^2.
struct MisfitSums {
  double squares = 0.0;          // S
  int count = 0;                 // N
  double weights = 0.0;          // W
  double weightedSquares = 0.0;  // SW
  bool noLogarithm = false;      // a counted synthetic value had no logarithm to compare

  // Adds a counted value's residual r.
  void add(double residual);
  // The same, and its weight 1 / m when its error bar m (in the residual's measure) is positive.
  void addWeighted(double residual, double errorBar);
  // Whether the sums describe a fit: some value counted, and every one could be compared.
  bool isFit() const { return count > 0 && !noLogarithm; }
};

// Adds the residual of the counted value (i, c), measured as `measure` says (divisor: that of a
// Relative residual): with the sounding's weighting switch on, with the weight of its error bar in
// that measure (errorBarInMeasure). The one way every solver adds a value to its misfit.
void addResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double residual,
                 ResidualMeasure measure, double divisor = 1.0);

// Adds the log-ratio residual of the counted value (i, c), or, for a synthetic value without a
// logarithm (hasLogarithm), notes that the fit is none: such a value never enters by its
// magnitude.
void addLogRatioResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double synthetic,
                         double observed);

// The same for a field whose sign may change (a broadside or magnetic marine field, a borehole
// field): the log ratio of the magnitudes; only a synthetic 0 or one that is not a finite number
// has no logarithm.
void addMagnitudeLogRatioResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double synthetic,
                                  double observed);

// Adds the phase residual (phaseResidual) of the counted value (i, c).
void addPhaseResidual(MisfitSums& sums, const SoundingRecord& sounding, int i, int c, double synthetic,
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

// Both misfit words of a column-1 fit whose sum of terms is not a number.
inline constexpr float kNotANumberMisfit = 1e12f;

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
