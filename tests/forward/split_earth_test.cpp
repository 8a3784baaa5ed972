// A layer cut into many thin layers of its resistivity is the same earth. Every forward method of the
// program, over three-layer earths and over the same earths cut into 30 to 1000 thin layers (as the
// smooth model's stacks are), gives the three layers' response.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "forward/calc_clbz.h"
#include "forward/calc_dc.h"
#include "forward/calc_ems.h"
#include "forward/calc_max_min.h"
#include "forward/calc_mfem.h"
#include "forward/calc_mt.h"
#include "forward/calc_mtem.h"
#include "forward/calc_sbtem.h"
#include "forward/calc_tem.h"
#include "forward/csmt_layers.h"
#include "forward/ip_response.h"
#include "forward/solver_context.h"
#include "tests/forward/borehole_sounding_fixture.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

// A layered earth: resistivities (ohm-m), IP values (mV/V, for the IP solver) and thicknesses (m).
struct LayeredEarth {
  std::string name;
  std::vector<float> rho;
  std::vector<float> ip;
  std::vector<float> thickness;
};

// The earth with its layers above the basement cut into `sublayers` thin layers of nearly one
// thickness: each layer into a share of them in proportion to its thickness (at least one). The
// last part of a layer takes what the others leave, so that the parts add up to the layer exactly
// (the solvers' single-precision thicknesses would otherwise make another earth by 1e-7).
LayeredEarth cut(const LayeredEarth& few, int sublayers) {
  double total = 0;
  for (float h : few.thickness) total += double{h};
  LayeredEarth many{few.name, {}, {}, {}};
  for (std::size_t j = 0; j < few.thickness.size(); ++j) {
    const int parts = std::max(1, static_cast<int>(std::lround(sublayers * double{few.thickness[j]} / total)));
    const float part = few.thickness[j] / static_cast<float>(parts);
    for (int k = 0; k < parts; ++k) {
      many.rho.push_back(few.rho[j]);
      many.ip.push_back(few.ip[j]);
      many.thickness.push_back(k + 1 < parts ? part : static_cast<float>(double{few.thickness[j]} - (parts - 1) * double{part}));
    }
    EXPECT_EQ(double{many.thickness.back()} + (parts - 1) * double{part}, double{few.thickness[j]}) << few.name;
  }
  many.rho.push_back(few.rho.back());
  many.ip.push_back(few.ip.back());
  return many;
}

// The sounding's model made the earth's (resistivities, or conductivities in mS/m for the EM
// conductivity meters; the IP values as a second property with `withIp`).
SoundingRecord withModel(SoundingRecord s, const LayeredEarth& earth, bool withIp = false) {
  const int layers = static_cast<int>(earth.rho.size());
  const int props = withIp ? 2 : 1;
  const bool conductivities = sameDataType(std::string_view(s.DataType), kEmConductivityData);
  s.NumLayers = layers;
  s.PropsPerLayer = props;
  s.NumParams = layers * props + layers - 1;
  s.UseDepths = kFalse;
  s.PAR.allocate(s.NumParams);
  for (int j = 1; j <= layers; ++j) {
    const float rho = earth.rho[static_cast<std::size_t>(j - 1)];
    s.PAR(j) = conductivities ? 1000.0f / rho : rho;
    if (withIp) s.PAR(layers + j) = earth.ip[static_cast<std::size_t>(j - 1)];
  }
  for (int j = 1; j < layers; ++j) s.PAR(layers * props + j) = earth.thickness[static_cast<std::size_t>(j - 1)];
  return s;
}

using Solver = std::function<void(SoundingRecord&, const SolverContext&)>;

// A method: its sounding over an earth, the solver (with the calculation method it runs under),
// whether its second component is a phase (degrees), and whether it runs over every earth of the
// table and every cut or, being slow over many layers, over the first earth (and up to 300 layers).
struct Method {
  std::string name;
  std::function<SoundingRecord(const LayeredEarth&)> sounding;
  Solver solver;
  bool phase = false;
  int calculationMethod = kGaverStehfestMethod;
  bool everyEarth = true;
  int mostSublayers = 1000;
};

// Spacings from 1 to 10 km; for the dipole arrays, whose spacing is the factor n of the dipole
// length (10 m), n from 1 to 30.
SoundingRecord dcSounding(std::string_view type, const LayeredEarth& earth) {
  const bool dipoles = type == kDipoleDipoleArray || type == kPoleDipoleArray || type == kSeaBedDipoleDipole;
  return withModel(testing_support::makeDcSounding(
                       {type, testing_support::logSpacings(dipoles ? 11 : 25, dipoles ? 6.77 : 6.0), {100.0f}, 1}),
                   earth);
}

SoundingRecord coilSounding(std::string_view type, const LayeredEarth& earth) {
  return withModel(testing_support::makeCoilSounding(
                       {type, testing_support::logSpacedCoilReadings(9, 100.0, 1e5, 10.0f, 1.0f), {100.0f}, {}}),
                   earth);
}

SoundingRecord loopHzSounding(const LayeredEarth& earth) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (double f = 1.0; f <= 1e5; f *= 10.0) readings.push_back({static_cast<float>(f), 0, 0});
  SoundingRecord s = testing_support::makeCoilSounding({kCircularLoopHz, readings, {100.0f}, {}, false, 1});
  s.LoopSizeX = 40.0f;
  s.RxX = 50.0f;
  return withModel(s, earth);
}

SoundingRecord mtSounding(std::string_view type, const LayeredEarth& earth, float east) {
  std::vector<float> frequencies;
  for (int k = 0; k <= 28; ++k) frequencies.push_back(static_cast<float>(std::pow(10.0, -3.0 + k / 4.0)));
  SoundingRecord s = testing_support::makeMtSounding({type, frequencies, {100.0f}, {}});
  s.Easting = east;
  return withModel(s, earth);
}

const std::vector<float>& temGates() {
  static const std::vector<float> gates = testing_support::logGates(1e-3, 20.0, 22);  // 1 us to 20 ms
  return gates;
}

SoundingRecord temSounding(std::string_view type, const LayeredEarth& earth, float loop = 50.0f, float x = 0.0f,
                           float y = 0.0f) {
  SoundingRecord s = testing_support::makeTemSounding({type, temGates(), {100.0f}, {}, loop, x, y});
  if (type == kCoincidentLoopTEM) s.DataUnit.assign("(uV/Amp)");
  return withModel(s, earth);
}

SoundingRecord marineTemSounding(std::string_view type, const LayeredEarth& earth) {
  return withModel(
      testing_support::makeMarineTemSounding({type, {0.1f, 0.3f, 1.0f, 3.0f, 10.0f}, {1000.0f}, {1.0f}, {}}),
      earth);
}

// A receiver 60 m down the borehole.
SoundingRecord boreholeSounding(std::string_view type, const LayeredEarth& earth) {
  return withModel(testing_support::boreholeSounding(type, 60.0f), earth);
}

template <auto solve>
Solver solverOf() {
  return [](SoundingRecord& s, const SolverContext& context) { solve(s, context); };
}

std::vector<Method> methods() {
  std::vector<Method> list;
  for (std::string_view type : {kSchlumbergerArray, kWennerArray, kDipoleDipoleArray, kPoleDipoleArray, kPolePoleArray,
                                kPolarDipoleArray, kPerpendicularArray, kFloatingSchlumberger, kSeaBedDipoleDipole}) {
    list.push_back({std::string(type), [type](const LayeredEarth& e) { return dcSounding(type, e); },
                    solverOf<static_cast<void (*)(SoundingRecord&, const SolverContext&)>(&CalcDC)>()});
  }
  list.push_back({"Schlumberger with IP",
                  [](const LayeredEarth& e) {
                    SoundingRecord s = testing_support::makeDcSounding(
                        {kSchlumbergerArray, testing_support::logSpacings(25, 6.0), {100.0f, 10.0f}, 1, 2, false, 2});
                    return withModel(s, e, true);
                  },
                  solverOf<&IpResponse>()});
  for (std::string_view type : {kHorizontalCoplanar, kVerticalCoplanar, kVerticalCoaxial, kEmConductivityData}) {
    list.push_back({std::string(type), [type](const LayeredEarth& e) { return coilSounding(type, e); },
                    type == kEmConductivityData
                        ? solverOf<static_cast<void (*)(SoundingRecord&, const SolverContext&)>(&CalcEMS)>()
                        : solverOf<static_cast<void (*)(SoundingRecord&, const SolverContext&)>(&CalcMaxMin)>()});
  }
  list.push_back({"circular loop Hz", loopHzSounding,
                  solverOf<static_cast<void (*)(SoundingRecord&, const SolverContext&)>(&CalcClbz)>(), true});
  const Solver mt = solverOf<&CalcMT>();
  list.push_back({"land MT", [](const LayeredEarth& e) { return mtSounding(kMagnetotelluricData, e, 0.0f); }, mt, true});
  list.push_back(
      {"sea-floor MT", [](const LayeredEarth& e) { return mtSounding(kSeaFloorMTDataTE, e, 0.0f); }, mt, true});
  list.push_back({"CSMT, 2 km broadside",
                  [](const LayeredEarth& e) { return mtSounding(kControlledSourceMT, e, 2000.0f); }, mt, true});
  list.push_back({"CSMT, 20 km broadside",
                  [](const LayeredEarth& e) { return mtSounding(kControlledSourceMT, e, 20000.0f); }, mt, true});
  const Solver tem = solverOf<static_cast<void (*)(SoundingRecord&, const SolverContext&)>(&CalcTEM)>();
  list.push_back({"central loop", [](const LayeredEarth& e) { return temSounding(kCentralLoopTEM, e); }, tem});
  list.push_back({"coincident loop", [](const LayeredEarth& e) { return temSounding(kCoincidentLoopTEM, e); }, tem});
  list.push_back({"fixed loop, receiver off its centre",
                  [](const LayeredEarth& e) { return temSounding(kFixedLoopTEM, e, 200.0f, 30.0f, -20.0f); }, tem});
  list.push_back({"grounded wire",
                  [](const LayeredEarth& e) {
                    SoundingRecord s = temSounding(kGroundedWireTEM, e, 500.0f, 300.0f, 200.0f);
                    s.TxEasting1 = -250.0f, s.TxEasting2 = 250.0f;
                    return s;
                  },
                  tem});
  const Solver marineTem = solverOf<static_cast<void (*)(SoundingRecord&, const SolverContext&)>(&CalcMTEM)>();
  for (std::string_view type : {kMarineTEMInlineE, kMarineTEMBroadsideE}) {
    list.push_back({std::string(type), [type](const LayeredEarth& e) { return marineTemSounding(type, e); },
                    marineTem});
  }
  list.push_back({"Marine TEM Inline E by digital filter",
                  [](const LayeredEarth& e) { return marineTemSounding(kMarineTEMInlineE, e); }, marineTem, false,
                  kDigitalFilterMethod, false});
  list.push_back({"marine FEM inline",
                  [](const LayeredEarth& e) {
                    return withModel(testing_support::makeCsemSounding(kMarineFEMInlineE, 1.0f, {1000.0f, 3000.0f}), e);
                  },
                  solverOf<static_cast<void (*)(SoundingRecord&, const SolverContext&)>(&CalcMFEM)>()});
  for (std::string_view type : {kSurfaceBoreholeEz, kSurfaceBoreholeHz}) {
    list.push_back({std::string(type), [type](const LayeredEarth& e) { return boreholeSounding(type, e); },
                    solverOf<static_cast<void (*)(SoundingRecord&, const SolverContext&)>(&CalcSBTEM)>(), false,
                    kGaverStehfestMethod, false, 300});
  }
  return list;
}

const std::vector<LayeredEarth>& threeLayerEarths() {
  static const std::vector<LayeredEarth> earths = {
      {"100, 10, 1000 ohm-m over 20 and 50 m", {100, 10, 1000}, {5, 40, 10}, {20, 50}},
      {"30, 1000, 3 ohm-m over 10 and 100 m", {30, 1000, 3}, {20, 5, 60}, {10, 100}},
      {"300, 1, 100 ohm-m over 50 and 2 m", {300, 1, 100}, {10, 80, 5}, {50, 2}},
  };
  return earths;
}

// Relative to the value, and to the column's largest value for values that pass through 0 (coil
// and fixed-loop data change sign).
constexpr double kSameEarth = 1e-5;
// Phases, in degrees.
constexpr double kSamePhase = 1e-3;
// The IP value is the difference of two apparent resistivities in single precision, which resolve
// 2^-23 of the resistivity: 1.2e-4 mV/V.
constexpr double kIpResolution = 1000.0 * 0x1p-23;

TEST(SplitEarth, EveryMethodGivesTheResponseOfTheLayersItsThinLayersMakeUp) {
  for (const Method& method : methods()) {
    const testing_support::CollectingContext context(method.calculationMethod);
    for (const LayeredEarth& earth : threeLayerEarths()) {
      if (!method.everyEarth && &earth != &threeLayerEarths().front()) break;
      SoundingRecord few = method.sounding(earth);
      method.solver(few, context);
      ASSERT_TRUE(isTrue(few.ResponseValid)) << method.name << ", " << earth.name;
      for (int sublayers : {30, 100, 300, 1000}) {
        if (sublayers > method.mostSublayers) break;
        const LayeredEarth split = cut(earth, sublayers);
        SCOPED_TRACE(method.name + ", " + earth.name + ", " + std::to_string(split.rho.size()) + " layers");
        SoundingRecord many = method.sounding(split);
        method.solver(many, context);
        ASSERT_TRUE(isTrue(many.ResponseValid));
        for (int c = 1; c <= few.NumComponents; ++c) {
          double largest = 0;
          for (int i = 1; i <= few.NumPoints; ++i) largest = std::max(largest, std::abs(double{few.SVOLT(i, c)}));
          for (int i = 1; i <= few.NumPoints; ++i) {
            const double expected = few.SVOLT(i, c);
            const double resolution = few.PropsPerLayer == 2 && c == 2 ? kIpResolution : 0.0;
            const double tolerance = method.phase && c == 2
                                         ? kSamePhase
                                         : kSameEarth * std::max(std::abs(expected), 1e-3 * largest) + resolution;
            EXPECT_NEAR(many.SVOLT(i, c), expected, tolerance) << "point " << i << " component " << c;
          }
        }
      }
    }
  }
}

// The controlled-source solver over earths cut into thin layers, from 0.1 mHz (near the wire the
// apparent resistivity there passes 1e10 and is the no-value mark on both) to 100 kHz, with the
// receiver broadside of the wire (the electric field along the wire, the magnetic field across it),
// in line with it and at 30 degrees, 1 and 8 km from its midpoint. The layer kernel had passed over
// every layer with |u h| < 1e-5, one at a time: a thin layer dropped out of the earth, and in the TM
// kernel its resistivity contrast with it (a factor 680 in apparent resistivity and 200 degrees of
// phase at 1000 layers).
TEST(SplitEarth, ControlledSourceMtGivesTheLayersResponseAtEveryFrequencyAndReceiver) {
  constexpr double kSameRho = 1e-5;      // relative
  constexpr double kSamePhaseCsmt = 1e-2;  // degrees
  const LayeredEarth earths[] = {
      {"300, 3000, 30 ohm-m over 10 and 200 m", {300, 3000, 30}, {0, 0, 0}, {10, 200}},
      {"100, 1, 300 ohm-m over 100 and 500 m", {100, 1, 300}, {0, 0, 0}, {100, 500}},
      {"20, 2000, 20 ohm-m over 50 and 5 m", {20, 2000, 20}, {0, 0, 0}, {50, 5}},
      {"1000, 3, 1000 ohm-m over 200 and 2 m", {1000, 3, 1000}, {0, 0, 0}, {200, 2}},
  };
  struct Receiver {
    std::string name;
    float east, north;  // m, from the midpoint of a wire along north
  };
  const Receiver receivers[] = {{"1 km broadside", 1000, 0},   {"8 km broadside", 8000, 0},
                                {"1 km in line", 0, 1000},     {"8 km in line", 0, 8000},
                                {"1 km at 30 degrees", 500, 866}};
  std::vector<float> frequencies;
  for (int k = 0; k <= 18; ++k) frequencies.push_back(static_cast<float>(std::pow(10.0, -4.0 + k / 2.0)));
  const testing_support::CollectingContext context;
  for (const LayeredEarth& earth : earths) {
    for (const Receiver& receiver : receivers) {
      auto computed = [&](const LayeredEarth& e) {
        SoundingRecord s = testing_support::makeMtSounding({kControlledSourceMT, frequencies, e.rho, e.thickness});
        s.Easting = receiver.east;
        s.Northing = receiver.north;
        CalcMT(s, context);
        return s;
      };
      const SoundingRecord few = computed(earth);
      for (int sublayers : {30, 100, 300, 1000}) {
        const LayeredEarth split = cut(earth, sublayers);
        SCOPED_TRACE(earth.name + ", " + receiver.name + ", " + std::to_string(split.rho.size()) + " layers");
        const SoundingRecord many = computed(split);
        for (int i = 1; i <= few.NumPoints; ++i) {
          SCOPED_TRACE(std::to_string(few.TIME(i, 1)) + " Hz");
          EXPECT_NEAR(many.SVOLT(i, 1), few.SVOLT(i, 1), kSameRho * std::abs(double{few.SVOLT(i, 1)}));
          EXPECT_NEAR(many.SVOLT(i, 2), few.SVOLT(i, 2), kSamePhaseCsmt);
        }
      }
    }
  }
}

// A uniform earth written as two or three equal layers is the one-layer earth, whose field the
// solver takes in closed form: from 1 Hz to 10 kHz, 2 to 25 km from the wire, broadside, in line and
// oblique, where |k R| reaches 2e4 (1 ohm-m, 10 kHz, 25 km). The transform over the layers' kernels
// had summed the wire's direct field and the earth's response, which far from the wire cancel to
// 1/|k R|^2 of themselves, and the filter's error grew as much: 10 ohm-m at 8 km and 10 kHz gave
// 10.2 ohm-m and 53 degrees, 1 ohm-m at 25 km 19 ohm-m and 122 degrees.
TEST(SplitEarth, AHalfSpaceWrittenAsSeveralLayersGivesTheOneLayerControlledSourceResponse) {
  constexpr double kOneLayerRho = 1e-4;    // relative
  constexpr double kOneLayerPhase = 1e-2;  // degrees
  struct Receiver {
    std::string name;
    double angle;  // degrees from the direction of a wire along north
  };
  const Receiver receivers[] = {{"broadside", 90}, {"in line", 0}, {"at 20 degrees", 20}, {"at 50 degrees", 50},
                                {"at 75 degrees", 75}};
  std::vector<float> frequencies;
  for (int k = 0; k <= 8; ++k) frequencies.push_back(static_cast<float>(std::pow(10.0, k / 2.0)));
  const testing_support::CollectingContext context;
  for (float rho : {1.0f, 10.0f, 100.0f, 1000.0f}) {
    const std::vector<std::pair<std::vector<float>, std::vector<float>>> writings = {
        {{rho, rho}, {50}}, {{rho, rho, rho}, {7, 300}}};
    for (double distance : {2000.0, 5000.0, 12000.0, 25000.0}) {
      for (const Receiver& receiver : receivers) {
        auto computed = [&](const std::vector<float>& layers, const std::vector<float>& thickness) {
          SoundingRecord s = testing_support::makeMtSounding({kControlledSourceMT, frequencies, layers, thickness});
          const double angle = receiver.angle * std::numbers::pi / 180;
          s.Easting = static_cast<float>(distance * std::sin(angle));
          s.Northing = static_cast<float>(distance * std::cos(angle));
          CalcMT(s, context);
          return s;
        };
        const SoundingRecord one = computed({rho}, {});
        for (const auto& [layers, thickness] : writings) {
          SCOPED_TRACE(std::to_string(rho) + " ohm-m as " + std::to_string(layers.size()) + " layers, " +
                       std::to_string(distance) + " m " + receiver.name);
          const SoundingRecord several = computed(layers, thickness);
          for (int i = 1; i <= one.NumPoints; ++i) {
            SCOPED_TRACE(std::to_string(one.TIME(i, 1)) + " Hz");
            EXPECT_NEAR(several.SVOLT(i, 1), one.SVOLT(i, 1), kOneLayerRho * std::abs(double{one.SVOLT(i, 1)}));
            EXPECT_NEAR(several.SVOLT(i, 2), one.SVOLT(i, 2), kOneLayerPhase);
          }
        }
      }
    }
  }
}

// The layer kernel itself, in both modes, over the wavenumbers of the transforms and frequencies
// from 0.1 mHz to 100 kHz: the earth cut into a thousand layers gives the three layers' kernel.
TEST(SplitEarth, TheControlledSourceKernelCountsEveryThinLayerInBothModes) {
  constexpr double kSameKernel = 1e-11;  // relative: rounding over a thousand steps of the recursion
  const LayeredEarth earth{"300, 3000, 30 ohm-m over 10 and 200 m", {300, 3000, 30}, {0, 0, 0}, {10, 200}};
  const LayeredEarth split = cut(earth, 1000);
  const CsmtModel few{3, earth.rho, earth.thickness};
  const CsmtModel many{static_cast<int>(split.rho.size()), split.rho, split.thickness};
  for (int mode : {kCsmtTE, kCsmtTM}) {
    for (float f : {1e-4f, 1e-2f, 1.0f, 1e2f, 1e4f, 1e5f}) {
      for (double lambda = 1e-9; lambda < 1e2; lambda *= 10) {
        const std::complex<double> expected = LayerImpedance(few, lambda, f, mode);
        EXPECT_LT(std::abs(LayerImpedance(many, lambda, f, mode) - expected), kSameKernel * std::abs(expected))
            << "mode " << mode << ", " << f << " Hz, lambda " << lambda;
      }
    }
  }
}

// A smooth earth as the smooth model makes it: the resistivity swings 0.8 decades about 100 ohm-m
// in two waves over boundary depths from 1 to 2000 m spaced evenly in log depth, each layer taking
// the value at its middle. Sampled with 400 and with 1000 layers it is one earth: the controlled
// source gives both the same response (the kernel had lost a factor 65 between them).
TEST(SplitEarth, ASmoothEarthGivesOneControlledSourceResponseWhateverItsLayerCount) {
  constexpr double kSameSmoothEarth = 1e-3;  // relative; phases in degrees, 1e-3 of a radian
  constexpr double kSameSmoothPhase = 0.06;
  auto smoothEarth = [](int layers) {
    constexpr double kTop = 1.0, kBottom = 2000.0;  // m
    std::vector<float> rho, depths;
    for (int k = 0; k + 1 < layers; ++k) {
      depths.push_back(static_cast<float>(kTop * std::pow(kBottom / kTop, k / (layers - 2.0))));
    }
    const auto at = [&](double depth) {
      const double position = std::log(std::max(depth, kTop) / kTop) / std::log(kBottom / kTop);
      return static_cast<float>(100.0 * std::pow(10.0, 0.8 * std::sin(2 * std::numbers::pi * 2 * position)));
    };
    rho.push_back(at(kTop / 2));
    for (int k = 1; k + 1 < layers; ++k) rho.push_back(at(std::sqrt(double{depths[k - 1]} * double{depths[k]})));
    rho.push_back(at(kBottom));
    return std::pair{rho, depths};
  };
  std::vector<float> frequencies;
  for (int k = 0; k <= 18; ++k) frequencies.push_back(static_cast<float>(std::pow(10.0, -3.0 + k / 3.0)));
  const testing_support::CollectingContext context;
  SoundingRecord responses[2];
  const int layerCounts[2] = {400, 1000};
  for (int k = 0; k < 2; ++k) {
    const auto [rho, depths] = smoothEarth(layerCounts[k]);
    responses[k] = testing_support::makeMtSounding({kControlledSourceMT, frequencies, rho, depths, true});
    responses[k].Easting = 5000.0f;
    CalcMT(responses[k], context);
  }
  for (int i = 1; i <= responses[0].NumPoints; ++i) {
    SCOPED_TRACE(std::to_string(responses[0].TIME(i, 1)) + " Hz");
    const double expected = responses[1].SVOLT(i, 1);
    EXPECT_NEAR(responses[0].SVOLT(i, 1), expected, kSameSmoothEarth * expected);
    EXPECT_NEAR(responses[0].SVOLT(i, 2), responses[1].SVOLT(i, 2), kSameSmoothPhase);
  }
}

}  // namespace
}  // namespace orva
