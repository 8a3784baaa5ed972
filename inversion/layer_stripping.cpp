#include "inversion/layer_stripping.h"

#include <array>
#include <cmath>

namespace orva {
namespace {

constexpr float kStartingTolerance = 1.0f;  // percent
constexpr float kToleranceGrowth = 1.5f;
// A reflection coefficient of 1 or more cannot be; it becomes 0.98 (a contrast of 99).
constexpr double kLargestReflection = 0.98;

// The weighted sums of one layer's line fit y = c - 2 h lambda.
struct LineSums {
  double w = 0.0;
  double x = 0.0;
  double y = 0.0;
  double xy = 0.0;
  double xx = 0.0;

  void add(double weight, double lambda, double value, double sign) {
    w += sign * weight;
    x += sign * weight * lambda;
    y += sign * weight * value;
    xy += sign * weight * value * lambda;
    xx += sign * weight * lambda * lambda;
  }
};

struct LineFit {
  double h = 0.0;  // the layer's thickness
  double c = 0.0;  // the intercept, ln k
};

LineFit fitLine(const LineSums& s) {
  LineFit fit;
  fit.h = -(s.w * s.xy - s.x * s.y) / (2.0 * (s.w * s.xx - s.x * s.x));
  fit.c = (s.y + 2.0 * fit.h * s.x) / s.w;
  return fit;
}

// One point's transform band at layer L's top: the value, its upper and lower tolerance.
struct Band {
  double mid;
  double upper;
  double lower;
};

// One attempt's state: the layer table, the wavenumbers and the layer being fitted.
class Stripping {
 public:
  Stripping(std::span<const float> transform, float lambda1, float r, float topResistivity, float tolerance)
      : transform_(transform), f_(1.0 + static_cast<double>(tolerance) / 100.0) {
    rho_.fill(0.0);
    h_.fill(0.0);
    rho_[0] = static_cast<double>(topResistivity);
    lambda_.resize(transform.size());
    double lambda = static_cast<double>(lambda1);
    for (double& value : lambda_) {
      value = lambda;
      lambda /= static_cast<double>(r);
    }
  }

  // Runs the attempt; false when it is marked bad (a thickness not positive or not a number, or
  // the last point rejected).
  bool run() {
    const int count = static_cast<int>(transform_.size());
    int i = 1;
    layer_ = 1;
    for (;;) {
      const LayerEnd end = fitLayer(i);
      if (end.finished && !finishLayer(end)) bad_ = true;
      if (end.rejectedPoint == 0) break;     // the points ran out
      if (end.rejectedPoint >= count) {      // the rejected point was the last one
        bad_ = true;
        break;
      }
      if (layer_ == kMostStrippedBoundaries) break;  // the table is full
      ++layer_;
      i = end.rejectedPoint;
    }
    return !bad_;
  }

  // The layering of the attempt: the leading positive resistivities and the thicknesses above them.
  void layering(StrippedLayers& layers) const {
    layers.resistivities.clear();
    layers.thicknesses.clear();
    for (int j = 1; j <= layer_ + 1 && rho_[static_cast<std::size_t>(j - 1)] > 0.0; ++j) {
      layers.resistivities.push_back(static_cast<float>(std::fabs(rho_[static_cast<std::size_t>(j - 1)])));
    }
    for (std::size_t j = 1; j < layers.resistivities.size(); ++j) {
      layers.thicknesses.push_back(static_cast<float>(std::fabs(h_[j - 1])));
    }
  }

 private:
  struct LayerEnd {
    bool finished = false;  // the layer has a fit (two or more points taken)
    LineSums sums;
    LineFit fit;
    double first = 0.0;     // Tfirst: the first point's reduced transform
    double last = 0.0;      // Tlast: the last accepted point's
    int rejectedPoint = 0;  // the point that begins the next layer; 0 when the points ran out
  };

  // The transform of point i and its tolerance band reduced to the top of the present layer; false
  // when a reduced bound is not positive.
  bool reducedBand(int i, Band& band) const {
    const double t = static_cast<double>(transform_[static_cast<std::size_t>(i - 1)]);
    band = {t, f_ * t, t / f_};
    const double lambda = lambda_[static_cast<std::size_t>(i - 1)];
    for (int j = 1; j < layer_; ++j) {
      const double rho = rho_[static_cast<std::size_t>(j - 1)];
      const double tanhTerm = std::tanh(h_[static_cast<std::size_t>(j - 1)] * lambda);
      auto reduce = [&](double x) { return (x - rho * tanhTerm) / (1.0 - x * tanhTerm / rho); };
      band = {reduce(band.mid), reduce(band.upper), reduce(band.lower)};
    }
    return band.lower > 0.0 && band.upper > 0.0;
  }

  // Takes points from i on into the present layer's line fit until one falls outside its band.
  LayerEnd fitLayer(int i) {
    const int count = static_cast<int>(transform_.size());
    const double rho = rho_[static_cast<std::size_t>(layer_ - 1)];
    auto y = [rho](double t) { return std::log(std::fabs((t - rho) / (t + rho))); };
    LayerEnd end;
    int first = i;  // i0
    for (; i <= count; ++i) {
      Band band{};
      if (!reducedBand(i, band) || (band.lower - rho) / (band.upper - rho) <= 0.0) {
        first = i + 1;  // a skipped point moves the layer's first point on
        continue;
      }
      if (i == first) end.first = band.mid;
      const double yMid = y(band.mid);
      const double yMin = std::min(y(band.lower), y(band.upper));
      const double yMax = std::max(y(band.lower), y(band.upper));
      const double weight = 1.0 / ((yMax - yMin) * (yMax - yMin));
      const double lambda = lambda_[static_cast<std::size_t>(i - 1)];
      end.sums.add(weight, lambda, yMid, 1.0);
      double predicted = 0.5 * (yMin + yMax);
      if (i != first) {
        end.fit = fitLine(end.sums);
        predicted = end.fit.c - 2.0 * end.fit.h * lambda;
      }
      if (predicted >= yMin && predicted <= yMax) {
        end.last = band.mid;
        continue;
      }
      end.sums.add(weight, lambda, yMid, -1.0);
      end.fit = fitLine(end.sums);
      end.finished = true;
      end.rejectedPoint = i;
      return end;
    }
    end.finished = first < count;
    return end;
  }

  // The reflection coefficient and the resistivity below; false when the thickness is not positive.
  bool finishLayer(const LayerEnd& end) {
    double k = std::exp(end.fit.c);
    double& h = h_[static_cast<std::size_t>(layer_ - 1)];
    h = end.fit.h;
    if (k >= 1.0) {
      k = kLargestReflection;
      h = (end.sums.w * std::log(kLargestReflection) - end.sums.y) / (2.0 * end.sums.x);
    }
    if (end.last < end.first) k = -k;
    rho_[static_cast<std::size_t>(layer_)] = rho_[static_cast<std::size_t>(layer_ - 1)] * (1.0 + k) / (1.0 - k);
    return h > 0.0 && std::isfinite(h);
  }

  std::span<const float> transform_;
  double f_;
  std::array<double, kMostStrippedBoundaries + 1> rho_{};
  std::array<double, kMostStrippedBoundaries> h_{};
  std::vector<double> lambda_;
  int layer_ = 1;
  bool bad_ = false;
};

}  // namespace

bool stripLayers(std::span<const float> transform, float lambda1, float r, float topResistivity,
                 StrippedLayers& layers) {
  float tolerance = kStartingTolerance;
  for (int attempt = 1; attempt <= kMostStrippingAttempts; ++attempt) {
    Stripping stripping(transform, lambda1, r, topResistivity, tolerance);
    if (stripping.run()) {
      stripping.layering(layers);
      return true;
    }
    tolerance *= kToleranceGrowth;
  }
  return false;
}

}  // namespace orva
