#pragma once
// What every section of a profile shares: the colour numbers of values over a colour range, the
// class bounds of contours and filled bands, and the colour order.

#include <array>
#include <string_view>

namespace orva {

inline constexpr int kSectionClasses = 20;
inline constexpr int kFirstSectionColour = 16;  // palette entries 16..255 are the section ramp
inline constexpr int kLastSectionColour = 255;
inline constexpr int kBlankCell = -1;
inline constexpr float kNoSectionValue = 1e10f;  // a grid value of this or more is no value

// The colour number of value v over zmin..zmax: k = NINT((v - zmin) 239 / (zmax - zmin)), colour
// 16 + k, or 255 - k when reversed; outside 16..255 clamped into it when pinned (LPINNED), else
// blank (-1). A value that is no number is blank.
int sectionColour(float v, float zmin, float zmax, bool reversed, bool pinned);

// The colour order: high values at the low end of the palette for "EM Conductivity Data" (a
// conductivity), exclusive-or the "Reverse Color Sequence" switch (LREDTOBLUE).
bool sectionColoursReversed(std::string_view dataType);

// The 20 class bounds of contours and filled bands over the colour range: zmin + k (zmax - zmin)
// / 20, k = 1..20, so that the classes follow the data whatever the range (logarithms, phases or
// resistivities) and the last bound is zmax.
std::array<float, kSectionClasses> sectionClassBounds(float zmin, float zmax);

// The colour of class k (1..20): that of the middle of the band below its bound.
int sectionClassColour(int k, float zmin, float zmax, bool reversed, bool pinned);

// A usable colour range: zmin < zmax, both finite. Otherwise the message "Color fill range " +
// the two values + " is empty: 0.1 to 1000 used" and the defaults 0.1..1000.
void holdSectionColourRange(float& zmin, float& zmax);

}  // namespace orva
