/*
 * Integrates a kernel times a Bessel function over the half line, raising the quadrature order
 * until two results agree. BESAUT runs HankelPade once per rule; HankelPade walks the intervals
 * between zeros, BesQuad integrates each piece, and PadeUpdate folds the interval sums into a
 * continued fraction whose value is tested for convergence. They share the caller's work area,
 * where intervals are known only by their running number, so reuse needs successive transforms to
 * cut the axis identically. StrideDot stands apart from this chain.
 */
#include "forward/hankel_quadrature.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "base/allocation.h"
#include "forward/bessel_j01.h"

namespace orva {
namespace {

constexpr double kTighterByTen = 0.1;  // BESAUT asks each transform for a tenth of its tolerances

// Whether the estimate v has settled against the one before: |v - previous| <= |v| rerr + aerr in
// the real and in the imaginary part.
bool settled(std::complex<double> v, std::complex<double> previous, double rerr, double aerr) {
  // A NaN in either part compares false, so it never counts as settled.
  return std::abs(v.real() - previous.real()) <= std::abs(v.real()) * rerr + aerr &&
         std::abs(v.imag() - previous.imag()) <= std::abs(v.imag()) * rerr + aerr;
}

// The store mode of interval `counter` of the current transform.
int storeModeOf(const HankelQuadratureWork& work, int counter) {
  // If the transforms before stored 12 intervals, interval 13 of a reusing one is evaluated afresh
  // and stored; past 100 nothing is kept.
  if (counter <= work.reuseLimit) return kStoreReuse;
  return counter <= kQuadratureIntervals ? kStoreFresh : kStoreNone;
}

// [a, b] as `pieces` equal parts, each one interval of the store.
std::complex<double> integratePieces(HankelQuadratureWork& work, double a, double b, int rule, int pieces,
                                     int orderCode, double rho, QuadratureKernel F) {
  std::complex<double> sum;
  const double width = (b - a) / pieces;
  for (int p = 0; p < pieces; ++p) {
    // Pieces are numbered, not whole intervals: with pieces = 4 the 100 store slots cover the
    // first 25 intervals.
    const int counter = ++work.intervalCounter;
    const double lower = a + p * width;
    // The last piece ends on b itself, so rounding in the widths leaves no gap before the next
    // interval.
    const double upper = p + 1 == pieces ? b : lower + width;
    sum += BesQuad(work, counter, lower, upper, rule, storeModeOf(work, counter), orderCode, rho, F);
  }
  return sum;
}

void noteIntervalsStored(HankelQuadratureWork& work) {
  work.intervalsStored = std::max(work.intervalsStored, std::min(work.intervalCounter, kQuadratureIntervals));
}

}  // namespace

std::complex<double> BesQuad(HankelQuadratureWork& work, int interval, double a, double b, int rule, int storeMode,
                             int orderCode, double rho, QuadratureKernel F) {
  if (!(b > a) || rule < 1 || rule > kPattersonRules) return {};
  const double centre = (a + b) / 2;
  const double half = (b - a) / 2;
  std::complex<double>* store = nullptr;
  // 0 means that no stored node may be used and the whole rule is evaluated.
  int storedRule = 0;
  if (storeMode != kStoreNone && interval >= 1 && interval <= kQuadratureIntervals && !work.nodeValues.empty()) {
    store = work.nodeValues.data() + static_cast<std::ptrdiff_t>(interval - 1) * kQuadratureNodes;
    if (storeMode == kStoreReuse) storedRule = work.storedRule[static_cast<std::size_t>(interval - 1)];
  }
  // The Bessel factor is part of what gets stored, so stored values hold only for the same
  // orderCode and rho. Values taken from the store bypass the evaluation count.
  const auto integrand = [&](double lambda) {
    ++work.kernelEvaluations;
    return F(lambda) * BesselOrderValue(lambda * rho, orderCode);
  };

  const double* weights = kPattersonWeights.data() + pattersonWeightOffset(rule);
  const int pairs = pattersonPairs(rule);
  const int storedPairs = storedRule > 0 ? pattersonPairs(storedRule) : 0;
  const std::complex<double> middle = storedRule > 0 ? store[0] : integrand(centre);
  if (store != nullptr) store[0] = middle;
  // The centre weight comes after the weights of the pairs.
  std::complex<double> sum = weights[pairs] * middle;
  for (int k = 1; k <= pairs; ++k) {
    std::complex<double> plus, minus;
    // The nodes of a lower rule come first in the node table, so its pairs are exactly the first
    // storedPairs ones and only the rest call the kernel.
    if (k <= storedPairs) {
      plus = store[2 * k - 1];
      minus = store[2 * k];
    } else {
      const double offset = half * kPattersonNodes[static_cast<std::size_t>(k - 1)];
      plus = integrand(centre + offset);
      minus = integrand(centre - offset);
      if (store != nullptr) {
        store[2 * k - 1] = plus;
        store[2 * k] = minus;
      }
    }
    sum += weights[k - 1] * (plus + minus);
  }
  // After a reuse with a lower rule the higher mark stays, because the additional nodes are still
  // in the store.
  if (store != nullptr) work.storedRule[static_cast<std::size_t>(interval - 1)] = std::max(storedRule, rule);
  return half * sum;
}

std::complex<double> HankelPade(HankelQuadratureWork& work, int orderCode, int rule, double rho, QuadratureKernel F,
                                double rerr, double aerr, int pieces, std::span<const double> breakpoints,
                                int storeMode, int& ierr) {
  ierr = 0;
  ++work.transforms;
  if (rule < 1 || rule > kPattersonRules) {
    ierr = 1;
    return {};
  }
  // 100 intervals of 255 nodes make 25,500 complex values, allocated once and kept for later
  // transforms.
  if (work.nodeValues.empty() &&
      !tryResize(work.nodeValues, static_cast<std::size_t>(kQuadratureIntervals) * kQuadratureNodes)) {
    work.nodeValues.clear();  // no store: every transform evaluates all its nodes
  }
  if (storeMode == kStoreReuse) {
    work.reuseLimit = work.intervalsStored;
  } else {
    work.storedRule.fill(0);
    work.intervalsStored = 0;
    // With every storedRule at 0, intervals in reuse mode still evaluate all their nodes, so this
    // limit brings back no old values.
    work.reuseLimit = kQuadratureIntervals;
  }
  work.intervalCounter = 0;
  // J1(0) = 0 makes the integral vanish; the test has to precede the one below, which rejects rho
  // = 0.
  if (orderCode == kBesselJ1 && rho == 0.0) return {};
  if (!(rho > 0.0) || !std::isfinite(rho)) {
    ierr = 1;
    return {};
  }
  pieces = std::max(pieces, 1);

  // Breakpoints: direct summation up to the last one, unless the sum settles before.
  std::complex<double> direct;
  double a = 0.0;
  int zero = 1;
  if (!breakpoints.empty()) {
    for (const double x : breakpoints) {
      const std::complex<double> before = direct;
      direct += integratePieces(work, a, x, rule, pieces, orderCode, rho, F);
      a = x;
      if (settled(direct, before, rerr, aerr)) {
        noteIntervalsStored(work);
        return direct;
      }
    }
    while (zero <= kBesselZeroCount && ZEROJ(zero, orderCode) <= a * rho) ++zero;
  }

  // The intervals between zeros, summed by the continued fraction.
  work.fraction.terms = 0;
  std::complex<double> previous;
  for (int k = 1; k <= kQuadratureIntervals; ++k, ++zero) {
    const double b = ZEROJ(zero, orderCode) / rho;
    const std::complex<double> term = integratePieces(work, a, b, rule, pieces, orderCode, rho, F);
    // The directly summed part stays outside the fraction, which extrapolates only the intervals
    // between zeros, but it counts in the value tested for convergence.
    const std::complex<double> v = PadeUpdate(work.fraction, term) + direct;
    if (settled(v, previous, rerr, aerr)) {
      noteIntervalsStored(work);
      return v;
    }
    previous = v;
    a = b;
  }
  noteIntervalsStored(work);
  ierr = 1;
  return previous;
}

std::complex<double> BESAUT(HankelQuadratureWork& work, int orderCode, int lowest, int highest, double rho,
                            QuadratureKernel F, double rerr, double aerr, int pieces, int storeMode, int& ierr) {
  ierr = 0;
  lowest = std::max(lowest, 1);
  highest = std::min(highest, kPattersonRules);
  if (highest < lowest) {
    ierr = 1;
    return {};
  }
  // The tighter tolerances keep each transform's own summation error small beside the difference
  // between two rules, which is what the loop below judges.
  const double transformRerr = kTighterByTen * rerr;
  const double transformAerr = kTighterByTen * aerr;
  int err = 0;
  // The mode is raised to at least fresh because the next rule reuses what this transform stores.
  std::complex<double> previous = HankelPade(work, orderCode, lowest, rho, F, transformRerr, transformAerr, pieces, {},
                                             std::max(storeMode, kStoreFresh), err);
  // Failure at a lower rule is not final, since a higher rule may still converge; only the top
  // rule ends the search.
  if (err != 0 && lowest == kPattersonRules) {
    ierr = 1;
    return previous;
  }
  for (int rule = lowest + 1; rule <= highest; ++rule) {
    const std::complex<double> next =
        HankelPade(work, orderCode, rule, rho, F, transformRerr, transformAerr, pieces, {}, kStoreReuse, err);
    if (err != 0 && rule == kPattersonRules) {
      ierr = 1;
      return previous;
    }
    if (settled(next, previous, rerr, aerr)) {
      // Two rules can agree although the later transform ran out of intervals; its error code is
      // then passed on.
      ierr = err;
      return next;
    }
    previous = next;
  }
  // Equal bounds also end here: a single rule has nothing to be compared with, so ierr is 1 even
  // if it converged.
  ierr = 1;
  return previous;
}

// The terms 1, 1/2, 1/4 give the coefficients 1, -1/2, 0 and the convergents 1, 2, 2: the
// geometric sum is reached at the second term, and the zero e_2 makes later coefficients 0 as
// well.
std::complex<double> PadeUpdate(ContinuedFraction& f, std::complex<double> term) {
  if (f.terms >= kQuadratureIntervals) {
    return ContFracValue(std::span(f.coefficients).first(static_cast<std::size_t>(f.terms)));
  }
  const int n = f.terms + 1;
  if (n == 1) {  // B_0 = 1, B_(-1) = 0, e_(-1) = -1
    // The arrays still hold the polynomials of an earlier transform, and HankelPade resets only
    // the term count.
    f.denominator.fill({});
    f.previousDenominator.fill({});
    f.denominator[0] = 1.0;
    f.leading = -1.0;
  }
  const auto at = [](int k) { return static_cast<std::size_t>(k); };
  f.series[at(n - 1)] = term;
  // e_(n-1): the coefficient of z^(n-1) in B_(n-1) f, whose series has s_(m+1) at z^m.
  std::complex<double> e;
  for (int j = 0; j <= (n - 1) / 2; ++j) e += f.denominator[at(j)] * f.series[at(n - 1 - j)];
  // A vanishing e_(n-2) means the fraction before ended exactly: it stays as it is.
  const std::complex<double> c = f.leading != 0.0 ? -e / f.leading : std::complex<double>();
  f.coefficients[at(n - 1)] = c;
  // B_n = B_(n-1) + c z B_(n-2), written over B_(n-2) from the top down.
  for (int j = n / 2; j >= 1; --j) {
    // Entry j needs the old entry j - 1 of B_(n-2), which an upward loop would already have
    // overwritten.
    f.previousDenominator[at(j)] = f.denominator[at(j)] + c * f.previousDenominator[at(j - 1)];
  }
  f.previousDenominator[0] = f.denominator[0];
  std::swap(f.denominator, f.previousDenominator);
  f.leading = e;
  f.terms = n;
  return ContFracValue(std::span(f.coefficients).first(at(n)));
}

std::complex<double> ContFracValue(std::span<const std::complex<double>> c) {
  const std::size_t n = c.size();
  if (n == 0) return {};
  if (n == 1) return c[0];
  std::complex<double> e = 1.0 + c[n - 1];
  // For n = 2 the loop does not run and the value is c_1 / (1 + c_2).
  for (std::size_t k = n - 1; k >= 2; --k) e = 1.0 + c[k - 1] / e;
  return c[0] / e;
}

double StrideDot(int n, std::span<const double> x, int incx, std::span<const double> y, int incy) {
  if (incx == 0 || n < 1) return 0.0;
  const auto inside = [](std::span<const double> v, long k) { return k >= 1 && k <= static_cast<long>(v.size()); };
  double sum = 0.0;
  // For n = 3 and incy = -2, j runs 6, 4, 2. With incy = 0 it starts at position 0, outside y, and
  // the sum is 0.
  long j = incy > 0 ? 1 : static_cast<long>(std::abs(incy)) * n;
  // n bounds the positions in x, not the number of terms: n = 5 with incx = 2 visits 1, 3, 5.
  for (long i = incx > 0 ? 1 : n; i >= 1 && i <= n; i += incx, j += incy) {
    if (!inside(x, i) || !inside(y, j)) break;
    sum += x[static_cast<std::size_t>(i - 1)] * y[static_cast<std::size_t>(j - 1)];
  }
  return sum;
}

}  // namespace orva
