#include "forward/step_response_convolution.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "forward/waveform_sample.h"

namespace orva {
namespace {

// Three-point Gauss-Legendre on [-1, 1]: exact for polynomials up to degree 5.
constexpr std::array<double, 3> kGaussNodes = {-0.7745966692414834, 0.0, 0.7745966692414834};
constexpr std::array<double, 3> kGaussWeights = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};

// The spline on its piece `piece` (0-based, from X[piece] to X[piece + 1]).
double pieceValue(const SplineStore& spline, int piece, double x) {
  const auto k = static_cast<std::size_t>(piece);
  const double d = x - static_cast<double>(spline.X[k]);
  return ((static_cast<double>(spline.D[k]) * d + static_cast<double>(spline.C[k])) * d + static_cast<double>(spline.B[k])) * d +
         static_cast<double>(spline.Y[k]);
}

}  // namespace

double convolveStepResponse(double t, std::span<const float> A, std::span<const float> T, int n,
                            const SplineStore& response, double hold) {
  n = std::min({n, static_cast<int>(A.size()), static_cast<int>(T.size())});
  const int knots = std::min(response.n, static_cast<int>(response.X.size()));
  if (!(t > 0.0) || n < 1 || knots < 2) return 0.0;
  const double lastKnot = response.X[static_cast<std::size_t>(knots - 1)];
  hold = std::clamp(hold, static_cast<double>(response.X[0]), lastKnot);
  const auto pieceEnds = std::span<const float>(response.X).first(static_cast<std::size_t>(knots - 1));
  // The piece holding the first argument at or beyond `hold`; the arguments only grow from there, as
  // the waveform is walked back from its end.
  const double firstArgument = std::max(hold, t - waveformSample(T, n));
  int piece = std::max(0, static_cast<int>(std::upper_bound(pieceEnds.begin(), pieceEnds.end(), firstArgument) - pieceEnds.begin()) - 1);
  const double held = SplineValue(response, static_cast<float>(hold));
  double sum = 0.0;
  for (int k = n; k >= 1; --k) {
    // The segment from (tauLo, aLo) to (tauHi, aHi); the first one rises from 0 at time 0.
    const double tauHi = waveformSample(T, k);
    const double tauLo = k > 1 ? waveformSample(T, k - 1) : 0.0;
    const double aHi = waveformSample(A, k);
    const double aLo = k > 1 ? waveformSample(A, k - 1) : 0.0;
    const double from = std::max(0.0, t - tauHi);  // the step response's arguments over the segment
    if (from >= lastKnot) break;                    // this and every earlier segment: beyond the spline
    const double to = std::min(t - tauLo, lastKnot);
    if (!(tauHi > tauLo) || !(to > from)) continue;  // a step, or a segment not yet switched on at t
    const double slope = (aHi - aLo) / (tauHi - tauLo);
    for (double x = from; x < to;) {
      // The stretch from x to the next knot (or to `hold`) and the step response on it.
      const bool isHeld = x < hold;
      if (!isHeld) {
        while (piece + 1 < knots - 1 && static_cast<double>(response.X[static_cast<std::size_t>(piece + 1)]) <= x) ++piece;
      }
      const double end = std::min(to, isHeld ? hold : static_cast<double>(response.X[static_cast<std::size_t>(piece + 1)]));
      const double half = 0.5 * (end - x);
      const double middle = 0.5 * (end + x);
      for (std::size_t g = 0; g < kGaussNodes.size(); ++g) {
        const double u = middle + half * kGaussNodes[g];
        const double step = isHeld ? held : pieceValue(response, piece, u);
        sum += half * kGaussWeights[g] * (aLo + slope * (t - u - tauLo)) * step;
      }
      x = end;
    }
  }
  return sum;
}

}  // namespace orva
