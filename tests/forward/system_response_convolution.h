#pragma once
// An independent convolution of a land TEM step response with a sampled system response, for
// checking the solver's: the waveform, the quadrature, and the solver's own step response (without
// a system response) tabulated densely where no closed form exists.

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "data/sounding_record.h"
#include "forward/calc_tem.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/rise_and_decay_response.h"

namespace orva::testing_support {

// A sampled waveform (times in ms from 0): linear between the samples, rising from 0 at time 0 to the
// first sample.
struct SampledWaveform {
  std::vector<float> times, values;

  // The convolution with the step response divided by the waveform's area: five-point
  // Gauss-Legendre over each segment up to t, on panels in the step response's argument u = t - tau
  // of at most 0.01 us (the step response changes over a tenth of a microsecond on 1000 ohm-m) and of
  // at most a tenth of u toward u = 0 (on a thin top layer it changes over nanoseconds there), the
  // first from 0 to 1e-10 ms.
  template <class Response>
  double convolvedAt(double t, Response response) const {
    constexpr std::array<double, 5> kNodes = {0.0, 0.5384693101056831, -0.5384693101056831, 0.9061798459386640,
                                              -0.9061798459386640};
    constexpr std::array<double, 5> kWeights = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                                0.2369268850561891, 0.2369268850561891};
    constexpr double kLongestPanel = 1e-5;  // ms
    constexpr double kFirstPanel = 1e-10;   // ms
    constexpr double kPanelPerArgument = 0.1;
    double convolved = 0.0;
    double area = 0.0;
    double t0 = 0.0;
    double a0 = 0.0;
    for (std::size_t i = 0; i < times.size(); ++i) {
      const double t1 = times[i];
      const double a1 = values[i];
      area += 0.5 * (t1 - t0) * (a0 + a1);
      const double uEnd = t - t0;  // the segment's arguments, from t - t1 (or 0) to t - t0
      for (double u = std::max(t - t1, 0.0); u < uEnd;) {
        const double width = std::min({kLongestPanel, std::max(kPanelPerArgument * u, kFirstPanel), uEnd - u});
        for (std::size_t k = 0; k < kNodes.size(); ++k) {
          const double tau = t - (u + 0.5 * width * (1.0 + kNodes[k]));
          const double a = a0 + (a1 - a0) * (tau - t0) / (t1 - t0);
          convolved += 0.5 * width * kWeights[k] * a * response(t - tau);
        }
        u += width;
      }
      t0 = t1;
      a0 = a1;
    }
    return convolved / area;
  }
};

// The waveform as the sounding's system response (SYSTEM, TSYSTEM, NumSystem).
inline void giveResponse(SoundingRecord& s, const SampledWaveform& w) {
  const int n = static_cast<int>(w.times.size());
  s.NumSystem = n;
  s.SYSTEM.allocate(n);
  s.TSYSTEM.allocate(n);
  for (int i = 1; i <= n; ++i) {
    s.TSYSTEM(i) = w.times[static_cast<std::size_t>(i - 1)];
    s.SYSTEM(i) = w.values[static_cast<std::size_t>(i - 1)];
  }
}

// The response of tests/support/rise_and_decay_response.h.
inline SampledWaveform riseAndDecayWaveform() {
  SampledWaveform w;
  for (int i = 0; i < kRiseAndDecaySamples; ++i) {
    const ResponseSample sample = riseAndDecaySample(i);
    w.times.push_back(static_cast<float>(sample.time));
    w.values.push_back(static_cast<float>(sample.value));
  }
  return w;
}

// A step response read at `perDecade` times a decade from `first` (ms) and interpolated by
// four-point Lagrange polynomials in ln t of ln S (exact for a power law); from 0 to `first` held at
// its value there. The values must be positive.
struct TabulatedStepResponse {
  static constexpr int kPerDecade = 100;
  double first = 0.0;  // ms
  std::vector<double> logValues;
  int perDecade = kPerDecade;

  double operator()(double tMs) const {
    if (tMs <= 0.0) return 0.0;
    const double position = std::max(0.0, perDecade * std::log10(tMs / first));
    const int last = static_cast<int>(logValues.size()) - 1;
    const int from = std::clamp(static_cast<int>(position) - 1, 0, last - 3);
    double sum = 0.0;
    for (int j = from; j < from + 4; ++j) {
      double weight = 1.0;
      for (int m = from; m < from + 4; ++m) {
        if (m != j) weight *= (position - m) / (j - m);
      }
      sum += weight * logValues[static_cast<std::size_t>(j)];
    }
    return std::exp(sum);
  }
};

// The solver's step response of the sounding `spec` describes (its gates replaced), in `unit`,
// tabulated from `first` (ms) to 2.5e6 times it.
inline TabulatedStepResponse solverStepResponse(TemSpec spec, std::string_view unit, double first) {
  constexpr int kDecades = 6;
  spec.gatesMs.clear();
  for (int j = 0; j <= kDecades * TabulatedStepResponse::kPerDecade + 40; ++j) {
    spec.gatesMs.push_back(static_cast<float>(first * std::pow(10.0, static_cast<double>(j) / TabulatedStepResponse::kPerDecade)));
  }
  SoundingRecord s = makeTemSounding(spec);
  s.DataUnit.assign(unit);
  const CollectingContext context;
  CalcTEM(s, context);
  TabulatedStepResponse table{first, {}};
  for (int i = 1; i <= s.NumPoints; ++i) table.logValues.push_back(std::log(double{s.SVOLT(i, 1)}));
  return table;
}

}  // namespace orva::testing_support
