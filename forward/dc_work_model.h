#pragma once
// The layered model that the DC kernels read (`DcWorkModel`): the sounding's own model, or the
// floating Schlumberger model built for one run.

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

// Repairs the model for the resistivity transform: with two layers or more, every resistivity and
// boundary of 0 or less becomes 10, in the model itself, where it stays (a one-layer earth's
// transform is its resistivity as it stands). The model must be complete.
void repairDcWorkModel(const DcWorkModel& model);

}  // namespace orva
