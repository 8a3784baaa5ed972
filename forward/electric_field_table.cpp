/*
 * Samples the TE and TM parts at equally spaced ln(lambda) nodes and fits a cubic spline to each,
 * so a later read costs one logarithm and two cubics. Building must succeed before any read,
 * because the lookup takes its piece from the lnFirst, spacing and knots left by the build.
 */
#include "forward/electric_field_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/allocation.h"
#include "forward/natural_spline.h"

namespace orva {
namespace {

constexpr int kMarginNodes = 2;  // beyond the first and last abscissa, so no read lies in an end piece

bool sizeTable(ElectricFieldTable& t, std::size_t n) {
  for (auto* v : {&t.te, &t.teB, &t.teC, &t.teD, &t.tm, &t.tmB, &t.tmC, &t.tmD}) {
    if (!tryResize(*v, n)) return false;
  }
  return tryResize(t.knots, n) && tryResize(t.work, n);
}

struct Lattice {
  double spacing, lnFirst;
  int nodes;
};

// Filter abscissa i lies at (i - shift) * filterStep - ln(offset), so the farthest offset sets the
// lower end and the nearest the upper. A tenfold range of offsets adds 90 nodes.
Lattice latticeFor(const HankelFilter240Table& f, double nearest, double farthest) {
  const double filterStep = std::log(kDecadeRatio15);
  const double spacing = filterStep / kTableNodesPerFilterStep;
  const double lnLowest = (1 - f.shift) * filterStep - std::log(farthest);
  const double lnHighest = (f.count - f.shift) * filterStep - std::log(nearest);
  return {spacing, lnLowest - kMarginNodes * spacing,
          static_cast<int>(std::ceil((lnHighest - lnLowest) / spacing)) + 2 * kMarginNodes + 1};
}

}  // namespace

int electricFieldTableNodes(const HankelFilter240Table& filter, double nearest, double farthest) {
  return latticeFor(filter, nearest, farthest).nodes;
}

bool buildElectricFieldTable(ElectricFieldTable& table, DipoleKernelState& state, double omega, bool anisotropic,
                             double nearest, double farthest) {
  const Lattice lattice = latticeFor(state.filter, nearest, farthest);
  table.spacing = lattice.spacing;
  table.lnFirst = lattice.lnFirst;
  const auto n = static_cast<std::size_t>(lattice.nodes);
  // On failure lnFirst and spacing are already overwritten and the vectors may differ in length,
  // so the table must not be read.
  if (!sizeTable(table, n)) return false;
  for (std::size_t k = 0; k < n; ++k) {
    table.knots[k] = table.lnFirst + static_cast<double>(k) * table.spacing;
    const ElectricParts p = electricFieldParts(state, std::exp(table.knots[k]), omega, anisotropic);
    table.te[k] = p.te;
    table.tm[k] = p.tm;
  }
  naturalSplineCoefficients(table.knots, table.te, table.teB, table.teC, table.teD, table.work);
  naturalSplineCoefficients(table.knots, table.tm, table.tmB, table.tmC, table.tmD, table.work);
  return true;
}

ElectricParts electricPartsFromTable(const ElectricFieldTable& table, double lambda) {
  const double x = std::log(lambda);
  const double last = static_cast<double>(table.knots.size()) - 2.0;
  // n nodes bound n - 1 pieces, the last starting at n - 2. Clamping precedes the cast because a
  // negative double has no defined std::size_t value: a floor of -1 becomes piece 0.
  const auto k = static_cast<std::size_t>(std::clamp(std::floor((x - table.lnFirst) / table.spacing), 0.0, last));
  const double t = x - table.knots[k];
  return {table.te[k] + t * (table.teB[k] + t * (table.teC[k] + t * table.teD[k])),
          table.tm[k] + t * (table.tmB[k] + t * (table.tmC[k] + t * table.tmD[k]))};
}

}  // namespace orva
