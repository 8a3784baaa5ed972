#pragma once
// Hankel transforms by quadrature between the zeros of the Bessel function, with the partial
// integrals summed through the convergents of their continued fraction (Chave 1983, Geophysics 48,
// 1671-1686):
//
//   I(rho) = integral_0^inf F(lambda) B(lambda rho) dlambda,   B = J0, J1 or J1' (order codes of
//   forward/bessel_j01.h).
//
// The axis is cut at the zeros z_g / rho of B; each interval is integrated by a nested Patterson
// rule (forward/hankel_quadrature_tables.h), and the interval integrals s_1, s_2, ... are summed
// as the corresponding continued fraction c_1 / (1 + c_2 / (1 + c_3 / (1 + ...))) of the series
// s_1 + s_2 z + s_3 z^2 + ... at z = 1, whose convergents settle after a few dozen intervals
// where the partial sums of an oscillating tail would need hundreds, and which also sum the
// tails of kernels that grow algebraically (in the sense of Abel).
//
// Nested rules reuse every node of the rules below them, so the integrand values of each interval
// are stored (up to 100 intervals) and a transform at the next quadrature order evaluates the
// kernel only at the new nodes (store modes). The store, the continued fraction and the count of
// kernel evaluations live in a work area that belongs to the caller: one per transform series in
// progress, nothing process-wide.

#include <array>
#include <complex>
#include <span>
#include <vector>

#include "base/function_ref.h"
#include "forward/hankel_quadrature_tables.h"

namespace orva {

// F(lambda): the complex kernel at the wavenumber lambda (1/m).
using QuadratureKernel = FunctionRef<std::complex<double>(double lambda)>;

// Store modes: whether the integrand values of the intervals are kept for the next order.
inline constexpr int kStoreNone = 0;   // evaluate, keep nothing
inline constexpr int kStoreFresh = 1;  // forget the stored values, store the new ones
inline constexpr int kStoreReuse = 2;  // take the stored values, store the new ones

inline constexpr int kQuadratureIntervals = 100;  // intervals stored and terms summed at most
inline constexpr int kQuadratureNodes = 255;      // nodes of the largest rule

// The continued fraction of the interval integrals so far: its coefficients c_1..c_n and the
// denominator polynomials B_{n-1}(z), B_n(z) of the convergents (A_k / B_k, B_k = B_(k-1) +
// c_k z B_(k-2)) with the leading coefficient e_(n-1) of B_(n-1) f - A_(n-1), from which the next
// coefficient follows (c_(n+1) = -e_n / e_(n-1)). Degree of B_n: n / 2.
struct ContinuedFraction {
  int terms = 0;                                                   // n
  std::array<std::complex<double>, kQuadratureIntervals> series{};  // s_1..s_n
  std::array<std::complex<double>, kQuadratureIntervals> coefficients{};  // c_1..c_n
  std::array<std::complex<double>, kQuadratureIntervals / 2 + 1> denominator{};          // B_n
  std::array<std::complex<double>, kQuadratureIntervals / 2 + 1> previousDenominator{};  // B_(n-1)
  std::complex<double> leading{-1.0};                              // e_(n-1); e_(-1) = -1
};

struct HankelQuadratureWork {
  // The interval store: per interval the highest rule whose nodes are stored and the integrand
  // values F(lambda) B(lambda rho): the centre, then node k's pair at 2k - 1 (centre + h x_k) and
  // 2k (centre - h x_k). Sized at the first transform; left empty (nothing stored) when the memory
  // cannot be had.
  std::vector<std::complex<double>> nodeValues;
  std::array<int, kQuadratureIntervals> storedRule{};
  int intervalCounter = 0;   // BesQuad calls of the current transform
  int intervalsStored = 0;   // intervals stored by the transforms so far
  int reuseLimit = 0;        // intervals of the current transform that may reuse stored values
  ContinuedFraction fraction;
  long kernelEvaluations = 0;  // calls of F
  long transforms = 0;         // HankelPade calls
};

// The integral of F(lambda) B(lambda rho) over [a, b] by Patterson rule `rule` (1..7; 0 outside),
// the interval being number `interval` of the current transform (1..100 for storing; others are
// never stored). b <= a gives 0.
std::complex<double> BesQuad(HankelQuadratureWork& work, int interval, double a, double b, int rule, int storeMode,
                             int orderCode, double rho, QuadratureKernel F);

// One transform at Patterson rule `rule`, interval after interval, until the convergent changes by
// no more than |v| rerr + aerr in its real and in its imaginary part: each interval as `pieces`
// equal parts (at least 1). breakpoints (increasing, > 0; may be empty): the integral over [0,
// x_1], [x_1, x_2], ... is summed directly first, stopping as soon as it settles, and the zero
// intervals start from the last breakpoint. storeMode 2 reuses the values stored by the earlier
// transforms (of the same kernel, rho and pieces); any other mode forgets them. ierr: 0, or 1
// after 100 intervals without convergence (the last estimate returned), for a rule outside 1..7
// and for rho <= 0 with J0 or J1' (result 0). With J1 and rho = 0 the transform is 0.
std::complex<double> HankelPade(HankelQuadratureWork& work, int orderCode, int rule, double rho, QuadratureKernel F,
                                double rerr, double aerr, int pieces, std::span<const double> breakpoints,
                                int storeMode, int& ierr);

// The order-raising driver: HankelPade at rule lowest with tolerances 0.1 rerr and 0.1 aerr, then
// at the rules above it up to highest, each reusing the stored intervals, until two rules agree
// to |new| rerr + aerr in real and imaginary part. ierr: 0 when they agreed (or 1 when that
// transform itself did not converge); 1 after `highest` without agreement (the last result), when
// highest < lowest (result 0), and when rule 7 does not converge (the result before it). Rules
// are 1..7; the bounds are clamped to them.
std::complex<double> BESAUT(HankelQuadratureWork& work, int orderCode, int lowest, int highest, double rho,
                            QuadratureKernel F, double rerr, double aerr, int pieces, int storeMode, int& ierr);

// Appends s_n (n = fraction.terms + 1; n = 1 starts afresh) to the continued fraction and returns
// its n-th convergent. More than 100 terms: the fraction is left as it is and its last convergent
// returned.
std::complex<double> PadeUpdate(ContinuedFraction& fraction, std::complex<double> term);

// The value at z = 1 of the fraction with the coefficients c_1..c_n, from the bottom up:
// e = 1 + c_n, e = 1 + c_k / e for k = n - 1 .. 2, value c_1 / e (c_1 alone for n = 1, 0 for none).
std::complex<double> ContFracValue(std::span<const std::complex<double>> coefficients);

// The strided dot product sum x(i) y(j): i runs over the positions 1, 1 + incx, ... up to n (for a
// negative incx from n down to 1), j starts at 1 (at |incy| n for an incy <= 0) and advances by
// incy. Positions are 1-based; a position outside x or y ends the sum; incx = 0 gives 0.
double StrideDot(int n, std::span<const double> x, int incx, std::span<const double> y, int incy);

}  // namespace orva
