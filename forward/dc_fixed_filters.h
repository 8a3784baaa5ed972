#pragma once
// The short fixed digital filters of the DC arrays, and the sea-floor potential built on the
// 61-point J0 filter. Every table steps its abscissae by the factor 1.467799 = 10^(1/6), except
// the sea-floor filter (1.308092).

#include <array>

#include "forward/dc_layer_stack.h"
#include "forward/dc_work_model.h"
#include "forward/hankel_transforms.h"

namespace orva {

extern const std::array<double, 34> PoleFilter34;
extern const std::array<double, 23> PolarDipoleFilter23;
extern const std::array<double, 21> PerpendicularFilter21;
// A J0 filter listed in the order of increasing abscissa.
extern const std::array<double, 61> SeaFloorFilter61;

// sum_k w_k kernel(lambda_k) with PoleFilter34, lambda_1 = 1 / (4861.722 a), a the dipole
// length (length unit): the pole-pole apparent resistivity of the kernel at distance a.
double PoleFilterSum(double a, RealKernel kernel);

// sum_k w_k T(lambda_k) of the earth with PolarDipoleFilter23 (lambda_1 = 1 / (1.60015 s)) and
// PerpendicularFilter21 (lambda_1 = 1 / (1.61559 s)): the apparent resistivity of the polar and
// the perpendicular dipole array at distance s (length unit).
double PolarDipoleFilter(const DcLayerStack& earth, double s);
double PerpendicularFilter(const DcLayerStack& earth, double s);

// lambda rho_1 / T_1(lambda) (1/length unit) of the model at the wavenumber lambda (1/length
// unit): from the bottom half-space (lambda) upwards through each layer's thickness, the layer's
// resistivity ratio and tanh(lambda t_j). The model is read as it stands (no repair, no exponent
// clip); a half-space gives lambda, a deep basement hidden under a thick top layer lambda too.
double ResistTransform(double lambda, const DcWorkModel& model);

// The potential (per unit current, ohm-m over length unit) at distance r on the sea floor of a
// point source on the sea floor, under water of resistivity seaResistivity (ohm-m) and depth
// seaDepth, over the layered model: the water full space and its sea-surface image in closed form
// plus the layered remainder by the 61-point filter. When seaResistivity or seaDepth is 0 or less
// the water takes the resistivity of the first layer, stored back into seaResistivity, and a
// negative depth counts as 0. The model is read as it stands (no repair, no exponent clip).
double BuriedSourcePot(double r, float& seaResistivity, float seaDepth, const DcWorkModel& model);

}  // namespace orva
