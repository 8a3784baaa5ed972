#include "inversion/damp_search.h"

#include "inversion/damping_strategy.h"
#include "inversion/fit_data.h"
#include "inversion/trial_solve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orva {
namespace {

constexpr int kSlots = 4;             // dampings in the bracket, most damping first
constexpr int kBracketPasses = 4;
constexpr float kLessDampingFavour = 1.01f;  // a 1 % worse misfit still prefers less damping
constexpr float kFlatRatio = 2.0f;           // neighbours within a factor 2: flat enough to stop
constexpr float kOccamLowering = 10.0f;      // Occam mode lowers the least damping tenfold
// A middle best slot refines the gap above it while that gap's ratio, less 10 %, still exceeds
// the ratio of the gap below.
constexpr float kGapRatioMargin = 0.9f;

// The bracket: slots 1..4 hold lambda from most to least damping and their misfits, ranked (a NaN
// is held as +infinity, so every comparison below treats it as the worst misfit).
struct Bracket {
  std::array<float, kSlots + 1> lambda{};  // index 0 unused
  std::array<float, kSlots + 1> phi{};

  // The best slot: the least misfit, with the tolerance in favour of less damping.
  int bestSlot() const {
    int best = 1;
    float bound = kLessDampingFavour * phi[1];
    for (int slot = 2; slot <= kSlots; ++slot) {
      if (!(phi[static_cast<std::size_t>(slot)] <= bound)) continue;
      best = slot;
      bound = kLessDampingFavour * phi[static_cast<std::size_t>(slot)];
    }
    return best;
  }

  bool flatAround(int slot, int neighbourA, int neighbourB) const {
    const float centre = phi[static_cast<std::size_t>(slot)];
    return phi[static_cast<std::size_t>(neighbourA)] / centre < kFlatRatio &&
           phi[static_cast<std::size_t>(neighbourB)] / centre < kFlatRatio;
  }

  // Drops slot 1: slots 2..4 move up, slot 4 is open.
  void shiftUp() { dropFirstOpening(kSlots); }
  // Drops slot 4: slots 1..3 move down, slot 1 is open.
  void shiftDown() { dropLastOpening(1); }

  // Drops slot 4 and opens slot `opened`, moving the slots from there on down by one.
  void dropLastOpening(int opened) {
    for (auto* values : {&lambda, &phi}) {
      std::copy_backward(values->begin() + opened, values->begin() + kSlots, values->end());
    }
  }
  // Drops slot 1 and opens slot `opened`, moving the slots before it up by one.
  void dropFirstOpening(int opened) {
    for (auto* values : {&lambda, &phi}) {
      std::copy(values->begin() + 2, values->begin() + opened + 1, values->begin() + 1);
    }
  }
};

// Occam's damping falls as its fit gains: after quick tries that found the least damping best, a
// tenth of it, and when that is worse the geometric mean of the two; chosen becomes the one that
// betters the least damping's misfit.
template <class Trial>
void lowerLeastDamping(float least, float leastMisfit, float& chosen, Trial& trial, const IterationWorkspace& work,
                       InversionObserver& observer) {
  const float tenth = least / kOccamLowering;
  const float tenthMisfit = trial(tenth);
  observer.quickTrialDone(3);
  if (work.cancelled) return;
  if (tenthMisfit < leastMisfit) {
    chosen = tenth;
    return;
  }
  const float between = std::sqrt(tenth * least);
  if (trial(between) < leastMisfit && !work.cancelled) chosen = between;
}

}  // namespace

void DampSearch(float& lower, float& upper, float& chosen, SoundingRecord& record, ForwardSolver solver,
                const SolverContext& context, IterationWorkspace& work, InversionObserver& observer) {
  lower = std::fabs(lower);
  upper = std::fabs(upper);
  chosen = upper;
  if (!(lower < upper)) return;

  auto trial = [&](float lambda) {
    return rankedMisfit(TrySolve(lambda, record, solver, context, work, observer));
  };
  Bracket b;
  const auto f = static_cast<float>(std::pow(10.0, std::log10(static_cast<double>(lower) / static_cast<double>(upper)) / 3.0));
  b.lambda = {0.0f, upper, upper * f, upper * f * f, lower};
  const float m0 = rankedMisfit(work.referenceMisfit);
  const bool roughness = work.damping->weighsRoughness();

  // Quick tries from the small end: stop as soon as the misfit grows with the damping.
  b.phi[4] = trial(b.lambda[4]);
  observer.quickTrialDone(1);
  if (work.cancelled) return;
  b.phi[3] = trial(b.lambda[3]);
  observer.quickTrialDone(2);
  if (work.cancelled) return;
  if (b.phi[3] > b.phi[4] && m0 > b.phi[4]) {
    chosen = b.lambda[4];
    if (roughness) lowerLeastDamping(b.lambda[4], b.phi[4], chosen, trial, work, observer);
    return;
  }
  b.phi[2] = trial(b.lambda[2]);
  observer.quickTrialDone(3);
  if (b.phi[2] > b.phi[3] && m0 > b.phi[3]) {
    chosen = b.lambda[3];
    return;
  }
  if (work.cancelled) return;

  // Bracketing: each pass tries one new damping in its slot, then moves or refines the bracket.
  float next = b.lambda[1];
  int nextSlot = 1;
  for (int pass = 1; pass <= kBracketPasses; ++pass) {
    b.lambda[static_cast<std::size_t>(nextSlot)] = next;
    b.phi[static_cast<std::size_t>(nextSlot)] = trial(next);
    if (work.cancelled) return;
    const int best = b.bestSlot();
    chosen = b.lambda[static_cast<std::size_t>(best)];
    if (pass == kBracketPasses) return;
    if (best == kSlots) {
      if (roughness) {
        next = b.lambda[4] / kOccamLowering;
      } else {
        if (b.flatAround(4, 3, 2)) return;
        next = b.lambda[4] * f;
      }
      b.shiftUp();
      nextSlot = 4;
    } else if (best == 1) {
      if (!roughness && b.flatAround(1, 2, 3) && m0 > b.phi[1]) return;
      next = b.lambda[1] / f;
      b.shiftDown();
      nextSlot = 1;
    } else {
      const std::size_t e = best == 2 ? 2 : 3;  // a middle slot
      if (!roughness && b.flatAround(best, best + 1, best - 1)) return;
      if (kGapRatioMargin * b.lambda[e] / b.lambda[e - 1] > b.lambda[e + 1] / b.lambda[e]) {
        // Refine between E - 1 and E; slot 4 goes.
        next = std::sqrt(b.lambda[e] * b.lambda[e - 1]);
        nextSlot = best;
        b.dropLastOpening(nextSlot);
      } else {
        // Refine between E and E + 1: for E = 2 slot 4 goes, for E = 3 slot 1.
        next = std::sqrt(b.lambda[e] * b.lambda[e + 1]);
        nextSlot = 3;
        if (best == 2) {
          b.dropLastOpening(nextSlot);
        } else {
          b.dropFirstOpening(nextSlot);
        }
      }
    }
  }
}

}  // namespace orva
