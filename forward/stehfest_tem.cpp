/*
 * Evaluates the sea-floor dipole field as the scaled sum of two Hankel transforms, TM and TE.
 * StehfestTEM and StehfestTEM2 each choose a pair of Bessel orders and kernels and pass it to
 * dipoleField, which loads the model into the work area, runs both transforms and applies the
 * range scaling. prepareStehfestTem must run before the caller fills in any anisotropy, since it
 * resets those values to 1. The work area carries the failure count and the last transform values
 * from call to call.
 */
#include "forward/stehfest_tem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/allocation.h"
#include "base/fixed_format.h"
#include "forward/bessel_j01.h"
#include "util/debug_log.h"

namespace orva {
namespace {

constexpr double kLn2 = 0.6931472f;             // single-precision ln 2
constexpr double kFourPi = 12.566371f;          // single-precision 4 pi
constexpr double kMu0 = kFourPi * 1e-7;         // H/m
constexpr double kRelativeTolerance = 1e-5f;    // RERR
constexpr double kAbsoluteTolerance = 1e-5f;    // AERR = this / sigma0
constexpr int kLowestRule = 1;
constexpr int kHighestRule = 6;
constexpr int kOnePiece = 1;

using MarineKernel = double (*)(const LaplaceKernelState&, double);

// The two Bessel orders trade places between broadside and inline, so an order may change only
// together with its kernel.
struct TransformPair {
  int tmOrder;
  MarineKernel tm;
  int teOrder;
  MarineKernel te;
};

constexpr TransformPair kBroadside = {kBesselJ1, &MarineKernelTM1, kBesselJ1Prime, &MarineKernelTE1};
constexpr TransformPair kInline = {kBesselJ1Prime, &MarineKernelTM2, kBesselJ1, &MarineKernelTE2};

// Leaves aniso and impulse alone, so the caller's settings for them survive from call to call.
void setState(StehfestTemWork& work, double r, double t, double seaSigma, double seaDepth,
              std::span<const double> sigma, std::span<const double> thickness) {
  LaplaceKernelState& k = work.kernel;
  k.layers = static_cast<int>(sigma.size());
  k.sigma.assign(sigma.begin(), sigma.end());
  k.thickness.assign(thickness.begin(), thickness.end());
  k.seaSigma = seaSigma;
  k.seaDepth = seaDepth;
  k.range = r;
  // Spacing of the Laplace abscissas i ln 2 / t; t = 0.5 s gives about 1.386.
  k.step = kLn2 / t;
  k.mu0 = kMu0;
}

// One transform by the order-raising procedure; its real part.
double transform(StehfestTemWork& work, DiagnosticsSink& diagnostics, int orderCode, MarineKernel kernel, double aerr,
                 double previousValue, std::string_view failureText) {
  const LaplaceKernelState& state = work.kernel;
  int ierr = 0;
  const std::complex<double> value =
      BESAUT(work.quadrature, orderCode, kLowestRule, kHighestRule, state.range,
             [&](double kappa) { return std::complex<double>(kernel(state, kappa)); }, kRelativeTolerance, aerr,
             kOnePiece, kStoreFresh, ierr);
  // A failed transform still returns its estimate, so a caller learns of the failure only through
  // the work area's counters and the messages.
  if (ierr != 0) {
    ++work.failures;
    writeDebugLogLine(std::string(failureText) + " " + formatExponent(previousValue, 15, 7) + " " +
                      formatExponent(aerr, 15, 7));
    if (!work.failureReported) {
      work.failureReported = true;
      diagnostics.message(failureText);
    }
  }
  return value.real();
}

double dipoleField(StehfestTemWork& work, DiagnosticsSink& diagnostics, const TransformPair& pair, double r, double t,
                   double seaSigma, double seaDepth, std::span<const double> sigma, std::span<const double> thickness) {
  setState(work, r, t, seaSigma, seaDepth, sigma, thickness);
  const double aerr = kAbsoluteTolerance / seaSigma;
  const double tm = transform(work, diagnostics, pair.tmOrder, pair.tm, aerr, work.lastTm, " ERROR IN BESAUT FOR TMF");
  // Stored only after the transform, so that its error line shows the preceding call's value.
  work.lastTm = tm;
  const double te = transform(work, diagnostics, pair.teOrder, pair.te, aerr, work.lastTe, " ERROR IN BESAUT FOR PMF");
  work.lastTe = te;
  // At r = 100 m the divisor is about 1.2566e7, so transforms that sum to 1 give about 1.59e-7.
  return 2.0 * (tm + te) / std::abs(kFourPi * r * r * r);
}

}  // namespace

bool prepareStehfestTem(StehfestTemWork& work, int layers) {
  const auto n = static_cast<std::size_t>(std::max(layers, 1));
  if (!tryResize(work.kernel.sigma, n) || !tryResize(work.kernel.thickness, n) || !tryResize(work.kernel.aniso, n)) {
    return false;
  }
  std::fill(work.kernel.aniso.begin(), work.kernel.aniso.end(), 1.0);
  return true;
}

double StehfestTEM(StehfestTemWork& work, DiagnosticsSink& diagnostics, double r, double t, double seaSigma,
                   double seaDepth, std::span<const double> sigma, std::span<const double> thickness) {
  // The two broadside transforms sum to minus the field (the E field there opposes the dipole).
  const double field = -dipoleField(work, diagnostics, kBroadside, r, t, seaSigma, seaDepth, sigma, thickness);
  return work.kernel.impulse ? field * t : field;
}

double StehfestTEM2(StehfestTemWork& work, DiagnosticsSink& diagnostics, double r, double t, double seaSigma,
                    double seaDepth, std::span<const double> sigma, std::span<const double> thickness) {
  // Only the magnitude of the range counts here: -500 and 500 m give the same field.
  return dipoleField(work, diagnostics, kInline, std::abs(r), t, seaSigma, seaDepth, sigma, thickness);
}

}  // namespace orva
