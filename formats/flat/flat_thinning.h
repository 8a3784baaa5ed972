#pragma once
// The choice of rows of the flat time-series imports: thinning to a number of points per decade of
// the abscissa, the sweeps of a land TEM file, and the difference quotient of the data.
//
// Thinning is in force for N ("NPDEC=") of 1 or more, with the factor f = 10^(1/N) in single
// precision (N = 1: a factor of 10). After a row is taken with abscissa x the threshold is f x,
// one float product, so the choice of rows does not depend on how the compiler may fuse operations.
// The first row is always taken.

#include "formats/flat/flat_import.h"

#include <vector>

namespace orva {

// f = 10^(1/N) for N of 1 or more; 0 (thinning off) otherwise.
float thinningFactor(int pointsPerDecade);

// The rows of a land TEM file (rows are 1-based, the abscissa is value 0 of each row): a row is
// passed over when thinning is on, a row was taken before, and its time t lies strictly between
// the last time taken p and the threshold; otherwise it is taken. A time below p starts a new
// sweep (and restarts the thinning from it); a time equal to p stays in the sweep.
struct TemSweeps {
  std::vector<int> taken;      // rows taken, in file order
  std::vector<int> sweepEnds;  // index (1-based, into taken) of the last point of each sweep
};
TemSweeps takeTemRows(const FlatRows& rows, int pointsPerDecade);

// The rows of a single-sweep series (magnetic-field, borehole and marine TEM, marine FEM): a row is
// passed over when thinning is on, a row was taken before, and its abscissa is below the threshold;
// a smaller abscissa than before starts no sweep.
std::vector<int> thinnedRows(const FlatRows& rows, int pointsPerDecade);

// (v - v') / (t - t') of the row against the row just before it in the file (taken or passed
// over); kMissingValue for the first row and for two rows with the same abscissa.
float differenceQuotient(const FlatRows& rows, int row);

}  // namespace orva
