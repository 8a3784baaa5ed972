#pragma once
// MT curves written as the tests write them in the TBL and LSG/LSI layouts: rows of the two TBL
// tables, data lines of the LSG/LSI blocks, and whole files of a site's curves (the yx phases in the
// third quadrant, as measured, so that the reader's folding brings them back).

#include "formats/mt/mt_import_steps.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace orva::testing_support {

// Frequency and four values: resistivities xy and yx then phases xy and yx, or their errors.
inline std::string tblRow(double f, double a, double b, double c, double d) {
  std::array<char, 128> line{};
  std::snprintf(line.data(), line.size(), "%12.5E %12.5E %12.5E %10.4f %10.4f\n", f, a, b, c, d);
  return line.data();
}

enum LsgCurveKind { kLsgXy, kLsgYx, kLsgInvariant };
inline constexpr std::array<std::string_view, 3> kLsgHeaders = {"ZXY MODE", "ZYX MODE", "ZINV. MODE"};

// One data line: frequency, resistivity, a column the reader skips, resistivity error (a
// fraction), phase, a skipped column, phase error, then the flag (after one more skipped column for
// xy and yx).
inline std::string lsgRow(LsgCurveKind kind, double f, double rho, double error, double phase, double phaseError,
                          int flag = 0) {
  std::array<char, 160> line{};
  if (kind == kLsgInvariant) {
    std::snprintf(line.data(), line.size(), "%11.4E %10.4E %6.3f %6.3f %8.3f %6.2f %6.2f %3d\n", f, rho, 0.9, error,
                  phase, 0.0, phaseError, flag);
  } else {
    std::snprintf(line.data(), line.size(), "%11.4E %10.4E %6.3f %6.3f %8.3f %6.2f %6.2f %3d %3d\n", f, rho, 0.9,
                  error, phase, 0.0, phaseError, 0, flag);
  }
  return line.data();
}

// The phase of curve column c (1 xy, 3 yx, 5 invariant) at point i as a file holds it.
inline double measuredPhase(const MtCurves& c, std::size_t column, std::size_t i) {
  return static_cast<double>(c.value[column][i]) - (column == 3 ? 180.0 : 0.0);
}

inline std::string tblFileOf(const MtCurves& c, std::string_view title) {
  const auto n = static_cast<std::size_t>(c.points);
  std::string text = std::string(title) + "\n  FREQ  RHOXY  RHOYX  PHSXY  PHSYX\nN= " + std::to_string(n) + "\n";
  for (std::size_t i = 0; i < n; ++i) {
    text += tblRow(c.frequency[i], c.value[0][i], c.value[2][i], measuredPhase(c, 1, i), measuredPhase(c, 3, i));
  }
  text += "  FREQ  ERRXY  ERRYX  EPHXY  EPHYX\nN= " + std::to_string(n) + "\n";
  for (std::size_t i = 0; i < n; ++i) {
    text += tblRow(c.frequency[i], static_cast<double>(c.error[0][i]) / 100.0, static_cast<double>(c.error[2][i]) / 100.0,
                   c.error[1][i], c.error[3][i]);
  }
  return text;
}

inline std::string lsgFileOf(const MtCurves& c, std::string_view title) {
  std::string text = std::string(title) + "\n";
  for (int kind = kLsgXy; kind <= kLsgInvariant; ++kind) {
    const auto rho = static_cast<std::size_t>(2 * kind);
    text += "  " + std::string(kLsgHeaders[static_cast<std::size_t>(kind)]) + "\n   FREQ  RHO  RHOMIN  ERR  PHASE\n";
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.points); ++i) {
      text += lsgRow(static_cast<LsgCurveKind>(kind), c.frequency[i], c.value[rho][i],
                     static_cast<double>(c.error[rho][i]) / 100.0,
                     measuredPhase(c, rho + 1, i), c.error[rho + 1][i]);
    }
  }
  return text + "COHERENCIES\n";
}

}  // namespace orva::testing_support
