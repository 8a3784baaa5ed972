#pragma once
// The system colours the grid paints with, by their codes of WScreenQuery (YYSystemColour).

namespace orva {

inline constexpr int kWindowTextColour = 6;
inline constexpr int kWindowColour = 7;
inline constexpr int kButtonFaceColour = 9;
inline constexpr int kHighlightTextColour = 10;
inline constexpr int kHighlightColour = 11;
inline constexpr int kGreyTextColour = 23;

}  // namespace orva
