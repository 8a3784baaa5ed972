#pragma once
// Occam's inversion: the layer properties are smoothed along the layers, the boundaries damped
// like ridge regression. With D the first-difference operator along the layers of each property
// block (parameters 1..nl, nl+1..2nl, ...; blocks are not coupled) and m = log10 of the present
// parameters, the trial system becomes
//   (N + (lambda/2)·DᵀD + lambda·I on the boundaries) u = g - (lambda/2)·DᵀD·m,
// so the step u pulls the model towards a smooth one. A model of one layer has nothing to smooth
// and is damped like ridge regression.

#include "inversion/damping_strategy.h"

namespace orva {

class OccamDamping final : public DampingStrategy {
 public:
  void addDamping(std::span<float> matrix, std::span<float> rhs, float lambda,
                  const ModelRecord& model) const override;
  bool weighsRoughness() const override { return true; }
};

}  // namespace orva
