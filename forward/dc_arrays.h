#pragma once
// Apparent resistivity of the DC electrode arrays over a layered model: the kernels built from
// the resistivity transform T (forward/dc_layer_stack.h) and the transform or filter each array
// uses. Array geometry per point: the spacing s (AB/2 for the Schlumberger types, a for Wenner,
// the distance for pole-pole and the polar and perpendicular arrays, the separation factor n for
// the dipole arrays), MN/2 of the Schlumberger types and the dipole length a of the dipole arrays.

#include <string_view>

#include "forward/dc_layer_stack.h"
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

// Whether the array's geometry includes the sounding's dipole length.
bool usesDipoleLength(DcArray array);

// Whether the array's response is built from the resistivity transform (every array but the
// sea-bed dipole-dipole, which has its own potential, and the unknown ones).
bool usesResistivityTransform(DcArray array);

// The earth of one run as the arrays read it: the model as it stands (the sea-bed potential reads
// it) and, for the arrays built from the transform, the transform's constants of that model.
struct DcEarth {
  DcWorkModel model;
  DcLayerStack layers;
};

// Kernels: functions of the wavenumber lambda (1/m) whose J0 transform (or short filter sum)
// gives the apparent resistivity. Their per-point factors are formed once per point.
inline double PolePoleKernel(const DcLayerStack& earth, double lambda) { return ResistivityTransform(earth, lambda); }

// The kernels built from two transforms divide once: w1 T(mu1) - w2 T(mu2) is formed as
// rho_1 (w1 N1 D2 - w2 N2 D1) / (D1 D2) from the fractions R = N / D.
inline double twoTransformDifference(const DcLayerStack& earth, double weight1, double mu1, double weight2, double mu2) {
  DcLayerStack::Fraction r1;
  DcLayerStack::Fraction r2;
  earth.ratioPair(mu1, mu2, r1, r2);
  return earth.topResistivity() * (weight1 * r1.n * r2.d - weight2 * r2.n * r1.d) / (r1.d * r2.d);
}

inline double WennerKernel(const DcLayerStack& earth, double lambda) {
  return twoTransformDifference(earth, 2.0, lambda, 1.0, 0.5 * lambda);
}

// [h' T(lambda / a') - a' T(lambda / h')] / (h' - a'), a' = (s - m) / s and h' = (s + m) / s,
// m = MN/2.
struct SchlumbergerFactors {
  double inverseA;  // 1 / a'
  double inverseH;  // 1 / h'
  double weightA;   // h' / (h' - a'), the weight of T(lambda / a')
  double weightH;   // a' / (h' - a'), the weight of T(lambda / h')
};
SchlumbergerFactors schlumbergerFactors(double spacing, double halfMN);

inline double SchlumbergerKernel(const DcLayerStack& earth, double lambda, const SchlumbergerFactors& f) {
  return twoTransformDifference(earth, f.weightA, lambda * f.inverseA, f.weightH, lambda * f.inverseH);
}

// The Schlumberger kernel of the fixed ratio MN/2 = 0.1 AB/2: 5.5 T(lambda / 0.9) - 4.5 T(lambda / 1.1).
inline double SchlumbergerFixedKernel(const DcLayerStack& earth, double lambda) {
  return twoTransformDifference(earth, 5.5, lambda / 0.9, 4.5, lambda / 1.1);
}

// The dipole arrays with separation factor n: weights of T(lambda / n), T(lambda / (n + 1)) and
// T(lambda / (n + 2)). Dipole-dipole, G = n (n + 1) (n + 2) / 2: G/n, -2G/(n + 1), G/(n + 2);
// pole-dipole, G = n (n + 1): G/n, -G/(n + 1), 0.
struct DipoleFactors {
  double inverseN0;  // 1 / n
  double inverseN1;  // 1 / (n + 1)
  double inverseN2;  // 1 / (n + 2)
  double weightN0;
  double weightN1;
  double weightN2;
};
DipoleFactors dipoleDipoleFactors(double n);
DipoleFactors poleDipoleFactors(double n);

inline double DipoleDipoleKernel(const DcLayerStack& earth, double lambda, const DipoleFactors& f) {
  return f.weightN2 * ResistivityTransform(earth, lambda * f.inverseN2) +
         f.weightN0 * ResistivityTransform(earth, lambda * f.inverseN0) +
         f.weightN1 * ResistivityTransform(earth, lambda * f.inverseN1);
}

inline double PoleDipoleKernel(const DcLayerStack& earth, double lambda, const DipoleFactors& f) {
  return f.weightN0 * ResistivityTransform(earth, lambda * f.inverseN0) +
         f.weightN1 * ResistivityTransform(earth, lambda * f.inverseN1);
}

// Geometry of one point (length unit).
struct DcPointGeometry {
  double spacing = 0.0;       // s
  double halfMN = 0.0;        // m = MN/2 (Schlumberger types)
  double dipoleLength = 0.0;  // a (dipole arrays)
};

// What of the point's geometry does not allow the array's formula, the first in this order: a
// spacing that is not a finite number above 0, an MN/2 not below AB/2 (Schlumberger types; or
// below 0), a dipole length that is not a finite number above 0 (dipole arrays).
enum class DcGeometryFault { None, Spacing, HalfMN, DipoleLength };
DcGeometryFault dcGeometryFault(DcArray array, const DcPointGeometry& point);

// Whether the point's geometry allows the array's formula (no fault).
inline bool isPossibleGeometry(DcArray array, const DcPointGeometry& point) {
  return dcGeometryFault(array, point) == DcGeometryFault::None;
}

// The apparent resistivity (ohm-m) of one point; 0 for an unknown array. The geometry must be
// possible (isPossibleGeometry), and the earth's layers assigned for an array built from the
// transform. The sea-bed array reads the water layer and may store the first layer's resistivity
// into seaResistivity (BuriedSourcePot).
double dcApparentResistivity(DcArray array, const DcEarth& earth, const DcPointGeometry& point, float& seaResistivity,
                             float seaDepth);

}  // namespace orva
