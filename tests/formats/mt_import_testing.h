#pragma once
// What the MT import tests share: the rotation dialog's identifiers and a point of a curve.

#include <cstddef>
#include <vector>

namespace orva::testing_support {

inline constexpr int kMtRotationDialog = 132;
inline constexpr int kMtXyButton = 1144;  // yx 1145, invariant 1146

// Point `point` (from 0) of a curve of MtCurves.
inline float valueAt(const std::vector<float>& column, int point) { return column[static_cast<std::size_t>(point)]; }

}  // namespace orva::testing_support
