#include "forward/em_layered_earth.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/allocation.h"
#include "forward/em_layer_terms.h"
#include "forward/hankel_filter_283.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

// A conductivity ratio is raised to this: a layer a hundred thousand times more resistive than the
// top layer is as good as an insulator.
constexpr double kSmallestRatio = 1e-5;
// A layer at which the damping of the layers down to it, the sum of their Re(u t c), reaches this
// hides what lies below (waves reflected there come back smaller by e^-21 = 8e-10): it acts as the
// basement.
constexpr double kOpaqueExponent = 21.0;
// The numerator and denominator of the recursion are brought back to about 1 when their size leaves
// 1e-100 .. 1e100.
constexpr double kLargestQuotientPart = 1e100;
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
  // Room for the layer terms' whole vectors, and one vector more: the last lane of the steps reads
  // the wavenumber below it, which there is 0 and the step unused.
  const std::size_t lanes = static_cast<std::size_t>(layerLanes(static_cast<int>(n)) + kLayerVectorLanes);
  bool sized = tryAssign(work.slots, pages * kAdmittancePageSlots, AdmittanceSlot{}) && tryResize(work.pagePhase, pages);
  for (std::vector<double>* layerArray :
       {&work.ratio, &work.twiceRatio, &work.ratioStep, &work.thickness, &work.normalisedThickness, &work.wavenumberRe,
        &work.wavenumberIm, &work.tanhRe, &work.tanhIm, &work.oneMinusTanhRe, &work.oneMinusTanhIm, &work.stepRe,
        &work.stepIm}) {
    sized = sized && tryAssign(*layerArray, lanes, 0.0);
  }
  if (!sized) return false;
  work.layers = static_cast<int>(n);
  const double top = layerValues[0];
  for (std::size_t j = 0; j < static_cast<std::size_t>(layerLanes(static_cast<int>(n))); ++j) {
    const double value = j < n ? double{layerValues[j]} : top;  // lanes beyond the layers: the top layer again
    const double ratio = kind == LayerValues::Conductivities ? value / top : top / value;
    work.ratio[j] = std::max(ratio, kSmallestRatio);
    work.twiceRatio[j] = 2.0 * work.ratio[j];
  }
  for (std::size_t j = 0; j + 1 < n; ++j) {
    work.thickness[j] = (useDepths && j > 0) ? double{boundaries[j]} - double{boundaries[j - 1]} : double{boundaries[j]};
    work.ratioStep[j] = 2.0 * (work.ratio[j + 1] - work.ratio[j]);
  }
  work.c = 0.0;
  work.pagesInUse = 0;
  work.stamp = 1;
  return true;
}

void setEmKernel(EmWorkArea& work, double c) {
  if (std::abs(c - work.c) <= kSameKernel * c) return;
  work.c = c;
  for (int j = 0; j + 1 < work.layers; ++j) work.normalisedThickness[j] = work.thickness[j] * c;  // the rest stay 0
  work.pagesInUse = 0;
  ++work.stamp;
}

TopAdmittance EmsLayerAdmittance(EmWorkArea& work, double lambda) {
  ++work.kernelEvaluations;
  const double* uRe = work.wavenumberRe.data();
  const double* uIm = work.wavenumberIm.data();
  layerWavenumbers(layerLanes(work.layers), lambda * lambda, work.twiceRatio.data(), work.wavenumberRe.data(),
                   work.wavenumberIm.data());
  int basement = work.layers - 1;  // 0-based
  double damping = 0.0;             // sum of Re(u t c) down to layer j
  for (int j = 0; j < basement; ++j) {
    damping += uRe[j] * work.normalisedThickness[j];
    if (damping >= kOpaqueExponent) basement = j;
  }
  const int lanes = layerLanes(basement);
  layerDecayTerms(lanes, uRe, uIm, work.normalisedThickness.data(), work.tanhRe.data(), work.tanhIm.data(),
                  work.oneMinusTanhRe.data(), work.oneMinusTanhIm.data());
  layerWavenumberSteps(lanes, work.ratioStep.data(), uRe, uIm, work.stepRe.data(), work.stepIm.data());
  // D of the layer below as a quotient N / M, divided out only at the top: the recursion's chain from
  // layer to layer is then made of multiplications alone. N and M are rescaled together when they
  // stray far from 1 (many layers of large or small wavenumbers).
  Complex n = 0.0;
  Complex m = 1.0;
  for (int j = basement - 1; j >= 0; --j) {
    const Complex u(uRe[j], uIm[j]);
    const Complex uBelow(uRe[j + 1], uIm[j + 1]);
    const Complex step(work.stepRe[j], work.stepIm[j]);
    const Complex nextN = (step * m + n * uBelow) * Complex(work.oneMinusTanhRe[j], work.oneMinusTanhIm[j]);
    m = u * m + (m + n) * uBelow * Complex(work.tanhRe[j], work.tanhIm[j]);
    n = nextN;
    const double size = std::abs(m.real()) + std::abs(m.imag());
    if (size > kLargestQuotientPart || size < 1.0 / kLargestQuotientPart) {
      n /= size;
      m /= size;
    }
  }
  const Complex d = layerQuotient(n, m);
  return {Complex(uRe[0], uIm[0]), d};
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

TopAdmittance cachedAdmittance(EmWorkArea& work, int page, double lambda) {
  if (page < 0) return EmsLayerAdmittance(work, lambda);
  // Position on the page's lattice, shifted so that slot 0 is 0 and the rounding is a truncation.
  const double position = kStepsPerLog * coarseLogarithm(lambda) + work.pagePhase[page] - (1 - kAdmittancePageLag) + 0.5;
  if (!(position >= 0.0 && position < kAdmittancePageSlots)) return EmsLayerAdmittance(work, lambda);
  const long slot = static_cast<long>(position);
  AdmittanceSlot& entry = work.slots[static_cast<std::size_t>(page * kAdmittancePageSlots + slot)];
  if (entry.stamp != work.stamp) {
    entry.value = EmsLayerAdmittance(work, lambda);
    entry.stamp = work.stamp;
  }
  return entry.value;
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
