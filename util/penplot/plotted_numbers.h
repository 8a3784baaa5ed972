#pragma once
// Numbers on plots: a value written with a given count of decimals and placed as text.

#include <span>

namespace orva {

inline constexpr int kPlotNumberField = 20;  // the text a plotted number is formatted into
inline constexpr int kMostPlotDecimals = 9;

// Writes the value in fixed point with d decimals (d = the decimals when positive, else 0; more
// than 9 count as 9) left-justified into text (blank-filled, cut to the field) and returns its
// length: d > 0 gives d decimals ("7.25"), 0 the number with its point ("7."), a negative count
// the whole number without the point ("7"). decimals receives the length (after being limited to
// 9), as the plotting routines use it.
int FormatNumber(float value, std::span<char> text, int& decimals);

// FormatNumber into a text of 20 characters, then PlotTextLeft of its length.
void PlotNumberLeft(float x, float y, float h, float value, float angle, int decimals);
// The same centred on (x, y) (PlotText).
void PlotNumber(float x, float y, float h, float value, float angle, int decimals);

}  // namespace orva
