#pragma once
// The forward solver of the marine time-domain EM types: "Marine TEM Inline E ", "Marine TEM
// B-Side E ", "Marine TEM XLine H  " and "Marine TEM E/H Data ". A horizontal electric dipole
// lies on the sea floor under a sea of `SeaDepth` and `SeaResistivity` (ohm-m); below it the
// sounding's layered model: PAR(1..NL) horizontal resistivities, with two properties per layer
// the vertical ones at PAR(NL + 1..2 NL) (anisotropy a_j = sqrt(vertical / horizontal)), then the
// NL - 1 thicknesses or, with `UseDepths`, depths. Point i: TIME(i, 1) the time (s), TIME(i, 2)
// the source-receiver range.
//
// Method (the context's, the setting "Method="): `SoundingMode` 2 (points that differ in range)
// takes method 1 and the joint E/H type method 2, for this run only (no setting is written);
// method 3 reports "Vessik method disabled for TEM"; method 2 is the digital filter (MARINE2,
// forward/marine_time_series.h): one time series per component at the range of the first point
// (the joint type: `EOffset` for its E part, column 1, and `HOffset` for its H part, column 2; a
// joint offset series, `SoundingMode` 2, each point's two values at its own range TIME(i, 2));
// inline E of up to two properties per layer, crossline H and broadside E of isotropic models
// only, else "Forward solution not available with Dresko MTEM code for " and the type. Method 1, any other, is
// Gaver-Stehfest, point by point with each point's own range:
// - inline: the field averaged over the dipole of `DipoleLength` L: pieces from r - L/2 outwards,
//   each 1.1 times as long as the distance from the source of its near end, each the field at its
//   middle (StehfestTEM2), the sum divided by L;
// - broadside: the field at r (StehfestTEM);
// - the crossline H type: "Forward solution not available with Harlund code for " and the type.
// Each E value is the field per unit dipole moment times 2 pi r^3 (a uniform whole space gives its
// resistivity as the late-time inline value, minus half of it broadside), each H value the field
// times 2 pi r^2, with their signs: a step-on response for "STEP ON" (and any name not listed), the
// impulse response for "IMPULSE" (the broadside one times t), and for "STEP OFF" the value at
// 1e6 s less the step-on value. Ranges, dipole length, sea depth and thicknesses are metres, or
// feet converted by 0.3048 when `LengthUnit` is "(feet)". A point with a time or range that is
// not positive, or (inline) a range not beyond half the dipole length, gets 1e20 and is left out.
//
// Misfit over every component, through the solver frame: with LOGDAT(1) set (or no LOGDAT) the
// log10 ratio of the magnitudes (broadside and crossline fields change sign; an observed 0 left out
// and kept in the data), else the relative measure
// 100 sqrt(sum (s - d)^2 / sum (d + s)^2) in both words (1e12 when it is not a number). No value
// left, or a synthetic value without a logarithm, is no fit: the invalid-fit mark 1e10.
// `WeightedMisfit` with `WeightMisfit`, over the log ratios or the differences s - d divided by the
// rms of d + s.
//
// Refused with the invalid-model marks (misfits 1e10, SVOLT(., 1) 1e20; `ResponseValid` and
// `InStep` untouched): boundary depths that do not increase, a model shorter than its counts, a
// resistivity, sea resistivity or thickness that is not positive (a sea depth or thickness of 0
// is allowed), and every run that forms no response (the messages above, a method 2 that cannot
// compute). `DipoleLength` <= 0 becomes 1 in the sounding. No layers or no points: nothing is
// touched.

#include <string>
#include <vector>

#include "data/sounding_record.h"
#include "forward/marine_time_series.h"
#include "forward/solver_context.h"
#include "forward/solver_frame.h"
#include "forward/stehfest_tem.h"

namespace orva {

struct MarineTemWork {
  StehfestTemWork stehfest;   // method 1
  MarineSeriesWork series;    // method 2
  std::vector<double> sigma;      // layer conductivities, S/m (NL)
  std::vector<double> thickness;  // layer thicknesses, m (NL - 1)
  // The late-time (1e6 s) value of the last inline or broadside point, kept for the step-off
  // response of the next point at the same range.
  double lateRange = -1.0;
  bool lateInline = false;
  double lateValue = 0.0;
  std::vector<float> rangeValues;  // joint E/H data of points that differ in range: both columns' values
};

void CalcMTEM(SoundingRecord& sounding, const SolverContext& context);

// With the caller's work area, whose quadrature counts kernel evaluations and transforms.
void CalcMTEM(SoundingRecord& sounding, MarineTemWork& work, const SolverContext& context);

// The points of a computed inline or broadside response that the Gaver-Stehfest method left out,
// when other points count: for their offsets (forward/dipole_offsets.h: 1e20 at an offset within
// half the source dipole, or of 0), told as "2 points (offsets 0.1 and 0.3 m) lie within half the
// source dipole's length (0.5 m) of the receiver and are not computed: ...", then for their time
// ("1 point (time 0 s) is not computed: the response is computed only at finite times above 0.
// ..."); only points that would otherwise take part in the fit. Empty when there are none. The
// commands tell it once after they computed the sounding (forward/left_out_points.h).
std::string marineTemPointsLeftOutNote(const SoundingRecord& sounding);

// Why the response has no value at any point that counts, when every one was left out for its
// offset ("every offset (0.1 to 3 m) lies within half the source dipole's length (125 m) of the
// receiver, and the inline field is computed only at offsets beyond half the dipole") or for its
// time ("every time (-1 to 0 s) is not a finite number above 0, and the response is computed only
// at finite times above 0"). Empty otherwise.
std::string marineTemNoPointReason(const SoundingRecord& sounding);

// How CalcMTEM's misfit compares component c: with LOGDAT(1) on (or no log flags) the log ratio of
// the magnitudes; else the difference, which the misfit divides by one scale common to every value
// (the rms of data plus synthetic values): a common divisor changes neither a least-squares step
// nor the weighted misfit, whose error bars it divides too.
ResidualScale marineTemResidualScale(const SoundingRecord& sounding, int c, double synthetic, double observed);

}  // namespace orva
