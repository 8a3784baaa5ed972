/*
 * Runs the shared filter walk on a plain kernel, dropping the index passed with each wavenumber.
 */
#include "forward/hankel_transforms.h"
#include "forward/hankel_walk_transforms.h"

namespace orva {

double HankelJ01(double x, RealKernel K, double b, double& tol, int order) {
  return filter_walk::hankelJ01Walk(x, b, tol, order, [&](int, double lambda) { return K(lambda); });
}

}  // namespace orva
