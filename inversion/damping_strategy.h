#pragma once
// The two ways an inversion step is damped, under one damping search and one trial solve:
// ridge regression (the damping added to the diagonal of the normal matrix) and Occam's inversion
// (a first-difference roughness penalty between neighbouring layers). The record's OccamSwitch
// chooses; the layered-model commands always switch it off.

#include "data/model_record.h"

#include <span>

namespace orva {

class DampingStrategy {
 public:
  virtual ~DampingStrategy() = default;

  // Adds the damping lambda (>= 0) to a trial system: matrix holds np × np values row by row
  // (the normal matrix), rhs the np right-hand sides (the gradient). model gives the counts and
  // the present parameter values.
  virtual void addDamping(std::span<float> matrix, std::span<float> rhs, float lambda,
                          const ModelRecord& model) const = 0;

  // Whether the damping search, finding the least damping tried the best, always goes on to a
  // tenth of it (until its passes are spent) instead of stopping where the misfits are flat.
  virtual bool keepsLoweringLeastDamping() const = 0;
};

// Occam's inversion when the model's OccamSwitch is on, else ridge regression.
const DampingStrategy& dampingStrategyFor(const ModelRecord& model);

}  // namespace orva
