// Shared parts of the controlled-source field routines.

#include "forward/csmt_engine.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <limits>

#include "forward/csmt_filter.h"
#include "forward/csmt_layers.h"

namespace orva::csmt_engine {
namespace {

static_assert(KernelTables::kSize >= kCsmtWindowPoints - 1 + kCsmtMaxDistances);

constexpr int kFirstAbscissaPower = 51;  // lambda_m r1 = 10^((51 - m)/10)
constexpr double kLn10Tenth = 0.23025851;  // ln(10)/10: one filter step

bool isMagnetic(int k) {
  return k == kG0 || k == kG1 || k == kG3 || k == kG4 || k == kG5 || k == kG8 || k == kG9 || k == kG10;
}

std::complex<float> single(Complex z) { return std::complex<float>(z); }

}  // namespace

CsmtRecord single(const Coefficients& g) {
  CsmtRecord out;
  std::transform(g.begin(), g.end(), out.begin(), [](Complex v) { return single(v); });
  return out;
}

void widenInto(std::span<const CsmtRecord> from, std::span<Coefficients> to) {
  for (std::size_t i = 0; i < from.size(); ++i) {
    std::transform(from[i].begin(), from[i].end(), to[i].begin(), [](std::complex<float> v) { return Complex(v); });
  }
}

Groups groupsOf(int select) {
  constexpr int kWireBit = 4;
  return {(select & 1) != 0, (select & 2) != 0, select >= kWireBit};
}

Setup makeSetup(const CsmtModel& model, float zA, float zB, float f, int select) {
  Setup s;
  s.model = model;
  s.omegaMu0 = kOmegaMu0PerHertz * static_cast<double>(f);
  const double rho1 = model.CsmtRho.empty() ? 0.0 : static_cast<double>(model.CsmtRho.front());
  s.gammaSquared = Complex(0.0, s.omegaMu0) / rho1;
  s.e = static_cast<double>(zA) + static_cast<double>(zB);
  s.d = static_cast<double>(zA) - static_cast<double>(zB);
  s.select = select;
  s.groups = groupsOf(select);
  s.atSurface = s.e == 0.0;
  s.kernelGammaSquared = s.atSurface ? Complex(0.0, CsmtOmegaMu0(f) / rho1) : s.gammaSquared;
  s.referenceGammaSquared = s.kernelGammaSquared;
  if (s.atSurface && model.CsmtLayers > 1) {
    constexpr double kPlaneWave = 0.0;  // wavenumber
    s.referenceGammaSquared = Complex(0.0, std::norm(LayerImpedance(model, kPlaneWave, f, kCsmtTE)));
  }
  return s;
}

bool hasLayers(const CsmtModel& model) { return model.CsmtLayers >= 1 && !model.CsmtRho.empty(); }

void fillDistances(float r1, std::span<float> r) {
  for (std::size_t i = 0; i < r.size(); ++i) {
    r[i] = static_cast<float>(static_cast<double>(r1) * std::exp(kLn10Tenth * static_cast<double>(i)));
  }
}

void setPrimaries(const Setup& s, double r, Coefficients& g) {
  const double rd = std::sqrt(r * r + s.d * s.d);
  const double re = std::sqrt(r * r + s.e * s.e);
  const double rd3 = rd * rd * rd, rd5 = rd3 * rd * rd;
  const double re3 = re * re * re;
  const double q = 1 / (re * (s.e + re));
  if (s.groups.loop) {
    g[kG0] = 3 * s.d * r / rd5;
    g[kG1] = (3 * s.d * s.d - rd * rd) / rd5;
    g[kG2] = r / rd3;
  }
  if (s.groups.horizontalMagnetic) {
    g[kG3] = (3 * r * r - rd * rd) / rd5;
    g[kG4] = 1 / rd3;
    g[kG5] = 3 * s.d * r / rd5;
    g[kG6] = s.e / re3 - s.d / rd3 - q;
    g[kG7] = q - s.d / rd3;
  }
  if (s.groups.wire) {
    g[kG8] = s.e / re3 - q;
    g[kG9] = q;
    g[kG10] = r / re3;
    g[kG11] = 1 / re;
    g[kG12] = -1 / re;
  }
}

namespace {

// Below the depth where the resistivity first departs from the top layer's, the TM kernel falls to the
// top layer's as e^(-2 lambda depth). Where 2 lambda depth reaches this at the filter's largest
// wavenumber for the farthest distance, the J0 sum of lambda K_TM has converged (e^-36 ~ 2e-16).
constexpr double kTopLayerHides = 36.0;

// The depth (m) at which the resistivity first changes; infinite for a uniform earth.
double firstChangeDepth(const CsmtModel& model) {
  const int layers = std::min(model.CsmtLayers, static_cast<int>(model.CsmtRho.size()));
  double depth = 0.0;
  for (int j = 1; j < layers && static_cast<std::size_t>(j) <= model.CsmtThick.size(); ++j) {
    depth += static_cast<double>(model.CsmtThick[static_cast<std::size_t>(j - 1)]);
    if (model.CsmtRho[static_cast<std::size_t>(j)] != model.CsmtRho.front()) return depth;
  }
  return std::numeric_limits<double>::infinity();
}

// Whether the sums of distance i (1-based) take the TM kernel's slope: the largest wavenumber they
// read, lambda_i = 10^((41 - i)/10) / r1, does not reach the fall of the TM kernel.
bool takesTmSlopes(const KernelTables& tables, int i) {
  return 2.0 * tables.abscissae[static_cast<std::size_t>(i - 1)] * tables.firstChangeDepth < kTopLayerHides;
}

// The kernels at one wavenumber: K_TE = e^(-lambda e) (u-hat - lambda) / (u-hat + lambda) and
// K_TM = 2 (v-hat - lambda) / gamma^2 - 2 / (lambda + u-hat), whose first part alone grows with
// lambda (the tail is the second), with the growing part's first and second derivatives.
//
// At the surface both are what the layers add to half-spaces: K_TE less the reference half-space's
// (u* - lambda) / (u* + lambda), u* = sqrt(lambda^2 + gamma*^2), that is 2 lambda (u-hat - u*) /
// ((u-hat + lambda)(u* + lambda)); K_TM less the top layer's, which is 0 (its u-hat and v-hat are
// u_1 = sqrt(lambda^2 + gamma^2)), written as 2 (v-hat - u_1) / gamma^2 (the growing part) plus
// 2 (u-hat - u_1) / ((lambda + u-hat)(lambda + u_1)) (the tail): each part is then the layers' own,
// whose transforms do not cancel a half-space's parts.
Complex teKernel(const Setup& s, double lambda, Complex uHat) {
  if (!s.atSurface) return ClampExp(-lambda * s.e) * ((uHat - lambda) / (uHat + lambda));
  const Complex reference = std::sqrt(lambda * lambda + s.referenceGammaSquared);
  return 2.0 * lambda * (uHat - reference) / ((uHat + lambda) * (reference + lambda));
}

struct TmKernel {
  Complex growing, tail, growingSlope, growingCurvature;
};

TmKernel tmKernel(const Setup& s, double lambda, const LayerImpedances& k) {
  const Complex twoOverGammaSquared = 2.0 / s.kernelGammaSquared;
  if (!s.atSurface) {
    return {twoOverGammaSquared * (k.tm - lambda), -2.0 / (lambda + k.te), twoOverGammaSquared * (k.tmSlope - 1.0),
            twoOverGammaSquared * k.tmCurvature};
  }
  // u_1' = lambda / u_1, u_1'' = gamma^2 / u_1^3.
  const Complex top = std::sqrt(lambda * lambda + s.kernelGammaSquared);
  return {twoOverGammaSquared * (k.tm - top), 2.0 * (k.te - top) / ((k.te + lambda) * (top + lambda)),
          twoOverGammaSquared * (k.tmSlope - lambda / top),
          twoOverGammaSquared * (k.tmCurvature - s.kernelGammaSquared / (top * top * top))};
}

}  // namespace

void fillKernelTables(const Setup& s, float f, float r1, int n, KernelTables& tables) {
  const int count = kCsmtWindowPoints - 1 + n;
  for (int m = 1; m <= count; ++m) {
    tables.abscissae[static_cast<std::size_t>(m - 1)] =
        ClampExp((kFirstAbscissaPower - m) * kLn10Tenth) / static_cast<double>(r1);
  }
  tables.firstChangeDepth = firstChangeDepth(s.model);
  tables.tmSlopes = s.groups.wire && takesTmSlopes(tables, n);  // the farthest distance reads the least
  for (int m = 1; m <= count; ++m) {
    const auto k = static_cast<std::size_t>(m - 1);
    const double lambda = tables.abscissae[k];
    if (!s.groups.wire) {
      tables.te[k] = teKernel(s, lambda, LayerImpedance(s.model, lambda, f, kCsmtTE));
      continue;
    }
    const LayerImpedances both = LayerImpedancesOfBothModes(s.model, lambda, f, tables.tmSlopes);
    tables.te[k] = teKernel(s, lambda, both.te);
    const TmKernel tm = tmKernel(s, lambda, both);
    tables.tm[k] = tm.growing + tm.tail;
    if (tables.tmSlopes) {
      tables.tmTail[k] = tm.tail;
      tables.tmSlope[k] = tm.growingSlope;
      tables.tmCurvature[k] = tm.growingCurvature;
    }
  }
  if (tables.tmSlopes) {
    constexpr double kZeroWavenumber = 0.0;
    tables.growingTmAtZero =
        tmKernel(s, kZeroWavenumber, LayerImpedancesOfBothModes(s.model, kZeroWavenumber, f, false)).growing;
  }
}

namespace {

// S7 and S6 - S7/r of distance i at r where the growing part K of K_TM does not fall within the
// filter's reach (without the quasi-static terms; see addSecondary). Integrated by parts, with
// J1(lambda r) = -(1/r) d/dlambda J0(lambda r), S7_K = K(0)/r + (1/r) integral K' J0(lambda r): on the
// filter's abscissae lambda = c_l / r, S7_K = K(0)/r + (1/r^2) sum w0 K', and its derivative in r,
// S6_K - S7_K/r = -K(0)/r^2 - (2/r^3) sum w0 K' - (1/r^3) sum w0 lambda K''. K' tends to a constant
// and lambda K'' stays bounded where K grows as lambda, so that these J0 sums converge within the
// filter (w0 falls a hundredfold a decade at its end), where the J1 sums of K and lambda K' (w1 falls
// as fast, K and lambda K' grow tenfold a decade) kept a few thousandths of their terms beyond it.
// The tail is summed as it stands.
struct TmTransforms {
  Complex s7, s6LessS7OverR;
};

TmTransforms transformsOfGrowingTm(const KernelTables& tables, int i, double r) {
  const CsmtWindow& filter = CsmtTransformWindow();
  Complex slopeJ0, curvatureJ0, tailJ0, tailJ1;
  for (int l = 1; l <= kCsmtWindowPoints; ++l) {
    const auto m = static_cast<std::size_t>(i + l - 2);
    const auto j = static_cast<std::size_t>(kCsmtWindowPoints - l);
    const double lambda = tables.abscissae[m];
    slopeJ0 += filter.w0[j] * tables.tmSlope[m];
    curvatureJ0 += filter.w0[j] * lambda * tables.tmCurvature[m];
    tailJ0 += filter.w0[j] * lambda * tables.tmTail[m];
    tailJ1 += filter.w1[j] * tables.tmTail[m];
  }
  const double r2 = r * r, r3 = r2 * r;
  const Complex atZero = tables.growingTmAtZero;
  const Complex growingS7 = atZero / r + slopeJ0 / r2;
  const Complex growingDerivative = -atZero / r2 - (2.0 * slopeJ0 + curvatureJ0) / r3;
  return {growingS7 + tailJ1 / r, growingDerivative + (tailJ0 - tailJ1 / r) / r};
}

}  // namespace

void addSecondary(const Setup& s, const KernelTables& tables, int i, double r, Coefficients& g) {
  const CsmtWindow& filter = CsmtTransformWindow();
  const bool onlyLoop = s.select == 1;
  const bool wireSums = s.groups.wire && !onlyLoop;
  const bool slopes = wireSums && takesTmSlopes(tables, i);  // S6 then does not converge
  std::array<Complex, 8> sum{};  // S0..S7
  for (int l = 1; l <= kCsmtWindowPoints; ++l) {
    const auto m = static_cast<std::size_t>(i + l - 2);            // table position of m = i + l - 1
    const auto j = static_cast<std::size_t>(kCsmtWindowPoints - l);  // weight 111 - l
    const double lambda = tables.abscissae[m];
    const Complex te = tables.te[m];
    const double w0 = filter.w0[j], w1 = filter.w1[j];
    sum[2] += w0 * lambda * lambda * te;
    sum[4] += w1 * lambda * te;
    sum[5] += w1 * lambda * lambda * te;
    if (!onlyLoop) {
      sum[1] += w0 * lambda * te;
      sum[3] += w1 * te;
    }
    if (wireSums) {
      sum[0] += w0 * te;
      const Complex tm = tables.tm[m];
      sum[6] += w0 * lambda * tm;
      sum[7] += w1 * tm;
    }
  }
  for (Complex& v : sum) v /= r;
  // S6, the J0 transform of lambda K_TM, enters only as S6 - S7/r, which is dS7/dr. Where the
  // resistivity first changes at a depth small against r / 1e4, the part K = 2 (v-hat - lambda) /
  // gamma^2 of the TM kernel keeps growing as lambda up to the filter's largest wavenumber, and its J0
  // sum of lambda K and J1 sum of K do not converge: S7 and dS7/dr are then formed from its
  // derivatives (transformsOfGrowingTm).
  Complex s6LessS7OverR = sum[6] - sum[7] / r;
  if (slopes) {
    const TmTransforms tm = transformsOfGrowingTm(tables, i, r);
    sum[7] = tm.s7;
    s6LessS7OverR = tm.s6LessS7OverR;
  }
  if (!s.atSurface) {
    // The quasi-static TM terms of S6 and S7 (at the surface they are within the closed forms).
    const double re = std::sqrt(r * r + s.e * s.e);
    const double re3 = re * re * re, re5 = re3 * re * re;
    const Complex quasiStatic = 2.0 / s.gammaSquared;
    s6LessS7OverR += quasiStatic * (3 * s.e * s.e - 2 * re * re) / re5;
    sum[7] += quasiStatic * r / re3;
  }

  auto add = [&g](int k, Complex v) { g[static_cast<std::size_t>(k)] += v; };
  if (s.groups.loop) {
    add(kG0, sum[5]);
    add(kG1, -sum[2]);
    add(kG2, -sum[4]);
  }
  if (s.groups.horizontalMagnetic) {
    add(kG3, -sum[2] + sum[4] / r);
    add(kG4, sum[4] / r);
    add(kG5, -sum[5]);
    add(kG6, sum[3] / r);
    add(kG7, sum[1] - sum[3] / r);
  }
  if (s.groups.wire) {
    add(kG8, -sum[1] + sum[3] / r);
    add(kG9, -sum[3] / r);
    add(kG10, -sum[4]);
    add(kG11, s6LessS7OverR - sum[0]);
    add(kG12, sum[0] - sum[7] / r);
  }
}

Complex halfSpaceKr(const Setup& s, double r) {
  const double rho1 = s.model.CsmtRho.front();
  return r * std::sqrt(Complex(0.0, s.omegaMu0 / rho1));
}

void setClosedForms(const Setup& s, double r, Complex kr, const RotatedBesselProducts& b, Coefficients& g) {
  const Complex e = std::exp(-kr);
  const Complex kr2 = kr * kr, kr3 = kr2 * kr;
  const double r2 = r * r, r3 = r2 * r;
  const Complex q = b.i1k0 - b.i0k1;  // K0 I1 - I0 K1
  const Complex electricDipoleTerm = 2.0 * (3.0 - (3.0 + 3.0 * kr + kr2) * e) / (kr2 * r2);
  if (s.groups.loop) {
    g[kG0] = (b.i1k1 * (16.0 + kr2) - b.i0k0 * kr2 + 8.0 * kr * b.i1k0 - 8.0) / r3;
    g[kG1] = 2.0 * ((9.0 + 9.0 * kr + 4.0 * kr2 + kr3) * e - 9.0) / (kr2 * r3);
    g[kG2] = electricDipoleTerm;
  }
  if (s.groups.horizontalMagnetic) {
    g[kG3] = 2.0 * ((12.0 + 12.0 * kr + 5.0 * kr2 + kr3) * e - 12.0 + 2.0 * kr2) / (kr2 * r3);
    g[kG4] = 2.0 * ((3.0 + 3.0 * kr + kr2) * e - 3.0 + kr2) / (kr2 * r3);
    g[kG5] = -(16.0 * b.i1k1 + kr2 * (b.i1k1 - b.i0k0) + 4.0 * kr * q) / r3;
    g[kG6] = -2.0 * b.i1k1 / r2;
    g[kG7] = (kr * q + 6.0 * b.i1k1) / r2;
  }
  if (s.groups.wire) {
    g[kG8] = -(kr * q + 6.0 * b.i1k1) / r2;
    g[kG9] = 2.0 * b.i1k1 / r2;
    g[kG10] = electricDipoleTerm;
    g[kG11] = -2.0 * (1.0 + (1.0 + kr) * e) / (kr2 * r);
    g[kG12] = -2.0 * (2.0 - (1.0 + kr) * e) / (kr2 * r);
  }
}

RotatedBesselProducts preciseProducts(Complex kr) { return RotatedBesselProductsOf(std::abs(kr) / 2); }

void setReferenceClosedForms(const Setup& s, double r, Coefficients& g) {
  const Complex kr = r * std::sqrt(s.referenceGammaSquared);
  setClosedForms(s, r, kr, preciseProducts(kr), g);
  if (!s.groups.wire) return;
  // The closed forms hold the reference's quasi-static TM terms, -4 / (gamma*^2 r^3) in G11 and
  // -2 / (gamma*^2 r^3) in G12; the earth's are the top layer's.
  const Complex change = 1.0 / s.kernelGammaSquared - 1.0 / s.referenceGammaSquared;
  const double r3 = r * r * r;
  g[kG11] -= 4.0 * change / r3;
  g[kG12] -= 2.0 * change / r3;
}

void computeCoefficients(const Setup& s, float f, float r1, std::span<const float> r, BesselProductsAt products,
                         std::span<Coefficients> g) {
  const bool layered = s.model.CsmtLayers > 1;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (!s.atSurface) {
      setPrimaries(s, r[i], g[i]);
    } else if (layered) {
      setReferenceClosedForms(s, r[i], g[i]);
    } else {
      const Complex kr = halfSpaceKr(s, r[i]);
      setClosedForms(s, r[i], kr, products(kr), g[i]);
    }
  }
  if (s.atSurface && !layered) return;
  KernelTables tables;
  fillKernelTables(s, f, r1, static_cast<int>(r.size()), tables);
  for (std::size_t i = 0; i < r.size(); ++i) addSecondary(s, tables, static_cast<int>(i) + 1, r[i], g[i]);
}

std::complex<float> rhoPhasePair(const Setup& s, Complex x) {
  constexpr double kPhaseOffset = 90.0;
  return {static_cast<float>(s.omegaMu0 * std::norm(x)),
          static_cast<float>(std::arg(x) * kDegreesPerRadian + kPhaseOffset)};
}

void normaliseLoopGroups(const Setup& s, double r, const CsmtRecord& g, CsmtRecord& w) {
  const double bigR = std::sqrt(r * r + s.d * s.d);
  const double bigR3 = bigR * bigR * bigR, bigR5 = bigR3 * bigR * bigR;
  auto c = [&g](int k) { return Complex(g[static_cast<std::size_t>(k)]); };
  if (s.groups.loop) {
    const double p1 = (3 * s.d * s.d - bigR * bigR) / bigR5;
    w[kG0] = single(c(kG0) / p1);
    w[kG1] = single(c(kG1) / p1 - 1.0);
    w[kG2] = rhoPhasePair(s, c(kG2) / c(kG0));
  }
  if (s.groups.horizontalMagnetic) {
    const double p3 = (3 * r * r - bigR * bigR) / bigR5;
    const double p4 = 1 / bigR3;
    w[kG3] = single(c(kG3) / p3 - 1.0);
    w[kG4] = single(c(kG4) / p4 - 1.0);
    w[kG5] = single(c(kG5) / p3);
    w[kG6] = rhoPhasePair(s, -c(kG6) / c(kG4));
    w[kG7] = rhoPhasePair(s, c(kG7) / c(kG3));
  }
}

void scaleGroup(const Setup& s, int first, int last, float scale, CsmtRecord& g) {
  constexpr double kMagneticFactor = 100.0;
  constexpr double kMicro = 1e6;
  constexpr double kFourPi = 12.566371;
  const Complex electric = Complex(0.0, -1.0) * static_cast<double>(scale) * s.omegaMu0 * kMicro / kFourPi;
  const Complex magnetic = kMagneticFactor * static_cast<double>(scale);
  for (int k = first; k <= last; ++k) {
    auto& v = g[static_cast<std::size_t>(k)];
    v = single(Complex(v) * (isMagnetic(k) ? magnetic : electric));
  }
}

}  // namespace orva::csmt_engine
