// CalcTEM with a measured system response. A response sampled from time 0 (as instruments and
// scripts write one) gave no synthetic at all; here it is held against the closed-form step response
// of a central loop on a half-space convolved with the response by quadrature in the test, at gates
// inside the response and after it. A response the solver cannot use is told, with what to change.

#include "forward/calc_tem.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "tests/forward/tem_closed_forms.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/rise_and_decay_response.h"

namespace orva {
namespace {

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

// A sampled waveform (times in ms from 0): linear between the samples, rising from 0 at time 0 to the
// first sample.
struct SampledWaveform {
  std::vector<float> times, values;

  template <class Response>
  double convolvedAt(double t, Response response) const {
    // Gauss-Legendre on 16 panels per segment: the step response changes over microseconds.
    constexpr std::array<double, 5> kNodes = {0.0, 0.5384693101056831, -0.5384693101056831, 0.9061798459386640,
                                              -0.9061798459386640};
    constexpr std::array<double, 5> kWeights = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                                0.2369268850561891, 0.2369268850561891};
    constexpr int kPanels = 16;
    double convolved = 0.0;
    double area = 0.0;
    double t0 = 0.0;
    double a0 = 0.0;
    for (std::size_t i = 0; i < times.size(); ++i) {
      const double t1 = times[i];
      const double a1 = values[i];
      area += 0.5 * (t1 - t0) * (a0 + a1);
      const double width = (t1 - t0) / kPanels;
      for (int p = 0; p < kPanels && width > 0.0; ++p) {
        const double middle = t0 + (p + 0.5) * width;
        for (std::size_t k = 0; k < kNodes.size(); ++k) {
          const double tau = middle + 0.5 * width * kNodes[k];
          const double a = a0 + (a1 - a0) * (tau - t0) / (t1 - t0);
          convolved += 0.5 * width * kWeights[k] * a * response(t - tau);
        }
      }
      t0 = t1;
      a0 = a1;
    }
    return convolved / area;
  }
};

// The response (tests/support/rise_and_decay_response.h).
SampledWaveform riseAndDecay() {
  SampledWaveform w;
  for (int i = 0; i < testing_support::kRiseAndDecaySamples; ++i) {
    const testing_support::ResponseSample sample = testing_support::riseAndDecaySample(i);
    w.times.push_back(static_cast<float>(sample.time));
    w.values.push_back(static_cast<float>(sample.value));
  }
  return w;
}

void giveResponse(SoundingRecord& s, const SampledWaveform& w) {
  const int n = static_cast<int>(w.times.size());
  s.NumSystem = n;
  s.SYSTEM.allocate(n);
  s.TSYSTEM.allocate(n);
  for (int i = 1; i <= n; ++i) {
    s.TSYSTEM(i) = w.times[static_cast<std::size_t>(i - 1)];
    s.SYSTEM(i) = w.values[static_cast<std::size_t>(i - 1)];
  }
}

struct ResponseCase {
  std::string name;
  SampledWaveform waveform;
  double tolerance;  // relative, at the gates after the response
};

// At a gate inside the response the convolution takes the step response only from the spline's
// first knot t0 on (0.3 of the response's first sample time after 0, here 0.15 us, and a little
// earlier): the part of the response in the last t0 before the gate, where the step response is
// near its early-time value, is left out. Under a 40 m loop on 100 ohm-m that is up to 14 % of the
// value at 5 us to 21 us; the result is never above the convolution.
constexpr double kCutInsideTheResponse = 0.15;

TEST(CalcTEMSystemResponse, AResponseSampledFromTimeZeroConvolvesTheHalfSpaceStepResponse) {
  const HalfSpaceCentralLoop halfSpace{40.0, 100.0};
  const std::vector<float> gates = testing_support::logGates(0.005, 1.0, 12);
  const ResponseCase rows[] = {
      // After 0.03 ms the convolution holds to 2e-4.
      {"a rise to 0.008 ms and a decay to 0.03 ms", riseAndDecay(), 1e-3},
      // A pulse of 1 us from 0: the step response half a microsecond later. At 5 us the trapezoids
      // of 0.5 us over a response that changes by a third over one leave 0.7 %.
      {"a triangle of 1 us", {{0.0f, 0.0005f, 0.001f}, {0.0f, 1.0f, 0.0f}}, 1e-2},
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
      if (t > double{row.waveform.times.back()}) {
        EXPECT_NEAR(s.SVOLT(i, 1), expected, row.tolerance * expected);
      } else {
        EXPECT_LE(s.SVOLT(i, 1), expected * (1 + row.tolerance));
        EXPECT_GE(s.SVOLT(i, 1), expected * (1 - kCutInsideTheResponse));
      }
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
