#pragma once
// The SVG driver's state between requests (reset at begin) and the pieces its element writers
// share (svg_driver.cpp, svg_text.cpp).

#include <array>
#include <string>
#include <string_view>

namespace orva {

struct SvgDriverState {
  // Red, green, blue, width, line type, join and cap of the open stroke group; red -1: none open.
  std::array<int, 7> stroke{-1, -1, -1, -1, -1, -1, -1};
  std::string strokeColour = "000000";  // the stroke group's colour, also the colour of texts
  bool clipActive = false;
  int clipNumber = 0;
  int fillGroups = 0;   // fill groups open inside the stroke group
  bool textGroup = false;  // a text group is open inside the stroke group
};

SvgDriverState& svgDriverState();

// One record of the output file.
void svgRecord(std::string_view record);
// Closes a text group whose last piece never came, before anything else is written.
void svgCloseTextGroup();
// A blank, the name, "=" and the quoted value.
std::string svgAttribute(std::string_view name, std::string_view value);
// The device point as page units, y turned downwards: "x" and "y" numbers.
std::array<std::string, 2> svgPoint(float x, float y);

// The text request (svg_text.cpp).
void svgText();
// The characters of a text as XML character data.
std::string svgEscaped(std::string_view text);

}  // namespace orva
