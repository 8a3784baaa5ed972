/*
 * Supplies the built-in axis titles and looks titles up by entry number. A caller gets a table of
 * its own, filled from the constant list, and then changes it through the mutable accessor or
 * reads it through the const one. Because the table is returned by value, an edit to one table
 * does not reach the defaults or another table.
 */
#include "data/axis_titles.h"

#include <cassert>
#include <cstddef>
#include <string_view>

namespace orva {

namespace {

// In entry order. Entry 24 is the model plot's IP title and entry 25 the data plot's: they start
// equal and are edited separately.
constexpr std::array<std::string_view, kAxisTitleCount> kDefaultTitles = {
    "Percent Difference",                // 1
    "System Response",                   // 2
    "Magnetic Field (nT)",               // 3
    "Time (Sec)",                        // 4
    "Elevation (m)",                     // 5
    "Profile Distance (m)",              // 6
    "Easting (m)",                       // 7
    "Northing (m)",                      // 8
    "MaxMin Quadrature (%)",             // 9
    "MaxMin In-Phase (%)",               // 10
    "MaxMin In-Phase & Quadrature (%)",  // 11
    "VLF Ellipticity",                   // 12
    "VLF Tilt Angle (deg)",              // 13
    "VLF Quadrature (%)",                // 14
    "VLF In-Phase (%)",                  // 15
    "VLF In-Phase/Quadrature (%)",       // 16
    "Hjelt Depth (m)",                   // 17
    "Apparent Conductivity (mS/m)",      // 18
    "Conductivity (mS/m)",               // 19
    "Effective Penetration (m)",         // 20
    "n-Spacing",                         // 21
    "Cumulative Resistance (Ohm-m^2)",   // 22
    "Cumulative Conductance (Siemens)",  // 23
    "IP Effect",                         // 24
    "IP Effect",                         // 25
    "Height (m)",                        // 26
    "In-Phase & Quadrature (%)",         // 27
    "Spacing (m)",                       // 28
    "Phase (deg)",                       // 29
    "Vertical Resistivity (Ohm-m)",      // 30
    "Resistivity (Ohm-m)",               // 31
    "Depth (m)",                         // 32
    "Received Voltage (nV)",             // 33
    "Received Voltage (nV/m^2)",         // 34
    "Frequency (Hz)",                    // 35
    "Period (sec)",                      // 36
    "Time (ms)",                         // 37
    "Apparent Resistivity (Ohm-m)",      // 38
};

}  // namespace

AxisTitleTable defaultAxisTitleTable() {
  AxisTitleTable table;
  // Both arrays take their size from kAxisTitleCount, so one 0-based index serves both: entry 1 is
  // filled from element 0, entry 38 from element 37.
  for (std::size_t i = 0; i < table.size(); ++i) table[i].assign(kDefaultTitles[i]);
  return table;
}

// The reference points into the caller's table, so it lasts no longer than that table, and
// assigning to it changes the entry in place.
Text40& axisTitle(AxisTitleTable& table, int entry) {
  // The assert vanishes when NDEBUG is defined, so callers must keep the range themselves: entry 0
  // would give -1, which the cast turns into a huge index.
  assert(entry >= 1 && entry <= kAxisTitleCount);
  return table[static_cast<std::size_t>(entry - 1)];
}

const Text40& axisTitle(const AxisTitleTable& table, int entry) {
  assert(entry >= 1 && entry <= kAxisTitleCount);
  return table[static_cast<std::size_t>(entry - 1)];
}

}  // namespace orva
