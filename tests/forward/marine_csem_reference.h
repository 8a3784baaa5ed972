#pragma once
// Reference values for the marine dipole kernels and CalcMFEM, made by the independent modeller
// empymod 2.5.4 (tests/forward/make_marine_csem_reference.py; keep the two in step):
//   empymod.dipole(src=[0, 0, 450], rec=[x, y, 500], depth=[0, 500, 1300, 1350],
//     res=[2e14, 0.3, 2, 50, 2], freqtime=f, ab=11 (Ex) or 51 (Hy), epermH=0, epermV=0, verb=0,
//     ht='qwe', htarg={rtol: 1e-12, atol: 1e-40}),
// an x-directed unit dipole 50 m above the sea floor of a 500 m sea of 0.3 ohm-m; below it 800 m
// of 2 ohm-m, 50 m of 50 ohm-m, 2 ohm-m. Quasi-static, time factor e^(+i omega t).

#include <complex>
#include <string_view>
#include <vector>

namespace orva::testing_support {

inline constexpr double kCsemSeaResistivity = 0.3;  // ohm-m
inline constexpr double kCsemSeaDepth = 500.0;       // m
inline constexpr double kCsemSourceDepth = 450.0;    // m
inline const std::vector<float> kCsemSeabedResistivities = {2.0f, 50.0f, 2.0f};
inline const std::vector<float> kCsemSeabedThicknesses = {800.0f, 50.0f};

struct CsemReferenceRow {
  std::string_view component;  // InlineE, BroadsideE or InlineH
  double frequency;  // Hz
  double offset;     // m
  std::complex<double> field;
};

inline const std::vector<CsemReferenceRow>& csemReferenceRows() {
  static const std::vector<CsemReferenceRow> rows = {
      {"InlineE", 0.5, 500, {4.584099039374e-10, -2.097103199321e-10}},
      {"InlineE", 0.5, 1000, {2.506371366028e-11, -3.385281102432e-11}},
      {"InlineE", 0.5, 2000, {-1.783703543229e-13, -3.903185374420e-12}},
      {"InlineE", 0.5, 3000, {-4.538812034302e-13, -9.269260205614e-13}},
      {"InlineE", 0.5, 4000, {-2.822757207017e-13, -2.392264532177e-13}},
      {"InlineE", 0.5, 6000, {-5.621261117560e-14, -6.048913780968e-15}},
      {"InlineE", 0.5, 8000, {-1.163008941506e-14, -4.531567443240e-15}},
      {"InlineE", 1, 500, {3.244718661871e-10, -2.532632757034e-10}},
      {"InlineE", 1, 1000, {1.343949169769e-11, -2.175533799750e-11}},
      {"InlineE", 1, 2000, {-7.679095190798e-13, -2.421273016546e-12}},
      {"InlineE", 1, 3000, {-5.607057853632e-13, -2.012006918089e-13}},
      {"InlineE", 1, 4000, {-1.520210944420e-13, 6.059849738044e-14}},
      {"InlineE", 1, 6000, {-8.588581015063e-15, 1.131785020193e-14}},
      {"InlineE", 1, 8000, {-4.648771206429e-15, 1.790671201930e-15}},
      {"BroadsideE", 0.5, 500, {-4.774016970455e-10, 5.243623178954e-12}},
      {"BroadsideE", 0.5, 1000, {-6.107527195463e-11, 4.972006863971e-11}},
      {"BroadsideE", 0.5, 2000, {3.284718983248e-12, 8.082291712115e-12}},
      {"BroadsideE", 0.5, 3000, {1.464419227795e-12, 6.074275601048e-13}},
      {"BroadsideE", 0.5, 4000, {3.588701778017e-13, 3.184317871553e-14}},
      {"BroadsideE", 0.5, 6000, {5.580491278459e-14, 3.136440702941e-14}},
      {"BroadsideE", 0.5, 8000, {2.467157112968e-14, 1.658280000393e-14}},
      {"BroadsideE", 1, 500, {-5.044954606751e-10, 9.398680002938e-11}},
      {"BroadsideE", 1, 1000, {-2.234292103246e-11, 5.298898200155e-11}},
      {"BroadsideE", 1, 2000, {2.997534975298e-12, 1.021732610988e-12}},
      {"BroadsideE", 1, 3000, {4.174847176353e-13, -2.256285801914e-13}},
      {"BroadsideE", 1, 4000, {8.063544082798e-14, -7.189351147707e-14}},
      {"BroadsideE", 1, 6000, {2.320997480713e-14, -9.929361311089e-15}},
      {"BroadsideE", 1, 8000, {1.005492912249e-14, -4.169096990498e-15}},
      {"InlineH", 0.5, 500, {-1.650288686133e-07, 7.694356544872e-08}},
      {"InlineH", 0.5, 1000, {-1.947025329652e-08, 2.670587097391e-08}},
      {"InlineH", 0.5, 2000, {6.883645330733e-10, 3.846781998678e-09}},
      {"InlineH", 0.5, 3000, {6.311102998888e-10, 6.157028505517e-10}},
      {"InlineH", 0.5, 4000, {2.454935807860e-10, 3.387254525818e-11}},
      {"InlineH", 0.5, 6000, {1.056107121724e-12, -2.858583336837e-11}},
      {"InlineH", 0.5, 8000, {-8.526912192765e-12, -1.762239568841e-12}},
      {"InlineH", 1, 500, {-1.228763000771e-07, 9.310866287379e-08}},
      {"InlineH", 1, 1000, {-5.292403223498e-09, 2.201862931288e-08}},
      {"InlineH", 1, 2000, {1.652850899752e-09, 1.262666815343e-09}},
      {"InlineH", 1, 3000, {3.547114630531e-10, -1.055070177224e-10}},
      {"InlineH", 1, 4000, {2.716008831385e-11, -7.104813760105e-11}},
      {"InlineH", 1, 6000, {-6.327731049636e-12, 1.650695977066e-12}},
      {"InlineH", 1, 8000, {-5.910984515527e-13, 1.585680131748e-12}},
  };
  return rows;
}

}  // namespace orva::testing_support
