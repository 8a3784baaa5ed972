#include "inversion/equivalence_analysis.h"

#include "base/logical.h"
#include "inversion/inverse_stats.h"
#include "util/table_interpolation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orva {
namespace {

// A parameter whose resolution diagonal is this close to 1 has no direction to move in.
constexpr float kNoDirection = 1e-5f;
// A trial ratio q = T / P0(i) at or below this leaves the model at P0.
constexpr float kSmallestRatio = 1e-10f;
// The first stage squares the factor while it lies strictly inside these bounds.
constexpr float kSmallestFactor = 0.01f;
constexpr float kLargestFactor = 100.0f;
// A misfit this far below the acceptable one (as a fraction of it) ends the first stage.
constexpr float kFarBelowAcceptable = 0.5f;
constexpr int kMostBracketTrials = 5;
constexpr int kMostInterpolations = 11;
// Trial values beyond these ratios to the starting value end the second stage; a move of a
// parameter by more than kLargestMove or less than 1/kLargestMove while the misfit is still
// acceptable ends the search.
constexpr float kFarthestTrial = 1000.0f;
constexpr float kLargestMove = 100.0f;

float resolutionAt(const SoundingRecord& s, int j, int k) {
  return s.RESOLV(packedIndex(std::min(j, k), std::max(j, k)) + 1);
}

// Moves along the direction of one parameter, always from the starting model.
class ValleyWalk {
 public:
  ValleyWalk(int i, SoundingRecord& sounding, const EquivalenceWork& work) : i_(i), s_(sounding), work_(work) {
    const float diagonal = 1.0f - resolutionAt(sounding, i, i);
    hasDirection_ = std::fabs(diagonal) > kNoDirection;
    direction_.assign(static_cast<std::size_t>(sounding.NumParams), 0.0f);
    if (!hasDirection_) return;
    for (int k = 1; k <= sounding.NumParams; ++k) {
      direction_[static_cast<std::size_t>(k - 1)] = k == i ? 1.0f : -resolutionAt(sounding, i, k) / diagonal;
    }
  }

  // PAR(k) = P0(k) q^v(k), q = target / P0(i); the starting model when there is no direction or q
  // is not above 1e-10. Fixed parameters stay.
  void moveTo(float target) {
    const float q = target / start(i_);
    const bool moves = hasDirection_ && q > kSmallestRatio;
    for (int k = 1; k <= s_.NumParams; ++k) {
      const bool fixed = isTrue(s_.LFIX(k));
      s_.PAR(k) = moves && !fixed ? start(k) * std::pow(q, direction_[static_cast<std::size_t>(k - 1)]) : start(k);
    }
  }

  void backToStart() { moveTo(start(i_)); }

  float start(int k) const { return work_.startModel[static_cast<std::size_t>(k - 1)]; }

 private:
  int i_;
  SoundingRecord& s_;
  const EquivalenceWork& work_;
  bool hasDirection_ = false;
  std::vector<float> direction_;
};

bool leavesSoftLimits(const SoundingRecord& s) {
  for (int k = 1; k <= s.NumParams; ++k) {
    if (isTrue(s.LMTP(k)) && (s.PAR(k) < s.PARD(k) || s.PAR(k) > s.PARU(k))) return true;
  }
  return false;
}

// The table of the search: three parameter values X1..X3 with their misfits, the slot a that the
// next trial fills, the best trial so far (pb, mb) and the acceptable misfit.
class Search {
 public:
  Search(int i, float L, float tol, SoundingRecord& s, ForwardSolver solver, const SolverContext& context,
         const EquivalenceWork& work, EquivalenceObserver& observer)
      : i_(i), L_(L), tol_(tol), s_(s), solver_(solver), context_(context), observer_(observer), walk_(i, s, work),
        p0_(walk_.start(i)), bestValue_(p0_), bestMisfit_(work.startMisfit) {
    X_[1] = p0_;
    Y_[1] = work.startMisfit;
  }

  // Runs both stages; false when stopped.
  bool run(float& F) {
    Outcome outcome = firstStage(F);
    if (outcome == Outcome::GoOn) outcome = secondStage(F);
    if (outcome == Outcome::Stopped) return false;
    if (outcome == Outcome::GoOn) {  // no trial came within tol: the best one stands
      s_.MisfitPercent = bestMisfit_;
      walk_.moveTo(bestValue_);
    }
    return true;
  }

 private:
  enum class Outcome { Found, GoOn, Stopped };

  bool acceptable(float m) const { return std::fabs(m - L_) < tol_; }

  // One trial: the move, then the misfit of a forward run or, outside a soft limit, 2 L + mb; then
  // the poll. m and p: the trial's misfit and the value parameter i reached.
  bool trial(float target, float& m, float& p) {
    walk_.moveTo(target);
    if (leavesSoftLimits(s_)) {
      s_.MisfitPercent = 2.0f * L_ + bestMisfit_;
    } else {
      s_.ResponseValid = kFalse;
      solver_(s_, context_);
    }
    m = s_.MisfitPercent;
    p = s_.PAR(i_);
    if (std::fabs(m - L_) < std::fabs(bestMisfit_ - L_)) {
      bestMisfit_ = m;
      bestValue_ = p;
    }
    return !observer_.stopRequested();
  }

  // Steps out by F (squared each time the misfit stays well inside L) until L is passed.
  Outcome firstStage(float& F) {
    for (;;) {
      float m = 0.0f;
      float p = 0.0f;
      if (!trial(F * p0_, m, p)) return Outcome::Stopped;
      X_[2] = p;
      Y_[2] = m;
      if (acceptable(m)) return Outcome::Found;
      if (m > L_) {
        X_[3] = p;
        Y_[3] = m;
        X_[2] = std::sqrt(F) * p0_;
        slot_ = 2;
        return Outcome::GoOn;
      }
      if ((L_ - m) / L_ >= kFarBelowAcceptable) {
        X_[3] = p * F;
        slot_ = 3;
        return Outcome::GoOn;
      }
      F *= F;
      walk_.backToStart();
      X_[3] = p * F;
      if (!(F > kSmallestFactor && F < kLargestFactor)) {
        slot_ = 3;
        return Outcome::GoOn;
      }
    }
  }

  // At most five trials that bracket L and interpolate it.
  Outcome secondStage(float F) {
    float reference = p0_;
    for (int pass = 1; pass <= kMostBracketTrials; ++pass) {
      const float target = X_[static_cast<std::size_t>(slot_)];
      float m = 0.0f;
      float p = 0.0f;
      if (!trial(target, m, p)) return Outcome::Stopped;
      Y_[static_cast<std::size_t>(slot_)] = m;
      if (acceptable(m)) return Outcome::Found;
      const float moved = reference / s_.PAR(i_);
      if ((moved > kLargestMove || moved < 1.0f / kLargestMove) && m < L_) return Outcome::Found;
      reference = target;
      walk_.backToStart();
      float next = 0.0f;
      if (Y_[3] >= L_) {
        next = interpolatedTrial();
      } else {
        next = X_[3] * F;
        if (next / p0_ > kFarthestTrial || next / p0_ < 1.0f / kFarthestTrial) return Outcome::GoOn;
      }
      placeTrial(next, F);
    }
    return Outcome::GoOn;
  }

  // L is bracketed: the point between the ends (each moved a tenth of the way in) where the
  // quadratic through the table reaches L, by bisection in log space.
  float interpolatedTrial() const {
    float lo = Y_[2] >= L_ ? X_[1] : X_[2];
    float hi = Y_[2] >= L_ ? X_[2] : X_[3];
    const float inward = 0.1f * (hi - lo);
    lo += inward;
    hi -= inward;
    const std::span<const float> xs(X_.data() + 1, 3);
    const std::span<const float> ys(Y_.data() + 1, 3);
    float target = 0.0f;
    for (int k = 1; k <= kMostInterpolations; ++k) {
      target = std::sqrt(std::fabs(lo * hi) + 1e-20f);
      const float predicted = LagrangeInterp(xs, ys, target, 3);
      if (std::fabs(L_ - predicted) < tol_) break;
      (predicted > L_ ? hi : lo) = target;
      if (lo == hi) break;
    }
    return target;
  }

  // The table keeps its order along the direction of F; the new trial takes slot a.
  void placeTrial(float target, float F) {
    auto shift = [this] {
      X_[1] = X_[2];
      Y_[1] = Y_[2];
      X_[2] = X_[3];
      Y_[2] = Y_[3];
      slot_ = 3;
    };
    const bool beforeSecond = F > 1.0f ? target < X_[2] : target > X_[2];
    const bool beforeThird = F > 1.0f ? target < X_[3] : target > X_[3];
    if (F == 1.0f || !(beforeSecond || beforeThird)) {
      shift();
    } else if (beforeSecond) {
      X_[3] = X_[2];
      Y_[3] = Y_[2];
      slot_ = 2;
    } else {
      X_[1] = X_[2];
      Y_[1] = Y_[2];
      slot_ = 2;
    }
    X_[static_cast<std::size_t>(slot_)] = target;
  }

  int i_;
  float L_;
  float tol_;
  SoundingRecord& s_;
  ForwardSolver solver_;
  const SolverContext& context_;
  EquivalenceObserver& observer_;
  ValleyWalk walk_;
  float p0_;
  float bestValue_;   // pb
  float bestMisfit_;  // mb
  std::array<float, 4> X_{};  // X(1..3) in 1..3
  std::array<float, 4> Y_{};
  int slot_ = 3;  // a
};

}  // namespace

float equivalenceStartFactor(float resolution) {
  if (resolution >= 0.98f) return 1.44f;
  if (resolution < 0.1f) return 10.0f;
  return 1.2f / std::sqrt(resolution);
}

bool EquivalenceSearch(int i, float& F, float L, float tol, SoundingRecord& sounding, ForwardSolver solver,
                       const SolverContext& context, const EquivalenceWork& work, EquivalenceObserver& observer) {
  Search search(i, L, tol, sounding, solver, context, work, observer);
  return search.run(F);
}

}  // namespace orva
