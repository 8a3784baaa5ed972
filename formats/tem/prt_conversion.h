#pragma once
// The print-file conversion: a MODALL PRT print file (one time or frequency axis and several
// curves of values, in blocks marked "TIME SCALE:" and "VERTICAL SCALE:") becomes a column text
// file beside it, the same name with ".TXT" for ".PRT" (in any case): a heading, then per point
// the abscissa and every curve's value in 1PE15.5, at most 25 values per line. Value fields
// without a decimal point have their last five digits as decimals.
//
// Nothing is written when the curve or point count (line 6, the "DATA POINTS" line) is missing or
// not above 0 ("PREMATURE END OF FILE AT LINE;" and the line), when the curves cannot be held in
// memory ("ALLOCATION FAILED IN ModallIn: " and the name), or when the output would be the input
// file itself ("Cannot open file: " and the name).

#include <string_view>

namespace orva {

inline constexpr std::string_view kPrtFileFilter = "MODALL ASCII PRT Data File|*.PRT;*.prt|";
inline constexpr std::string_view kPrtFileTitle = "MODALL ASCII PRT Data File";
inline constexpr std::string_view kPrtHeading =
    "          TIME           VOLT           VOLT           VOLT           VOLT           VOLT";

// Converts the file at path (blank: asks for it). cancel is set on return, as the shell expects.
void ModallIn(std::string_view path, bool& cancel);

}  // namespace orva
