#pragma once
// The E field's integrand parts (forward/dipole_kernels.h: electricFieldParts) tabulated over
// ln(lambda) for one frequency and one layered earth, so that the field at many offsets and dipole
// pieces costs one recursion per node instead of 240 per offset: every offset's filter abscissae
// read the parts from a natural cubic spline through the nodes (forward/natural_spline.h), six
// nodes per filter step (ln(10)/90 apart). The parts are smooth in ln(lambda) (no Bessel function
// in them); the fields from the spline agree with the kernel's own to about 1e-6 (the sea-surface
// term e^(-2 l zT) is the least smooth: four nodes per step left 6e-6 at offsets of 15 zT).

#include <complex>
#include <vector>

#include "forward/dipole_kernels.h"

namespace orva {

inline constexpr int kTableNodesPerFilterStep = 6;

struct ElectricFieldTable {
  double lnFirst = 0.0;  // ln(lambda) of the first node
  double spacing = 0.0;  // between nodes, in ln(lambda)
  std::vector<double> knots;
  std::vector<std::complex<double>> te, teB, teC, teD;  // TE part and its spline coefficients
  std::vector<std::complex<double>> tm, tmB, tmC, tmD;  // TM part and its spline coefficients
  std::vector<double> work;
};

// The nodes a table for the offsets from nearest to farthest takes (one recursion each).
int electricFieldTableNodes(const HankelFilter240Table& filter, double nearest, double farthest);

// Tabulates the parts at the angular frequency omega for every filter abscissa of the offsets
// from nearest to farthest (m, 0 < nearest <= farthest). False when the memory cannot be had.
bool buildElectricFieldTable(ElectricFieldTable& table, DipoleKernelState& state, double omega, bool anisotropic,
                             double nearest, double farthest);

// The parts at lambda, from the spline (its end pieces continued outside the nodes).
ElectricParts electricPartsFromTable(const ElectricFieldTable& table, double lambda);

}  // namespace orva
