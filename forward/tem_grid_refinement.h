#pragma once
// Fills in a step response sampled on a coarse logarithmic time grid (the cosine filter's step,
// e^0.2) with samples a whole number of times closer, before the land TEM solver splines it
// against linear time. A cubic spline in linear time through samples a factor 1.22 apart errs by
// up to 1e-3 on a t^-2.5 decay; through the refined samples the error falls by the factor's fourth
// power. The new samples come from a natural cubic spline in ln t of ln|V|, which a power-law
// decay follows exactly, or of V itself where the samples are not all of one sign and nonzero.

#include <array>
#include <complex>
#include <span>

namespace orva {

inline constexpr int kTemGridRefinement = 4;      // samples per coarse step after refinement
inline constexpr int kTemCoarseGridCapacity = 250;  // coarse samples that one refinement takes

// Scratch of `refineStepResponse`, owned by the caller.
struct TemRefinementScratch {
  std::array<double, kTemCoarseGridCapacity> u{};  // ln t
  std::array<std::complex<double>, kTemCoarseGridCapacity> y{}, b{}, c{}, d{};
  std::array<double, kTemCoarseGridCapacity> work{};
};

// In: n samples (times T ascending, positive, seconds; responses V), n <= kTemCoarseGridCapacity.
// Out: the refined count (kTemGridRefinement (n - 1) + 1), the old samples kept at every
// kTemGridRefinement-th place; T and V must hold that many. Fewer than 3 samples stay as they are.
int refineStepResponse(std::span<float> T, std::span<float> V, int n, TemRefinementScratch& scratch);

}  // namespace orva
