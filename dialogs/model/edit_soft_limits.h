#pragma once
// EditSoftLimits: the Soft Limits dialog. For every parameter of a layered model its lower soft
// limit, its value and its upper soft limit, and whether the limit is in force (the inversion
// keeps such a parameter between its limits); one layer a row (dialog 249, grid 1472, for one
// property per layer; 247, grid 1473, for two). The values themselves can be changed too. The
// dialog runs its own loop on the toolkit's wait; nothing is written into the model before OK.

#include "data/model_record.h"

#include <string_view>

namespace orva {

inline constexpr int kSoftLimitsDialog = 249;
inline constexpr int kTwoPropertySoftLimitsDialog = 247;
inline constexpr int kSoftLimitsGrid = 1472;
inline constexpr int kTwoPropertySoftLimitsGrid = 1473;
inline constexpr std::string_view kInvalidSoftLimit = "Invalid soft parameter limit";

// Edits the model's limits (dataType: its DataTypeName; lengthUnit: its length unit, the first 8
// characters shown). OK checks every block of parameters (the first property, the second, the
// boundaries): a limit in force that does not enclose its value is told ("Invalid soft parameter
// limit", the first property's first such row, the other blocks' every one) and the dialog stays;
// a limit not in force that does not enclose its value becomes 0 on that side. Only then are the
// limits, the values and the Limit? boxes written. cancel: false after OK, true after Cancel (the
// toolkit gives the close box as Cancel).
//
// Decided beyond the letter of the dialog's description: a model of more than 1000 layers is
// refused with a message, and one without layers or whose arrays do not hold its parameter count
// is not shown (cancel both);
// an empty value cell ("Not all cells contain valid values"), or a resistivity or thickness of 0
// or below ("Resistivities and thicknesses must be above 0"), is refused by OK like an invalid
// limit; an empty limit cell reads 0. The place ("Soft Dialog X=", "Soft Dialog Y=") is clamped
// onto the screen.
void EditSoftLimits(ModelRecord& model, std::string_view dataType, std::string_view lengthUnit, bool& cancel);

}  // namespace orva
