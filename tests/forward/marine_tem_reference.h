#pragma once
// Reference values for CalcMTEM, made by the independent modeller empymod 2.5.4
// (tests/forward/make_marine_tem_reference.py; keep the two in step): Ex of an x-directed
// dipole on the sea floor, or 1 m above it, times 2 pi r^3 (Hy times 2 pi r^2), from
//   empymod.dipole(src=[0, 0, h0 - height], rec=[r, 0, h0] inline or [0, r, h0] broadside,
//     ab=11 (Ex) or 51 (Hy),
//     depth=[0, h0, ...], res=[2e14, 0.3, ...], aniso=[1, 1, ...], freqtime=t,
//     signal=1 step on, -1 step off, 0 impulse, epermH=0, epermV=0, verb=0, ht='qwe',
//     htarg={rtol: 1e-10, atol: 1e-30}, ftarg={dlf: 'key_201_2012', pts_per_dec: 0}),
// and for a source of length L the same through empymod.bipole(src=[-L/2, L/2, 0, 0, h0, h0],
//   rec=[..., 0, 0], srcpts=5, strength=0). Sea: h0 = 1000 m of 0.3 ohm-m under the air.

#include <string_view>
#include <vector>

#include "data/data_type.h"

namespace orva::testing_support {

inline constexpr float kMarineReferenceSeaResistivity = 0.3f;  // ohm-m
inline constexpr float kMarineReferenceSeaDepth = 1000.0f;       // m

struct MarineReferenceModel {
  std::string_view name;
  std::vector<float> resistivities;  // horizontal, ohm-m
  std::vector<float> vertical;       // vertical, ohm-m
  std::vector<float> thicknesses;    // m
};

inline const std::vector<MarineReferenceModel>& marineReferenceModels() {
  static const std::vector<MarineReferenceModel> models = {
      {"thin_resistor", {1, 50, 1}, {1, 50, 1}, {1000, 100}},
      {"anisotropic", {1, 2}, {2, 8}, {500}},
  };
  return models;
}

struct MarineReferenceCase {
  int model;  // index into marineReferenceModels()
  std::string_view type;
  std::string_view waveform;
  float range, dipoleLength;  // m
  float sourceHeight;          // m above the sea floor
  std::vector<float> times;     // s
  std::vector<double> values;  // Ex 2 pi r^3 or Hy 2 pi r^2 (per second for an impulse)
};

inline const std::vector<MarineReferenceCase>& marineReferenceCases() {
  static const std::vector<MarineReferenceCase> cases = {
      {0, kMarineTEMInlineE, "STEP ON", 1000, 1, 0,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10, 17.782795, 31.622776, 56.2341309, 100},
       {4.282855097e-02, 1.089842736e-01, 1.770188348e-01, 2.531196797e-01, 3.289166562e-01, 3.831864077e-01, 4.132311016e-01, 4.282406045e-01, 4.353299834e-01, 4.384462508e-01, 4.397405404e-01, 4.402653536e-01, 4.404782127e-01}},
      {0, kMarineTEMBroadsideE, "STEP ON", 1000, 1, 0,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10, 17.782795, 31.622776, 56.2341309, 100},
       {-5.213256183e-02, -1.743267614e-01, -3.071139569e-01, -3.609580620e-01, -3.452326942e-01, -3.175868314e-01, -2.990487141e-01, -2.877743068e-01, -2.815941476e-01, -2.786629760e-01, -2.774026663e-01, -2.768837513e-01, -2.766718903e-01}},
      {0, kMarineTEMInlineE, "STEP OFF", 2000, 1, 0,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10},
       {5.211936860e-01, 5.194127720e-01, 4.934851318e-01, 4.188116407e-01, 3.430342981e-01, 2.639413246e-01, 1.661176829e-01, 8.642231021e-02, 3.964125088e-02}},
      {0, kMarineTEMBroadsideE, "STEP OFF", 2000, 1, 0,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10},
       {-4.266404095e-01, -4.252693942e-01, -4.001934599e-01, -2.940608608e-01, -1.279251249e-01, 5.055371221e-03, 6.269090298e-02, 5.715992027e-02, 3.314455891e-02}},
      {0, kMarineTEMInlineE, "IMPULSE", 1000, 1, 0,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10},
       {9.977539151e-01, 6.671908300e-01, 3.879248738e-01, 2.466293080e-01, 1.172403724e-01, 3.994371073e-02, 1.153161277e-02, 3.147760099e-03, 8.032091760e-04}},
      {1, kMarineTEMInlineE, "STEP ON", 1000, 1, 0,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10, 17.782795, 31.622776, 56.2341309, 100},
       {1.659650815e-01, 2.047104924e-01, 2.251244724e-01, 2.807757172e-01, 3.566452846e-01, 4.144757827e-01, 4.455060794e-01, 4.604727904e-01, 4.674483769e-01, 4.704442703e-01, 4.716353179e-01, 4.720858437e-01, 4.722523633e-01}},
      {0, kMarineTEMInlineE, "STEP ON", 1000, 250, 0,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10, 17.782795, 31.622776, 56.2341309, 100},
       {4.903077084e-02, 1.168385889e-01, 1.877925745e-01, 2.666881209e-01, 3.434791551e-01, 3.978783803e-01, 4.279127998e-01, 4.429150750e-01, 4.500024264e-01, 4.531182315e-01, 4.544124266e-01, 4.549372207e-01, 4.551500758e-01}},
      {0, kMarineTEMInlineE, "STEP ON", 1000, 1, 1,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10, 17.782795, 31.622776, 56.2341309, 100},
       {4.247090911e-02, 1.085311808e-01, 1.767117356e-01, 2.529773267e-01, 3.288605033e-01, 3.831601268e-01, 4.132181323e-01, 4.282347041e-01, 4.353267305e-01, 4.384437229e-01, 4.397381747e-01, 4.402630185e-01, 4.404758821e-01}},
      {0, kMarineTEMBroadsideE, "STEP OFF", 1000, 1, 1,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10},
       {-2.248360263e-01, -1.029099736e-01, 3.007347235e-02, 8.421967552e-02, 6.865397912e-02, 4.106278432e-02, 2.253191018e-02, 1.125400771e-02, 5.071694032e-03}},
      {0, kMarineTEMCrosslineH, "STEP OFF", 1000, 1, 1,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10},
       {-2.712246195e-01, -2.276013489e-01, -1.600935473e-01, -9.960802210e-02, -6.245475779e-02, -4.038277986e-02, -2.303839640e-02, -1.067161078e-02, -4.073736243e-03}},
      {0, kMarineTEMInlineE, "IMPULSE", 1000, 1, 1,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10},
       {9.934903953e-01, 6.677826927e-01, 3.889483558e-01, 2.470256798e-01, 1.173265724e-01, 3.996097213e-02, 1.153708829e-02, 3.149125199e-03, 8.034423398e-04}},
      {1, kMarineTEMInlineE, "STEP OFF", 1000, 1, 1,
       {0.100000001, 0.177827939, 0.316227764, 0.562341332, 1, 1.77827942, 3.1622777, 5.62341309, 10},
       {3.073948794e-01, 2.682249928e-01, 2.474833194e-01, 1.916831965e-01, 1.157543294e-01, 5.790061418e-02, 2.685638105e-02, 1.188197379e-02, 4.903602283e-03}},
  };
  return cases;
}

}  // namespace orva::testing_support
