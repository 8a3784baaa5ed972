#pragma once
// The admittance recursion of the coil solvers (forward/em_layered_earth.h) for eight wavenumbers at
// once. The loops run over the eight lanes innermost, so the compiler turns them into vector code
// (with the C library's vector exp and sin where the processor has them) and eight independent
// chains of the recursion advance side by side. Each lane gives what the recursion for its
// wavenumber alone gives: its own basement, its own rescaling.

#include <cmath>

namespace orva {

// Eight rather than four (one AVX2 vector): two vectors' chains of the recursion overlap in the
// processor, which halves the time per wavenumber of the short stacks, at up to seven wavenumbers
// computed in vain where a filter walk ends.
inline constexpr int kAdmittanceLanes = 8;

// A layer at which the damping of the layers down to it, the sum of their Re(u t c), reaches this
// hides what lies below (waves reflected there come back smaller by e^-21 = 8e-10): it acts as the
// basement.
inline constexpr double kOpaqueExponent = 21.0;

// The layer wavenumber u = sqrt(lambda^2 + i b) (principal root; b = 2 sigma_j / sigma1 > 0)
// from lambda^2, formed without cancellation: (re, im).
inline void layerWavenumber(double lambdaSquared, double b, double& re, double& im) {
  const double t = std::sqrt((std::sqrt(lambdaSquared * lambdaSquared + b * b) + lambdaSquared) / 2.0);
  re = t;
  im = b / (2.0 * t);
}

// Whether the damping of the layers down to one, the sum of their Re(u t c), hides what lies
// below: that layer is then the basement.
inline bool hidesWhatLiesBelow(double damping) { return damping >= kOpaqueExponent; }

// The layered earth in the recursion's units, and room to work in.
struct AdmittanceLayers {
  int layers = 0;
  const double* twiceRatio = nullptr;  // 2 sigma_j / sigma1 (layers)
  const double* ratioStep = nullptr;   // 2 (sigma_{j+1} - sigma_j) / sigma1 (layers - 1)
  const double* thicknessC = nullptr;  // t_j c (layers - 1)
  double* wavenumberRe = nullptr;      // room for layers * kAdmittanceLanes values each
  double* wavenumberIm = nullptr;
};

// Per lane: the top layer's wavenumber u1 and D1 = Y / u1 - 1.
struct AdmittanceLanes {
  double u1Re[kAdmittanceLanes];
  double u1Im[kAdmittanceLanes];
  double d1Re[kAdmittanceLanes];
  double d1Im[kAdmittanceLanes];
};

// The recursion at the normalised wavenumbers lambda[0..kAdmittanceLanes - 1].
void layerAdmittances(const AdmittanceLayers& earth, const double* lambda, AdmittanceLanes& out);

// The coil kernels at lambda[0..kAdmittanceLanes - 1] from their admittances (forward/em_coil_transforms.h):
// lambda^power e^(-lambda hn) (Y - lambda) / (Y + lambda) for coils above the ground (hn > 0; the
// height factor e^(-lambda hn) < 8e-10 taken as 0 beyond lambda hn = 21), lambda^power times the reflection term of
// the layering alone for coils on it (hn <= 0).
void coilKernels(const AdmittanceLanes& a, const double* lambda, int power, double hn, double* kernelRe,
                 double* kernelIm);

}  // namespace orva
