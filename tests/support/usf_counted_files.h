#pragma once
// USF files whose main header's SOUNDINGS line is written apart from the soundings they hold, and
// what the import tells of each: a count below or above them, 0, negative, blank or missing.

#include <string>
#include <string_view>

namespace orva::testing_support {

// The file the cases' messages name.
inline constexpr std::string_view kCountedUsfFileName = "LINE1.USF";

// Wenner soundings "W1", "W2", ... of two points each, after the signature and a main header whose
// count line is countLine (none when it is empty).
inline std::string usfFileHolding(int soundings, std::string_view countLine) {
  std::string text = "//USF: Universal Sounding Format\r\n";
  if (!countLine.empty()) text += std::string(countLine) + "\r\n";
  text += "//END\r\n \r\n";
  for (int n = 1; n <= soundings; ++n) {
    text += "/ARRAY: WENNER\r\n/SOUNDING_NAME: W" + std::to_string(n) + "\r\n/LOCATION: " + std::to_string(100 * n) +
            " 0 0\r\n/POINTS: 2\r\n/END\r\nSPACING RESISTIVITY ERROR_BAR\r\n1 " + std::to_string(10 * n) +
            " 1\r\n2 " + std::to_string(10 * n + 5) + " 1\r\n/END\r\n \r\n";
  }
  return text;
}

struct UsfCountCase {
  std::string_view countLine;  // the main header's SOUNDINGS line; empty: none
  std::string_view told;       // the message of the import of a file holding 3 soundings; empty: none
  bool whole;                  // all 3 soundings are imported (else the file is refused as cut short)
};

// Files of 3 soundings.
inline constexpr UsfCountCase kUsfCountCases[] = {
    {"//SOUNDINGS: 3", "", true},
    {"//SOUNDINGS: 2", "LINE1.USF says SOUNDINGS: 2 in its main header, but holds 3 soundings: all 3 were imported",
     true},
    {"//SOUNDINGS: 1", "LINE1.USF says SOUNDINGS: 1 in its main header, but holds 3 soundings: all 3 were imported",
     true},
    {"//SOUNDINGS: 0", "LINE1.USF says SOUNDINGS: 0 in its main header, but holds 3 soundings: all 3 were imported",
     true},
    {"//SOUNDINGS: -3", "LINE1.USF says SOUNDINGS: -3 in its main header, but holds 3 soundings: all 3 were imported",
     true},
    {"//SOUNDINGS:", "LINE1.USF gives no SOUNDINGS count in its main header; it holds 3 soundings: all 3 were imported",
     true},
    {"//SOUNDINGS:   ", "LINE1.USF gives no SOUNDINGS count in its main header; it holds 3 soundings: all 3 were "
     "imported", true},
    {"", "LINE1.USF gives no SOUNDINGS count in its main header; it holds 3 soundings: all 3 were imported", true},
    {"//SOUNDINGS: 4", "LINE1.USF says SOUNDINGS: 4 in its main header, but ends after 3 soundings: the file may have "
     "been cut short", false},
};

}  // namespace orva::testing_support
