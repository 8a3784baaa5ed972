#pragma once
// Decays of circular loops over resistive basements, made by the independent modeller empymod
// 2.5.4 (tests/forward/make_resistive_basement_reference.py, which tells how; keep the
// two in step): -dBz/dt at the centre of a circle (T/s per A) or the voltage it induces in itself
// (V/A), after a step off, at resistiveBasementTime(k).

#include <cmath>
#include <vector>

#include "tests/forward/late_step_reference.h"

namespace orva::testing_support {

inline constexpr double kResistiveBasementLastTime = 0.005;  // s
inline constexpr int kResistiveBasementGridSteps = 3;  // steps of e^0.2 between values

// The time of value k (0-based), s: every third sample of the grid of a step response that ends
// at kResistiveBasementLastTime.
inline double resistiveBasementTime(int k) {
  return kResistiveBasementLastTime * std::exp(-0.6 * static_cast<double>(k));
}

// Rows of the late-step table's form, the values at resistiveBasementTime(0), (1), ...
inline const std::vector<LateStepReference>& resistiveBasementReferences() {
  static const std::vector<LateStepReference> rows = {
      {"20 ohm-m 5 m over 1e4 ohm-m", false,
       {20.0f, 10000.0f},
       {5.0f},
       20.0,
       {2.9733978396e-14, 1.8998713800e-13, 1.3527236638e-12, 1.0775746477e-11, 9.4836502502e-11,
        8.9944655733e-10, 8.9300624151e-09, 9.0218914249e-08, 9.0073768572e-07, 8.5621816450e-06,
        7.3181015466e-05, 5.1231909239e-04, 2.5429610659e-03, 7.3776128981e-03, 1.0623127813e-02}},
      {"50 ohm-m 10 m over 1e5 ohm-m", false,
       {50.0f, 100000.0f},
       {10.0f},
       50.0,
       {2.5285355070e-14, 2.2549106169e-13, 2.1701688705e-12, 2.1971618876e-11, 2.2896185719e-10,
        2.4131337567e-09, 2.5311325752e-08, 2.5899304986e-07, 2.5025245365e-06, 2.1514202778e-05,
        1.4780977565e-04, 6.8242824230e-04, 1.6976093379e-03, 2.0187094687e-03, 1.5271769475e-03}},
      {"5 ohm-m 1 m, 100 ohm-m 20 m, 1e4 ohm-m", false,
       {5.0f, 100.0f, 10000.0f},
       {1.0f, 20.0f},
       30.0,
       {1.2147525852e-13, 9.1925855381e-13, 7.7271121546e-12, 7.0574360025e-11, 6.7925058704e-10,
        6.6703682376e-09, 6.4745841346e-08, 6.0137061032e-07, 5.1625718335e-06, 3.9356407544e-05,
        2.5094221948e-04, 1.1744440145e-03, 3.0852746515e-03, 3.5501857136e-03, 2.2087311966e-03}},
      {"30 ohm-m 20 m, 300 ohm-m 60 m, 3000 ohm-m", false,
       {30.0f, 300.0f, 3000.0f},
       {20.0f, 60.0f},
       56.4,
       {3.2718510559e-12, 2.5606714023e-11, 2.1673258065e-10, 1.9114442777e-09, 1.6820925284e-08,
        1.4156063018e-07, 1.0941476782e-06, 7.4081097645e-06, 4.0762966162e-05, 1.6117384545e-04,
        3.8817661676e-04, 5.1764464723e-04, 5.0643682330e-04, 5.0173140587e-04, 5.0165511834e-04}},
      {"10 ohm-m 2 m over 1000 ohm-m", true,
       {10.0f, 1000.0f},
       {2.0f},
       14.1,
       {1.3921231804e-10, 6.7767247882e-10, 3.4033513204e-09, 1.7848000983e-08, 9.9318463830e-08,
        5.9783104100e-07, 3.9650080469e-06, 2.9248743174e-05, 2.3779846116e-04, 2.0611829511e-03,
        1.7903655569e-02, 1.4042905136e-01, 8.4989120109e-01, 3.4134023139e+00, 9.0602645546e+00}},
      {"30 ohm-m 20 m, 300 ohm-m 60 m, 3000 ohm-m", true,
       {30.0f, 300.0f, 3000.0f},
       {20.0f, 60.0f},
       14.1,
       {1.2773495171e-10, 9.9989080087e-10, 8.4677134472e-09, 7.4802202717e-08, 6.6131532576e-07,
        5.6350664955e-06, 4.4961312449e-05, 3.2878506962e-04, 2.1532975893e-03, 1.2213986709e-02,
        5.7588587865e-02, 2.2009786468e-01, 7.1137915015e-01, 2.0319346195e+00, 5.0180005741e+00}},
      {"20 ohm-m 5 m over 1e4 ohm-m", true,
       {20.0f, 10000.0f},
       {5.0f},
       20.0,
       {3.7364709827e-11, 2.3874336378e-10, 1.6998557287e-09, 1.3540607635e-08, 1.1915943166e-07,
        1.1298156048e-06, 1.1207305896e-05, 1.1290947439e-04, 1.1177333953e-03, 1.0370873059e-02,
        8.3386978251e-02, 5.1515485372e-01, 2.1537524697e+00, 5.9161442335e+00, 1.1916049334e+01}},
      {"100 ohm-m 3 m over 1e5 ohm-m", true,
       {100.0f, 100000.0f},
       {3.0f},
       30.0,
       {3.2227965979e-12, 1.6429680569e-11, 8.7974867116e-11, 5.0368107476e-10, 3.1472160073e-09,
        2.1856118348e-08, 1.7000746874e-07, 1.4688471980e-06, 1.3788676335e-05, 1.3679407699e-04,
        1.3945132266e-03, 1.4157198903e-02, 1.3626313461e-01, 1.1306224282e+00, 6.9079090618e+00}},
  };
  return rows;
}

}  // namespace orva::testing_support
