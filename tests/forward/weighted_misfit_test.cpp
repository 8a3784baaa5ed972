// Every forward solver writes the error-weighted misfit whenever it writes its misfit (with the
// sounding's weighting switch on), in the measure of its own residuals, each error bar converted
// into that measure: checked against the error-weighted RMS computed here from the response, the
// data and the error bars as the program stores them (a percent of the datum on a log scale, the
// data's units on a linear one).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_record.h"
#include "forward/calc_clbz.h"
#include "forward/calc_dc.h"
#include "forward/calc_ems.h"
#include "forward/calc_max_min.h"
#include "forward/calc_mt.h"
#include "forward/calc_mtem.h"
#include "forward/calc_tem.h"
#include "forward/ip_response.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

// How a family measures the residual of a value (synthetic s, observed o).
enum class Residual {
  LogRatio,     // log10(s / o)
  PhaseOffset,  // log10((|s| + 45) / (|o| + 45))
  Relative,     // (o - s) / o (the IP column with a non-positive datum, every |o| above 1 here; TEM on a
                // linear scale)
  Linear,       // s - o
  PpmInPhase,   // 2 (s - o) / (|s| + |o|)
  PpmQuadrature,  // (s - o) / 1e4
};

// The error bar e (in the data's units) of a datum o in the measure of its residual: the change of
// the residual when the datum moves by e.
double errorBarAs(Residual kind, double e, double o) {
  switch (kind) {
    case Residual::LogRatio: return std::log10((std::abs(o) + e) / std::abs(o));
    case Residual::PhaseOffset: return std::log10((std::abs(o) + e + 45.0) / (std::abs(o) + 45.0));
    case Residual::Relative: return e / std::abs(o);
    case Residual::Linear: return e;
    case Residual::PpmInPhase: return e / std::abs(o);
    case Residual::PpmQuadrature: return e / 1e4;
  }
  return 0.0;
}

double residual(Residual kind, double s, double o) {
  switch (kind) {
    case Residual::LogRatio: return std::log10(s / o);
    case Residual::PhaseOffset: return std::log10((std::abs(s) + 45.0) / (std::abs(o) + 45.0));
    case Residual::Relative: return (o - s) / o;
    case Residual::Linear: return s - o;
    case Residual::PpmInPhase: return 2.0 * (s - o) / (std::abs(s) + std::abs(o));
    case Residual::PpmQuadrature: return (s - o) / 1e4;
  }
  return 0.0;
}

// A component: the measure of its residual, and whether it is kept on a log scale (its error bars
// in percent) as the program keeps that family's data.
struct Component {
  Residual residual;
  bool logScale;
};

struct SolverCase {
  std::string name;
  std::function<SoundingRecord()> sounding;
  void (*solver)(SoundingRecord&, const SolverContext&);
  std::vector<Component> components;
};

std::vector<SolverCase> solverCases() {
  using testing_support::logSpacings;
  using testing_support::makeCoilSounding;
  using testing_support::makeDcSounding;
  using testing_support::makeMtSounding;
  const std::vector<float> threeLayers = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  const std::vector<float> frequencies = {0.01f, 0.1f, 1.0f, 10.0f, 100.0f, 1000.0f};
  const std::vector<float> rho = {50.0f, 500.0f, 20.0f};
  const std::vector<float> thickness = {300.0f, 2000.0f};
  const std::vector<testing_support::CoilReadingSpec> coils = {
      {1000, 10, 1}, {4000, 10, 1}, {16000, 20, 1}, {64000, 40, 1}};
  auto ip = [=](float negativeDatum) {
    return [=] {
      SoundingRecord s = makeDcSounding({"Schlumberger Array  ", logSpacings(8, 3.0),
                                         {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f, 3.0f, 5.0f, 20.0f}, 3, 2, false, 2});
      s.IpUnit.assign("(mSec)");
      if (negativeDatum != 0.0f) s.VOLTS(4, 2) = negativeDatum;
      return s;
    };
  };
  auto coil = [=](std::string_view type, std::string_view unit) {
    return [=] {
      SoundingRecord s = makeCoilSounding({type, coils, {100.0f, 10.0f}, {10.0f}});
      s.DataUnit.assign(unit);
      return s;
    };
  };
  auto tem = [] {
    return testing_support::makeTemSounding(
        {kCentralLoopTEM, testing_support::logGates(0.01, 10.0, 8), {100.0f, 10.0f, 100.0f}, {50.0f, 100.0f}});
  };
  return {
      {"CalcDC", [=] { return makeDcSounding({"Schlumberger Array  ", logSpacings(12, 4.0), threeLayers, 3}); }, CalcDC,
       {{Residual::LogRatio, true}}},
      {"IpResponse", ip(0.0f), IpResponse, {{Residual::LogRatio, true}, {Residual::LogRatio, false}}},
      {"IpResponse, IP on a log scale", ip(0.0f), IpResponse, {{Residual::LogRatio, true}, {Residual::LogRatio, true}}},
      {"IpResponse with a negative IP datum", ip(-3.0f), IpResponse,
       {{Residual::LogRatio, true}, {Residual::Relative, false}}},
      {"CalcMT, land", [=] { return makeMtSounding({kMagnetotelluricData, frequencies, rho, thickness}); }, CalcMT,
       {{Residual::LogRatio, true}, {Residual::PhaseOffset, false}}},
      {"CalcMT, sea floor", [=] { return makeMtSounding({kSeaFloorMTDataTE, frequencies, rho, thickness}); }, CalcMT,
       {{Residual::LogRatio, true}, {Residual::PhaseOffset, false}}},
      {"CalcMT, controlled source", [=] { return makeMtSounding({kControlledSourceMT, frequencies, rho, thickness}); },
       CalcMT, {{Residual::LogRatio, true}, {Residual::PhaseOffset, false}}},
      {"CalcMT, both components on log scales", [=] { return makeMtSounding({kMagnetotelluricData, frequencies, rho, thickness}); },
       CalcMT, {{Residual::LogRatio, true}, {Residual::PhaseOffset, true}}},
      {"CalcMaxMin in percent", coil(kHorizontalCoplanar, "(%)"), CalcMaxMin,
       {{Residual::Linear, false}, {Residual::Linear, false}}},
      {"CalcMaxMin in ppm", coil(kVerticalCoplanar, "(ppm)"), CalcMaxMin,
       {{Residual::PpmInPhase, false}, {Residual::PpmQuadrature, false}}},
      {"CalcEMS",
       [=] {
         return makeCoilSounding({kEmConductivityData, {{10000, 4, 1}, {10000, 8, 1}, {10000, 16, 0}}, {20.0f, 50.0f},
                                  {3.0f}});
       },
       CalcEMS, {{Residual::LogRatio, false}, {Residual::LogRatio, false}}},
      {"CalcClbz",
       [=] {
         SoundingRecord s = makeCoilSounding({kCircularLoopHz, {{100, 0, 0}, {1000, 0, 0}, {10000, 0, 0}},
                                              {100.0f, 10.0f}, {20.0f}, false, 1});
         s.LoopSizeX = 20.0f;
         s.RxX = 100.0f;
         return s;
       },
       CalcClbz, {{Residual::LogRatio, true}, {Residual::PhaseOffset, false}}},
      {"CalcTEM on a log scale", tem, CalcTEM, {{Residual::LogRatio, true}}},
      {"CalcTEM on a linear scale", tem, CalcTEM, {{Residual::Relative, false}}},
      {"CalcMTEM on a log scale",
       [] {
         return testing_support::makeMarineTemSounding(
             {kMarineTEMBroadsideE, {0.3f, 1.0f, 3.0f, 10.0f}, {1000.0f}, {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}});
       },
       [](SoundingRecord& s, const SolverContext& context) {
         CalcMTEM(s, {context.diagnostics, kGaverStehfestMethod});
       },
       {{Residual::LogRatio, true}}},
  };
}

TEST(WeightedMisfit, EverySolverWritesTheErrorWeightedRmsOfItsOwnResiduals) {
  // Misfit words are stored in single precision.
  constexpr double kSingleRounding = 1e-5;  // relative
  const testing_support::CollectingContext context;
  for (const SolverCase& row : solverCases()) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = row.sounding();
    const int components = static_cast<int>(row.components.size());
    s.LOGDAT.allocate(components);
    for (int c = 1; c <= components; ++c) s.LOGDAT(c) = toLogical(row.components[static_cast<std::size_t>(c - 1)].logScale);
    // Data a few percent off the model's own response, with error bars of 2 to 8 % of the datum that
    // differ from value to value (one without a positive error bar, which counts in the misfit but
    // carries no weight), stored in percent on a log scale and in the data's units on a linear one.
    row.solver(s, context);
    std::vector<double> errors;  // in the data's units
    int k = 0;
    for (int c = 1; c <= components; ++c) {
      const Component& component = row.components[static_cast<std::size_t>(c - 1)];
      for (int i = 1; i <= s.NumPoints; ++i, ++k) {
        if (component.residual != Residual::Relative || i != 4) {
          s.VOLTS(i, c) = static_cast<float>(double{s.SVOLT(i, c)} * (1.0 + 0.05 * std::sin(1.0 + k)));
        }
        const double percent = k == 2 ? 0.0 : 2.0 * (1 + k % 4);
        errors.push_back(percent / 100.0 * std::abs(double{s.VOLTS(i, c)}));
        s.UVOLTS(i, c) = static_cast<float>(component.logScale ? percent : errors.back());
      }
    }
    s.WeightMisfit = kTrue;
    s.WeightedMisfit = -1.0f;
    row.solver(s, context);

    double weightedSquares = 0.0;
    double weights = 0.0;
    double squares = 0.0;
    k = 0;
    for (int c = 1; c <= components; ++c) {
      const Residual kind = row.components[static_cast<std::size_t>(c - 1)].residual;
      for (int i = 1; i <= s.NumPoints; ++i, ++k) {
        const double o = s.VOLTS(i, c);
        const double r = residual(kind, s.SVOLT(i, c), o);
        squares += r * r;
        const double e = errors[static_cast<std::size_t>(k)];
        if (e > 0.0) {
          const double w = 1.0 / errorBarAs(kind, e, o);
          weightedSquares += r * r * w * w;
          weights += w * w;
        }
      }
    }
    const double expected = std::sqrt(weightedSquares / weights);
    EXPECT_NEAR(s.WeightedMisfit, expected, kSingleRounding * expected);
    // The weights matter here: the weighted word is not the plain rms.
    EXPECT_GT(std::abs(expected - std::sqrt(squares / (components * s.NumPoints))), 1e-3 * expected);

    s.WeightMisfit = kFalse;
    s.WeightedMisfit = -1.0f;
    row.solver(s, context);
    EXPECT_EQ(s.WeightedMisfit, -1.0f) << "weighting off: the weighted word is left alone";
  }
}

}  // namespace
}  // namespace orva
