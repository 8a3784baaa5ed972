#pragma once
// Reference values for StoBore, made by the independent modeller empymod 2.5.4
// (tests/forward/make_surface_borehole_reference.py; keep the two in step):
//   empymod.bipole(src=[e1, e2, n1, n2, 0.001, 0.001], rec=[east, north, z, 0, 90],
//     depth=[0, 200, 400], res=[2e14, 100, 10, 100], freqtime=t, signal=-1 (step off) or 1,
//     strength=1, srcpts=41, mrec=False (Ez, V/m) or True (Hz, A/m), epermH=0, epermV=0, verb=0),
// a 1 A wire from (e1, n1) to (e2, n2) on the surface, z positive down.

#include <string_view>
#include <vector>

namespace orva::testing_support {

inline const std::vector<float> kBoreholeRho = {100.0f, 10.0f, 100.0f};        // ohm-m
inline const std::vector<float> kBoreholeThickness = {200.0f, 200.0f};  // m
inline constexpr float kWireEast1 = -400.0f, kWireNorth1 = -300.0f;
inline constexpr float kWireEast2 = 400.0f, kWireNorth2 = 300.0f;
inline constexpr float kBoreholeEast = 700.0f, kBoreholeNorth = -200.0f;
inline const std::vector<float> kBoreholeTimes = {0.0001f, 0.001f, 0.01f, 0.1f};  // s

struct BoreholeReferenceRow {
  std::string_view component;  // Ez or Hz
  std::string_view waveform;
  float depth;  // m
  std::vector<double> values;  // at kBoreholeTimes
};

inline const std::vector<BoreholeReferenceRow>& boreholeReferenceRows() {
  static const std::vector<BoreholeReferenceRow> rows = {
      {"Ez", "STEP OFF", 150, {6.476866700e-06, 1.877634513e-06, 1.936006086e-08, 1.199900723e-10}},
      {"Ez", "STEP OFF", 300, {7.579294781e-07, 6.126918328e-07, 1.444610269e-08, 9.527843462e-11}},
      {"Ez", "STEP ON", 150, {6.413289717e-10, 4.599798501e-06, 6.458067880e-06, 6.477314109e-06}},
      {"Ez", "STEP ON", 300, {-2.581421233e-13, 1.452286095e-07, 7.434737462e-07, 7.578252910e-07}},
      {"Hz", "STEP OFF", 150, {-1.197040753e-04, -8.324716283e-05, -1.788640238e-05, -2.515980245e-07}},
      {"Hz", "STEP OFF", 300, {-9.880367494e-05, -9.276531269e-05, -2.096965007e-05, -2.636550583e-07}},
      {"Hz", "STEP ON", 150, {-1.561801115e-06, -3.801730937e-05, -1.033779749e-04, -1.210128945e-04}},
      {"Hz", "STEP ON", 300, {-7.296218515e-12, -6.037225473e-06, -7.783281073e-05, -9.853889968e-05}},
  };
  return rows;
}

}  // namespace orva::testing_support
