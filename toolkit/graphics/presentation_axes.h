#pragma once
// The frame of a presentation plot and its axis titles.

#include <optional>
#include <string_view>

namespace orva {

// Draws the plot's frame: for a 2-D plot two axes crossing at (x, y) in data units (absent: 0;
// a value outside its data range: the range's first end), for a polar frame the largest circle
// inside the frame that is round on the device with its two diameters, for a 3-D chart an oblique
// box with filled floor and walls, for a 3-D grid plot the projected base with its two back walls.
void IPgDrawAxes(std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt);

// The centre and radii (graphics units) of the polar frame's circle: the largest inside the frame
// that is round on the screen (the hardcopy while the screen is off).
void YYPgPolarFrame(float& cx, float& cy, float& rx, float& ry);

// Axis titles: X below the plot (horizontal), Y and Z left of it (stacked; Z only on 3-D grid
// plots, beside the box's vertical edge). Option letters, either case: "L" left-aligned, "R"
// right-aligned (a stacked title turned to 270 degrees), "T" top-aligned, "B" bottom-aligned, "9"
// a stacked title turned to 90 degrees. The characters are reduced until the title fits; 3-D
// titles run along the projected base. A blank title draws nothing; the text settings are kept.
void IPgAxisTitleX(std::string_view title, std::string_view options = {});
void IPgAxisTitleY(std::string_view title, std::string_view options = {});
void IPgAxisTitleZ(std::string_view title, std::string_view options = {});

}  // namespace orva
