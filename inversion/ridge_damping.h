/*
 * Declares the damping that adds the same lambda for each parameter and so takes no account of the
 * model's roughness.
 */
#pragma once
// Ridge regression: N + lambda·I.

#include "inversion/damping_strategy.h"

namespace orva {

class RidgeDamping final : public DampingStrategy {
 public:
  void addDamping(std::span<float> matrix, std::span<float> rhs, float lambda,
                  const ModelRecord& model) const override;
  bool weighsRoughness() const override { return false; }
};

}  // namespace orva
