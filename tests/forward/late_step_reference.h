#pragma once
// Late decays of circular loops, made by the independent modeller empymod 2.5.4
// (tests/forward/make_late_step_reference.py, which tells how; keep the two in step): -dBz/dt at
// the centre of a circle (T/s per A) or the voltage it induces in itself (V/A), after a step
// off, at lateStepTime(k).

#include <cmath>
#include <string_view>
#include <vector>

namespace orva::testing_support {

inline constexpr double kLateStepLastTime = 0.005;  // s

// The time of value k (0-based), s: the grid of a step response that ends at kLateStepLastTime.
inline double lateStepTime(int k) { return kLateStepLastTime * std::exp(-static_cast<double>(k)); }

struct LateStepReference {
  std::string_view model;
  bool coincident;
  std::vector<float> rho;        // ohm-m
  std::vector<float> thickness;  // m
  double radius;                 // m
  std::vector<double> response;  // at lateStepTime(0), (1), ...
};

inline const std::vector<LateStepReference>& lateStepReferences() {
  static const std::vector<LateStepReference> rows = {
      {"10 ohm-m 0.5 m over 1000 ohm-m", false,
       {10.0f, 1000.0f},
       {0.5f},
       20.0,
       {3.7768295228e-13, 4.7718345918e-12, 6.1780244551e-11, 8.3376096354e-10, 1.2083562793e-08,
        1.9786050465e-07, 3.9415627267e-06, 1.0005406659e-04}},
      {"3 ohm-m 1 m over 3000 ohm-m", false,
       {3.0f, 3000.0f},
       {1.0f},
       50.0,
       {8.6107228214e-13, 1.6976845374e-11, 4.4411054333e-10, 1.5665094155e-08, 6.7029044232e-07,
        2.6957361953e-05, 4.6879844651e-04, 1.0295316943e-03}},
      {"10 ohm-m 0.5 m, 1000 ohm-m 30 m, 100 ohm-m", false,
       {10.0f, 1000.0f, 100.0f},
       {0.5f, 30.0f},
       20.0,
       {1.0441904125e-11, 1.2088692980e-10, 1.3548844414e-09, 1.4421338101e-08, 1.4188309895e-07,
        1.2527381879e-06, 1.0045674217e-05, 1.0915147179e-04}},
      {"10 ohm-m 1 m, 10000 ohm-m 1 m, 10 ohm-m", false,
       {10.0f, 10000.0f, 10.0f},
       {1.0f, 1.0f},
       20.0,
       {3.5274098787e-10, 4.2533584975e-09, 5.0781992291e-08, 5.9327405816e-07, 6.5940252533e-06,
        6.5196579272e-05, 4.9243336261e-04, 2.1444613164e-03}},
      {"10 ohm-m 0.5 m over 1000 ohm-m", true,
       {10.0f, 1000.0f},
       {0.5f},
       20.0,
       {4.7460172217e-10, 5.9961627472e-09, 7.7624511839e-08, 1.0473223650e-06, 1.5167215458e-05,
        2.4774585260e-04, 4.8889138583e-03, 1.1861604931e-01}},
      {"5 ohm-m 1 m over 500 ohm-m", true,
       {5.0f, 500.0f},
       {1.0f},
       50.0,
       {5.8143019397e-08, 7.8763695678e-07, 1.1480910678e-05, 1.8929634560e-04, 3.7568853830e-03,
        8.7086217997e-02, 1.4769551891e+00, 9.3733087325e+00}},
  };
  return rows;
}

}  // namespace orva::testing_support
