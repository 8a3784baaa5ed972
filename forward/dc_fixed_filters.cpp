/*
 * Evaluates fixed digital filters as weighted sums of a kernel at geometrically spaced
 * wavenumbers, scaled by the inverse of the distance. Three short filters share one summing loop
 * and turn a resistivity transform directly into an apparent resistivity. The sea-floor potential
 * has its own loop, which takes the layered earth from ResistTransform and adds a closed-form
 * water part. Distances must be above 0, since each first abscissa divides by one.
 */
#include "forward/dc_fixed_filters.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {

// Weights as published with the DC array formulas; each table sums to 1 (a one-layer earth gives
// its own resistivity).
const std::array<double, 34> PoleFilter34 = {
    0.00023894, 0.00011557, 0.00017034, 0.00024935, 0.00036665, 0.00053753, 0.0007896, 0.0011584,
    0.0017008,  0.0024959,  0.003664,   0.0053773,  0.007893,   0.011583,   0.016998,  0.024934,
    0.036558,   0.053507,   0.078121,   0.11319,    0.16192,    0.22363,    0.28821,   0.30276,
    0.15523,    -0.32026,   -0.53557,   0.51787,    -0.196,     0.054394,   -0.015747, 0.0053941,
    -0.0021446, 0.00066512};

const std::array<double, 23> PolarDipoleFilter23 = {
    -0.067,  0.0376,  -0.2274, 0.2887,  1.3257,  5.3842,  -11.3323, 8.4438,
    -4.1097, 1.8615,  -0.9429, 0.5471,  -0.3551, 0.2512,  -0.1896,  0.1499,
    -0.1221, 0.102,   -0.0871, 0.0757,  -0.0666, 0.0594,  -0.027};

const std::array<double, 21> PerpendicularFilter21 = {
    -0.0039, 0.0225,  0.0258,  0.3955,  1.3439,  3.1104,  -7.9613, 6.1843, -3.0641, 1.4121, -0.7324,
    0.4373,  -0.2924, 0.2127,  -0.1646, 0.1329,  -0.1106, 0.0942,  -0.0816, 0.0718, -0.0325};

const std::array<double, 61> SeaFloorFilter61 = {
    0.0003302205,  -0.001182236, 0.002018795,   -0.002132187, 0.001608391,   -0.0009091563, 0.0004378892,
    -0.0001552989, 7.984119e-05, 4.372684e-06,  3.942534e-05, 4.026759e-05,  5.660533e-05,  7.25775e-05,
    9.554125e-05,  0.0001246992, 0.0001632622,  0.0002134771, 0.0002793042,  0.0003653128,  0.0004778994,
    0.0006251002,  0.0008177269, 0.001069613,   0.001399209,  0.001830204,   0.00239417,    0.003131586,
    0.004096544,   0.005358079,  0.007008895,   0.009166375,  0.01198917,    0.01567557,    0.02049538,
    0.02677784,    0.03497197,   0.04559753,    0.05934989,   0.07691791,    0.09910948,    0.126167,
    0.1576168,     0.1897078,    0.2138042,     0.2086693,    0.1402506,     -0.03653852,   -0.298004,
    -0.4218982,    0.05943738,   0.5296214,     -0.4413624,   0.190355,      -0.06199664,   0.01872551,
    -0.005687368,  0.001682635,  -0.0004385872, 8.591174e-05, -9.158538e-06};

namespace {

// Abscissa ratio of the three short filters, 10^(1/6).
constexpr double kSixthDecade = 1.467799;
// First abscissae, as multiples of 1 / distance.
constexpr double kPoleFirstDivisor = 4861.722;
// Both dipole filters start far higher than the pole filter: at s = 10 the first lambda is 1 /
// 16.0015, about 0.0625, against about 0.00002 for the pole filter at a = 10.
constexpr double kPolarFirstDivisor = 1.60015;
constexpr double kPerpendicularFirstDivisor = 1.61559;
// Sea-floor filter: lambda_k = 107.754776 / (r 1.308092^k), k = 1..61, taking weight 62 - k.
constexpr double kSeaFloorNumerator = 107.754776;
constexpr double kSeaFloorRatio = 1.308092;
// The closed-form part of the sea-floor potential uses single-precision pi, as the filter's
// remainder was designed with.
constexpr double kPi = 3.1415927;

// Weights pair with lambdas in rising order, so a table's order and its first divisor belong
// together. The 34 pole weights span 33 steps, or 5.5 decades: for a = 10 lambda runs from about
// 0.00002 to about 6.5.
template <std::size_t N>
double filterSum(const std::array<double, N>& weights, double firstLambda, RealKernel kernel) {
  double sum = 0.0;
  double lambda = firstLambda;
  for (const double weight : weights) {
    sum += weight * kernel(lambda);
    lambda *= kSixthDecade;
  }
  return sum;
}

}  // namespace

double PoleFilterSum(double a, RealKernel kernel) {
  return filterSum(PoleFilter34, 1.0 / (kPoleFirstDivisor * a), kernel);
}

double PolarDipoleFilter(const DcLayerStack& earth, double s) {
  return filterSum(PolarDipoleFilter23, 1.0 / (kPolarFirstDivisor * s),
                   [&](double lambda) { return ResistivityTransform(earth, lambda); });
}

double PerpendicularFilter(const DcLayerStack& earth, double s) {
  return filterSum(PerpendicularFilter21, 1.0 / (kPerpendicularFirstDivisor * s),
                   [&](double lambda) { return ResistivityTransform(earth, lambda); });
}

// Works upwards from the half-space, which has no thickness, so a one-layer model skips the loop.
// Take lambda = 1 over resistivities 10 and 100: the ratio step makes y = 0.1. A very thick top
// layer has q near 1 and brings y back to 1, hiding the basement; a very thin one has q near 0 and
// leaves 0.1, which stands for a transform of 10 / 0.1 = 100. Lambda must be above 0, or the last
// step divides 0 by 0.
double ResistTransform(double lambda, const DcWorkModel& model) {
  double y = lambda;
  for (int j = model.layers - 1; j >= 1; --j) {
    y = y * model.rho(j) / model.rho(j + 1);
    const double decay = std::exp(-2.0 * lambda * model.thickness(j));
    // This equals tanh(lambda t_j), written with a decaying exponential so that a thick layer
    // tends to 1 without overflow.
    const double q = (1.0 - decay) / (1.0 + decay);
    y = (lambda * q + y) * lambda / (y * q + lambda);
  }
  return y;
}

double BuriedSourcePot(double r, float& seaResistivity, float seaDepth, const DcWorkModel& model) {
  // Either value at 0 or below triggers the replacement, so a depth of 0 discards even a positive
  // seaResistivity. The caller's variable keeps the new value for later calls.
  if (seaResistivity <= 0.0f || seaDepth <= 0.0f) seaResistivity = model.resistivity(1);
  const double water = seaResistivity;  // ohm-m
  // No water at all for a depth of 0 or less: a negative depth would turn the sea-surface terms
  // into growing exponentials and the potential into NaN.
  const double depth = std::max(0.0, static_cast<double>(seaDepth));
  const double rho1 = model.rho(1);

  double sum = 0.0;
  double lambda = kSeaFloorNumerator / r;
  for (int k = 1; k <= static_cast<int>(SeaFloorFilter61.size()); ++k) {
    // Lambda is divided before its first use, so r = 10 starts at 10.775 / 1.308, about 8.24, and
    // falls from there.
    lambda /= kSeaFloorRatio;
    const double y = ResistTransform(lambda, model);
    const double surface = std::exp(-2.0 * lambda * depth);
    // The subtracted part is the water and its sea-surface image, which the return line adds back
    // in closed form; the two must change together. For a uniform earth at depth 0 with water
    // equal to rho1, the term vanishes and the result is rho1 / (2 pi r).
    const double term =
        lambda * (1.0 / ((1.0 - surface) * lambda / (1.0 + surface) / water + y / rho1) -
                  water / lambda * 0.5 * (1.0 + surface));
    // The table rises in abscissa while lambda falls, so it is read backwards: k = 1 takes the
    // last weight, index 60, and k = 61 takes index 0.
    sum += SeaFloorFilter61[static_cast<std::size_t>(61 - k)] * term;
  }
  return (1.0 / r + 1.0 / std::sqrt(r * r + 4.0 * depth * depth)) * 0.25 * water / kPi + sum / r * 0.5 / kPi;
}

}  // namespace orva
