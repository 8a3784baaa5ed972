/*
 * Prepares a layered model for the admittance recursion and hands out its results, computed afresh
 * or taken from a cache of pages. prepareEmWorkArea has to come first, then setEmKernel for each
 * frequency, because the recursion reads the normalised thicknesses filled there. A transform gets
 * its cache place from admittanceLattice and passes it to cachedAdmittances, which turns to
 * laneAdmittances when a value is missing. They share one EmWorkArea, whose stamp tells current
 * slots from stale ones.
 */
#include "forward/em_layered_earth.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

// Needs at least one layer value, as the first is read unconditionally. After false the arrays may
// be partly resized and the model is not filled in, so the work area must not be used.
bool prepareEmWorkArea(EmWorkArea& work, std::span<const float> layerValues, std::span<const float> boundaries,
                       bool useDepths, LayerValues kind, int cachePages) {
  const std::size_t n = layerValues.size();
  const std::size_t pages = static_cast<std::size_t>(std::max(cachePages, 0));
  // The slots are reassigned, not just resized: the stamp restarts at 1 below, and slots left from
  // an earlier model could otherwise match it.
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
    // Resistivities divide the other way round: 100 ohm-m over 20 ohm-m gives ratio 5, stored as
    // 10.
    const double ratio = kind == LayerValues::Conductivities ? value / top : top / value;
    work.twiceRatio[j] = 2.0 * std::max(ratio, kSmallestRatio);
  }
  for (std::size_t j = 0; j + 1 < n; ++j) {
    // Depths 5 and 12 give thicknesses 5 and 7; the first depth is already a thickness.
    work.thickness[j] = (useDepths && j > 0) ? double{boundaries[j]} - double{boundaries[j - 1]} : double{boundaries[j]};
    work.ratioStep[j] = work.twiceRatio[j + 1] - work.twiceRatio[j];  // exactly 2 (ratio step): doubling is exact
  }
  // With c at 0 the next positive c fails the same-kernel test, so the normalised thicknesses are
  // sure to be filled.
  work.c = 0.0;
  work.pagesInUse = 0;
  work.stamp = 1;
  return true;
}

void setEmKernel(EmWorkArea& work, double c) {
  if (std::abs(c - work.c) <= kSameKernel * c) return;
  work.c = c;
  for (int j = 0; j + 1 < work.layers; ++j) work.normalisedThickness[j] = work.thickness[j] * c;
  // Lattices obtained earlier are void from here, since their page numbers will be given out
  // again.
  work.pagesInUse = 0;
  // Outdates every filled slot at once, without touching the slots.
  ++work.stamp;
}

namespace {

// The recursion at the kAdmittanceLanes wavenumbers.
void runRecursion(EmWorkArea& work, const double* lambda, AdmittanceLanes& admittances) {
  const AdmittanceLayers earth{work.layers,           work.twiceRatio.data(),       work.ratioStep.data(),
                               work.normalisedThickness.data(), work.laneWavenumberRe.data(),
                               work.laneWavenumberIm.data()};
  layerAdmittances(earth, lambda, admittances);
}

}  // namespace

void laneAdmittances(EmWorkArea& work, const double* lambda, AdmittanceLanes& admittances) {
  work.kernelEvaluations += kAdmittanceLanes;
  runRecursion(work, lambda, admittances);
}

int FemWavenumbers(const EmWorkArea& work, int n, double lambdaSquared, std::span<std::complex<double>> u,
                   std::span<std::complex<double>> ut) {
  // A negative n is raised to 0 before the conversion, which would otherwise make it huge.
  const auto most = std::min({static_cast<std::size_t>(std::max(n, 0)), static_cast<std::size_t>(work.layers),
                              u.size(), ut.size()});
  double damping = 0.0;
  for (std::size_t j = 0; j < most; ++j) {
    double re = 0.0, im = 0.0;
    layerWavenumber(lambdaSquared, work.twiceRatio[j], re, im);
    u[j] = Complex(re, im);
    // The bottom layer is a half-space: no thickness.
    const double tc = j + 1 < static_cast<std::size_t>(work.layers) ? work.normalisedThickness[j] : 0.0;
    ut[j] = u[j] * tc;
    damping += re * tc;
    // The layer that reaches the limit is itself filled and counted: dampings 10, 8 and 5 sum to
    // 23 at the third layer, so 3 is returned.
    if (hidesWhatLiesBelow(damping)) return static_cast<int>(j + 1);
  }
  return static_cast<int>(most);
}

TopAdmittance EmsLayerAdmittance(EmWorkArea& work, double lambda) {
  const double lambdas[kAdmittanceLanes] = {lambda, lambda, lambda, lambda};
  AdmittanceLanes lanes;
  // Counts one, not four: the lanes all hold the same wavenumber.
  ++work.kernelEvaluations;
  runRecursion(work, lambdas, lanes);
  return {Complex(lanes.u1Re[0], lanes.u1Im[0]), Complex(lanes.d1Re[0], lanes.d1Im[0])};
}

AdmittanceLattice admittanceLattice(EmWorkArea& work, double B) {
  // ln(lambda_i) = 0.2 (i - q): the filter's lattice for this B; on a page of phase p, index i lies
  // round(q - p) steps below the page's own index i.
  const double q = kStepsPerLog * (kFilter283Offset + std::log(B));
  for (int page = 0; page < work.pagesInUse; ++page) {
    const double lag = std::round(q - work.pagePhase[page]);
    if (std::abs(q - work.pagePhase[page] - lag) < kSameLattice && std::abs(lag) <= kAdmittancePageLag) {
      // At lag 3, index i goes to slot 36 + i. The lag limit keeps indices 1 to 283 within slots 0
      // (lag 40) to 362 (lag -40).
      return {page, kAdmittancePageLag - 1 - static_cast<int>(lag)};
    }
  }
  // Pages are not evicted; a further lattice simply goes uncached until the kernel changes.
  if (work.pagesInUse == static_cast<int>(work.pagePhase.size())) return {};
  work.pagePhase[work.pagesInUse] = q;
  return {work.pagesInUse++, kAdmittancePageLag - 1};
}

void cachedAdmittances(EmWorkArea& work, const AdmittanceLattice& lattice, int index, int step, const double* lambda,
                       AdmittanceLanes& admittances) {
  AdmittanceSlot* entries[kAdmittanceLanes] = {};
  bool complete = lattice.page >= 0;
  for (int k = 0; k < kAdmittanceLanes && lattice.page >= 0; ++k) {
    const int slot = lattice.slotOfIndexZero + index + k * step;
    // Lanes can run off the page: from index 282 upwards at lag -40 the slots are 361 to 364, and
    // the last two are computed but not kept.
    if (slot >= 0 && slot < kAdmittancePageSlots) {
      entries[k] = &work.slots[static_cast<std::size_t>(lattice.page * kAdmittancePageSlots + slot)];
    }
    complete = complete && entries[k] && entries[k]->stamp == work.stamp;
  }
  // All or nothing, as one recursion yields all lanes together. A hit never looks at lambda, so it
  // must match the indices.
  if (complete) {
    for (int k = 0; k < kAdmittanceLanes; ++k) {
      const TopAdmittance& value = entries[k]->value;
      admittances.u1Re[k] = value.u1.real();
      admittances.u1Im[k] = value.u1.imag();
      admittances.d1Re[k] = value.d1.real();
      admittances.d1Im[k] = value.d1.imag();
    }
    return;
  }
  laneAdmittances(work, lambda, admittances);
  for (int k = 0; k < kAdmittanceLanes; ++k) {
    if (!entries[k]) continue;
    entries[k]->value = {Complex(admittances.u1Re[k], admittances.u1Im[k]),
                         Complex(admittances.d1Re[k], admittances.d1Im[k])};
    entries[k]->stamp = work.stamp;
  }
}

}  // namespace orva
