#pragma once
// The layered model that the DC kernels read (`DcWorkModel`), and the resistivity transform T of
// the layered earth that every DC kernel is built from.
//
// T(mu) = R(mu) * rho_1, R from the bottom half-space (R = 1) upwards layer by layer:
//   K = (rho_j - R rho_j+1) / (R rho_j+1 + rho_j),  u = e^(-2 mu t_j) K,  R = (1 - u) / (1 + u).
// A layer whose exponent -2 mu t_j is at or below -21 hides everything beneath it (R = 1); one
// above +21 (a negative thickness) gives R = -1. A resistivity or boundary value of 0 or less is
// repaired to 10 in the model itself before use, and the repair stays in the model.

#include <span>

namespace orva {

struct DcWorkModel {
  int layers = 0;          // L, the bottom one a half-space
  int propsPerLayer = 1;   // properties per layer; resistivities come first
  bool useDepths = false;  // boundaries are depths below the surface, not thicknesses
  // Parameter values: L resistivities (ohm-m) at positions 1..L, the other properties, then the
  // L - 1 boundaries (length unit) after all L * propsPerLayer properties. The model's own storage:
  // repairs land in it.
  std::span<float> par;

  // Resistivity of layer j (1..L), ohm-m.
  float& resistivity(int j) const { return par[static_cast<std::size_t>(j - 1)]; }
  // The same, read as a double.
  double rho(int j) const { return static_cast<double>(resistivity(j)); }
  // Boundary j (1..L-1): a thickness or a depth.
  float& boundary(int j) const {
    return par[static_cast<std::size_t>(layers * propsPerLayer + j - 1)];
  }
  // Thickness of layer j (1..L-1) from the boundaries as they stand.
  double thickness(int j) const;
  // Whether par holds every value the counts ask for.
  bool isComplete() const;
};

// The value that a non-positive resistivity or boundary is repaired to.
inline constexpr float kDcRepairValue = 10.0f;

// T(mu) (ohm-m) of the model at the wavenumber mu (1/m); repairs the model as it goes.
double ResistivityTransform(const DcWorkModel& model, double mu);

}  // namespace orva
