#include "forward/em_coil_transforms.h"

#include <cmath>

#include "forward/em_admittance_lanes.h"
#include "forward/hankel_filter_283.h"
#include "forward/hankel_walk_transforms.h"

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

enum class Dipoles { Vertical, Horizontal };  // J0 (lambda^2), J1 (lambda)

// Scaling of the integral: B^3 for vertical dipoles, B^2 for horizontal ones.
double transformScale(Dipoles dipoles, double B) { return dipoles == Dipoles::Vertical ? B * B * B : B * B; }
int besselOrder(Dipoles dipoles) { return dipoles == Dipoles::Vertical ? 0 : 1; }

struct TransformSetup {
  double B = 0.0;
  double hn = 0.0;
  AdmittanceLattice lattice;
};

TransformSetup setUpTransform(EmWorkArea& work, double B2, double spacing, double height) {
  const double B = std::sqrt(B2);
  const double c = 2.0 * B / spacing;
  setEmKernel(work, c);
  return {B, height > 0.0 ? height * c : 0.0, admittanceLattice(work, B)};
}

// The kernel values a filter walk asks for: its start, then in turn the next index upwards and
// downwards. Each direction's next kAdmittanceLanes indices are computed at once as the walk
// reaches them, admittances and kernels in vector code (forward/em_admittance_lanes.h); a
// direction ends at most kAdmittanceLanes - 1 short of its last group, computed in vain. An index
// off that sequence starts a new group.
class KernelsAhead {
 public:
  KernelsAhead(EmWorkArea& work, const TransformSetup& transform, Dipoles dipoles)
      : work_(work), transform_(transform), power_(dipoles == Dipoles::Vertical ? 2 : 1) {}

  Complex operator()(int index, double lambda) {
    if (!started_) {
      started_ = true;
      start_ = index;
    }
    const bool upwards = index >= start_;
    Run& run = upwards ? up_ : down_;
    const int step = upwards ? 1 : -1;
    if (run.next == kAdmittanceLanes || run.first + run.next * step != index) fill(run, index, step, lambda);
    const int k = run.next++;
    return {run.kernelRe[k], run.kernelIm[k]};
  }

 private:
  struct Run {
    int first = 0;
    int next = kAdmittanceLanes;
    double kernelRe[kAdmittanceLanes] = {};
    double kernelIm[kAdmittanceLanes] = {};
  };

  void fill(Run& run, int index, int step, double lambda) {
    double lambdas[kAdmittanceLanes];
    for (double& l : lambdas) {
      l = lambda;
      lambda *= step > 0 ? kFilter283StepUp : kFilter283StepDown;
    }
    AdmittanceLanes admittances;
    cachedAdmittances(work_, transform_.lattice, index, step, lambdas, admittances);
    coilKernels(admittances, lambdas, power_, transform_.hn, run.kernelRe, run.kernelIm);
    run.first = index;
    run.next = 0;
  }

  EmWorkArea& work_;
  const TransformSetup& transform_;
  int power_;
  bool started_ = false;
  int start_ = 0;
  Run up_;
  Run down_;
};

Complex femTransform(EmWorkArea& work, Dipoles dipoles, double B2, double spacing, double height) {
  const bool j0 = dipoles == Dipoles::Vertical;
  if (!(B2 >= (j0 ? kFemSmallestB2J0 : kFemSmallestB2J1) && B2 <= (j0 ? kFemLargestB2J0 : kFemLargestB2J1))) {
    return 0.0;
  }
  const TransformSetup t = setUpTransform(work, B2, spacing, height);
  KernelsAhead kernels(work, t, dipoles);
  const Complex integral = filter_walk::qhanklWalk(1.0 / t.B, t.B, kFemTolerance, besselOrder(dipoles), kernels);
  return transformScale(dipoles, t.B) * integral;
}

double emsTransform(EmWorkArea& work, Dipoles dipoles, double B2, double spacing, double height) {
  if (!(B2 >= kEmsSmallestB2 && B2 <= kEmsLargestB2)) return 0.0;
  const TransformSetup t = setUpTransform(work, B2, spacing, height);
  KernelsAhead kernels(work, t, dipoles);
  double tolerance = kEmsTolerance;
  const double integral =
      filter_walk::hankelJ01Walk(1.0 / t.B, t.B, tolerance, besselOrder(dipoles),
                                 [&](int index, double lambda) { return kernels(index, lambda).imag(); });
  return transformScale(dipoles, t.B) * integral;
}

}  // namespace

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
