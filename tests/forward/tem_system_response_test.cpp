// CalcTEM with a measured system response. A response sampled from time 0 (as instruments and
// scripts write one) gave no synthetic at all, and gates inside a response were tens of percent off
// and changed with its sampling; here the synthetic is held against the closed-form step response
// of a central loop on a half-space (or the layered earth's step response) convolved with the
// response by quadrature in the test, at gates inside the response and after it. A response the
// solver cannot use is told, with what to change.

#include "forward/calc_tem.h"
#include "forward/left_out_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "tests/forward/early_step_reference.h"
#include "tests/forward/system_response_convolution.h"
#include "tests/forward/tem_closed_forms.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/rise_and_decay_response.h"

namespace orva {
namespace {

using testing_support::giveResponse;
using testing_support::riseAndDecayWaveform;
using testing_support::SampledWaveform;

constexpr double kSystemMu0 = 4e-7 * std::numbers::pi;  // H/m

// The central-loop response the solver models for a square loop of side L on a half-space of
// resistivity rho, in nV/(A m^2) at t ms: the circle of the equivalent radius R of a side
// (L / R^5 = integral of (x^2 + (L/2)^2)^(-5/2) over the side) scaled by 4 F R^3 / 3,
// F = (L/2)^2 / (R^5 pi/3 1e-9), times -dBz/dt at that circle's centre, S(u) / (sigma R^3) per
// ampere (Ward and Hohmann 1988, eq. 4.98; tests/forward/tem_closed_forms.h), u = 1/sqrt(2 t/tau),
// tau = mu0 R^2 / (2 rho). 0 before the current is switched off (t <= 0).
struct HalfSpaceCentralLoop {
  double side;  // m
  double rho;   // ohm-m

  double operator()(double tMs) const {
    if (tMs <= 0.0) return 0.0;
    const double half = side / 2;
    const double integral = 2 * half * (5 * half * half) / (3 * std::pow(half, 4) * std::pow(2 * half * half, 1.5));
    const double radius = std::pow(side / integral, 0.2);
    const double factor = half * half / (std::pow(radius, 5) * std::numbers::pi / 3 * 1e-9);
    const double tau = kSystemMu0 * radius * radius / (2 * rho);
    const double u = 1 / std::sqrt(2 * 1e-3 * tMs / tau);
    return 4 * factor / 3 * rho * tem_closed_forms::halfSpaceStep(u);
  }
};

// The issue's second response, in ms: 77 samples at irregular times from 1.2 us to 117.5 us, a rise
// from 0 to 1 over the first microsecond, then decays of 2 us and 20 us (0.6 and 0.4 of it) with a
// negative lobe near 40 us.
SampledWaveform irregularResponse() {
  constexpr int kSamples = 77;
  constexpr int kRiseSamples = 5;  // 1.2, 1.45, ... 2.2 us
  constexpr double kRiseEnd = 2.2;  // us
  SampledWaveform w;
  for (int i = 0; i < kSamples; ++i) {
    double t = 0.0;  // us
    if (i < kRiseSamples) {
      t = 1.2 + 0.25 * i;
    } else {
      // Steps of a factor 1.057, each moved by up to 0.3 of one: still ascending, ending at 117.5 us.
      const double k = i - (kRiseSamples - 1);
      const double last = kSamples - kRiseSamples;
      t = kRiseEnd * std::pow(117.5 / kRiseEnd, (k + 0.3 * std::sin(2.3 * k) * std::sin(std::numbers::pi * k / last)) / last);
    }
    const double value = t <= kRiseEnd ? t - 1.2
                                       : 0.6 * std::exp(-(t - kRiseEnd) / 2.0) + 0.4 * std::exp(-(t - kRiseEnd) / 20.0) -
                                             0.08 * std::exp(-std::pow((t - 40.0) / 10.0, 2));
    w.times.push_back(static_cast<float>(1e-3 * t));
    w.values.push_back(static_cast<float>(value));
  }
  return w;
}

// The waveform with one more sample at time t (ms) on the line between its neighbours (on the rise
// from time 0 before the first sample).
SampledWaveform withSampleOnItsLine(SampledWaveform w, float t) {
  const auto next = std::upper_bound(w.times.begin(), w.times.end(), t);
  const auto i = static_cast<std::size_t>(next - w.times.begin());
  const double t0 = i == 0 ? 0.0 : double{w.times[i - 1]};
  const double a0 = i == 0 ? 0.0 : double{w.values[i - 1]};
  const double a = a0 + (double{w.values[i]} - a0) * (double{t} - t0) / (double{w.times[i]} - t0);
  w.times.insert(w.times.begin() + static_cast<std::ptrdiff_t>(i), t);
  w.values.insert(w.values.begin() + static_cast<std::ptrdiff_t>(i), static_cast<float>(a));
  return w;
}

using StepResponse = std::function<double(double)>;

struct Earth {
  std::string name;
  std::vector<float> rho, thickness;
  StepResponse step;  // the independent step response, t in ms
};

std::vector<Earth> issueEarths() {
  return {{"100 ohm-m", {100.0f}, {}, HalfSpaceCentralLoop{40.0, 100.0}},
          {"1000 ohm-m", {1000.0f}, {}, HalfSpaceCentralLoop{40.0, 1000.0}},
          {"100/10/1000 ohm-m over 5/20 m", {100.0f, 10.0f, 1000.0f}, {5.0f, 20.0f},
           // The solver's own (held against the independent modeller in calc_tem_test.cpp), from 1 ns,
           // a thousandth of the first layer's diffusion time.
           testing_support::solverStepResponse({kCentralLoopTEM, {}, {100.0f, 10.0f, 1000.0f}, {5.0f, 20.0f}, 40.0f},
                                               "(nV/A-m^2)", 1e-6)}};
}

struct NamedResponse {
  std::string name;
  SampledWaveform waveform;
};

std::vector<NamedResponse> issueResponses() {
  return {{"61 samples 0-0.03 ms", riseAndDecayWaveform()},
          {"77 irregular samples 1.2-117.5 us", irregularResponse()},
          {"61 samples and one at 10 ns on the rise", withSampleOnItsLine(riseAndDecayWaveform(), 1e-5f)}};
}

// Gates from 2 us to 2 ms: ten inside the first response, fifteen inside the second.
std::vector<float> issueGates() { return testing_support::logGates(0.002, 2.0, 25); }

// The central loop's synthetic with the response (nV/(A m^2)), at the issue's gates.
SoundingRecord synthetic(const Earth& earth, const SampledWaveform& response) {
  SoundingRecord s = testing_support::makeTemSounding({kCentralLoopTEM, issueGates(), earth.rho, earth.thickness, 40.0f});
  giveResponse(s, response);
  testing_support::CollectingContext context;
  CalcTEM(s, context);
  EXPECT_TRUE(context.messages.texts().empty());
  EXPECT_TRUE(isTrue(s.ResponseValid));
  return s;
}

// Every earth and response of the issue: each gate inside the response within 1 % of the
// convolution, each after it within 2e-4. The measured table is printed.
TEST(CalcTEMSystemResponse, EveryGateMatchesTheConvolutionFromTimeZeroInsideTheResponseAndAfterIt) {
  constexpr double kInside = 1e-2;
  constexpr double kAfter = 2e-4;
  const std::vector<float> gates = issueGates();
  for (const Earth& earth : issueEarths()) {
    for (const NamedResponse& response : issueResponses()) {
      SCOPED_TRACE(earth.name + ", " + response.name);
      const SoundingRecord s = synthetic(earth, response.waveform);
      double lowest = 1e30;
      double highest = -1e30;
      double worstAfter = 0.0;
      for (int i = 1; i <= static_cast<int>(gates.size()); ++i) {
        const double t = gates[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(t);
        const double exact = response.waveform.convolvedAt(t, earth.step);
        const double ratio = double{s.SVOLT(i, 1)} / exact - 1.0;
        if (t < double{response.waveform.times.back()}) {
          EXPECT_LE(std::fabs(ratio), kInside);
          lowest = std::min(lowest, ratio);
          highest = std::max(highest, ratio);
        } else {
          EXPECT_LE(std::fabs(ratio), kAfter);
          worstAfter = std::max(worstAfter, std::fabs(ratio));
        }
      }
      std::printf("| %s, %s | %+.1e ... %+.1e | %.1e |\n", earth.name.c_str(), response.name.c_str(), lowest, highest,
                  worstAfter);
    }
  }
}

// A sample on a straight stretch of the response (at 10 ns on the first response's rise, halfway
// between two samples of the second's) changes no gate by more than 1e-3.
TEST(CalcTEMSystemResponse, ASampleOnAStraightStretchOfTheResponseChangesNoGate) {
  constexpr double kChange = 1e-3;
  const SampledWaveform irregular = irregularResponse();
  const std::pair<SampledWaveform, float> rows[] = {{riseAndDecayWaveform(), 1e-5f},
                                                    {irregular, 0.5f * (irregular.times[30] + irregular.times[31])}};
  for (const Earth& earth : issueEarths()) {
    for (const auto& [waveform, at] : rows) {
      SCOPED_TRACE(earth.name + ", a sample at " + std::to_string(at) + " ms");
      const SoundingRecord before = synthetic(earth, waveform);
      const SoundingRecord after = synthetic(earth, withSampleOnItsLine(waveform, at));
      for (int i = 1; i <= before.NumPoints; ++i) {
        SCOPED_TRACE(before.TIME(i, 1));
        EXPECT_LE(std::fabs(after.SVOLT(i, 1) / before.SVOLT(i, 1) - 1.0f), kChange);
      }
    }
  }
}

// A response with a 0.5 us rise and a tail of 3 us and 40 us (0.7 and 0.3 of it), in ms: samples
// every 0.1 us on the rise, every 0.25 us to 5 us, every microsecond to 20 us and every 2.5 us to
// 150 us, where it ends.
SampledWaveform twoTailResponse() {
  SampledWaveform w;
  const auto add = [&w](double t) {  // us
    const double value = t <= 0.5 ? t / 0.5 : 0.7 * std::exp(-(t - 0.5) / 3.0) + 0.3 * std::exp(-(t - 0.5) / 40.0);
    w.times.push_back(static_cast<float>(1e-3 * t));
    w.values.push_back(static_cast<float>(value));
  };
  for (int k = 0; k <= 5; ++k) add(0.1 * k);
  for (int k = 3; k <= 20; ++k) add(0.25 * k);
  for (int k = 6; k <= 20; ++k) add(k);
  for (int k = 9; k <= 60; ++k) add(2.5 * k);
  return w;
}

// Earths whose top layer is thinner than 0.15 of the loop's equivalent radius, as the smooth models'
// are (and thicker, to 10 m), the step response from empymod (early_step_reference.h): every gate
// inside the response within 1 % of the convolution, every gate after it within 2e-4. The solver
// must carry the step response down to where it has reached its early-time limit on the layered
// earth, not on the top layer's half-space; and late in the decay over the resistive basement,
// where the response is a thousandth of the top layer's half-space, its transforms must not be
// taken against that half-space (they had left up to 1.7e-3 there). The measured table is printed
// (inside the response the lowest and highest program / exact - 1; the first gate after it; the
// largest difference at a later gate).
TEST(CalcTEMSystemResponse, EveryGateOverAThinTopLayerMatchesTheConvolutionOfTheLayeredEarthsStepResponse) {
  constexpr double kInside = 1e-2;
  constexpr double kAfter = 2e-4;
  const SampledWaveform response = twoTailResponse();
  const std::vector<float> gates = testing_support::logGates(1e-4, 1.0, 41);  // ten a decade from 0.1 us
  for (const testing_support::EarlyStepReference& earth : testing_support::earlyStepReferences()) {
    SCOPED_TRACE(std::string(earth.model));
    testing_support::TabulatedStepResponse step{1e3 * testing_support::kEarlyStepFirstTime, {},
                                                testing_support::kEarlyStepsPerDecade};
    for (const double v : earth.response) step.logValues.push_back(std::log(v));
    SoundingRecord s = testing_support::makeTemSounding({kCentralLoopTEM, gates, earth.rho, earth.thickness, earth.side});
    giveResponse(s, response);
    testing_support::CollectingContext context;
    CalcTEM(s, context);
    EXPECT_TRUE(context.messages.texts().empty());
    ASSERT_TRUE(isTrue(s.ResponseValid));
    double lowest = 1e30;
    double highest = -1e30;
    double firstAfter = 0.0;
    double worstLater = 0.0;
    int after = 0;
    for (int i = 1; i <= static_cast<int>(gates.size()); ++i) {
      const double t = gates[static_cast<std::size_t>(i - 1)];
      SCOPED_TRACE(t);
      const double ratio = double{s.SVOLT(i, 1)} / response.convolvedAt(t, step) - 1.0;
      if (t < double{response.times.back()}) {
        EXPECT_LE(std::fabs(ratio), kInside);
        lowest = std::min(lowest, ratio);
        highest = std::max(highest, ratio);
        continue;
      }
      EXPECT_LE(std::fabs(ratio), kAfter);
      if (after++ == 0) {
        firstAfter = ratio;
      } else if (std::fabs(ratio) > std::fabs(worstLater)) {
        worstLater = ratio;
      }
    }
    std::printf("| %s | %+.1e ... %+.1e | %+.1e | %+.1e |\n", std::string(earth.model).c_str(), lowest, highest, firstAfter,
                worstLater);
  }
}

// A coincident loop's step response grows as 1/t toward time 0, so a gate inside the response
// would follow where the convolution is cut off: such gates are not computed (1e20) and take no
// part in the misfit, which is then the misfit of the same sounding with them masked; the gates
// after the response keep their values; the note tells how many and why. A central loop's gates
// inside the response are computed.
TEST(CalcTEMSystemResponse, ACoincidentLoopsGatesInsideTheResponseAreLeftOutAndTold) {
  const SampledWaveform response = riseAndDecayWaveform();  // to 0.03 ms
  const std::vector<float> gates = testing_support::logGates(0.005, 1.0, 12);
  const auto sounding = [&](std::string_view type) {
    SoundingRecord s = testing_support::makeTemSounding({type, gates, {50.0f, 200.0f}, {10.0f}, 20.3f});
    giveResponse(s, response);
    s.UseMask = kTrue;
    s.LMASK(1, 1) = kTrue;  // a masked gate inside the response: not counted in the note
    for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, 1) = 1e3f / gates[static_cast<std::size_t>(i - 1)];
    return s;
  };
  testing_support::CollectingContext context;
  SoundingRecord s = sounding(kCoincidentLoopTEM);
  CalcTEM(s, context);
  SoundingRecord masked = sounding(kCoincidentLoopTEM);
  std::vector<int> inside;
  for (int i = 1; i <= masked.NumPoints; ++i) {
    if (gates[static_cast<std::size_t>(i - 1)] <= 0.03f) {
      inside.push_back(i);
      masked.LMASK(i, 1) = kTrue;
    }
  }
  ASSERT_EQ(inside.size(), 4u);  // 5, 8.1, 13 and 21 us
  CalcTEM(masked, context);
  EXPECT_TRUE(context.messages.texts().empty()) << "the solver itself tells nothing at each run";
  ASSERT_TRUE(isTrue(s.ResponseValid));
  for (int i = 1; i <= s.NumPoints; ++i) {
    SCOPED_TRACE(gates[static_cast<std::size_t>(i - 1)]);
    const bool left = std::find(inside.begin(), inside.end(), i) != inside.end();
    EXPECT_EQ(s.SVOLT(i, 1), left ? kMissingValue : masked.SVOLT(i, 1));
    EXPECT_EQ(isTrue(s.LMASK(i, 1)), i == 1) << "the masks as they were";
  }
  EXPECT_EQ(s.Misfit, masked.Misfit);
  EXPECT_EQ(s.MisfitPercent, masked.MisfitPercent);
  const GatesInsideResponse left = coincidentGatesInsideResponse(s);
  EXPECT_EQ(left.count, 3);
  EXPECT_EQ(coincidentGatesNote(s),
            "3 gates (0.008094 to 0.02121 ms) lie inside the system response, which lasts to 0.03 ms, and are not "
            "computed: a coincident loop's step response grows as 1/t toward time 0, so a gate inside the response "
            "would follow where its convolution is cut off, not the earth. They take no part in the fit; the masks "
            "are unchanged, and the gates after the response are computed.");
  tellLeftOutPoints(s, context.messages);
  EXPECT_EQ(context.messages.texts(), std::vector<std::string>{coincidentGatesNote(s)});

  SoundingRecord central = sounding(kCentralLoopTEM);
  CalcTEM(central, context);
  EXPECT_EQ(coincidentGatesNote(central), "");
  for (const int i : inside) EXPECT_LT(central.SVOLT(i, 1), kMissingValue) << "computed";
  // Gate times that count from the response's end lie after it.
  s.TimeFromResponseEnd = kTrue;
  EXPECT_EQ(coincidentGatesNote(s), "");
}

// Every gate that counts inside the response: no gate computed, and the reason names them and the
// response's end (a masked gate does not count); one gate after it, and there is none.
TEST(CalcTEMSystemResponse, WhenEveryGateThatCountsLiesInsideTheResponseTheReasonSaysSo) {
  const SampledWaveform response = riseAndDecayWaveform();  // to 0.03 ms
  const auto sounding = [&](const std::vector<float>& gates) {
    SoundingRecord s = testing_support::makeTemSounding({kCoincidentLoopTEM, gates, {50.0f, 200.0f}, {10.0f}, 20.3f});
    giveResponse(s, response);
    s.UseMask = kTrue;
    s.LMASK(1, 1) = kTrue;
    for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, 1) = 1e3f / gates[static_cast<std::size_t>(i - 1)];
    const testing_support::CollectingContext context;
    CalcTEM(s, context);
    return s;
  };
  const SoundingRecord inside = sounding({0.004f, 0.008f, 0.012f, 0.02f});
  ASSERT_TRUE(isTrue(inside.ResponseValid)) << "the solver takes it as computed";
  for (int i = 1; i <= inside.NumPoints; ++i) EXPECT_EQ(inside.SVOLT(i, 1), kMissingValue);
  EXPECT_EQ(coincidentGatesReason(inside),
            "every gate (0.008 to 0.02 ms) lies inside the system response, which lasts to 0.03 ms, where a coincident "
            "loop's gates are not computed");
  EXPECT_EQ(noPointComputedReason(inside), coincidentGatesReason(inside));
  EXPECT_EQ(coincidentGatesReason(sounding({0.004f, 0.012f})),
            "its one gate (0.012 ms) lies inside the system response, which lasts to 0.03 ms, where a coincident "
            "loop's gates are not computed");
  const SoundingRecord oneAfter = sounding({0.004f, 0.008f, 0.012f, 0.05f});
  EXPECT_EQ(coincidentGatesReason(oneAfter), "");
  EXPECT_EQ(noPointComputedReason(oneAfter), "");
}

struct ResponseCase {
  std::string name;
  SampledWaveform waveform;
  double tolerance;  // relative, at the gates after the response
};

TEST(CalcTEMSystemResponse, AResponseSampledFromTimeZeroConvolvesTheHalfSpaceStepResponse) {
  const HalfSpaceCentralLoop halfSpace{40.0, 100.0};
  const std::vector<float> gates = testing_support::logGates(0.005, 1.0, 12);
  const ResponseCase rows[] = {
      // After 0.03 ms the convolution holds to 2e-4.
      {"a rise to 0.008 ms and a decay to 0.03 ms", riseAndDecayWaveform(), 2e-4},
      // A pulse of 1 us from 0: the step response half a microsecond later.
      {"a triangle of 1 us", {{0.0f, 0.0005f, 0.001f}, {0.0f, 1.0f, 0.0f}}, 2e-4},
  };
  for (const ResponseCase& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::CollectingContext context;
    SoundingRecord step = testing_support::makeTemSounding({kCentralLoopTEM, gates, {100.0f}, {}, 40.0f});
    SoundingRecord s = step;
    giveResponse(s, row.waveform);
    CalcTEM(step, context);
    CalcTEM(s, context);
    EXPECT_TRUE(context.messages.texts().empty());
    ASSERT_TRUE(isTrue(s.ResponseValid));
    EXPECT_LT(s.MisfitPercent, kInvalidMisfit);
    for (int i = 1; i <= static_cast<int>(gates.size()); ++i) {
      const double t = gates[static_cast<std::size_t>(i - 1)];
      SCOPED_TRACE(t);
      // The closed form is the solver's own step response.
      EXPECT_NEAR(step.SVOLT(i, 1), halfSpace(t), 1e-4 * halfSpace(t));
      const double expected = row.waveform.convolvedAt(t, halfSpace);
      const bool inside = t <= double{row.waveform.times.back()};
      EXPECT_NEAR(s.SVOLT(i, 1), expected, (inside ? 1e-2 : row.tolerance) * expected);
    }
  }
}

struct UnusableCase {
  std::string name;
  SampledWaveform waveform;
  int count;  // NumSystem
  std::string message;
};

TEST(CalcTEMSystemResponse, AResponseItCannotUseIsToldWithWhatToChangeAndLeavesNoResponse) {
  const std::string clear = "or clear it (Edit > Clear System Response)";
  const std::string cannot = "The system response cannot be used: ";
  const UnusableCase rows[] = {
      {"times from before 0", {{-0.002f, 0.0f, 0.01f}, {0.0f, 1.0f, 0.0f}}, 3,
       cannot + "it starts before time 0 (at -0.002 ms). Let its times start at 0 or later (Edit > System Response), " + clear},
      {"times that go back", {{0.0f, 0.01f, 0.005f, 0.02f}, {0.0f, 1.0f, 0.5f, 0.0f}}, 4,
       cannot + "its times decrease at sample 3. Let them increase (Edit > System Response), " + clear},
      {"a response recorded with the other sign", {{0.0f, 0.01f, 0.02f}, {0.0f, -1.0f, 0.0f}}, 3,
       cannot + "it has no positive area. Import it again and flip it (Process > Flip), " + clear},
      {"more samples counted than held", {{0.0f, 0.01f, 0.02f}, {0.0f, 1.0f, 0.0f}}, 4,
       cannot + "it holds fewer samples than its count 4. Import it again, " + clear},
      // A step at 0.01 ms (two samples at one time) can be used.
      {"a step", {{0.0f, 0.01f, 0.01f, 0.02f}, {1.0f, 1.0f, 0.0f, 0.0f}}, 4, ""},
  };
  for (const UnusableCase& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = testing_support::makeTemSounding({kCentralLoopTEM, {0.01f, 0.1f, 1.0f}, {100.0f}, {}, 40.0f});
    giveResponse(s, row.waveform);
    s.NumSystem = row.count;
    EXPECT_EQ(unusableSystemResponse(s), row.message);
    testing_support::CollectingContext context;
    CalcTEM(s, context);
    if (row.message.empty()) {
      EXPECT_TRUE(context.messages.texts().empty());
      EXPECT_TRUE(isTrue(s.ResponseValid));
      continue;
    }
    EXPECT_EQ(context.messages.texts(), std::vector<std::string>{row.message});
    EXPECT_EQ(s.Misfit, kInvalidMisfit);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.SVOLT(i, 1), kMissingValue);
  }
}

}  // namespace
}  // namespace orva
