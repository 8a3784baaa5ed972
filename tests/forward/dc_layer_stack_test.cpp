#include "forward/dc_layer_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "forward/dc_arrays.h"
#include "forward/dc_fixed_filters.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/dc_transform_baseline.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::dcEarthOf;

// On ordinary models the present kernel and the earlier one agree to the rounding of a few
// operations per layer.
constexpr double kSameResponse = 1e-12;  // relative
// Against the recursion in extended precision: a few units of the last place per layer, where
// every thickness is positive (each layer step forms weighted means). A negative thickness makes
// e^(-2 mu t) exceed 1, and the step then amplifies rounding (the earlier kernel's too).
constexpr double kUnitsPerLayer = 2e-15;        // relative, times the layer count
constexpr double kNegativeThicknessAccuracy = 1e-13;  // relative

struct ModelCase {
  std::string name;
  int layers;
  bool depths;
  std::vector<float> par;  // resistivities (ohm-m), then boundaries (m)
  // Whether the earlier kernel itself is good to 1e-13 here. Its reflection-coefficient form
  // loses digits to 1 - e^(-2 mu t) for layers thin against 1 / mu under strong contrasts (to
  // about 1e-9 on the alternating models), where the present kernel keeps them.
  bool ordinary = true;
  bool negativeThickness = false;

  double extendedPrecisionAccuracy() const {
    return negativeThickness ? kNegativeThicknessAccuracy : kUnitsPerLayer * layers;
  }
};

// n layers alternating between two resistivities, each `thickness` thick.
ModelCase alternating(std::string name, int n, float low, float high, float thickness) {
  ModelCase row{std::move(name), n, false, {}, false};
  for (int j = 0; j < n; ++j) row.par.push_back(j % 2 == 0 ? low : high);
  for (int j = 1; j < n; ++j) row.par.push_back(thickness);
  return row;
}

std::vector<ModelCase> modelCases() {
  return {
      {"half-space", 1, false, {37.5f}},
      {"conductor under resistor", 2, false, {100.0f, 10.0f, 10.0f}},
      {"three layers", 3, false, {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f}},
      {"three layers by depths", 3, true, {100.0f, 10.0f, 1000.0f, 5.0f, 25.0f}},
      {"five layers", 5, false, {30.0f, 300.0f, 8.0f, 120.0f, 2000.0f, 2.0f, 15.0f, 40.0f, 150.0f}},
      {"equal resistivities", 3, false, {80.0f, 80.0f, 80.0f, 3.0f, 7.0f}},
      // Depths out of order below the first boundary: a layer of negative thickness.
      {"a negative thickness", 4, true, {40.0f, 400.0f, 4.0f, 100.0f, 10.0f, 8.0f, 30.0f}, true, true},
      {"a thin resistive layer", 4, false, {50.0f, 60000.0f, 20.0f, 5.0f, 2.0f, 0.01f, 30.0f}, false},
      alternating("thirty layers from 0.001 to 60000 ohm-m", 30, 0.001f, 60000.0f, 2.0f),
      alternating("a hundred layers of strong contrast", 100, 1e-3f, 1e5f, 1.0f),
  };
}

// Wavenumbers from far below the deepest boundary's clip to far above the first one's,
// 10 per decade (1/m).
std::vector<double> wavenumbers() {
  std::vector<double> mu;
  for (int k = -80; k <= 40; ++k) mu.push_back(std::pow(10.0, k / 10.0));
  return mu;
}

double relativeDifference(double value, double reference) {
  return std::abs(value - reference) / std::abs(reference);
}

// T(mu) by the hyperbolic-tangent form of the recursion, in extended precision:
// R = (tanh(mu t_j) + r_j R) / (1 + r_j R tanh(mu t_j)), with the same clip as the kernel.
double extendedPrecisionTransform(const DcWorkModel& model, double mu) {
  long double ratio = 1.0L;
  for (int j = model.layers - 1; j >= 1; --j) {
    const double exponent = -2.0 * mu * model.thickness(j);
    if (exponent <= -kDcExponentClip || exponent > kDcExponentClip) {
      ratio = exponent > 0.0 ? -1.0L : 1.0L;
      continue;
    }
    const long double t = std::tanh(static_cast<long double>(mu) * static_cast<long double>(model.thickness(j)));
    const long double below = static_cast<long double>(model.rho(j + 1)) / model.rho(j) * ratio;
    ratio = (t + below) / (1.0L + below * t);
  }
  return static_cast<double>(ratio * model.rho(1));
}

TEST(DcLayerStack, TheTransformIsGoodToAFewUnitsOfTheLastPlace) {
  for (const ModelCase& row : modelCases()) {
    SCOPED_TRACE(row.name);
    std::vector<float> par = row.par;
    const DcWorkModel model{row.layers, 1, row.depths, par};
    DcLayerStack stack;
    ASSERT_TRUE(stack.assign(model));
    for (double mu : wavenumbers()) {
      const double value = ResistivityTransform(stack, mu);
      ASSERT_TRUE(std::isfinite(value)) << "mu " << mu;
      EXPECT_LT(relativeDifference(value, extendedPrecisionTransform(model, mu)), row.extendedPrecisionAccuracy())
          << "mu " << mu;
      if (row.ordinary) {
        EXPECT_LT(relativeDifference(value, testing_support::baselineResistivityTransform(model, mu)), kSameResponse)
            << "mu " << mu;
      }
    }
  }
}

TEST(DcWorkModel, RepairSetsNonPositiveValuesToTenAndLeavesAOneLayerEarthAlone) {
  std::vector<float> par = {100.0f, 0.0f, 50.0f, -5.0f, 20.0f};  // rho2 = 0, h1 = -5
  repairDcWorkModel(DcWorkModel{3, 1, false, par});
  EXPECT_EQ(par, (std::vector<float>{100.0f, 10.0f, 50.0f, 10.0f, 20.0f}));
  // A one-layer earth's transform is its resistivity as it stands.
  std::vector<float> oneLayer = {-3.0f};
  repairDcWorkModel(DcWorkModel{1, 1, false, oneLayer});
  EXPECT_EQ(oneLayer, std::vector<float>{-3.0f});
}

TEST(DcLayerStack, TendsToTheTopAndBottomResistivities) {
  // Large wavenumbers see only the top layer, small ones the half-space below.
  std::vector<float> par = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  DcLayerStack stack;
  ASSERT_TRUE(stack.assign(DcWorkModel{3, 1, false, par}));
  EXPECT_EQ(ResistivityTransform(stack, 1e3), 100.0) << "every layer below the clip";
  EXPECT_NEAR(ResistivityTransform(stack, 1e-10), 1000.0, 1e-3);
  std::vector<float> oneLayer = {37.5f};
  ASSERT_TRUE(stack.assign(DcWorkModel{1, 1, false, oneLayer}));
  EXPECT_EQ(ResistivityTransform(stack, 0.1), 37.5);
}

// On ordinary models every array built from the transform gives the response of the earlier
// kernel path, through the same transform or filter.
TEST(DcLayerStack, EveryArrayKeepsItsResponse) {
  struct StackCase {
    std::string name;
    DcArray array;
    double halfMNFraction;  // Schlumberger: MN/2 over AB/2
  };
  const StackCase arrays[] = {
      {"pole-pole", DcArray::PolePole, 0},      {"Wenner", DcArray::Wenner, 0},
      {"Schlumberger 5 %", DcArray::Schlumberger, 0.05}, {"Schlumberger 40 %", DcArray::Schlumberger, 0.4},
      {"dipole-dipole", DcArray::DipoleDipole, 0}, {"pole-dipole", DcArray::PoleDipole, 0},
  };
  constexpr double kDipoleLength = 10.0;  // m
  for (const ModelCase& row : modelCases()) {
    if (!row.ordinary) continue;
    std::vector<float> par = row.par;
    const DcWorkModel model{row.layers, 1, row.depths, par};
    const DcEarth earth = dcEarthOf(model);
    for (const StackCase& array : arrays) {
      SCOPED_TRACE(row.name + ", " + array.name);
      const bool dipole = array.array == DcArray::DipoleDipole || array.array == DcArray::PoleDipole;
      for (double s : dipole ? std::vector<double>{1, 2, 4, 8} : std::vector<double>{1, 3.16, 10, 31.6, 100, 1000}) {
        auto reference = [&]() -> double {
          switch (array.array) {
            case DcArray::PolePole:
              return testing_support::baselineHankelApparentResistivity(
                  s, [&](double lambda) { return testing_support::baselineResistivityTransform(model, lambda); });
            case DcArray::Wenner:
              return testing_support::baselineHankelApparentResistivity(
                  s, [&](double lambda) { return testing_support::baselineWennerKernel(model, lambda); });
            case DcArray::Schlumberger:
              return testing_support::baselineSchlumberger(model, s, array.halfMNFraction * s);
            case DcArray::DipoleDipole:
              return PoleFilterSum(kDipoleLength, [&](double lambda) {
                return testing_support::baselineDipoleDipoleKernel(model, lambda, s);
              });
            default:
              return PoleFilterSum(kDipoleLength, [&](double lambda) {
                return testing_support::baselinePoleDipoleKernel(model, lambda, s);
              });
          }
        };
        float water = 0.0f;
        const DcPointGeometry point{s, array.halfMNFraction * s, kDipoleLength};
        EXPECT_LT(relativeDifference(dcApparentResistivity(array.array, earth, point, water, 0.0f), reference()),
                  kSameResponse)
            << "spacing " << s;
      }
    }
  }
}

TEST(DcLayerStack, CalcDCWritesTheResponsesOfTheEarlierKernelPath) {
  testing_support::CollectingContext context;
  // A 19-point Schlumberger sounding over three layers, as the benchmark runs it: every stored
  // response is the earlier path's value rounded to the stored precision.
  const std::vector<float> model = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  SoundingRecord s = testing_support::makeDcSounding(
      {.type = "Schlumberger Array  ", .spacings = testing_support::logSpacings(19, 6.0), .par = model, .layers = 3});
  CalcDC(s, context);
  std::vector<float> par = model;
  const DcWorkModel baselineModel{3, 1, false, par};
  for (int i = 1; i <= s.NumPoints; ++i) {
    const double spacing = s.TIME(i, 1);
    EXPECT_EQ(s.SVOLT(i, 1), static_cast<float>(testing_support::baselineSchlumberger(baselineModel, spacing, 0.05 * spacing)))
        << "point " << i;
  }
}

}  // namespace
}  // namespace orva
