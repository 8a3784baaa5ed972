#include "forward/csmt_layers.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

constexpr double kLayerOmegaMu0PerHertz = 7.895683615203138e-6;  // 2 pi 4 pi 1e-7
constexpr double kLayerExponentLimit = 88.0;
constexpr double kThinLayer = 1e-5;  // |u h| below this: the layer does not change the kernel

}  // namespace

double ClampExp(double x) { return std::exp(std::clamp(x, -kLayerExponentLimit, kLayerExponentLimit)); }

std::complex<double> LayerImpedance(const CsmtModel& model, double lambda, float f, int mode) {
  const std::span<const float> rho = model.CsmtRho;
  const std::span<const float> thick = model.CsmtThick;
  const int layers = std::min({model.CsmtLayers, static_cast<int>(rho.size()), static_cast<int>(thick.size()) + 1});
  if (layers < 1) return lambda;
  const std::complex<double> iOmegaMu0(0.0, kLayerOmegaMu0PerHertz * static_cast<double>(f));
  auto u = [&](int j) { return std::sqrt(lambda * lambda + iOmegaMu0 / static_cast<double>(rho[static_cast<std::size_t>(j)])); };

  std::complex<double> p = u(layers - 1);
  for (int j = layers - 1; j-- > 0;) {
    const std::complex<double> uj = u(j);
    const double h = thick[static_cast<std::size_t>(j)];
    if (std::abs(uj) * h < kThinLayer) continue;
    std::complex<double> exponent = -2.0 * uj * h;
    if (std::abs(exponent.real()) > kLayerExponentLimit) exponent = std::copysign(kLayerExponentLimit, exponent.real());
    const std::complex<double> e = std::exp(exponent);
    const std::complex<double> t = (1.0 - e) / (1.0 + e);
    const double y = mode == kCsmtTM ? static_cast<double>(rho[static_cast<std::size_t>(j)]) /
                                           static_cast<double>(rho[static_cast<std::size_t>(j) + 1])
                                     : 1.0;
    p = (p + y * uj * t) / (y + p * t / uj);
  }
  return p;
}

}  // namespace orva
