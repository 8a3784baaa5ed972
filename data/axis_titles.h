#pragma once
// The AxisTitleTable: the 38 axis titles of 40 characters that every plot uses by fixed entry
// number (no search at run time). Entries are numbered 1 to 38 in storage order; twenty of them
// are user-editable in the View Properties dialogs and kept in the settings file, entries 9 to 16
// are used by no plot.

#include <array>

#include "base/fixed_text.h"

namespace orva {

inline constexpr int kAxisTitleCount = 38;

// Entry k (1-based) is element k-1.
using AxisTitleTable = std::array<Text40, kAxisTitleCount>;

// The built-in titles: entry 1 "Percent Difference" ... entry 38 "Apparent Resistivity (Ohm-m)".
AxisTitleTable defaultAxisTitleTable();

// Entry number k, 1..38, of a table; k outside that range is a programmer error.
Text40& axisTitle(AxisTitleTable& table, int entry);
const Text40& axisTitle(const AxisTitleTable& table, int entry);

}  // namespace orva
