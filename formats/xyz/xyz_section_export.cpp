/*
 * Turns one section grid into text lines and sends them to a file picked by the user.
 * WriteXYZSection asks for the file first, so a cancelled choice costs no formatting, and
 * xyzSectionLines builds the whole text in memory before anything is written.
 */
#include "formats/xyz/xyz_section_export.h"

#include "base/fixed_format.h"
#include "data/sounding_file_types.h"
#include "formats/xyz/xyz_records.h"
#include "formats/xyz/xyz_text_file.h"

#include <algorithm>

namespace orva {
namespace {

constexpr float kXyzNoValue = 1e10f;

std::string sectionNameField(std::string_view name) {
  std::string field(name.substr(0, std::min<std::size_t>(name.size(), 20)));
  field.resize(20, ' ');
  return formatText(field, 24);
}

}  // namespace

std::vector<std::string> xyzSectionLines(std::string_view profileName, const XyzSectionGrid& grid) {
  std::vector<std::string> lines = {"     Distance    Elevation  Resistivity",
                                    xyzWithoutTrailingBlanks("LINE " + sectionNameField(profileName))};
  // The product is taken in 64 bits so large grids do not overflow int. A negative or zero nx or
  // ny gives no nodes, so the divisions by nx below never meet zero.
  const long long nodes = std::min<long long>(static_cast<long long>(std::max(grid.nx, 0)) * std::max(grid.ny, 0),
                                              static_cast<long long>(grid.values.size()));
  for (long long k = 0; k < nodes; ++k) {
    // Zero-based column and row: with nx = 3, k = 4 gives i = 1, j = 1.
    const int i = static_cast<int>(k % grid.nx);
    const int j = static_cast<int>(k / grid.nx);
    const float value = grid.values[static_cast<std::size_t>(k)];
    const double x = double{grid.x0} + static_cast<double>(i) * double{grid.dx};
    // Rows past the end of a short list fall back to even spacing.
    const double y = static_cast<std::size_t>(j) < grid.rows.size()
                         ? double{grid.rows[static_cast<std::size_t>(j)]}
                         : double{grid.y0} + static_cast<double>(j) * double{grid.dy};
    lines.push_back("  " + formatFixed(x, 11, 1) + "  " + formatFixed(y, 11, 1) +
                    (value >= kXyzNoValue ? std::string("    ***********") : "  " + formatExponent(value, 13, 4, 1)));
  }
  return lines;
}

bool WriteXYZSection(std::string_view profileName, const XyzSectionGrid& grid) {
  FileNameField fileName;
  if (!chooseXyzOutputFile(kXyzSectionFileFilter, kXyzSectionFileTitle, fileName)) return false;
  return writeXyzTextFile(fileName, xyzSectionLines(profileName, grid));
}

}  // namespace orva
