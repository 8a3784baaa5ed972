/*
 * Computes the apparent conductivities read by ground-conductivity meters, in two independent
 * ways. CalcEMS and CalcDualEM both run conductivityMeters, which checks the record, prepares the
 * work area, and for each reading turns the quadrature of the measured dipole pairs into
 * conductivity and misfit. EmsCumulative instead sums a closed-form approximation straight from
 * the parameters, needing no work area and leaving the sounding unchanged.
 */
#include "forward/calc_ems.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/no_value.h"
#include "forward/coil_sounding.h"
#include "forward/em_coil_transforms.h"
#include "forward/em_half_space.h"
#include "forward/solver_frame.h"

namespace orva {
namespace {

// sigma_a = 4 Q / (omega mu0 s^2) in mS/m: 4, and 1000 mS per S.
constexpr double kApparentConductivityFactor = 4000.0;
// B^2 = omega mu0 sigma1 s^2 / 2 with sigma1 = PAR(1) / 1000: one half, and 1/1000 for mS/m.
constexpr double kInductionFactor = 5e-4;
// Boundary depths must lie at least this far below the surface (m).
constexpr double kShallowestDepth = 1e-15;
constexpr int kEmsCachePages = 4;  // spacings on four lattices of the filter share their kernels

// The values are the SoundingMode codes themselves, so they must not be renumbered.
enum DipolePairs { kBoth = 1, kHmdOnly = 2, kVmdOnly = 3 };

int dipolePairsOf(int soundingMode) {
  return soundingMode == kHmdOnly || soundingMode == kVmdOnly ? soundingMode : kBoth;
}

// Thicknesses and a single boundary are not tested here. The negated comparison also refuses a
// depth that is not a number.
bool depthsTooShallow(const CoilModel& model) {
  return model.useDepths && model.boundaries.size() > 1 &&
         std::any_of(model.boundaries.begin(), model.boundaries.end(),
                     [](float depth) { return !(double{depth} >= kShallowestDepth); });
}

// The quadrature of one dipole pair: the transform above the ground; on it the closed-form
// half-space plus, with layering, the transform of the difference.
double dipoleQuadrature(EmWorkArea& work, bool horizontal, double B2, double spacing, double height, bool layered) {
  // Above the ground the transform holds the whole response, so a model of one layer needs it too
  // and the layered flag plays no part.
  if (height > 0.0) return horizontal ? EmsHankelHmd(work, B2, spacing, height) : EmsHankel(work, B2, spacing, height);
  const double halfSpace = horizontal ? EmsHalfSpaceHmd(B2) : EmsHalfSpaceVmd(B2);
  if (!layered) return halfSpace;
  return halfSpace + (horizontal ? EmsHankelHmd(work, B2, spacing, 0.0) : EmsHankel(work, B2, spacing, 0.0));
}

// The solver name serves the allocation message alone; the computation does not depend on it.
void conductivityMeters(SoundingRecord& s, EmWorkArea& work, std::string_view solverName,
                        DiagnosticsSink& diagnostics) {
  const int points = coilSolverPoints(s);
  if (s.NumLayers < 1 || points < 1) return;
  CoilModel model;
  // readCoilModel has to succeed before the depth test, which reads the model it fills.
  if (!readCoilModel(s, LayerValues::Conductivities, model) || depthsTooShallow(model) ||
      !coilReadingsUsable(s, points, /*withSpacing=*/true, /*heightColumns=*/4)) {
    markCoilModelInvalid(s, points);
    return;
  }
  if (!prepareEmWorkArea(work, model.layerValues, model.boundaries, model.useDepths, LayerValues::Conductivities,
                         kEmsCachePages)) {
    diagnostics.message(std::string("Allocation error in ") + std::string(solverName));
    return;
  }

  const int pairs = dipolePairsOf(s.SoundingMode);
  const int components = coilSolverComponents(s, 2);
  const bool layered = s.NumLayers > 1;
  const double sigma1 = model.layerValues[0];  // mS/m
  // A separate VMD height needs both pairs measured and a fourth column that is both declared and
  // present; otherwise VMD uses the height in column 3.
  const bool separateVmdHeight = pairs == kBoth && s.NumAbscissae >= 4 && s.TIME.extent(2) >= 4;
  MisfitSums sums;
  for (int i = 1; i <= points; ++i) {
    const CoilReading reading = coilReading(s, i, 3);
    const double omega = kCoilTwoPi * reading.frequency;
    const double W = omega * kCoilMu0 * reading.spacing * reading.spacing;
    // At 10 kHz, a spacing of 10 m and 20 mS/m, W is about 7.9 and B2 about 0.079. In the
    // low-induction limit Q is B2 / 2, and 4000 Q / W returns the 20 mS/m.
    const double B2 = kInductionFactor * W * sigma1;
    for (int c = 1; c <= components; ++c) {
      const bool horizontal = c == 1;
      // Skipping here leaves the unmeasured pair's column as it was and keeps it out of the
      // misfit.
      if ((horizontal && pairs == kVmdOnly) || (!horizontal && pairs == kHmdOnly)) continue;
      const double height = !horizontal && separateVmdHeight ? coilReading(s, i, 4).height : reading.height;
      float& synthetic = s.SVOLT(i, c);
      // W cannot be zero here, since readings without a positive frequency and spacing were
      // refused above.
      synthetic = static_cast<float>(kApparentConductivityFactor *
                                     dipoleQuadrature(work, horizontal, B2, reading.spacing, height, layered) / W);
      const float observed = s.VOLTS(i, c);
      if (countsInLogRatioMisfit(synthetic, observed, isMasked(s, i, c))) {
        addLogRatioResidual(sums, s, i, c, synthetic, observed);
      }
    }
  }

  storeMisfitWords(sums, MisfitMeasure::LogRatioPercent, s);
  s.ResponseValid = kTrue;
  s.InStep = kFalse;
}

}  // namespace

void CalcEMS(SoundingRecord& sounding, const SolverContext& context) {
  EmWorkArea work;
  CalcEMS(sounding, work, context);
}

void CalcEMS(SoundingRecord& sounding, EmWorkArea& work, const SolverContext& context) {
  conductivityMeters(sounding, work, "CalcEMS", context.diagnostics);
}

void CalcDualEM(SoundingRecord& sounding, const SolverContext& context) {
  EmWorkArea work;
  conductivityMeters(sounding, work, "CalcDualEM", context.diagnostics);
}

float EmsCumulative(float s, float h, bool hmd, const SoundingRecord& sounding) {
  const int layers = sounding.NumLayers;
  const std::span<const float> par = sounding.PAR.values();
  // The size needed is NL conductivities plus NL - 1 thicknesses; the negated test also catches a
  // spacing that is not a number.
  if (!(s > 0.0f) || layers < 1 || static_cast<int>(par.size()) < 2 * layers - 1) return kMissingValue;
  // The share of the response that comes from below depth z, which is 1 at z = 0 for both
  // orientations.
  const auto response = [hmd](double z) {
    const double root = std::sqrt(4.0 * z * z + 1.0);
    return hmd ? root - 2.0 * z : 1.0 / root;
  };
  const auto at = [&par](int k) { return double{par[static_cast<std::size_t>(k - 1)]}; };
  const double spacing = s;
  double z = double{h} / spacing;
  double sigma = at(1) * response(z);
  // Each boundary adds the change in conductivity weighted by the share below it. For 20 over 50
  // mS/m, a thickness of 10, spacing 10 and height 0, z is 1: vertical dipoles give 20 + 30 x
  // 0.447 = 33.4, horizontal ones 20 + 30 x 0.236 = 27.1.
  for (int j = 1; j < layers; ++j) {
    z += at(layers + j) / spacing;
    sigma += (at(j + 1) - at(j)) * response(z);
  }
  return static_cast<float>(sigma);
}

}  // namespace orva
