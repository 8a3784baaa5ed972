#pragma once
// The mean of a field over a source dipole of length L centred at range r from the receiver, along
// the line through both (the inline geometry of the marine solvers): pieces from r - L/2 outwards,
// each reaching 1.1 times as far from the receiver as its near end (the last one cut at r + L/2), so
// that the short pieces lie near the receiver, each weighted by its length and taken at its middle:
//
//   mean = (1/L) sum (c - a) field((a + c)/2).
//
// Needs r > L/2 > 0 (the pieces then reach r + L/2 after at most log(1 + L/(r - L/2)) / log 1.1 of
// them); the callers give a point closer than that no value.

namespace orva {

inline constexpr double kDipolePieceGrowth = 1.1;

template <class Value, class Field>
Value averageOverDipole(double r, double length, Field field) {
  double a = r - length / 2;
  const double b = r + length / 2;
  Value sum{};
  double c = 0.0;
  do {
    c = kDipolePieceGrowth * a < b ? kDipolePieceGrowth * a : b;
    sum += (c - a) * field((a + c) / 2);
    a = c;
  } while (c < b);
  return sum / length;
}

}  // namespace orva
