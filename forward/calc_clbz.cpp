/*
 * Computes the amplitude and phase of a circular loop's relative field at the sounding's
 * frequencies, then their misfit against the data. Loop size, model and readings are checked
 * first, and the work area and quadrature are prepared once before the frequency loop. At each
 * frequency the dipole response at the offset is the whole answer for a small loop; for a larger
 * one it goes with the responses at the quadrature radii into circularLoopField.
 */
#include "forward/calc_clbz.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "base/allocation.h"
#include "base/no_value.h"
#include "data/units.h"
#include "forward/circular_loop_quadrature.h"
#include "forward/coil_sounding.h"
#include "forward/em_coil_transforms.h"
#include "forward/em_half_space.h"
#include "forward/solver_frame.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

constexpr double kLargestLoop = 1.8;   // D / r0 beyond which the receiver is too near the loop
constexpr double kDipoleLoop = 0.05;   // D / r0 up to which the loop is a dipole at its centre
constexpr double kHalfMu0 = kCoilMu0 / 2.0;
constexpr double kClbzDegreesPerRadian = 57.296;
// The radii's four lattices and the offset's own.
constexpr int kCachePages = 5;

// The field of a vertical magnetic dipole at distance r (m) relative to its free-space field.
Complex dipoleResponse(EmWorkArea& work, double omega, double rho1, double r, bool layered) {
  // U is half the argument of the half-space term, hence 2U there; height 0 puts both coils on the
  // ground.
  const double U = omega * kHalfMu0 * r * r / rho1;
  return FemHalfSpaceHcp(2.0 * U) + (layered ? FemHankel(work, U, r, 0.0) : 0.0);
}

// A value beyond the extents of LMASK counts as unmasked, so a short mask array is not read past
// its end.
bool isMaskedValue(const SoundingRecord& s, int i, int c) {
  return i <= s.LMASK.extent(1) && c <= s.LMASK.extent(2) && isTrue(s.LMASK(i, c));
}

}  // namespace

void CalcClbz(SoundingRecord& sounding, const SolverContext& context) {
  EmWorkArea work;
  CalcClbz(sounding, work, context);
}

void CalcClbz(SoundingRecord& s, EmWorkArea& work, const SolverContext& context) {
  const int points = coilSolverPoints(s);
  if (s.NumLayers < 1 || points < 1) return;
  const double diameter = s.LoopSizeX;
  const double offset = s.RxX;
  if (diameter > kLargestLoop * offset) {
    context.diagnostics.message("Finite loop size too large!");
    markCoilModelInvalid(s, points);
    return;
  }
  CoilModel model;
  // The negated comparison also refuses an offset that is not a number, which passes the size test
  // above.
  if (!(offset > 0.0) || !std::isfinite(offset) || !std::isfinite(diameter) ||
      !readCoilModel(s, LayerValues::Resistivities, model) ||
      !coilReadingsUsable(s, points, /*withSpacing=*/false, /*heightColumns=*/1)) {
    markCoilModelInvalid(s, points);
    return;
  }

  // The ratio needs no unit conversion: at offset 100 a diameter of 5 is still a dipole, one of 10
  // is integrated.
  const bool finiteLoop = diameter > kDipoleLoop * offset;
  const double lengthFactor = lengthUnitIsFeet(s.LengthUnit) ? double{kMetresPerFoot} : 1.0;
  const double r0 = offset * lengthFactor;
  CircularLoopQuadrature loop;
  std::vector<Complex> gridResponse;
  // The quadrature takes the loop's radius, hence the halved diameter, and is skipped for a
  // dipole.
  if (!prepareEmWorkArea(work, model.layerValues, model.boundaries, model.useDepths, LayerValues::Resistivities,
                         kCachePages) ||
      (finiteLoop && (!prepareCircularLoop(loop, diameter * lengthFactor / 2.0, r0) ||
                      !tryResize(gridResponse, loop.radii.size())))) {
    context.diagnostics.message("Allocation error in CalcClbz");
    return;
  }

  const double rho1 = model.layerValues[0];
  const bool layered = s.NumLayers > 1;
  const int components = coilSolverComponents(s, 2);
  MisfitSums sums;
  for (int i = 1; i <= points; ++i) {
    const double omega = kCoilTwoPi * double{s.TIME(i, 1)};
    // S(r0) is needed in both cases: as the result for a dipole, as an input of the sum for a
    // finite loop.
    Complex field = dipoleResponse(work, omega, rho1, r0, layered);
    if (finiteLoop) {
      for (std::size_t k = 0; k < loop.radii.size(); ++k) {
        gridResponse[k] = dipoleResponse(work, omega, rho1, loop.radii[k], layered);
      }
      field = circularLoopField(loop, field, gridResponse);
    }
    const bool usable = std::isfinite(field.real()) && std::isfinite(field.imag());
    // A field of 0.8 + 0.6i gives amplitude 1 and phase 36.87 degrees.
    const double parts[2] = {std::abs(field), std::atan2(field.imag(), field.real()) * kClbzDegreesPerRadian};
    for (int c = 1; c <= components; ++c) {
      float& synthetic = s.SVOLT(i, c);
      synthetic = usable ? static_cast<float>(parts[c - 1]) : kMissingValue;
      const float observed = s.VOLTS(i, c);
      // Tested after the synthetic value is stored, so masked and missing readings still get a
      // response.
      if (isResponseMark(synthetic) || isMaskedValue(s, i, c) || isMissingObservation(observed) || observed == 0.0f) {
        continue;
      }
      if (c == 1) {
        addLogRatioResidual(sums, s, i, c, synthetic, observed);
      } else {
        addPhaseResidual(sums, s, i, c, synthetic, observed);
      }
    }
  }

  storeMisfitWords(sums, MisfitMeasure::LogRatio, s);
  s.ResponseValid = kTrue;
  s.InStep = kFalse;
}

}  // namespace orva
