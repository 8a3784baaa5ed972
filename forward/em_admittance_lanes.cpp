#include "forward/em_admittance_lanes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The vector forms of exp and sin that the C library provides on x86-64 (libmvec), declared so that
// the compiler may call them from the lane loops it vectorises (marked `omp simd`); the routine is
// compiled for AVX2 and for the baseline instruction set, the processor choosing at start-up. This
// file is built apart from the others, without errno for the mathematical functions (vector code
// cannot set it) and without trapping floating-point operations (so the choices between lanes'
// values become vector selections).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
extern "C" {
__attribute__((simd("notinbranch"))) double exp(double) noexcept;
__attribute__((simd("notinbranch"))) double sin(double) noexcept;
}
#if defined(__SANITIZE_THREAD__)
// ThreadSanitizer's run time is not yet there when the processor's choice is made at start-up.
#define ORVA_LANE_LOOP
#else
#define ORVA_LANE_LOOP __attribute__((target_clones("avx2", "default")))
#endif
#else
#define ORVA_LANE_LOOP
#endif

namespace orva {
namespace {

constexpr int kLanes = kAdmittanceLanes;
// The numerator and denominator of the recursion are brought back to about 1 when their size leaves
// 1e-100 .. 1e100.
constexpr double kLargestQuotientPart = 1e100;
// Beyond lambda hn = 21 the height factor e^(-lambda hn) (< 8e-10) is taken as 0.
constexpr double kLargestHeightExponent = 21.0;

}  // namespace

ORVA_LANE_LOOP void layerAdmittances(const AdmittanceLayers& earth, const double* __restrict lambda,
                                     AdmittanceLanes& out) {
  const int layers = earth.layers;
  double* __restrict uRe = earth.wavenumberRe;
  double* __restrict uIm = earth.wavenumberIm;
  const double* __restrict thicknessC = earth.thicknessC;

  // u_j = sqrt(lambda^2 + i 2 sigma_j / sigma1), the principal root without cancellation.
  for (int j = 0; j < layers; ++j) {
    const double b = earth.twiceRatio[j];
#pragma omp simd
    for (int k = 0; k < kLanes; ++k) layerWavenumber(lambda[k] * lambda[k], b, uRe[j * kLanes + k], uIm[j * kLanes + k]);
  }

  // Each lane's basement; the recursion runs from the deepest of them, a lane taking part from its
  // own basement up.
  double basement[kLanes], damping[kLanes];
  for (int k = 0; k < kLanes; ++k) {
    basement[k] = layers - 1;
    damping[k] = 0.0;
  }
  for (int j = 0; j + 1 < layers; ++j) {
    const double tc = thicknessC[j];
#pragma omp simd
    for (int k = 0; k < kLanes; ++k) {
      damping[k] += uRe[j * kLanes + k] * tc;
      basement[k] = hidesWhatLiesBelow(damping[k]) && basement[k] == layers - 1 ? j : basement[k];
    }
  }
  int deepest = 0;
  for (int k = 0; k < kLanes; ++k) deepest = std::max(deepest, static_cast<int>(basement[k]));

  // D of the layer below as a quotient N / M (D = 0 at the basement), divided out only at the top:
  // the chain from layer to layer is then made of multiplications alone. N and M are rescaled
  // together when M strays far from 1.
  double nRe[kLanes], nIm[kLanes], mRe[kLanes], mIm[kLanes];
  for (int k = 0; k < kLanes; ++k) {
    nRe[k] = 0.0;
    nIm[k] = 0.0;
    mRe[k] = 1.0;
    mIm[k] = 0.0;
  }
  for (int j = deepest - 1; j >= 0; --j) {
    const double tc = thicknessC[j];
    const double ratioStep = earth.ratioStep[j];
    // x = e^-(u t c); the cosine as a sine a quarter turn on, since the compiler would merge a sine
    // and a cosine of one angle into a scalar sincos call, which has no vector form. (A loop of its
    // own: the compiler vectorises no loop that has both calls and choices.)
    double decayRe[kLanes], decayIm[kLanes];
#pragma omp simd
    for (int k = 0; k < kLanes; ++k) {
      const double size = std::exp(-uRe[j * kLanes + k] * tc);
      const double angle = uIm[j * kLanes + k] * tc;
      decayRe[k] = size * std::sin(angle + std::numbers::pi / 2.0);
      decayIm[k] = -size * std::sin(angle);
    }
#pragma omp simd
    for (int k = 0; k < kLanes; ++k) {
      const double ur = uRe[j * kLanes + k];
      const double ui = uIm[j * kLanes + k];
      const double br = uRe[(j + 1) * kLanes + k];
      const double bi = uIm[(j + 1) * kLanes + k];
      const double xr = decayRe[k];
      const double xi = decayIm[k];
      // tanh(u t c / 2) = (1 - x) / (1 + x) and 1 - tanh = 2 x / (1 + x).
      const double pr = 1.0 + xr;
      const double pModulus = pr * pr + xi * xi;
      const double ir = pr / pModulus;
      const double ii = -xi / pModulus;
      const double tanhRe = (1.0 - xr) * ir + xi * ii;
      const double tanhIm = (1.0 - xr) * ii - xi * ir;
      const double restRe = 2.0 * (xr * ir - xi * ii);
      const double restIm = 2.0 * (xr * ii + xi * ir);
      // u_{j+1} - u_j = i ratioStep / (u_j + u_{j+1}).
      const double sr = ur + br;
      const double si = ui + bi;
      const double sModulus = sr * sr + si * si;
      const double stepRe = ratioStep * si / sModulus;
      const double stepIm = ratioStep * sr / sModulus;
      // N' = (step M + N u_{j+1}) (1 - tanh),  M' = u_j M + (M + N) u_{j+1} tanh.
      const double ar = stepRe * mRe[k] - stepIm * mIm[k] + (nRe[k] * br - nIm[k] * bi);
      const double ai = stepRe * mIm[k] + stepIm * mRe[k] + (nRe[k] * bi + nIm[k] * br);
      const double nextNRe = ar * restRe - ai * restIm;
      const double nextNIm = ar * restIm + ai * restRe;
      const double cr = (mRe[k] + nRe[k]) * br - (mIm[k] + nIm[k]) * bi;
      const double ci = (mRe[k] + nRe[k]) * bi + (mIm[k] + nIm[k]) * br;
      const double nextMRe = ur * mRe[k] - ui * mIm[k] + (cr * tanhRe - ci * tanhIm);
      const double nextMIm = ur * mIm[k] + ui * mRe[k] + (cr * tanhIm + ci * tanhRe);
      const double mSize = std::abs(nextMRe) + std::abs(nextMIm);
      const bool strayed = (mSize > kLargestQuotientPart) | (mSize < 1.0 / kLargestQuotientPart);
      const double inverse = 1.0 / mSize;  // always formed: a division under a condition keeps the loop scalar
      const double scale = strayed ? inverse : 1.0;
      const bool below = static_cast<double>(j) >= basement[k];  // this lane's recursion has not begun
      nRe[k] = below ? nRe[k] : nextNRe * scale;
      nIm[k] = below ? nIm[k] : nextNIm * scale;
      mRe[k] = below ? mRe[k] : nextMRe * scale;
      mIm[k] = below ? mIm[k] : nextMIm * scale;
    }
  }
  for (int k = 0; k < kLanes; ++k) {
    const double modulus = mRe[k] * mRe[k] + mIm[k] * mIm[k];
    out.u1Re[k] = uRe[k];
    out.u1Im[k] = uIm[k];
    out.d1Re[k] = (nRe[k] * mRe[k] + nIm[k] * mIm[k]) / modulus;
    out.d1Im[k] = (nIm[k] * mRe[k] - nRe[k] * mIm[k]) / modulus;
  }
}

namespace {

// A lane's top wavenumber u1, admittance Y = u1 (1 + D1) and u1 D1.
struct TopLane {
  double ur, ui, yr, yi, udr, udi;
};

TopLane topLane(const AdmittanceLanes& a, int k) {
  const double ur = a.u1Re[k];
  const double ui = a.u1Im[k];
  const double dr = a.d1Re[k];
  const double di = a.d1Im[k];
  return {ur, ui, ur * (1.0 + dr) - ui * di, ur * di + ui * (1.0 + dr), ur * dr - ui * di, ur * di + ui * dr};
}

}  // namespace

ORVA_LANE_LOOP void coilKernels(const AdmittanceLanes& a, const double* __restrict lambda, int power, double hn,
                                double* __restrict kernelRe, double* __restrict kernelIm) {
  if (hn > 0.0) {
    // (Y - lambda) / (Y + lambda) with Y - lambda = (u1 - lambda) + u1 D1 and u1 - lambda =
    // 2i / (u1 + lambda), since u1^2 = lambda^2 + 2i.
#pragma omp simd
    for (int k = 0; k < kLanes; ++k) {
      const double l = lambda[k];
      const double exponent = l * hn;
      const double height = std::exp(-exponent);
      const double factor = (power == 2 ? l * l : l) * (exponent <= kLargestHeightExponent ? height : 0.0);
      const TopLane t = topLane(a, k);
      const double sr = t.ur + l;
      const double sModulus = sr * sr + t.ui * t.ui;
      const double nr = 2.0 * t.ui / sModulus + t.udr;
      const double ni = 2.0 * sr / sModulus + t.udi;
      const double mr = t.yr + l;
      const double mModulus = mr * mr + t.yi * t.yi;
      kernelRe[k] = factor * ((nr * mr + ni * t.yi) / mModulus);
      kernelIm[k] = factor * ((ni * mr - nr * t.yi) / mModulus);
    }
    return;
  }
  // 2 lambda u1 D1 / ((lambda + u1)(lambda + Y)): the reflection term minus the top layer's.
#pragma omp simd
  for (int k = 0; k < kLanes; ++k) {
    const double l = lambda[k];
    const TopLane t = topLane(a, k);
    const double nr = 2.0 * l * t.udr;
    const double ni = 2.0 * l * t.udi;
    const double mr = (l + t.ur) * (l + t.yr) - t.ui * t.yi;
    const double mi = (l + t.ur) * t.yi + t.ui * (l + t.yr);
    const double mModulus = mr * mr + mi * mi;
    const double factor = power == 2 ? l * l : l;
    kernelRe[k] = factor * ((nr * mr + ni * mi) / mModulus);
    kernelIm[k] = factor * ((ni * mr - nr * mi) / mModulus);
  }
}

}  // namespace orva
