#pragma once
// Layers stripped from the resistivity transform T(lambda) of a DC sounding, from the top down.
// Each layer's transform, reduced to the layer's top through the layers above it (Pekeris'
// recurrence), is fitted by the exponential form of a two-layer transform,
//   (T - rho_L) / (T + rho_L) = k e^(-2 h_L lambda),
// by a weighted least-squares line through y = ln|(T - rho_L) / (T + rho_L)| against lambda. The
// slope gives the layer's thickness h_L, the intercept the reflection coefficient k that leads to
// the resistivity below: rho_L+1 = rho_L (1 + k) / (1 - k). Points are taken while the fitted
// line stays within the tolerance band T / f .. T · f (f = 1 + p/100); the first point outside it
// begins the next layer. A stripping that cannot be made consistent is repeated from the start
// with the tolerance p raised by half.

#include <span>
#include <vector>

namespace orva {

// At most 13 boundaries (14 layers): the stripping ends there.
inline constexpr int kMostStrippedBoundaries = 13;
// Attempts before the stripping gives up: the tolerance then stands at 1.5^39 %, which takes in
// any transform a filter can give.
inline constexpr int kMostStrippingAttempts = 40;

// The layering found: resistivities of layers 1..nl (ohm-m) and thicknesses of layers
// 1..nl - 1 (in the unit of the spacings); a half-space has no thickness.
struct StrippedLayers {
  std::vector<float> resistivities;
  std::vector<float> thicknesses;
};

// transform: T(1..count); lambda1: the wavenumber of T(1), 1 / (1.89 s(1)) at 6 points per
// decade; r: the ratio of neighbouring spacings (lambda(i + 1) = lambda(i) / r); topResistivity:
// the first value of the extended curve, the resistivity of layer 1. Returns false when no
// attempt was consistent within kMostStrippingAttempts.
bool stripLayers(std::span<const float> transform, float lambda1, float r, float topResistivity,
                 StrippedLayers& layers);

}  // namespace orva
