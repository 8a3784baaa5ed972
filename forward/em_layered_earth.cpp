#include "forward/em_layered_earth.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/allocation.h"
#include "forward/em_admittance_lanes.h"
#include "forward/hankel_filter_283.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

// A conductivity ratio is raised to this: a layer a hundred thousand times more resistive than the
// top layer is as good as an insulator.
constexpr double kSmallestRatio = 1e-5;
// Two kernels whose c differ by less than this (relative) are the same kernel.
constexpr double kSameKernel = 1e-12;
// Abscissae within this fraction of a filter step of a page's lattice use that page.
constexpr double kSameLattice = 1e-6;
// Filter steps per unit of ln(lambda).
constexpr double kStepsPerLog = 1.0 / kFilter283Spacing;

// The operands of the recursion lie far from overflow and underflow, so the complex operations
// below need none of the scaling of the library's general ones (hypot, norm through abs).
double squaredModulus(Complex z) { return z.real() * z.real() + z.imag() * z.imag(); }

// ln(x) for a positive normal x to within 0.006 (0.03 of a filter step): enough to tell the nearest
// lattice abscissa, which lies within 1e-6 of a step of the true position, without the library's
// full logarithm on every kernel lookup. log2 of the mantissa by a quadratic exact at its ends.
double coarseLogarithm(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  const double t = std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL) - 1.0;
  return std::numbers::ln2 * (exponent + t * (1.3465 - 0.3465 * t));
}

Complex layerQuotient(Complex n, Complex d) { return n * std::conj(d) / squaredModulus(d); }

}  // namespace

bool prepareEmWorkArea(EmWorkArea& work, std::span<const float> layerValues, std::span<const float> boundaries,
                       bool useDepths, LayerValues kind, int cachePages) {
  const std::size_t n = layerValues.size();
  const std::size_t pages = static_cast<std::size_t>(std::max(cachePages, 1));
  bool sized = tryAssign(work.slots, pages * kAdmittancePageSlots, AdmittanceSlot{}) && tryResize(work.pagePhase, pages) &&
               tryResize(work.laneWavenumberRe, n * kAdmittanceLanes) &&
               tryResize(work.laneWavenumberIm, n * kAdmittanceLanes);
  for (std::vector<double>* layerArray :
       {&work.twiceRatio, &work.ratioStep, &work.thickness, &work.normalisedThickness}) {
    sized = sized && tryResize(*layerArray, n);
  }
  if (!sized) return false;
  work.layers = static_cast<int>(n);
  const double top = layerValues[0];
  for (std::size_t j = 0; j < n; ++j) {
    const double value = layerValues[j];
    const double ratio = kind == LayerValues::Conductivities ? value / top : top / value;
    work.twiceRatio[j] = 2.0 * std::max(ratio, kSmallestRatio);
  }
  for (std::size_t j = 0; j + 1 < n; ++j) {
    work.thickness[j] = (useDepths && j > 0) ? double{boundaries[j]} - double{boundaries[j - 1]} : double{boundaries[j]};
    work.ratioStep[j] = work.twiceRatio[j + 1] - work.twiceRatio[j];  // exactly 2 (ratio step): doubling is exact
  }
  work.c = 0.0;
  work.pagesInUse = 0;
  work.stamp = 1;
  return true;
}

void setEmKernel(EmWorkArea& work, double c) {
  if (std::abs(c - work.c) <= kSameKernel * c) return;
  work.c = c;
  for (int j = 0; j + 1 < work.layers; ++j) work.normalisedThickness[j] = work.thickness[j] * c;
  work.pagesInUse = 0;
  ++work.stamp;
}

namespace {

// The recursion at the four wavenumbers.
void computeAdmittances(EmWorkArea& work, const double* lambda, TopAdmittance* admittances) {
  const AdmittanceLayers earth{work.layers,           work.twiceRatio.data(),       work.ratioStep.data(),
                               work.normalisedThickness.data(), work.laneWavenumberRe.data(),
                               work.laneWavenumberIm.data()};
  AdmittanceLanes lanes;
  layerAdmittances(earth, lambda, lanes);
  for (int k = 0; k < kAdmittanceLanes; ++k) {
    admittances[k] = {Complex(lanes.u1Re[k], lanes.u1Im[k]), Complex(lanes.d1Re[k], lanes.d1Im[k])};
  }
}

}  // namespace

TopAdmittance EmsLayerAdmittance(EmWorkArea& work, double lambda) {
  ++work.kernelEvaluations;
  const double lambdas[kAdmittanceLanes] = {lambda, lambda, lambda, lambda};
  TopAdmittance admittances[kAdmittanceLanes];
  computeAdmittances(work, lambdas, admittances);
  return admittances[0];
}

int admittancePage(EmWorkArea& work, double B) {
  // ln(lambda_i) = 0.2 (i - q): the filter's lattice for this B.
  const double q = kStepsPerLog * (kFilter283Offset + std::log(B));
  for (int page = 0; page < work.pagesInUse; ++page) {
    const double lag = std::round(q - work.pagePhase[page]);
    if (std::abs(q - work.pagePhase[page] - lag) < kSameLattice && std::abs(lag) <= kAdmittancePageLag) return page;
  }
  if (work.pagesInUse == static_cast<int>(work.pagePhase.size())) return -1;
  work.pagePhase[work.pagesInUse] = q;
  return work.pagesInUse++;
}

void cachedAdmittances(EmWorkArea& work, int page, const double* lambda, TopAdmittance* admittances) {
  AdmittanceSlot* entries[kAdmittanceLanes] = {};
  bool complete = page >= 0;
  for (int k = 0; k < kAdmittanceLanes && page >= 0; ++k) {
    // Position on the page's lattice, shifted so that slot 0 is 0 and the rounding is a truncation.
    const double position =
        kStepsPerLog * coarseLogarithm(lambda[k]) + work.pagePhase[page] - (1 - kAdmittancePageLag) + 0.5;
    if (position >= 0.0 && position < kAdmittancePageSlots) {
      entries[k] = &work.slots[static_cast<std::size_t>(page * kAdmittancePageSlots) + static_cast<std::size_t>(position)];
    }
    complete = complete && entries[k] && entries[k]->stamp == work.stamp;
  }
  if (complete) {
    for (int k = 0; k < kAdmittanceLanes; ++k) admittances[k] = entries[k]->value;
    return;
  }
  work.kernelEvaluations += kAdmittanceLanes;
  computeAdmittances(work, lambda, admittances);
  for (int k = 0; k < kAdmittanceLanes; ++k) {
    if (entries[k]) *entries[k] = {admittances[k], work.stamp};
  }
}

Complex earthReflection(double lambda, const TopAdmittance& a) {
  // Y - lambda = (u1 - lambda) + u1 D1 with u1 - lambda = 2i / (u1 + lambda) (u1^2 = lambda^2 + 2i).
  const Complex y = a.admittance();
  return layerQuotient(layerQuotient(Complex(0.0, 2.0), a.u1 + lambda) + a.u1 * a.d1, y + lambda);
}

Complex layeringReflection(double lambda, const TopAdmittance& a) {
  const Complex y = a.admittance();
  return layerQuotient(2.0 * lambda * a.u1 * a.d1, (lambda + a.u1) * (lambda + y));
}

}  // namespace orva
