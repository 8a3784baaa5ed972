#pragma once
// Finding the grid a public grid routine names: a field identifier of the current dialog, or 0
// for the grid of the current window when it is a grid editor window.

#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/grid/grid_window.h"

#include <string_view>

namespace orva {

inline constexpr int kErrorCellOutOfRange = 1017;    // "Cell co-ordinates out of range"
inline constexpr int kErrorGridSizeLimits = 1018;    // "Grid size limits exceeded"
inline constexpr int kErrorColumnTypeMismatch = 1111;  // "Grid column type mismatch"

// The grid, or nullptr with status 1005 (fieldId not 0 and no current dialog) or 1006 (no such
// field, not a grid, or fieldId 0 while the current window is no grid editor window).
GridWindow* gridOfField(int fieldId, int& status);
// The same, reporting the failure under the routine's name.
GridWindow* gridOfField(int fieldId, std::string_view routine);

}  // namespace orva
