#pragma once
// The Bessel functions of orders 0 and 1 of the quadrature between Bessel zeros, in double
// precision: J0, J1, Y0, Y1 and their first derivatives at one argument, and the order codes that
// name the Bessel function of a transform.

namespace orva {

// Order codes of the Bessel function of a transform.
inline constexpr int kBesselJ0 = 0;
inline constexpr int kBesselJ1 = 1;
inline constexpr int kBesselJ1Prime = 2;  // J1' = J0 - J1/x

struct BesselJ01Values {
  double j0 = 0, dj0 = 0;  // J0 and J0' = -J1
  double j1 = 0, dj1 = 0;  // J1 and J1' = J0 - J1/x
  double y0 = 0, dy0 = 0;  // Y0 and Y0' = -Y1
  double y1 = 0, dy1 = 0;  // Y1 and Y1' = Y0 - Y1/x
};

// At x = 0: J0 = 1, J1 = J0' = 0, J1' = 0.5, Y0 = Y1 = -1e300 and their derivatives 1e300. Up to
// x = 12 the power series (each summed until a term falls below 1e-15 of the sum, at most 30
// terms); above it Hankel's asymptotic expansions with 12, 10 or 8 correction terms (x below 35,
// below 50, from 50). For x >= 0.
BesselJ01Values BesselJ01(double x);

// J0, J1 or J1' at x by order code; 0 for any other code.
double BesselOrderValue(double x, int orderCode);

// The k-th positive zero of J0, J1 or J1' by order code (kBesselZeroTables): 0 for another code,
// for k < 1 and for k beyond the table (k = 151 and 152 are the table's zero entries). A k above
// 140 writes " NEAR ERROR IN ZEROJ" to the debug log: the end of the table is near.
double ZEROJ(int k, int orderCode);

}  // namespace orva
