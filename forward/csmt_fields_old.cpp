// The full form of the controlled-source field coefficients, with the plane-wave reference.

#include <algorithm>
#include <array>
#include <cmath>

#include "forward/csmt_engine.h"
#include "forward/csmt_layers.h"
#include "forward/csmt_source_field.h"
#include "forward/kelvin_functions.h"
#include "base/no_value.h"

namespace orva {
namespace {

using namespace csmt_engine;

constexpr double kExponentLimit = 88.0;

void normaliseWireGroup(const Setup& s, double r, const CsmtRecord& g, CsmtRecord& w) {
  const auto r2 = static_cast<float>(r * r);
  w[kG8] = g[kG8] * r2;
  w[kG9] = g[kG9] * r2;
  w[kG10] = g[kG10] * r2;
  // A ratio with a zero divisor is not formed: its slot holds the no-value mark.
  const std::complex<float> missing(kMissingValue, kMissingValue);
  const std::complex<float> zero(0.0f, 0.0f);
  w[kG11] = g[kG9] != zero ? rhoPhasePair(s, -Complex(g[kG11]) / Complex(g[kG9])) : missing;
  w[kG12] = g[kG8] != zero ? rhoPhasePair(s, Complex(g[kG12]) / Complex(g[kG8])) : missing;
}

}  // namespace

std::complex<double> ClampedCexp(std::complex<double> z) {
  if (std::abs(z.real()) > kExponentLimit) return std::exp(std::copysign(kExponentLimit, z.real()));
  return std::exp(z);
}

void CsmtFieldsOld(const CsmtModel& model, float s1, float s3, float zA, float zB, float f, int n, std::span<float> r,
                   float r1, int select, std::span<CsmtRecord> F, std::span<CsmtRecord> W, std::complex<float>& C,
                   float& rhoA, float& phi, DiagnosticsSink& diagnostics) {
  const Setup s = makeSetup(model, zA, zB, f, select);
  constexpr int kWireOnlySelections = 7;  // select 4..7: group 3 with or without the others
  if (s.groups.wire && select <= kWireOnlySelections && zA != 0) diagnostics.message("HS must be zero for HED in CSMT");
  const int distances = std::min({n, kCsmtMaxDistances, static_cast<int>(r.size()), static_cast<int>(F.size()),
                                  static_cast<int>(W.size())});
  if (distances >= 1 && r1 > 0 && hasLayers(model)) {
    const auto count = static_cast<std::size_t>(distances);
    fillDistances(r1, r.first(count));
    std::array<Coefficients, kCsmtMaxDistances> coefficients{};
    widenInto(F.first(count), coefficients);  // the groups not asked keep what F holds
    computeCoefficients(s, f, r1, r.first(count), preciseProducts, std::span(coefficients).first(count));
    for (std::size_t i = 0; i < count; ++i) F[i] = single(coefficients[i]);
    for (std::size_t i = 0; i < count; ++i) {
      normaliseLoopGroups(s, r[i], F[i], W[i]);
      if (s.groups.wire) normaliseWireGroup(s, r[i], F[i], W[i]);
      if (s.groups.loop) scaleGroup(s, kG0, kG2, s1, F[i]);
      if (s.groups.horizontalMagnetic) scaleGroup(s, kG3, kG7, s1, F[i]);
      if (s.groups.wire) scaleGroup(s, kG8, kG12, s3, F[i]);
    }
  }

  // Plane-wave reference: the TE kernel at lambda = 0 is the layered earth's wavenumber response.
  const Complex response = hasLayers(model) ? LayerImpedance(model, 0.0, f, kCsmtTE) : Complex(0.0);
  C = std::complex<float>(1.0 / response);
  rhoA = static_cast<float>(s.omegaMu0 * std::norm(Complex(C)));
  phi = static_cast<float>(std::arg(Complex(C)) * kDegreesPerRadian + 90.0);
}

}  // namespace orva
