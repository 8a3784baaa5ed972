#pragma once
// How the inversion reads a sounding's data part and misfit words. A record is fitted when its
// counts and arrays agree (hasFittableShape); the optional arrays (error bars UVOLTS, masks LMASK,
// log flags LOGDAT) count only when they cover every point and component: without them a record
// has no error bars, no masked point, and every component is fitted in log10, as the misfit words
// of every solver are.
//
// Data index k runs over the points of component 1, then of component 2 (k = (c - 1) npts + p).

#include "data/sounding_record.h"
#include "base/logical.h"
#include "forward/solver_frame.h"

#include <cmath>
#include <limits>

namespace orva {

// The misfit the inversion minimises: the error-weighted word while the weighting switch is on,
// the log RMS word otherwise.
inline float fitMisfit(const SoundingStatus& status) {
  return isTrue(status.WeightMisfit) ? status.WeightedMisfit : status.Misfit;
}

// A misfit as the inversion compares misfits: a NaN (a response the solver could not measure)
// ranks above every number, so it is never the best trial nor an improvement, and any number
// beats it. Numbers keep their order.
inline float rankedMisfit(float misfit) {
  return std::isnan(misfit) ? std::numeric_limits<float>::infinity() : misfit;
}

// Points, layers, components and parameters present; NumParams = nl·ppl + nl - 1; PAR, PARU,
// PARD, LFIX and LMTP hold NumParams values; VOLTS covers every point and component.
bool hasFittableShape(const SoundingRecord& record);

// SVOLT covers every point and component (checked after each first solver run).
bool hasFittableResponse(const SoundingRecord& record);

inline int dataCount(const SoundingRecord& record) { return record.NumComponents * record.NumPoints; }

// Parameters whose fixed flag is off (of a record whose shape is fittable).
int freeParameterCount(const SoundingRecord& record);

// Data values that take part in a fit: not masked, neither missing (1e10 or more) nor 0 (of a record
// whose shape is fittable).
int usableDataCount(const SoundingRecord& record);

// Whether point p of component c is such a value.
bool isUsableDatum(const SoundingRecord& record, int p, int c);

// The measure in which the inversion compares a component's data and synthetic values is the
// measure of its solver's misfit (the ForwardRoutineTable's residual rule, forward/solver_frame.h):
// a residual is the datum's measure less the synthetic value's, a derivative the change of the
// synthetic value's measure, so that a step that lowers the misfit of the normal equations lowers
// the solver's misfit too (to first order). A component the solver leaves out of its misfit
// (Unmeasured) has no residual and no derivative.
ResidualMeasure fitMeasureOf(const SoundingRecord& record, int c);

// The change of the measure from one value to another: log10 |to / from| (LogRatio),
// log10((|to| + 45) / (|from| + 45)) (PhaseOffset), to - from (Difference, and Relative, whose
// divisor residualDivisor holds); 0 for Unmeasured; not finite where a ratio has no meaning.
double measureChange(ResidualMeasure measure, double from, double to);

// Whether point p of component c takes no part in the fit: masking on and the point masked.
inline bool isMaskedPoint(const SoundingRecord& record, int p, int c) {
  return isTrue(record.UseMask) && record.LMASK.extent(1) >= record.NumPoints &&
         record.LMASK.extent(2) >= record.NumComponents && isTrue(record.LMASK(p, c));
}

// The error bar of point p of component c as stored; 0 when the record has none.
inline float errorBar(const SoundingRecord& record, int p, int c) {
  return record.UVOLTS.extent(1) >= record.NumPoints && record.UVOLTS.extent(2) >= record.NumComponents
             ? record.UVOLTS(p, c)
             : 0.0f;
}

// What a residual or derivative of point p of component c is divided by, the synthetic value being
// `synthetic` (the one before the step): the divisor of the solver's residual rule (1 but for a
// Relative residual); while the weighting switch is on and the point has a positive error bar, times
// that error bar in the solver's measure (errorBarInMeasure, as the solvers' weighted misfit divides
// the same residual), where it has a size in that measure. `rule` is the record's
// (residualRuleOf), looked up once by the caller.
double residualDivisor(ResidualRule rule, const SoundingRecord& record, int p, int c, double synthetic);

}  // namespace orva
