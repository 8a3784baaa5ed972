#include "forward/circular_loop_quadrature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/allocation.h"
#include "forward/natural_spline.h"

namespace orva {
namespace {

constexpr double kDiscFraction = 0.025;  // c0 / r0
constexpr double kRimTrim = 0.025;       // the grid's nominal ends lie this fraction of a inside the rim
constexpr double kCellFraction = 0.05;   // cell size over the nearest distance
constexpr int kMoments = 4;

struct AreaGrid {
  int rings = 0;
  int sectors = 0;
  double c0 = 0.0;
  double dr = 0.0;
};

AreaGrid areaGrid(double a, double r0) {
  const double rmin = r0 - a + kRimTrim * a;
  AreaGrid g;
  g.c0 = kDiscFraction * r0;
  g.rings = static_cast<int>(a / (kCellFraction * rmin)) + 1;
  g.sectors = static_cast<int>(std::numbers::pi * a / (kCellFraction * rmin)) + 1;
  g.dr = (a - g.c0) / g.rings;
  return g;
}

double ringCentre(const AreaGrid& g, int k) { return g.c0 + (k - 0.5) * g.dr; }
double sectorCentre(const AreaGrid& g, int j) { return (j - 0.5) * std::numbers::pi / g.sectors; }
// Law of cosines: the distance from the cell at (rho, theta) to the receiver at r0.
double cellDistance(double rho, double theta, double r0) {
  return std::sqrt((rho - 2.0 * r0 * std::cos(theta)) * rho + r0 * r0);
}

}  // namespace

bool prepareCircularLoop(CircularLoopQuadrature& loop, double a, double r0) {
  const AreaGrid g = areaGrid(a, r0);
  // The cells nearest to and farthest from the receiver lie in the outer ring, on the receiver's
  // side and opposite it; the grid covers them and its own nominal ends.
  const double outer = ringCentre(g, g.rings);
  const double nearest = std::min(cellDistance(outer, sectorCentre(g, 1), r0), r0 - a + kRimTrim * a);
  const double farthest = std::max(cellDistance(outer, sectorCentre(g, g.sectors), r0), r0 + a - kRimTrim * a);
  const int intervals = std::max(2, static_cast<int>(std::ceil(std::log(farthest / nearest) / kLoopRadiusStep)));
  const auto m = static_cast<std::size_t>(intervals + 1);
  if (!tryResize(loop.radii, m) || !tryAssign(loop.moments, kMoments * (m - 1), 0.0) || !tryResize(loop.b, m) ||
      !tryResize(loop.c, m) || !tryResize(loop.d, m) || !tryResize(loop.work, m)) {
    return false;
  }
  for (std::size_t k = 0; k < m; ++k) loop.radii[k] = nearest * std::exp(kLoopRadiusStep * static_cast<double>(k));

  loop.discWeight = std::numbers::pi * g.c0 * g.c0 / (r0 * r0 * r0);
  loop.freeSpace = 0.0;
  const double sectorArea = std::numbers::pi / g.sectors;  // both halves of the circle
  for (int k = 1; k <= g.rings; ++k) {
    const double rho = ringCentre(g, k);
    const double area = ((rho + g.dr / 2) * (rho + g.dr / 2) - (rho - g.dr / 2) * (rho - g.dr / 2)) * sectorArea;
    for (int j = 1; j <= g.sectors; ++j) {
      const double d = cellDistance(rho, sectorCentre(g, j), r0);
      const double weight = area / (d * d * d);
      const auto interval = static_cast<std::size_t>(
          std::clamp(static_cast<int>(std::log(d / nearest) / kLoopRadiusStep), 0, intervals - 1));
      const double t = d - loop.radii[interval];
      double power = weight;
      for (int p = 0; p < kMoments; ++p) {
        loop.moments[kMoments * interval + static_cast<std::size_t>(p)] += power;
        power *= t;
      }
      loop.freeSpace += weight;
    }
  }
  return true;
}

std::complex<double> circularLoopField(CircularLoopQuadrature& loop, std::complex<double> atOffset,
                                       std::span<const std::complex<double>> s) {
  naturalSplineCoefficients(loop.radii, s, loop.b, loop.c, loop.d, loop.work);
  std::complex<double> sum = loop.discWeight * atOffset;
  for (std::size_t k = 0; k + 1 < loop.radii.size(); ++k) {
    const double* moment = &loop.moments[kMoments * k];
    sum += moment[0] * s[k] + moment[1] * loop.b[k] + moment[2] * loop.c[k] + moment[3] * loop.d[k];
  }
  return sum / (loop.discWeight + loop.freeSpace);
}

}  // namespace orva
