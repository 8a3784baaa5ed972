#pragma once
// Apparent resistivity of the DC electrode arrays over a layered model: the kernels built from
// the resistivity transform T (forward/dc_work_model.h) and the transform or filter each array
// uses. Array geometry per point: the spacing s (AB/2 for the Schlumberger types, a for Wenner,
// the distance for pole-pole and the polar and perpendicular arrays, the separation factor n for
// the dipole arrays), MN/2 of the Schlumberger types and the dipole length a of the dipole arrays.

#include <string_view>

#include "forward/dc_work_model.h"

namespace orva {

enum class DcArray {
  PolePole,
  Wenner,
  Schlumberger,          // also "Floating Schlumberge", on the floating model
  PolarDipole,
  Perpendicular,
  DipoleDipole,
  PoleDipole,
  SeaBedDipoleDipole,
  Unknown,               // any other name: response 0
};

// The array of a data-type name; trailing blanks do not count ("Pole-Pole Array " is pole-pole).
DcArray dcArrayOf(std::string_view dataType);

// Kernels: functions of the wavenumber lambda (1/m) whose J0 transform (or short filter sum)
// gives the apparent resistivity.
double PolePoleKernel(const DcWorkModel& model, double lambda);
double WennerKernel(const DcWorkModel& model, double lambda);
// a' = (s - m) / s and h' = (s + m) / s, m = MN/2.
double SchlumbergerKernel(const DcWorkModel& model, double lambda, double aPrime, double hPrime);
double DipoleDipoleKernel(const DcWorkModel& model, double lambda, double n);
double PoleDipoleKernel(const DcWorkModel& model, double lambda, double n);

// Geometry of one point (length unit).
struct DcPointGeometry {
  double spacing = 0.0;       // s
  double halfMN = 0.0;        // m = MN/2 (Schlumberger types)
  double dipoleLength = 0.0;  // a (dipole arrays)
};

// Whether the point's geometry allows the array's formula: a positive finite spacing, MN/2 below
// AB/2 (Schlumberger types; a non-negative MN/2), a positive dipole length (dipole arrays).
bool isPossibleGeometry(DcArray array, const DcPointGeometry& point);

// The apparent resistivity (ohm-m) of one point; 0 for an unknown array. The geometry must be
// possible (isPossibleGeometry). The sea-bed array reads the water layer and may store the first
// layer's resistivity into seaResistivity (BuriedSourcePot).
double dcApparentResistivity(DcArray array, const DcWorkModel& model, const DcPointGeometry& point,
                             float& seaResistivity, float seaDepth);

}  // namespace orva
