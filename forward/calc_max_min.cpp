#include "forward/calc_max_min.h"

#include <cmath>
#include <complex>
#include <string_view>

#include "data/data_type.h"
#include "data/units.h"
#include "forward/coil_sounding.h"
#include "forward/em_coil_transforms.h"
#include "forward/em_half_space.h"
#include "forward/solver_frame.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

constexpr std::string_view kPartsPerMillionUnit = "(ppm)";
constexpr double kPercent = 100.0;
constexpr double kPartsPerMillion = 1e6;
constexpr double kPpmQuadratureScale = 1e4;  // ppm quadrature residuals are taken in units of 1e4 ppm
constexpr double kMaxMinHalfMu0 = kCoilMu0 / 2.0;

enum class CoilPair { HorizontalCoplanar, VerticalCoplanar, VerticalCoaxial };

CoilPair coilPairOf(std::string_view type) {
  if (sameDataType(type, kVerticalCoplanar)) return CoilPair::VerticalCoplanar;
  if (sameDataType(type, kVerticalCoaxial)) return CoilPair::VerticalCoaxial;
  return CoilPair::HorizontalCoplanar;
}

// The secondary field of one reading in units of the primary.
Complex coilResponse(EmWorkArea& work, CoilPair pair, double B2, double spacing, double height, bool layered) {
  const auto hcpLayering = [&] { return FemHankel(work, B2, spacing, height); };
  const auto vcpLayering = [&] { return FemHankel1(work, B2, spacing, height); };
  if (height > 0.0) {
    switch (pair) {
      case CoilPair::HorizontalCoplanar:
        return hcpLayering();
      case CoilPair::VerticalCoplanar:
        return vcpLayering();
      case CoilPair::VerticalCoaxial:
        return (vcpLayering() - hcpLayering()) / 2.0;
    }
  }
  // On the ground: the half-space of the top layer in closed form, plus the layering.
  const double x = 2.0 * B2;
  switch (pair) {
    case CoilPair::HorizontalCoplanar:
      return FemHalfSpaceHcp(x) - 1.0 + (layered ? hcpLayering() : 0.0);
    case CoilPair::VerticalCoplanar:
      return FemHalfSpaceVcp(x) - 1.0 + (layered ? vcpLayering() : 0.0);
    case CoilPair::VerticalCoaxial:
      return (FemHalfSpaceVcp(x) - FemHalfSpaceHcp(x)) / 2.0 + (layered ? (vcpLayering() - hcpLayering()) / 2.0 : 0.0);
  }
  return 0.0;
}

bool inPartsPerMillion(const SoundingRecord& s) { return sameUnit(s.DataUnit, kPartsPerMillionUnit); }

}  // namespace

ResidualScale maxMinResidualScale(const SoundingRecord& s, int c, double synthetic, double observed) {
  if (!inPartsPerMillion(s)) return {};
  if (c == 2) return {kPpmQuadratureScale, ResidualMeasure::Relative, kPpmQuadratureScale};
  const double meanSize = (std::abs(synthetic) + std::abs(observed)) / 2.0;
  return {meanSize > 0.0 ? meanSize : 1.0, ResidualMeasure::Relative, observed};
}

void CalcMaxMin(SoundingRecord& sounding, const SolverContext& context) {
  EmWorkArea work;
  CalcMaxMin(sounding, work, context);
}

void CalcMaxMin(SoundingRecord& s, EmWorkArea& work, const SolverContext& context) {
  const int points = coilSolverPoints(s);
  if (s.NumLayers < 1 || points < 1) return;
  CoilModel model;
  if (!readCoilModel(s, LayerValues::Resistivities, model) ||
      !coilReadingsUsable(s, points, /*withSpacing=*/true, /*heightColumns=*/3)) {
    markCoilModelInvalid(s, points);
    return;
  }
  // The coaxial pair's two transforms of a reading share their abscissae, so they share a cache;
  // other readings would share abscissae only at one frequency and spacings whole filter steps
  // apart, and go without one.
  const CoilPair pair = coilPairOf(s.DataType);
  const int cachePages = pair == CoilPair::VerticalCoaxial ? 1 : 0;
  if (!prepareEmWorkArea(work, model.layerValues, model.boundaries, model.useDepths, LayerValues::Resistivities,
                         cachePages)) {
    context.diagnostics.message("Allocation error in CalcMaxMin");
    return;
  }

  const bool ppm = inPartsPerMillion(s);
  const double unit = ppm ? kPartsPerMillion : kPercent;
  const bool layered = s.NumLayers > 1;
  const double rho1 = model.layerValues[0];
  const int components = coilSolverComponents(s, 2);
  MisfitSums sums;
  for (int i = 1; i <= points; ++i) {
    const CoilReading reading = coilReading(s, i, 3);
    const double omega = kCoilTwoPi * reading.frequency;
    const double B2 = omega * kMaxMinHalfMu0 * reading.spacing * reading.spacing / rho1;
    const Complex field = unit * coilResponse(work, pair, B2, reading.spacing, reading.height, layered);
    const double parts[2] = {field.real(), field.imag()};
    for (int c = 1; c <= components; ++c) {
      float& synthetic = s.SVOLT(i, c);
      synthetic = static_cast<float>(parts[c - 1]);
      const float observed = s.VOLTS(i, c);
      if (isMasked(s, i, c) || isMissingObservation(observed)) continue;
      const double difference = static_cast<double>(synthetic) - static_cast<double>(observed);
      const ResidualScale scale = maxMinResidualScale(s, c, synthetic, observed);
      addResidual(sums, s, i, c, difference / scale.divisor, scale.measure, scale.errorBarDivisor);
    }
  }

  // In ppm the residuals are in units of 1e4 ppm, so that 100 times their rms is in ppm.
  storeMisfitWords(sums, ppm ? MisfitMeasure::Percent : MisfitMeasure::Plain, s);
  s.ResponseValid = kTrue;
  s.InStep = kFalse;
}

}  // namespace orva
