#pragma once
// The XYZ section file: one regular grid of a profile (a pseudosection or a model section), three
// numbers per node, for gridding and contouring programs.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// The grid: nx x ny values stored row after row of nx values (value(i, j) at (i-1) + (j-1)·nx);
// node i, j lies at x0 + (i-1)·dx, y0 + (j-1)·dy, or at the second coordinate rows(j) when the rows
// are given (a pseudosection's rows are spaced by a ratio). A value of 1e10 or more has no value.
struct XyzSectionGrid {
  std::span<const float> values;
  float x0 = 0.0f;
  float dx = 0.0f;
  int nx = 0;
  float y0 = 0.0f;
  float dy = 0.0f;
  int ny = 0;
  std::span<const float> rows = {};  // the second coordinate of each row; empty: y0 + (j-1)·dy
};

// The file's lines without their line ends: the titles, "LINE" with the profile name after four
// blanks, then one line per node, row by row, "    ***********" for a node without a value. Only
// the nodes the values hold are written.
std::vector<std::string> xyzSectionLines(std::string_view profileName, const XyzSectionGrid& grid);

// Writes the grid to the file chosen in the "XYZ Section File" dialog; cancelled or blank: nothing.
// True when a file was written.
bool WriteXYZSection(std::string_view profileName, const XyzSectionGrid& grid);

}  // namespace orva
