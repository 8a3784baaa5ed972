#pragma once
// Soundings as the scripts of a survey write their files, every number in one script style
// (script_number_texts.h): an MT site as an EDI, a TBL and an LSG file, and a DC sounding as a
// column file and as a USF file. Each value has at most six significant digits, so that every style reads back to the
// same single-precision value (scriptValue): a reader that keeps all of a number stores the same
// sounding from each of them.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "tests/support/script_number_texts.h"

namespace orva::testing_support {

// The value a reader should store for a number of the sites.
inline float scriptValue(double value) { return static_cast<float>(value); }

// An MT site: 11 frequencies from 1000 to 0.01 Hz, two to a decade, with apparent resistivities
// from 8 to 183 ohm-m and phases (degrees) of both modes.
struct ScriptMtSite {
  static constexpr std::size_t kPoints = 11;
  std::array<double, kPoints> frequency = {1000, 316.228, 100, 31.6228, 10, 3.16228, 1, 0.316228, 0.1, 0.0316228, 0.01};
  std::array<double, kPoints> rhoXy = {8.125, 11.9, 17.6, 25.8, 38.1, 56.2, 82.9, 104.5, 125.769, 152.2, 183};
  std::array<double, kPoints> phaseXy = {31.25, 33.5, 36.8, 40.1, 43.75, 47.2, 50.9, 53.3, 55.6, 57.45, 59.8};
  std::array<double, kPoints> rhoYx = {9.5, 13.25, 18.7, 27.3, 40.05, 58.6, 85.1, 107.3, 130.2, 155.6, 180.4};
  std::array<double, kPoints> phaseYx = {32.6, 34.1, 37.25, 41.3, 44.8, 48.05, 51.7, 54.2, 56.35, 58.1, 60.25};
};

inline std::string scriptNumbers(const double* values, std::size_t count, ScriptNumberStyle style) {
  std::string text;
  for (std::size_t k = 0; k < count; ++k) text += " " + scriptNumberText(values[k], style);
  return text;
}

// The site as an EDI file: the frequencies on one line (longer than 256 characters in the longer
// styles), the resistivity and phase blocks four values to a line.
inline std::string scriptMtSiteEdi(ScriptNumberStyle style, const ScriptMtSite& site = {}) {
  constexpr std::size_t n = ScriptMtSite::kPoints;
  const std::string count = " //" + std::to_string(n) + "\n";
  const auto block = [&](const char* keyword, const std::array<double, n>& values) {
    std::string text = std::string(keyword) + count;
    for (std::size_t k = 0; k < n; k += 4) {
      text += scriptNumbers(values.data() + k, std::min<std::size_t>(4, n - k), style) + "\n";
    }
    return text;
  };
  return ">HEAD\n  DATAID=\"SCRIPT\"\n  EMPTY=1.0E32\n>=MTSECT\n  NFREQ=" + std::to_string(n) + "\n>FREQ NFREQ=" +
         std::to_string(n) + " ORDER=DEC" + count + scriptNumbers(site.frequency.data(), n, style) + "\n" +
         block(">RHOXY", site.rhoXy) + block(">RHOYX", site.rhoYx) + block(">PHSXY", site.phaseXy) +
         block(">PHSYX", site.phaseYx) + ">END\n";
}

// The site as a TBL file: the data table (frequency, resistivities xy and yx, phases xy and yx) and
// the error table (fractions 0.05 and 0.06, degrees 2.5 and 3), a row a line.
inline std::string scriptMtSiteTbl(ScriptNumberStyle style, const ScriptMtSite& site = {}) {
  const std::string count = "N= " + std::to_string(ScriptMtSite::kPoints) + "\n";
  std::string data = "SCRIPT SITE\n FREQ RHOXY RHOYX PHSXY PHSYX\n" + count;
  std::string errors = " FREQ ERXY ERYX EPXY EPYX\n" + count;
  for (std::size_t k = 0; k < ScriptMtSite::kPoints; ++k) {
    const std::array<double, 5> row = {site.frequency[k], site.rhoXy[k], site.rhoYx[k], site.phaseXy[k],
                                       site.phaseYx[k]};
    const std::array<double, 5> error = {site.frequency[k], 0.05, 0.06, 2.5, 3};
    data += scriptNumbers(row.data(), row.size(), style) + "\n";
    errors += scriptNumbers(error.data(), error.size(), style) + "\n";
  }
  return data + errors;
}

// The site as an LSG file: the xy and yx blocks, each data line the frequency, resistivity, a
// coherency, the resistivity error (fraction 0.05), phase, a coherency, the phase error (2.5
// degrees), a count and the flag 0.
inline std::string scriptMtSiteLsg(ScriptNumberStyle style, const ScriptMtSite& site = {}) {
  std::string text = "  SCRIPT SITE\n";
  const auto block = [&](const char* header, const std::array<double, ScriptMtSite::kPoints>& rho,
                         const std::array<double, ScriptMtSite::kPoints>& phase) {
    text += std::string("   ") + header + " APPARENT RESISTIVITY AND PHASE\n   FREQ RHO COH ERR PHASE COH ERR N FLAG\n";
    for (std::size_t k = 0; k < ScriptMtSite::kPoints; ++k) {
      const std::array<double, 7> line = {site.frequency[k], rho[k], 0.9, 0.05, phase[k], 0.9, 2.5};
      text += scriptNumbers(line.data(), line.size(), style) + " 0 0\n";
    }
  };
  block("ZXY MODE", site.rhoXy, site.phaseXy);
  block("ZYX MODE", site.rhoYx, site.phaseYx);
  return text + "COHERENCIES\n";
}

// A DC sounding: 13 half-spacings AB/2 from 1.5 to 150 m and their apparent resistivities (ohm-m).
struct ScriptDcSounding {
  static constexpr std::size_t kPoints = 13;
  std::array<double, kPoints> spacing = {1.5, 2.15, 3.16, 4.64, 6.81, 10, 14.7, 21.5, 31.6, 46.4, 68.1, 100, 150};
  std::array<double, kPoints> resistivity = {125.769, 118.2, 96.4, 71.35, 52.1, 40.25, 35.8,
                                             37.9,    45.6,  58.3, 74.1,  92.7, 110.5};
};

// The sounding as a column file: a heading, then "spacing,resistivity" rows.
inline std::string scriptDcColumnFile(ScriptNumberStyle style, const ScriptDcSounding& sounding = {}) {
  std::string text = "AB/2,RHO\n";
  for (std::size_t k = 0; k < ScriptDcSounding::kPoints; ++k) {
    text += scriptNumberText(sounding.spacing[k], style) + "," + scriptNumberText(sounding.resistivity[k], style) +
            "\n";
  }
  return text;
}

// The station of the USF file: easting, northing (m) and elevation (m).
inline constexpr std::array<double, 3> kScriptStation = {410020, 6512000, 125.769};

// The sounding as a USF file of one Schlumberger sounding with its location.
inline std::string scriptDcUsf(ScriptNumberStyle style, const ScriptDcSounding& sounding = {}) {
  std::string text = "//USF: Universal Sounding Format\n//SOUNDINGS: 1\n//END\n/ARRAY: SCHLUMBERGER\n"
                     "/SOUNDING_NAME: SCRIPT\n/LOCATION:" +
                     scriptNumbers(kScriptStation.data(), kScriptStation.size(), style) + "\n/POINTS: " +
                     std::to_string(ScriptDcSounding::kPoints) + "\n/END\nINDEX SPACING RESISTIVITY\n";
  for (std::size_t k = 0; k < ScriptDcSounding::kPoints; ++k) {
    text += std::to_string(k + 1) + " " + scriptNumberText(sounding.spacing[k], style) + " " +
            scriptNumberText(sounding.resistivity[k], style) + "\n";
  }
  return text + "/END\n";
}

}  // namespace orva::testing_support
