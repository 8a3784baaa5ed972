#include "forward/em_coil_transforms.h"

#include <cmath>

#include "forward/em_admittance_lanes.h"
#include "forward/hankel_filter_283.h"
#include "forward/hankel_transforms.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

constexpr double kFemTolerance = 1e-3;
// The induction range of the frequency-domain EM transforms: J0 (FemHankel) and J1 (FemHankel1).
constexpr double kFemSmallestB2J0 = 1e-5;
constexpr double kFemLargestB2J0 = 1e5;
constexpr double kFemSmallestB2J1 = 1e-10;
constexpr double kFemLargestB2J1 = 1e10;
constexpr double kEmsTolerance = 1e-3;
constexpr double kEmsSmallestB2 = 1e-10;
constexpr double kEmsLargestB2 = 1e10;
// Beyond lambda hn = 21 the height factor e^(-lambda hn) (< 8e-10) is taken as 0.
constexpr double kLargestHeightExponent = 21.0;

double heightFactor(double lambda, double hn) {
  const double exponent = lambda * hn;
  return exponent <= kLargestHeightExponent ? std::exp(-exponent) : 0.0;
}

enum class Dipoles { Vertical, Horizontal };  // J0 (lambda^2), J1 (lambda)

// The kernel of the dipole pair at lambda: above the ground when hn > 0, else on it.
Complex coilKernel(Dipoles dipoles, double lambda, const TopAdmittance& a, double hn) {
  if (dipoles == Dipoles::Vertical) return hn > 0.0 ? FemKernelHcp(lambda, a, hn) : FemKernelHcpSurface(lambda, a);
  return hn > 0.0 ? FemKernelVcp(lambda, a, hn) : FemKernelVcpSurface(lambda, a);
}

// Its quadrature, through the conductivity meters' kernels.
double emsKernel(Dipoles dipoles, double lambda, const TopAdmittance& a, double hn) {
  if (dipoles == Dipoles::Vertical) return hn > 0.0 ? EmsKernelVmd(lambda, a, hn) : EmsKernelVmdSurface(lambda, a);
  return hn > 0.0 ? EmsKernelHmd(lambda, a, hn) : EmsKernelHmdSurface(lambda, a);
}

// Scaling of the integral: B^3 for vertical dipoles, B^2 for horizontal ones.
double transformScale(Dipoles dipoles, double B) { return dipoles == Dipoles::Vertical ? B * B * B : B * B; }
int besselOrder(Dipoles dipoles) { return dipoles == Dipoles::Vertical ? 0 : 1; }

// The admittances a filter walk asks for: its start, then in turn the next abscissa upwards and
// downwards, each a filter step (e^0.2) from the last in its direction. Each direction's next four
// abscissae are computed at once, as the walk forms them (forward/em_admittance_lanes.h); a
// direction ends at most three short of its last four, computed in vain. An abscissa off that
// sequence starts a new four.
class AdmittancesAhead {
 public:
  AdmittancesAhead(EmWorkArea& work, int page) : work_(work), page_(page) {}

  TopAdmittance operator()(double lambda) {
    if (!started_) {
      started_ = true;
      start_ = lambda;
    }
    const bool upwards = lambda >= start_;
    Run& run = upwards ? up_ : down_;
    if (run.next == kAdmittanceLanes || run.lambda[run.next] != lambda) {
      for (int k = 0; k < kAdmittanceLanes; ++k) {
        run.lambda[k] = lambda;
        lambda *= upwards ? kFilter283StepUp : kFilter283StepDown;
      }
      cachedAdmittances(work_, page_, run.lambda, run.admittance);
      run.next = 0;
    }
    return run.admittance[run.next++];
  }

 private:
  struct Run {
    double lambda[kAdmittanceLanes] = {};
    TopAdmittance admittance[kAdmittanceLanes];
    int next = kAdmittanceLanes;
  };
  EmWorkArea& work_;
  int page_;
  bool started_ = false;
  double start_ = 0.0;
  Run up_;
  Run down_;
};

struct TransformSetup {
  double B = 0.0;
  double hn = 0.0;
  int page = -1;
};

TransformSetup setUpTransform(EmWorkArea& work, double B2, double spacing, double height) {
  const double B = std::sqrt(B2);
  const double c = 2.0 * B / spacing;
  setEmKernel(work, c);
  return {B, height > 0.0 ? height * c : 0.0, admittancePage(work, B)};
}

Complex femTransform(EmWorkArea& work, Dipoles dipoles, double B2, double spacing, double height) {
  const bool j0 = dipoles == Dipoles::Vertical;
  if (!(B2 >= (j0 ? kFemSmallestB2J0 : kFemSmallestB2J1) && B2 <= (j0 ? kFemLargestB2J0 : kFemLargestB2J1))) {
    return 0.0;
  }
  const TransformSetup t = setUpTransform(work, B2, spacing, height);
  AdmittancesAhead admittances(work, t.page);
  const Complex integral = QHANKL(
      1.0 / t.B, [&](double lambda, double) { return coilKernel(dipoles, lambda, admittances(lambda), t.hn); },
      t.B, kFemTolerance, besselOrder(dipoles));
  return transformScale(dipoles, t.B) * integral;
}

double emsTransform(EmWorkArea& work, Dipoles dipoles, double B2, double spacing, double height) {
  if (!(B2 >= kEmsSmallestB2 && B2 <= kEmsLargestB2)) return 0.0;
  const TransformSetup t = setUpTransform(work, B2, spacing, height);
  AdmittancesAhead admittances(work, t.page);
  double tolerance = kEmsTolerance;
  const double integral = HankelJ01(
      1.0 / t.B, [&](double lambda) { return emsKernel(dipoles, lambda, admittances(lambda), t.hn); },
      t.B, tolerance, besselOrder(dipoles));
  return transformScale(dipoles, t.B) * integral;
}

}  // namespace

Complex FemKernelHcp(double lambda, const TopAdmittance& a, double hn) {
  return lambda * lambda * heightFactor(lambda, hn) * earthReflection(lambda, a);
}
Complex FemKernelHcpSurface(double lambda, const TopAdmittance& a) {
  return lambda * lambda * layeringReflection(lambda, a);
}
Complex FemKernelVcp(double lambda, const TopAdmittance& a, double hn) {
  return lambda * heightFactor(lambda, hn) * earthReflection(lambda, a);
}
Complex FemKernelVcpSurface(double lambda, const TopAdmittance& a) { return lambda * layeringReflection(lambda, a); }

double EmsKernelVmd(double lambda, const TopAdmittance& a, double hn) { return FemKernelHcp(lambda, a, hn).imag(); }
double EmsKernelVmdSurface(double lambda, const TopAdmittance& a) { return FemKernelHcpSurface(lambda, a).imag(); }
double EmsKernelHmd(double lambda, const TopAdmittance& a, double hn) { return FemKernelVcp(lambda, a, hn).imag(); }
double EmsKernelHmdSurface(double lambda, const TopAdmittance& a) { return FemKernelVcpSurface(lambda, a).imag(); }

Complex FemHankel(EmWorkArea& work, double B2, double spacing, double height) {
  return femTransform(work, Dipoles::Vertical, B2, spacing, height);
}
Complex FemHankel1(EmWorkArea& work, double B2, double spacing, double height) {
  return femTransform(work, Dipoles::Horizontal, B2, spacing, height);
}
double EmsHankel(EmWorkArea& work, double B2, double spacing, double height) {
  return emsTransform(work, Dipoles::Vertical, B2, spacing, height);
}
double EmsHankelHmd(EmWorkArea& work, double B2, double spacing, double height) {
  return emsTransform(work, Dipoles::Horizontal, B2, spacing, height);
}

}  // namespace orva
