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

  // Whether the damping weighs the roughness of the model rather than the length of the step
  // (Occam's inversion). At a fixed damping such a step converges to the model that balances the
  // misfit against the roughness, so that the misfit falls further only as the damping falls; the
  // damping search then never stops where the misfits are flat (it lowers its least damping tenfold
  // while that is best, and refines its bracket until its passes are spent), and tries less than
  // the least damping when its quick tries find that best.
  virtual bool weighsRoughness() const = 0;
};

// Occam's inversion when the model's OccamSwitch is on, else ridge regression.
const DampingStrategy& dampingStrategyFor(const ModelRecord& model);

}  // namespace orva
