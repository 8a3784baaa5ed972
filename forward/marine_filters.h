#pragma once
// The digital linear filters of the marine and borehole responses, 15 points per decade, designed
// for these abscissae by tools/design_tem_filters (which says how, on which transform pairs they
// were checked and the accuracy they reach); the weights are compiled in from
// forward/marine_filter_tables.cpp. r = 10^(1/15):
//
//   sine:     sqrt(2/pi) integral_0^inf g(w) sin(w t) dw ~ (1/t) sum_c w_c g(w_c),
//             w_c = 1055701.793604 r^(c - 251) / t, c = 1..250
//   J0, J1:   integral_0^inf f(l) J_n(l rho) dl          ~ (1/rho) sum_i w_i f(l_i),
//             l_i = r^(i - 170) / rho, i = 1..240
//
// and the two 150-point tables of 10 points per decade that belong to the marine FEM solver's
// library but that no routine uses (LoadFilter150, LoadFilter150Alt).

#include <array>
#include <span>

namespace orva {

inline constexpr int kSineFilterPoints = 250;
inline constexpr double kSineFilterTop = 1055701.793604;  // w_c t at c = 251
inline constexpr int kHankelFilter240Points = 240;
inline constexpr int kHankelFilter240Shift = 170;            // l_i rho = r^(i - shift)
inline constexpr double kDecadeRatio15 = 1.165914401179832;  // r = 10^(1/15)

// True weights, not scaled; position i - 1 holds weight i.
extern const std::array<double, kSineFilterPoints> SineFilter250;
extern const std::array<double, kHankelFilter240Points> HankelJ0Filter240;
extern const std::array<double, kHankelFilter240Points> HankelJ1Filter240;

// The 240-point J0/J1 pair as the dipole kernels read it.
struct HankelFilter240Table {
  int perDecade = 0;  // 15 once loaded
  int count = 0;      // 240
  int shift = 0;      // 170
  double ratio = 0.0;  // 10^(1/15)
  std::array<double, kHankelFilter240Points> w0{};  // J0 weights
  std::array<double, kHankelFilter240Points> w1{};  // J1 weights
};

// Fills the caller's table: 15 per decade, 240 points, shift 170, the ratio 10^(1/15) and the
// weights.
void LoadFilter240(HankelFilter240Table& table);

inline constexpr int kFilter150Points = 150;

// 150 and 100 into count and offset and the 150 weights of the 10-per-decade J0 (LoadFilter150)
// or J1 (LoadFilter150Alt) table into weights: weight j belongs to lambda_j r = 10^((j - 100)/10).
void LoadFilter150(int& count, int& offset, std::span<double, kFilter150Points> weights);
void LoadFilter150Alt(int& count, int& offset, std::span<double, kFilter150Points> weights);

}  // namespace orva
