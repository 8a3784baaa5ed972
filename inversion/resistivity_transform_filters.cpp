#include "inversion/resistivity_transform_filters.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

// The coefficients of the two filters (6 points per decade, and 5 per decade for each half of a
// 10-per-decade curve); both sum to 1 within their printed digits, so a constant curve gives
// its own value.
constexpr std::array<float, 25> kFilter6 = {
    0.001481f, 0.0006846f, 0.001022f, 0.001483f, 0.002194f, 0.003203f, 0.004718f, 0.006907f, 0.01015f,
    0.01488f,  0.02184f,   0.03198f,  0.04677f,  0.06802f,  0.09804f,  0.1379f,   0.1853f,   0.2206f,
    0.1961f,   0.03287f,   -0.1235f,  0.04501f,  -0.008794f, 0.001418f, -0.0002766f};
constexpr std::array<float, 19> kFilter10 = {
    0.00386697f, -0.00169043f, 0.00566581f, 0.00003288f, 0.00969401f, 0.00490795f, 0.01919166f,
    0.01782446f, 0.04217395f,  0.05079782f, 0.09748498f, 0.12913987f, 0.21370146f, 0.24762173f,
    0.24659538f, -0.05397923f, -0.06402452f, 0.05701812f, -0.02608407f};

// Offsets of the first coefficient from the output index: rho(i + k - 15) and rho(i + 2k - 24).
constexpr int kOffset6 = 15;
constexpr int kOffset10 = 24;

// rho(j), 1-based, with indices below 1 taking rho(1).
float curveValue(std::span<const float> rho, int j) { return rho[static_cast<std::size_t>(std::max(j, 1) - 1)]; }

}  // namespace

void TransformFilter6(int n, std::span<const float> rho, std::span<float> T, int& count) {
  count = n - 10;
  for (int i = 1; i <= count; ++i) {
    float sum = 0.0f;
    for (int k = 1; k <= static_cast<int>(kFilter6.size()); ++k) {
      sum += kFilter6[static_cast<std::size_t>(k - 1)] * curveValue(rho, i + k - kOffset6);
    }
    T[static_cast<std::size_t>(i - 1)] = sum;
  }
}

void TransformFilter10(int n, std::span<const float> rho, std::span<float> T, int& count) {
  count = n - 14;
  for (int i = 1; i <= count; ++i) {
    float sum = 0.0f;
    for (int k = 1; k <= static_cast<int>(kFilter10.size()); ++k) {
      sum += kFilter10[static_cast<std::size_t>(k - 1)] * curveValue(rho, i + 2 * k - kOffset10);
    }
    T[static_cast<std::size_t>(i - 1)] = sum;
  }
}

}  // namespace orva
