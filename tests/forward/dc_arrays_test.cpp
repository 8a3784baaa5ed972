#include "forward/dc_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "forward/dc_fixed_filters.h"
#include "forward/dc_work_model.h"
#include "forward/lagged_hankel.h"
#include "tests/forward/dc_sounding_fixture.h"

namespace orva {
namespace {

using testing_support::dcEarthOf;

// Accuracy of the apparent resistivities against closed forms: the 283-point transform at the
// DC tolerance 1e-4 and the 34-point pole filter reach a few 1e-4; the short 23- and 21-point
// filters of the polar and perpendicular arrays are good to about 0.3 %.
constexpr double kHankelArrayAccuracy = 1e-3;  // relative
constexpr double kShortFilterAccuracy = 1e-2;  // relative
// A one-layer earth: every fixed filter's weights sum to 1 (to the 7 digits they are given with);
// the early-stopped 283-point transform at the DC tolerance 1e-4 leaves about 2e-4.
constexpr double kOneLayerFixedFilterAccuracy = 1e-6;  // relative
constexpr double kOneLayerEarlyStopAccuracy = 3e-4;    // relative

// Two layers over a half-space: the potential on the surface of a unit point source, times 2 pi,
// by images: V(r) = rho1 [1/r + 2 sum_n k^n / sqrt(r^2 + (2 n h)^2)], k = (rho2 - rho1)/(rho2 + rho1),
// with its first and second derivatives in r.
struct TwoLayerEarth {
  double rho1;       // ohm-m
  double thickness;  // m
  double rho2;       // ohm-m

  static constexpr int kImages = 4000;  // enough for |k| <= 0.99 to converge far below 1e-6

  double k() const { return (rho2 - rho1) / (rho2 + rho1); }
  double potential(double r) const {
    double sum = 1 / r;
    double kn = 1;
    for (int n = 1; n <= kImages; ++n) {
      kn *= k();
      sum += 2 * kn / std::sqrt(r * r + square(2 * n * thickness));
    }
    return rho1 * sum;
  }
  double slope(double r) const {
    double sum = -1 / (r * r);
    double kn = 1;
    for (int n = 1; n <= kImages; ++n) {
      kn *= k();
      sum -= 2 * kn * r / std::pow(r * r + square(2 * n * thickness), 1.5);
    }
    return rho1 * sum;
  }
  double curvature(double r) const {
    double sum = 2 / (r * r * r);
    double kn = 1;
    for (int n = 1; n <= kImages; ++n) {
      kn *= k();
      const double d2 = square(2 * n * thickness);
      sum += 2 * kn * (2 * r * r - d2) / std::pow(r * r + d2, 2.5);
    }
    return rho1 * sum;
  }
  static double square(double x) { return x * x; }

  // Apparent resistivities of the arrays by their geometric factors.
  double polePole(double s) const { return s * potential(s); }
  double wenner(double a) const { return 2 * a * (potential(a) - potential(2 * a)); }
  double schlumberger(double s, double m) const { return (s * s - m * m) / (2 * m) * (potential(s - m) - potential(s + m)); }
  double dipoleDipole(double n, double a) const {
    return n * (n + 1) * (n + 2) * a / 2 * (potential(n * a) - 2 * potential((n + 1) * a) + potential((n + 2) * a));
  }
  double poleDipole(double n, double a) const { return n * (n + 1) * a * (potential(n * a) - potential((n + 1) * a)); }
  // Point dipoles: in line (polar) and side by side (perpendicular, receiver across the source).
  double polarDipole(double r) const { return r * r * r / 2 * curvature(r); }
  double perpendicular(double r) const { return r * r * r / 3 * (curvature(r) - slope(r) / r); }
};

struct ArrayCase {
  std::string name;
  DcArray array;
  DcPointGeometry point;
  double accuracy;
};

double twoLayerExpected(const TwoLayerEarth& earth, const ArrayCase& row) {
  const DcPointGeometry& p = row.point;
  switch (row.array) {
    case DcArray::PolePole: return earth.polePole(p.spacing);
    case DcArray::Wenner: return earth.wenner(p.spacing);
    case DcArray::Schlumberger: return earth.schlumberger(p.spacing, p.halfMN);
    case DcArray::DipoleDipole: return earth.dipoleDipole(p.spacing, p.dipoleLength);
    case DcArray::PoleDipole: return earth.poleDipole(p.spacing, p.dipoleLength);
    case DcArray::PolarDipole: return earth.polarDipole(p.spacing);
    case DcArray::Perpendicular: return earth.perpendicular(p.spacing);
    default: return 0.0;
  }
}

std::vector<ArrayCase> arrayCases() {
  std::vector<ArrayCase> rows;
  for (double s : {3.0, 10.0, 30.0, 100.0}) {
    const std::string at = " at " + std::to_string(static_cast<int>(s));
    rows.push_back({"pole-pole" + at, DcArray::PolePole, {s, 0, 0}, kHankelArrayAccuracy});
    rows.push_back({"Wenner" + at, DcArray::Wenner, {s, 0, 0}, kHankelArrayAccuracy});
    rows.push_back({"Schlumberger MN/2 = 5 % of AB/2" + at, DcArray::Schlumberger, {s, 0.05 * s, 0}, kHankelArrayAccuracy});
    rows.push_back({"Schlumberger MN/2 = 40 % of AB/2" + at, DcArray::Schlumberger, {s, 0.4 * s, 0}, kHankelArrayAccuracy});
    rows.push_back({"polar dipole" + at, DcArray::PolarDipole, {s, 0, 0}, kShortFilterAccuracy});
    rows.push_back({"perpendicular" + at, DcArray::Perpendicular, {s, 0, 0}, kShortFilterAccuracy});
  }
  for (double n : {1.0, 2.0, 4.0, 8.0}) {
    const std::string at = " n = " + std::to_string(static_cast<int>(n));
    rows.push_back({"dipole-dipole a = 10" + at, DcArray::DipoleDipole, {n, 0, 10}, kHankelArrayAccuracy});
    rows.push_back({"pole-dipole a = 10" + at, DcArray::PoleDipole, {n, 0, 10}, kHankelArrayAccuracy});
  }
  return rows;
}

TEST(DcArrays, TwoLayerEarthsAgreeWithTheImageSeries) {
  for (const TwoLayerEarth earth : {TwoLayerEarth{100, 10, 10}, TwoLayerEarth{100, 10, 1000}, TwoLayerEarth{10, 5, 30}}) {
    for (const ArrayCase& row : arrayCases()) {
      SCOPED_TRACE(row.name + ", rho2 = " + std::to_string(earth.rho2));
      std::vector<float> par = {static_cast<float>(earth.rho1), static_cast<float>(earth.rho2),
                                static_cast<float>(earth.thickness)};
      const DcWorkModel model{2, 1, false, par};
      float water = 0.0f;
      const double expected = twoLayerExpected(earth, row);
      EXPECT_NEAR(dcApparentResistivity(row.array, dcEarthOf(model), row.point, water, 0.0f), expected,
                  row.accuracy * expected);
    }
  }
}

TEST(DcArrays, ReproduceThePublishedTwoLayerValues) {
  // rho1 = 100 ohm-m, h = 10 m over 10 ohm-m (and 1000 ohm-m): values of the image series,
  // rounded to 4 digits, as worked out for this model by hand.
  struct Row {
    std::string name;
    double rho2;
    DcArray array;
    DcPointGeometry point;
    double expected;
  };
  const Row rows[] = {
      {"Schlumberger 10", 10, DcArray::Schlumberger, {10, 0.5, 0}, 86.95},
      {"Schlumberger 30", 10, DcArray::Schlumberger, {30, 1.5, 0}, 27.70},
      {"Schlumberger 100", 10, DcArray::Schlumberger, {100, 5, 0}, 10.34},
      {"Wenner 10", 10, DcArray::Wenner, {10, 0, 0}, 73.39},
      {"Wenner 30", 10, DcArray::Wenner, {30, 0, 0}, 17.91},
      {"pole-pole 10", 10, DcArray::PolePole, {10, 0, 0}, 48.04},
      {"dipole-dipole n = 1", 10, DcArray::DipoleDipole, {1, 0, 10}, 90.19},
      {"dipole-dipole n = 2", 10, DcArray::DipoleDipole, {2, 0, 10}, 57.58},
      {"dipole-dipole n = 4", 10, DcArray::DipoleDipole, {4, 0, 10}, 20.21},
      {"pole-dipole n = 2", 10, DcArray::PoleDipole, {2, 0, 10}, 39.80},
      {"resistive Schlumberger 30", 1000, DcArray::Schlumberger, {30, 1.5, 0}, 240.2},
      {"resistive Wenner 30", 1000, DcArray::Wenner, {30, 0, 0}, 305.8},
      {"resistive pole-pole 30", 1000, DcArray::PolePole, {30, 0, 0}, 472.2},
      {"resistive dipole-dipole n = 4", 1000, DcArray::DipoleDipole, {4, 0, 10}, 224.4},
  };
  constexpr double kFourDigits = 1e-3;  // relative
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<float> par = {100.0f, static_cast<float>(row.rho2), 10.0f};
    float water = 0.0f;
    const DcEarth earth = dcEarthOf(DcWorkModel{2, 1, false, par});
    EXPECT_NEAR(dcApparentResistivity(row.array, earth, row.point, water, 0.0f), row.expected,
                kFourDigits * row.expected);
  }
}

TEST(DcArrays, AOneLayerEarthGivesItsOwnResistivityOnEveryLandArray) {
  for (const ArrayCase& row : arrayCases()) {
    SCOPED_TRACE(row.name);
    std::vector<float> par = {37.5f};
    float water = 0.0f;
    const bool earlyStopped =
        row.array == DcArray::PolePole || row.array == DcArray::Wenner || row.array == DcArray::Schlumberger;
    const double accuracy = earlyStopped ? kOneLayerEarlyStopAccuracy : kOneLayerFixedFilterAccuracy;
    const DcEarth earth = dcEarthOf(DcWorkModel{1, 1, false, par});
    EXPECT_NEAR(dcApparentResistivity(row.array, earth, row.point, water, 0.0f), 37.5,
                accuracy * 37.5);
  }
}

TEST(DcArrays, EveryFixedFilterSumsToOne) {
  constexpr double kSevenDigits = 2e-7;
  EXPECT_NEAR(std::accumulate(PoleFilter34.begin(), PoleFilter34.end(), 0.0), 1.0, kSevenDigits);
  EXPECT_NEAR(std::accumulate(PolarDipoleFilter23.begin(), PolarDipoleFilter23.end(), 0.0), 1.0, kSevenDigits);
  EXPECT_NEAR(std::accumulate(PerpendicularFilter21.begin(), PerpendicularFilter21.end(), 0.0), 1.0, kSevenDigits);
  EXPECT_NEAR(std::accumulate(SeaFloorFilter61.begin(), SeaFloorFilter61.end(), 0.0), 1.0, kSevenDigits);
}

// Sea-bed dipole-dipole over a uniform earth whose water has the earth's resistivity: the water
// full space and the image in the insulating sea surface give
//   rho_a = (rho/2) [1 + (2/R2 - 1/R1 - 1/R3) / (2/r2 - 1/r1 - 1/r3)],  R = sqrt(r^2 + 4 h^2),
// r1..r3 = n a, (n+1) a, (n+2) a. Under deep water of a different resistivity the source sits on
// the boundary of two half-spaces: rho_a = rho_w rho / (rho_w + rho).
TEST(DcArrays, SeaBedDipoleDipoleAgreesWithItsClosedForms) {
  struct Row {
    std::string name;
    double n;
    double a;         // m
    float depth;      // m
    float water;      // ohm-m
    double seabed;    // ohm-m
    double expected;  // ohm-m
  };
  auto uniform = [](double rho, double n, double a, double h) {
    auto r = [&](double k) { return (n + k) * a; };
    auto image = [&](double k) { return std::sqrt(r(k) * r(k) + 4 * h * h); };
    return rho / 2 * (1 + (2 / image(1) - 1 / image(0) - 1 / image(2)) / (2 / r(1) - 1 / r(0) - 1 / r(2)));
  };
  const Row rows[] = {
      {"water as deep as the dipole is long", 1, 10, 10.0f, 1.0f, 1.0, uniform(1, 1, 10, 10)},
      {"the same, n = 3", 3, 10, 10.0f, 2.0f, 2.0, uniform(2, 3, 10, 10)},
      {"shallow water", 2, 10, 1.0f, 5.0f, 5.0, uniform(5, 2, 10, 1)},
      {"almost no water", 1, 10, 0.001f, 1.0f, 1.0, 1.0},
      {"deep water over a resistive seabed", 1, 10, 1e5f, 0.3f, 10.0, 0.3 * 10 / 10.3},
      {"deep water over a conductive seabed", 2, 5, 1e5f, 0.3f, 0.1, 0.3 * 0.1 / 0.4},
  };
  constexpr double kSeaFloorFilterAccuracy = 1e-4;  // relative, the 61-point filter
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<float> par = {static_cast<float>(row.seabed)};
    float water = row.water;
    const DcEarth earth = dcEarthOf(DcWorkModel{1, 1, false, par});
    EXPECT_NEAR(dcApparentResistivity(DcArray::SeaBedDipoleDipole, earth, {row.n, 0, row.a}, water,
                                      row.depth),
                row.expected, kSeaFloorFilterAccuracy * row.expected);
    EXPECT_EQ(water, row.water) << "a usable water layer is left alone";
  }
}

// lambda rho_1 / T_1(lambda) against closed forms: a half-space gives lambda; two layers give
// lambda rho_1 / T with T = rho_1 (1 + k e) / (1 - k e), e = e^(-2 lambda h), k = (rho2 - rho1) /
// (rho2 + rho1), which tends to rho_2 at small lambda and to rho_1 at large lambda; three layers
// agree with the kernels' transform T of the layer stack.
TEST(DcArrays, ResistTransformFollowsTheLayeredEarthsTransform) {
  struct Row {
    std::string name;
    std::vector<float> par;  // resistivities, then thicknesses
    double lambda;           // 1/m
    double expected;         // lambda rho_1 / T_1, 1/m
  };
  auto twoLayers = [](double rho1, double rho2, double h, double lambda) {
    const double k = (rho2 - rho1) / (rho2 + rho1);
    const double e = std::exp(-2 * lambda * h);
    return lambda * rho1 / (rho1 * (1 + k * e) / (1 - k * e));
  };
  std::vector<float> threeLayers = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  const DcEarth three = dcEarthOf(DcWorkModel{3, 1, false, threeLayers});
  const Row rows[] = {
      {"half-space", {37.5f}, 0.02, 0.02},
      {"half-space, large wavenumber", {37.5f}, 50.0, 50.0},
      {"two layers, small wavenumber", {100.0f, 10.0f, 10.0f}, 1e-6, twoLayers(100, 10, 10, 1e-6)},
      {"two layers, large wavenumber: the top layer", {100.0f, 10.0f, 10.0f}, 10.0, 10.0},
      {"two layers, between", {100.0f, 10.0f, 10.0f}, 0.05, twoLayers(100, 10, 10, 0.05)},
      {"resistive basement, between", {10.0f, 1000.0f, 4.0f}, 0.1, twoLayers(10, 1000, 4, 0.1)},
      {"three layers", threeLayers, 0.03, 0.03 * 100 / ResistivityTransform(three.layers, 0.03)},
  };
  constexpr double kRecursionAccuracy = 1e-9;  // relative: both sides are double-precision recursions
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<float> par = row.par;
    const int layers = static_cast<int>(par.size() + 1) / 2;
    EXPECT_NEAR(ResistTransform(row.lambda, DcWorkModel{layers, 1, false, par}), row.expected,
                kRecursionAccuracy * row.expected);
  }
  // The limits: the basement's resistivity where the wavenumber is small against 1 / (2 h), the
  // top layer's where it is large.
  std::vector<float> two = {100.0f, 10.0f, 10.0f};
  const DcWorkModel model{2, 1, false, two};
  EXPECT_NEAR(1e-9 * 100 / ResistTransform(1e-9, model), 10.0, 1e-6);
  EXPECT_NEAR(10.0 * 100 / ResistTransform(10.0, model), 100.0, 1e-6);
}

// The fixed-ratio Schlumberger kernel, transformed as the Schlumberger array is, is the array's
// apparent resistivity at MN/2 = 0.1 AB/2: rho_1 over a half-space, the image series over two layers.
TEST(DcArrays, FixedRatioSchlumbergerKernelGivesTheArraysApparentResistivity) {
  struct Row {
    std::string name;
    std::vector<float> par;
    double spacing;   // AB/2, m
    double expected;  // ohm-m
    double accuracy;  // relative
  };
  const TwoLayerEarth conductive{100, 10, 10};
  const TwoLayerEarth resistive{100, 10, 1000};
  const Row rows[] = {
      {"half-space", {37.5f}, 10.0, 37.5, kOneLayerEarlyStopAccuracy},
      {"half-space, long spread", {37.5f}, 1000.0, 37.5, kOneLayerEarlyStopAccuracy},
      {"conductive basement", {100.0f, 10.0f, 10.0f}, 30.0, conductive.schlumberger(30, 3), kHankelArrayAccuracy},
      {"resistive basement", {100.0f, 1000.0f, 10.0f}, 30.0, resistive.schlumberger(30, 3), kHankelArrayAccuracy},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<float> par = row.par;
    const int layers = static_cast<int>(par.size() + 1) / 2;
    const DcEarth earth = dcEarthOf(DcWorkModel{layers, 1, false, par});
    HankelCache cache;
    double x = 1.0 / row.spacing;
    const double rhoA = row.spacing * laggedHankel(cache, x, [&](double lambda) { return SchlumbergerFixedKernel(earth.layers, lambda); },
                                                   row.spacing, 1e-4, 0);
    EXPECT_NEAR(rhoA, row.expected, row.accuracy * row.expected);
  }
}

TEST(DcArrays, SeaBedWithoutWaterDepthTakesTheFirstLayersResistivity) {
  std::vector<float> par = {25.0f};
  for (float depth : {0.0f, -3.0f}) {
    float water = 0.3f;
    const DcEarth earth = dcEarthOf(DcWorkModel{1, 1, false, par});
    const double rho = dcApparentResistivity(DcArray::SeaBedDipoleDipole, earth, {1, 0, 10}, water, depth);
    EXPECT_EQ(water, 25.0f);
    EXPECT_NEAR(rho, 25.0, 1e-4 * 25.0);
  }
}


TEST(DcArrays, NamesAreComparedWithoutTrailingBlanks) {
  struct Row {
    std::string_view name;
    DcArray array;
  };
  const Row rows[] = {
      {"Schlumberger Array  ", DcArray::Schlumberger}, {"Floating Schlumberge", DcArray::Schlumberger},
      {"Pole-Pole Array     ", DcArray::PolePole},     {"Pole-Pole Array ", DcArray::PolePole},
      {"SeaBed Dipole-Dipole", DcArray::SeaBedDipoleDipole}, {"Submergd Schlumberge", DcArray::Unknown},
      {"schlumberger array  ", DcArray::Unknown},      {"Magnetotelluric Data", DcArray::Unknown},
  };
  for (const Row& row : rows) EXPECT_EQ(dcArrayOf(row.name), row.array) << row.name;
}

TEST(DcArrays, ImpossibleGeometryIsRecognised) {
  struct Row {
    std::string name;
    DcArray array;
    DcPointGeometry point;
    bool possible;
  };
  const Row rows[] = {
      {"an ordinary Schlumberger point", DcArray::Schlumberger, {10, 1, 0}, true},
      {"spacing 0", DcArray::PolePole, {0, 0, 0}, false},
      {"negative spacing", DcArray::Wenner, {-10, 0, 0}, false},
      {"MN/2 equal to AB/2", DcArray::Schlumberger, {10, 10, 0}, false},
      {"MN/2 beyond AB/2", DcArray::Schlumberger, {10, 12, 0}, false},
      {"dipole length 0", DcArray::DipoleDipole, {2, 0, 0}, false},
      {"negative dipole length", DcArray::SeaBedDipoleDipole, {2, 0, -10}, false},
      {"no dipole length needed", DcArray::PolarDipole, {10, 0, 0}, true},
      {"spacing not a number", DcArray::PolePole, {std::nan(""), 0, 0}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isPossibleGeometry(row.array, row.point), row.possible);
  }
}

}  // namespace
}  // namespace orva
