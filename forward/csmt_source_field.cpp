// Field coefficients of the controlled-source solver.

#include "forward/csmt_source_field.h"

#include <algorithm>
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
  return isNaN(g[kG8]) || isNaN(g[kG9]) || g[kG8] == zero || g[kG9] == zero;
}

// A coefficient a ratio may be formed with: not zero, real part a number.
bool isUsableDivisor(std::complex<float> g) { return g != std::complex<float>(0.0f, 0.0f) && !std::isnan(g.real()); }

RotatedBessel kernelBessel(Complex kr) {
  const auto x = static_cast<float>(std::abs(kr) / 2);
  return {Complex(CsmtKernel(x, kI0)), Complex(CsmtKernel(x, kK0)), Complex(CsmtKernel(x, kI1)),
          Complex(CsmtKernel(x, kK1))};
}

}  // namespace

void CsmtSourceField(const CsmtModel& model, float scale, float zA, float zB, float f, int n, std::span<float> r,
                     float r1, int select, std::span<CsmtRecord> F, std::span<CsmtRecord> W, bool& fail) {
  fail = false;
  const int distances = std::min({n, kCsmtMaxDistances, static_cast<int>(r.size()), static_cast<int>(F.size()),
                                  static_cast<int>(W.size())});
  if (distances < 1 || !(r1 > 0) || !hasLayers(model)) {
    fail = true;
    return;
  }
  const Setup s = makeSetup(model, zA, zB, f, select);
  const auto count = static_cast<std::size_t>(distances);
  fillDistances(r1, r.first(count));

  if (usesClosedForm(s)) {
    for (std::size_t i = 0; i < count; ++i) {
      const Complex kr = halfSpaceKr(s, r[i]);
      setClosedForms(s, r[i], kr, kernelBessel(kr), F[i]);
      if (s.groups.wire && wireGroupFails(F[i])) {
        fail = true;
        return;
      }
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      setPrimaries(s, r[i], F[i]);
      if (s.groups.wire && wireGroupFails(F[i])) {
        fail = true;
        return;
      }
    }
    KernelTables tables;
    fillKernelTables(s, f, r1, distances, tables);
    for (std::size_t i = 0; i < count; ++i) {
      addSecondary(s, tables, static_cast<int>(i) + 1, r[i], F[i]);
      if (s.groups.wire && wireGroupFails(F[i])) {
        fail = true;
        return;
      }
    }
  }

  for (std::size_t i = 0; i < count; ++i) {
    const CsmtRecord& g = F[i];
    CsmtRecord& w = W[i];
    if (s.groups.loop || s.groups.horizontalMagnetic) {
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
      if (isNaN(g[kG11]) || isNaN(g[kG12])) {
        fail = true;
        return;
      }
    }
  }
}

}  // namespace orva
