// Field coefficients of the controlled-source solver.

#include "forward/csmt_source_field.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "forward/csmt_engine.h"
#include "forward/kelvin_functions.h"
#include "base/no_value.h"

namespace orva {
namespace {

using namespace csmt_engine;

bool isNaN(std::complex<float> z) { return std::isnan(z.real()) || std::isnan(z.imag()); }

// Group 3 is unusable when G8 or G9 is not a number or zero.
bool wireGroupFails(const CsmtRecord& g) {
  const std::complex<float> zero(0.0f, 0.0f);
  // Tested on the rounded single-precision record, so a coefficient too small for a float counts
  // as zero and fails too.
  return isNaN(g[kG8]) || isNaN(g[kG9]) || g[kG8] == zero || g[kG9] == zero;
}

// A coefficient a ratio may be formed with: not zero, real part a number.
bool isUsableDivisor(std::complex<float> g) { return g != std::complex<float>(0.0f, 0.0f) && !std::isnan(g.real()); }

// The one-layer closed forms' products from the single-precision functions of `CsmtKernel`.
RotatedBesselProducts kernelProducts(Complex kr) {
  // Only the modulus of kr/2 reaches the single-precision functions; their values are widened
  // before the four products are formed in double.
  const auto x = static_cast<float>(std::abs(kr) / 2);
  const Complex i0(CsmtKernel(x, kI0)), k0(CsmtKernel(x, kK0)), i1(CsmtKernel(x, kI1)), k1(CsmtKernel(x, kK1));
  return {i0 * k0, i1 * k1, i0 * k1, i1 * k0};
}

}  // namespace

void CsmtSourceField(const CsmtModel& model, float scale, float zA, float zB, float f, int n, std::span<float> r,
                     float r1, int select, std::span<CsmtRecord> F, std::span<CsmtRecord> W, bool& fail) {
  fail = false;
  const int distances = std::min({n, kCsmtMaxDistances, static_cast<int>(r.size()), static_cast<int>(F.size()),
                                  static_cast<int>(W.size())});
  // The form !(r1 > 0) also refuses a NaN r1; on this path r, F and W stay untouched.
  if (distances < 1 || !(r1 > 0) || !hasLayers(model)) {
    fail = true;
    return;
  }
  const Setup s = makeSetup(model, zA, zB, f, select);
  const auto count = static_cast<std::size_t>(distances);
  // With r1 = 100 the distances are 100, 125.9, 158.5 and so on, ten to a decade.
  fillDistances(r1, r.first(count));

  std::array<Coefficients, kCsmtMaxDistances> coefficients{};
  widenInto(F.first(count), coefficients);  // the groups not asked keep what F holds
  computeCoefficients(s, f, r1, r.first(count), kernelProducts, std::span(coefficients).first(count));
  for (std::size_t i = 0; i < count; ++i) {
    F[i] = single(coefficients[i]);
    // This loop ends before any distance is normalised or scaled: a failure at the third leaves F
    // new but unscaled for the first three, and W as it was throughout.
    if (s.groups.wire && wireGroupFails(F[i])) {
      fail = true;
      return;
    }
  }

  for (std::size_t i = 0; i < count; ++i) {
    const CsmtRecord& g = F[i];
    CsmtRecord& w = W[i];
    if (s.groups.loop || s.groups.horizontalMagnetic) {
      // Must precede the scaling: g refers to F[i], so scaleGroup changes the values W is formed
      // from. G8..G12 lie outside both scaled ranges.
      normaliseLoopGroups(s, r[i], g, w);
      if (s.groups.loop) scaleGroup(s, kG0, kG2, scale, F[i]);
      if (s.groups.horizontalMagnetic) scaleGroup(s, kG3, kG7, scale, F[i]);
    }
    if (s.groups.wire) {
      const float r2 = r[i] * r[i];
      w[kG8] = g[kG8] * r2;
      w[kG9] = g[kG9] * r2;
      w[kG10] = g[kG10] * r2;
      const std::complex<float> missing(kMissingValue, kMissingValue);
      w[kG11] = isUsableDivisor(g[kG9]) ? -g[kG11] / g[kG9] : missing;
      w[kG12] = isUsableDivisor(g[kG8]) ? g[kG12] / g[kG8] : missing;
      // W of this distance is already stored here; on return later distances keep their old W and
      // an unscaled F.
      if (isNaN(g[kG11]) || isNaN(g[kG12])) {
        fail = true;
        return;
      }
    }
  }
}

CsmtRecordD CsmtSurfaceWireCoefficients(const CsmtModel& model, float f, float r) {
  constexpr int kWireGroup = 4;
  CsmtRecordD g{};
  if (!(r > 0) || !hasLayers(model)) return g;
  // Both levels 0 make e exactly 0, which selects the surface forms; r is then both the first and
  // the only distance.
  const Setup s = makeSetup(model, 0, 0, f, kWireGroup);
  const std::array<float, 1> distance{r};
  computeCoefficients(s, f, r, distance, preciseProducts, std::span(&g, 1));
  return g;
}

}  // namespace orva
