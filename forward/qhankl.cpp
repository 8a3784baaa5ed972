/*
 * Fixes b in the two-argument kernel K and hands it to the shared filter walk.
 */
#include "forward/hankel_transforms.h"
#include "forward/hankel_walk_transforms.h"

namespace orva {

std::complex<double> QHANKL(double x, ComplexKernel K, double b, double tol, int order) {
  return filter_walk::qhanklWalk(x, b, tol, order, [&](int, double lambda) { return K(lambda, b); });
}

}  // namespace orva
