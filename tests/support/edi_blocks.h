#pragma once
// EDI data blocks as a script writes them: the keyword line with its count, then the values six
// to a line (1PE, seven significant digits); and a whole site of one magnetotelluric curve.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace orva::testing_support {

inline std::string ediBlock(const std::string& keyword, const std::vector<double>& values) {
  std::string text = keyword + " //" + std::to_string(values.size()) + "\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    char number[24];
    std::snprintf(number, sizeof number, " %.6E", values[i]);
    text += number;
    if (i % 6 == 5 || i + 1 == values.size()) text += "\n";
  }
  return text;
}

// A site's curve: per frequency (Hz) the apparent resistivity and the phase, with their errors.
struct MtCurve {
  std::vector<double> frequency, rho, rhoError, phase, phaseError;
};

// An EDI file of one site: the head's lines after ">HEAD" (each ending in a newline), then the MT
// section with the same curve in modes XY and YX (a 1-D earth).
inline std::string ediSite(const std::string& head, const MtCurve& curve) {
  std::string text = ">HEAD\n" + head + "EMPTY=1.0E+32\n\n>=MTSECT\nNFREQ=" + std::to_string(curve.frequency.size()) +
                     "\n\n" + ediBlock(">FREQ", curve.frequency);
  for (const std::string mode : {"XY", "YX"}) {
    text += ediBlock(">RHO" + mode, curve.rho) + ediBlock(">RHO" + mode + ".ERR", curve.rhoError) +
            ediBlock(">PHS" + mode, curve.phase) + ediBlock(">PHS" + mode + ".ERR", curve.phaseError);
  }
  return text + ">END\n";
}

// A long-period site: count frequencies from 1 kHz down, five to a decade, with a resistivity
// rising from 100 ohm-m and a phase from 45 degrees.
inline MtCurve longPeriodCurve(int count) {
  MtCurve curve;
  for (int k = 0; k < count; ++k) {
    curve.frequency.push_back(std::pow(10.0, 3.0 - k / 5.0));
    curve.rho.push_back(100.0 + 3.7 * k);
    curve.rhoError.push_back(0.05 * curve.rho.back());
    curve.phase.push_back(45.0 + 0.31 * k);
    curve.phaseError.push_back(1.43);
  }
  return curve;
}

}  // namespace orva::testing_support
