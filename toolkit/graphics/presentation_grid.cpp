/*
 * Places grid nodes in data units, from given coordinates or by equal steps over the plot's data
 * range.
 */
#include "toolkit/graphics/presentation_grid.h"

#include <cmath>

namespace orva {

NodePlaces::NodePlaces(std::span<const float> xs, std::span<const float> ys) : xs_(xs), ys_(ys) {
  const PresentationState& p = presentationState();
  // A grid of one column or row has no step (and draws nothing).
  if (p.nxLess1 >= 1.0f) dx_ = std::fabs(p.xSpan) / p.nxLess1;
  if (p.nyLess1 >= 1.0f) dy_ = std::fabs(p.ySpan) / p.nyLess1;
}

bool NodePlaces::fits() const {
  const PresentationState& p = presentationState();
  return (xs_.empty() || xs_.size() >= static_cast<std::size_t>(p.nx)) &&
         (ys_.empty() || ys_.size() >= static_cast<std::size_t>(p.ny));
}

// i counts from 1 and is not checked, so fits() has to hold first. A range from 10 to 0 with 5
// columns has a step of 2.5 and puts node 3 at 5.
float NodePlaces::x(int i) const {
  if (!xs_.empty()) return xs_[static_cast<std::size_t>(i - 1)];
  return presentationState().xMin + static_cast<float>(i - 1) * dx_;
}

float NodePlaces::y(int j) const {
  if (!ys_.empty()) return ys_[static_cast<std::size_t>(j - 1)];
  return presentationState().yMin + static_cast<float>(j - 1) * dy_;
}

}  // namespace orva
