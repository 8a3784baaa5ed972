#pragma once
// Preparation of a DC sounding's apparent-resistivity curve for the layered-model estimate: the
// measured curve becomes an evenly sampled one, so many points per decade of electrode spacing,
// anchored at the largest spacing. On the way grounding-impedance readings become apparent
// resistivities, Schlumberger segment shifts are removed, points whose spacing does not increase
// are dropped, dipole separations become distances and curves that still hold duplicate or
// decreasing spacings are refused. A cubic spline through (log10 s, log10 rho) gives the values
// on the even grid.

#include "base/diagnostics.h"
#include "data/sounding_record.h"

#include <string_view>
#include <vector>

namespace orva {

// The curve an estimate works on, in linear units: spacings (length unit) increasing and the
// apparent resistivities at them, as many of each as the curve has points.
struct EstimateCurve {
  std::vector<float> s;
  std::vector<float> rho;
  // A grounding-impedance sounding's scale Rscale: 1.05 times its largest resistance; the
  // estimate stores it with the model.
  float groundingScale = 0.0f;
};

// The refusals of the preparation (reported as messages, except the notices of too few points
// and of storage that cannot be had).
inline constexpr std::string_view kTooFewPointsToEstimate = "NEED AT LEAST 3 POINTS TO ESTIMATE MODEL";
inline constexpr std::string_view kDuplicateSpacings =
    "THERE ARE TOO MANY DUPLICATE ELECTRODESPACINGS FOR MODEL ESTIMATION. PLEASE EDIT "
    "DATA OR WORKSHEET AND DELETE EXTRA DUPLICATIONS (>2).";
inline constexpr std::string_view kDecreasingSpacings =
    "ELECTRODE SPACINGS DO NOT INCREASE AFTER REMOVING OVERLAPS. PLEASE EDIT DATA OR WORKSHEET "
    "SO THAT EACH SPACING IS LARGER THAN THE ONE BEFORE IT.";
inline constexpr std::string_view kNonPositiveValues =
    "ZERO OR NEGATIVE SPACINGS OR APPARENT RESISTIVITIES CANNOT BE USED FOR MODEL ESTIMATION. "
    "PLEASE EDIT DATA OR WORKSHEET.";
inline constexpr std::string_view kEstimateAllocationError = "ERROR ALLOCATING ARRAYS IN ESTIMATE MODEL";
inline constexpr std::string_view kTooManyPointsToEstimate = "TOO MANY POINTS FOR MODEL ESTIMATION (AT MOST 1000)";

// Removes, in order of position i, every point i that some later point j (up to the count the
// curve had when i was reached) has a spacing at or below: of two equal spacings the later one
// stays, and a point followed somewhere by a smaller spacing is dropped. The order that remains
// is not tested again (5, 6, 6, 1, 7 leaves 6, 1, 7).
void pruneNonIncreasingSpacings(std::vector<float>& s, std::vector<float>& rho);

// Fills curve from the sounding (which is only read) resampled at |ppd| points per decade. The
// points that take part are those of the first data column that are neither masked (while
// masking is on) nor missing (1e10 or more). cancel is cleared, and set after reporting one of the
// messages above (or SHIFTP's) to diagnostics when the data cannot be used: fewer than 3 points
// (before or after pruning), more than 1000, storage that cannot be had, a spacing or value not
// positive or not finite, duplicate spacings after the conversion of dipole separations to
// distances, or spacings that still decrease after pruning.
void ResampleForEstimate(const SoundingRecord& sounding, int ppd, EstimateCurve& curve, DiagnosticsSink& diagnostics,
                         bool& cancel);

}  // namespace orva
