#pragma once
// The deep Schlumberger sounding of central Australia (Constable, McElhinny and McFadden 1984), as
// published in Table 4 of Constable, Parker and Constable (1987), Geophysics 52, 289-300 (the
// samples' aushield.dat): AB/2, log10 of the apparent resistivity and its standard deviation.

#include <cmath>
#include <vector>

#include "data/sounding_record.h"

namespace orva::testing_support {

struct SchlumbergerRow {
  double halfAB;         // m
  double log10Rho;       // log10(ohm-m)
  double log10RhoError;  // standard deviation, log10 units
};

inline const std::vector<SchlumbergerRow> kAushield = {
    {3, 1.528, 0.043},    {5, 1.093, 0.043},    {7, 0.944, 0.043},     {10, 0.919, 0.043},
    {14, 0.903, 0.043},   {20, 0.869, 0.043},   {28, 0.826, 0.043},    {40, 0.819, 0.043},
    {55, 0.838, 0.043},   {80, 0.857, 0.043},   {100, 0.851, 0.043},   {150, 0.934, 0.043},
    {200, 0.959, 0.043},  {300, 0.944, 0.043},  {400, 0.982, 0.043},   {500, 1.049, 0.043},
    {1000, 1.356, 0.043}, {1500, 1.502, 0.043}, {2000, 1.622, 0.043},  {3000, 1.761, 0.043},
    {4000, 1.902, 0.043}, {6000, 2.089, 0.043}, {8000, 2.192, 0.043},  {10000, 2.174, 0.086}};

inline std::vector<float> aushieldHalfAB() {
  std::vector<float> halfAB;
  for (const SchlumbergerRow& row : kAushield) halfAB.push_back(static_cast<float>(row.halfAB));
  return halfAB;
}

// Error bars of apparent resistivities are kept in percent of the value, as the program's data grids
// give them ("+/- %"); a standard deviation s of log10 rho is 100 ln(10) s percent.
inline double percentError(double log10Error) { return 100.0 * std::log(10.0) * log10Error; }

// The apparent resistivities and their error bars into a sounding of the 24 spacings.
inline void putAushieldData(SoundingRecord& s) {
  for (int i = 1; i <= s.NumPoints; ++i) {
    const SchlumbergerRow& row = kAushield[static_cast<std::size_t>(i - 1)];
    s.VOLTS(i, 1) = static_cast<float>(std::pow(10.0, row.log10Rho));
    s.UVOLTS(i, 1) = static_cast<float>(percentError(row.log10RhoError));
  }
}

// The root mean square of the residuals in units of the published standard deviations.
inline double chiRms(const SoundingRecord& s) {
  double sum = 0.0;
  for (int i = 1; i <= s.NumPoints; ++i) {
    const SchlumbergerRow& row = kAushield[static_cast<std::size_t>(i - 1)];
    const double r = (std::log10(double{s.SVOLT(i, 1)}) - row.log10Rho) / row.log10RhoError;
    sum += r * r;
  }
  return std::sqrt(sum / s.NumPoints);
}

}  // namespace orva::testing_support
