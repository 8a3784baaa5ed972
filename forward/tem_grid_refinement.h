#pragma once
// Fills in a step response sampled on a coarse logarithmic time grid (the cosine filter's step,
// e^0.2) with samples a whole number of times closer, before the land TEM solver splines it
// against linear time. A cubic spline in linear time through samples a factor 1.22 apart errs by
// up to 1e-3 on a t^-2.5 decay; through the refined samples the error falls by the factor's fourth
// power.
//
// The new samples come from the Lagrange polynomial through the eight coarse samples nearest to
// them (the four on either side where the grid allows), in ln t of ln|V|, which a power-law decay
// follows exactly; where those eight samples are not all of one sign and nonzero, of V itself. On a
// layered earth's response this errs by about 1e-5, a natural cubic spline through the same samples
// by 1e-4 inside the grid and 1e-3 in its last intervals (its free ends), where the last gate lies.
// Each point reads only its eight neighbours, so a sign change (a receiver outside the loop, or
// noise far beyond the gates) leaves the log form everywhere else.

#include <array>
#include <span>

namespace orva {

inline constexpr int kTemGridRefinement = 4;        // samples per coarse step after refinement
inline constexpr int kTemCoarseGridCapacity = 250;  // coarse samples that one refinement takes
inline constexpr int kTemRefinementStencil = 8;     // coarse samples of each interpolating polynomial

// Scratch of `refineStepResponse`, owned by the caller: the coarse samples' ln t, ln|V| and V.
struct TemRefinementScratch {
  std::array<double, kTemCoarseGridCapacity> logTime{};
  std::array<double, kTemCoarseGridCapacity> logSize{};
  std::array<double, kTemCoarseGridCapacity> value{};
};

// In: n samples (times T ascending, positive, seconds, at steps of one ratio; responses V),
// n <= kTemCoarseGridCapacity. Out: the refined count (kTemGridRefinement (n - 1) + 1), the old
// samples kept at every kTemGridRefinement-th place; T and V must hold that many. Fewer than 8
// samples stay as they are (the land TEM grid has at least 9).
int refineStepResponse(std::span<float> T, std::span<float> V, int n, TemRefinementScratch& scratch);

}  // namespace orva
