#include "forward/tem_step_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_type.h"
#include "forward/tem_transforms.h"
#include "tests/forward/late_step_reference.h"
#include "tests/forward/resistive_basement_reference.h"
#include "tests/forward/tem_closed_forms.h"

namespace orva {
namespace {

constexpr int kCapacity = 1000;  // what the land TEM solver passes

SoundingRecord layeredModel(const std::vector<float>& rho, const std::vector<float>& thickness,
                            std::string_view type = kCentralLoopTEM) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.NumLayers = static_cast<int>(rho.size());
  s.PropsPerLayer = 1;
  s.NumParams = 2 * s.NumLayers - 1;
  s.PAR.allocate(s.NumParams);
  for (int j = 1; j <= s.NumLayers; ++j) s.PAR(j) = rho[static_cast<std::size_t>(j - 1)];
  for (int j = 1; j < s.NumLayers; ++j) s.PAR(s.NumLayers + j) = thickness[static_cast<std::size_t>(j - 1)];
  return s;
}

struct StepRun {
  std::vector<float> T = std::vector<float>(kCapacity);
  std::vector<float> V = std::vector<float>(kCapacity);
  int n = kCapacity;
  std::unique_ptr<TemStepWorkspace> work = std::make_unique<TemStepWorkspace>();

  StepRun(const SoundingRecord& model, double r, float tLow, float tHigh, int capacity = kCapacity) {
    n = capacity;
    TemStepResponse(tLow, tHigh, T, V, n, r, model, *work);
  }
  // The sample at the grid time tHigh e^(-0.2 k).
  float at(int k) const { return V[static_cast<std::size_t>(n - 1 - k)]; }
};

double timeScale(double r, double rho) { return 2 * std::numbers::pi * 1e-7 * r * r / rho; }

// The central-loop response of a half-space in the step response's units: (rho/3) S(1/sqrt(2 t/tau)).
double halfSpace(double rho, double r, double t) {
  return rho / 3 * tem_closed_forms::halfSpaceStep(1 / std::sqrt(2 * t / timeScale(r, rho)));
}

TEST(TemStepResponse, HalfSpaceFollowsTheClosedFormOnItsOwnGrid) {
  constexpr double kRho = 100.0;  // ohm-m
  constexpr double kR = 56.42;    // m
  const StepRun run(layeredModel({100.0f}, {}), kR, 1e-6f, 1e-1f);
  ASSERT_EQ(run.n, static_cast<int>(5 * std::log(1e5) + 0.5) + 2);
  EXPECT_EQ(run.work->kernel.kernelEvaluations, 0) << "a half-space needs no transform";
  for (int j = 0; j < run.n; ++j) {
    SCOPED_TRACE(j);
    const double t = 1e-1 * std::exp(-0.2 * (run.n - 1 - j));
    EXPECT_NEAR(run.T[static_cast<std::size_t>(j)], t, 1e-6 * t) << "steps of e^0.2 down from t_hi";
    // To the single precision of the output, on both sides of the series' switch at u = 0.4.
    EXPECT_NEAR(run.V[static_cast<std::size_t>(j)], halfSpace(kRho, kR, t), 1e-7 * halfSpace(kRho, kR, t));
  }
  EXPECT_EQ(run.V[static_cast<std::size_t>(run.n)], 0.0f) << "nothing beyond the samples";
}

TEST(TemStepResponse, GridSizeFollowsTheTimeRangeAndTheCapacity) {
  const SoundingRecord model = layeredModel({100.0f}, {});
  EXPECT_EQ(StepRun(model, 50.0, 1e-3f, static_cast<float>(1e-3 * std::numbers::e)).n, 7) << "t_hi/t_lo = e";
  EXPECT_EQ(StepRun(model, 50.0, 1e-6f, 1.0f, 20).n, 19) << "capacity 20";
  // Every layer within 0.1 % of the first is a uniform earth: no table, no transform.
  const StepRun nearlyUniform(layeredModel({100.0f, 100.05f, 99.95f}, {10.0f, 20.0f}), 50.0, 1e-5f, 1e-2f);
  EXPECT_EQ(nearlyUniform.work->kernel.kernelEvaluations, 0);
  EXPECT_NEAR(nearlyUniform.at(0), halfSpace(100.0, 50.0, 1e-2), 1e-5 * halfSpace(100.0, 50.0, 1e-2));
}

TEST(TemStepResponse, ThinTopLayerGivesTheHalfSpaceBelowIt) {
  // 1 mm of 100 ohm-m over 10 ohm-m is the 10 ohm-m half-space, for the central loop and the
  // coincident loop alike: the kernel table, the cosine transform and (coincident) the J1^2
  // transform must together turn the 100 ohm-m half-space into the 10 ohm-m one.
  constexpr double kR = 50.0;
  constexpr double kRho2 = 10.0;
  const StepRun central(layeredModel({100.0f, 10.0f}, {0.001f}), kR, 1e-5f, 1e-2f);
  const StepRun coincident(layeredModel({100.0f, 10.0f}, {0.001f}, kCoincidentLoopTEM), kR, 1e-5f, 1e-2f);
  ASSERT_GT(central.n, 30);
  ASSERT_EQ(coincident.n, central.n);
  for (int k = 0; k < central.n - 2; k += 3) {
    const double t = 1e-2 * std::exp(-0.2 * k);
    SCOPED_TRACE(t);
    const double centralExact = halfSpace(kRho2, kR, t);
    EXPECT_NEAR(central.at(k), centralExact, 2e-3 * centralExact);
    const double coincidentExact = CoincidentHalfSpace(t / timeScale(kR, kRho2) / 2) / t;
    EXPECT_NEAR(coincident.at(k), coincidentExact, 2e-3 * coincidentExact);
  }
}

// -dBz/dt at the centre of a circular loop times r^3/3, computed by empymod 2.5.4 (Werthmueller
// 2017) for a 128-sided polygon of the circle's area, as the derivative of the step-off field:
//   empymod.bipole(src=[x0, x1, y0, y1, 0, 0] (the polygon's 128 sides), rec=[0, 0, 0, 0, 90],
//     depth=[0] + cumulative thicknesses, res=[2e14] + rho, freqtime=t e^(k 0.05) for k = -2, -1, 1, 2,
//     signal=-1, mrec=True, srcpts=5, strength=1, htarg={'dlf': 'key_201_2012'},
//     ftarg={'dlf': 'key_601_2009', 'pts_per_dec': 20}), summed over the sides; the derivative by
//   the five-point rule in ln t, times mu0 r^3 / 3. On a 100 ohm-m half-space this agrees with the
//   closed form to 2.5e-4; with the Fourier filter key_201_2012 the values agree to 1e-4 except at
//   the earliest time of the resistive top, 0.7 % higher: the reference's own uncertainty there.
struct LayeredCase {
  std::string name;
  std::vector<float> rho;        // ohm-m
  std::vector<float> thickness;  // m
  double r;                      // loop radius, m
  double expected[7];            // at t = 1e-2 e^-k s, k = 0..6
};

TEST(TemStepResponse, LayeredCentralLoopAgreesWithAnIndependentModeller) {
  const LayeredCase rows[] = {
      {"conductive middle layer", {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}, 50.0,
       {3.035810e-06, 7.321025e-05, 1.009740e-03, 7.361505e-03, 3.874756e-02, 1.759303e-01, 1.056240e+00}},
      {"resistive basement", {20.0f, 500.0f}, {30.0f}, 100.0,
       {3.568127e-06, 7.752890e-05, 2.148764e-03, 6.553588e-02, 1.503789e+00, 1.358040e+01, 2.321217e+01}},
      {"resistive top", {500.0f, 20.0f, 200.0f}, {100.0f, 60.0f}, 30.0,
       {3.453017e-08, 6.460440e-07, 1.077559e-05, 1.143999e-04, 6.123042e-04, 1.996729e-03, 8.743193e-03}},
  };
  for (const LayeredCase& row : rows) {
    SCOPED_TRACE(row.name);
    const StepRun run(layeredModel(row.rho, row.thickness), row.r, 1e-5f, 1e-2f);
    for (int k = 0; k <= 6; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(run.at(5 * k), row.expected[k], 5e-3 * row.expected[k]);
    }
  }
}

constexpr int kFilterStepsPerUnit = 5;  // steps of e^0.2 in a factor e of time

// Each row's step response on the grid from 1 us to lastTime, at every gridSteps-th sample back from
// lastTime, against the row's values: central loops as r^3/3 times -dBz/dt at the centre, coincident
// loops as -dPhi/dt = 0.8 pi^1.5 r 1e-6 times the step response (V/A).
void expectAgreement(const std::vector<testing_support::LateStepReference>& rows, double lastTime, int gridSteps,
                     double tolerance) {
  constexpr double kCoincidentFactor = 0.8 * 5.5683279968317078 * 1e-6;  // 0.8 pi^1.5 1e-6
  for (const testing_support::LateStepReference& row : rows) {
    SCOPED_TRACE(std::string(row.coincident ? "coincident, " : "central, ") + std::string(row.model));
    const StepRun run(layeredModel(row.rho, row.thickness, row.coincident ? kCoincidentLoopTEM : kCentralLoopTEM),
                      row.radius, 1e-6f, static_cast<float>(lastTime));
    const double factor = row.coincident ? kCoincidentFactor * row.radius : 3 / std::pow(row.radius, 3);
    for (int k = 0; k < static_cast<int>(row.response.size()); ++k) {
      SCOPED_TRACE(lastTime * std::exp(-0.2 * gridSteps * k));
      EXPECT_NEAR(factor * double{run.at(gridSteps * k)} / row.response[static_cast<std::size_t>(k)], 1.0, tolerance);
    }
  }
}

// Late in the decay over a layer far more resistive than a thin conductive first layer, the step
// response is a small part of the first layer's half-space (a thousandth and less); transforms taken
// against that half-space left their own errors magnified as much (up to 3 % under 3 ohm-m 1 m over
// 3000 ohm-m, 2.5e-3 for the coincident loop). Against empymod (late_step_reference.h): central
// loops (r^3/3 times -dBz/dt at the centre) and coincident loops (-dPhi/dt = 0.8 pi^1.5 r 1e-6 times
// the step response, V/A), from 5 ms back to 4.6 us, with the most resistive layer below the first
// or between two conductors.
TEST(TemStepResponse, LateDecayOverAResistiveLayerIsNotLostInTheFirstLayersHalfSpace) {
  expectAgreement(testing_support::lateStepReferences(), testing_support::kLateStepLastTime, kFilterStepsPerUnit, 5e-5);
}

// Over basements of 1e3 to 1e5 ohm-m under central and coincident loops, from 1.1 us to 5 ms
// (resistive_basement_reference.h, empymod): the kernels measured against the basement's half-space
// where the late decay needs it and only there, and their transforms ended where the times read
// them no further, hold every time within 2.5e-4 (transforms against the first layer's half-space
// left 3.4e-2, 2.4e-2 for the coincident loop). The largest differences left are the latest time
// over 1e5 ohm-m, where the response is 1e-5 of the first layer's half-space, and the earliest
// times of the central loop on 30, 300 and 3000 ohm-m; most times hold to 1e-5.
TEST(TemStepResponse, DecayOverAResistiveBasementAgreesWithAnIndependentModellerFromEarlyToLate) {
  expectAgreement(testing_support::resistiveBasementReferences(), testing_support::kResistiveBasementLastTime,
                  testing_support::kResistiveBasementGridSteps, 2.5e-4);
}

TEST(TemStepResponse, GivesNoSamplesWhenTheResponseCannotBeFormed) {
  struct BadCase {
    std::string name;
    SoundingRecord model;
    double r;
    float tLow, tHigh;
  };
  const BadCase rows[] = {
      {"loop of radius 0", layeredModel({100.0f}, {}), 0.0, 1e-5f, 1e-2f},
      {"times out of order", layeredModel({100.0f}, {}), 50.0, 1e-2f, 1e-5f},
      {"time zero", layeredModel({100.0f}, {}), 50.0, 0.0f, 1e-2f},
      {"resistivity 0", layeredModel({100.0f, 0.0f}, {10.0f}), 50.0, 1e-5f, 1e-2f},
      {"negative first resistivity", layeredModel({-100.0f}, {}), 50.0, 1e-5f, 1e-2f},
      {"first layer of thickness 0", layeredModel({100.0f, 10.0f}, {0.0f}), 50.0, 1e-5f, 1e-2f},
      {"negative thickness", layeredModel({100.0f, 10.0f, 100.0f}, {10.0f, -5.0f}), 50.0, 1e-5f, 1e-2f},
  };
  for (const BadCase& row : rows) {
    SCOPED_TRACE(row.name);
    const StepRun run(row.model, row.r, row.tLow, row.tHigh);
    EXPECT_EQ(run.n, 0);
    EXPECT_EQ(run.V[2], 0.0f);
  }
}

}  // namespace
}  // namespace orva
