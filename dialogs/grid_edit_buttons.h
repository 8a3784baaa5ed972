#pragma once
// The push buttons that edit a dialog's grid, alike in the model and data-entry dialogs: Column
// Math (Add To, Multiply By) and the cell and row insertions and deletions.

namespace orva {

inline constexpr int kAddToButton = 1019;
inline constexpr int kMultiplyByButton = 1020;
inline constexpr int kInsertCellButton = 1037;
inline constexpr int kDeleteCellButton = 1038;
inline constexpr int kInsertRowButton = 1039;
inline constexpr int kDeleteRowButton = 1040;

}  // namespace orva
