/*
 * Instantiates the template for a RealKernel; zero-filled slots stand for kernel values not yet
 * evaluated.
 */
#include "forward/lagged_hankel.h"

namespace orva {

void ResetHankelCache(HankelCache& cache) { cache.slots.fill(0.0); }

double LaggedHankel(HankelCache& cache, double& x, RealKernel K, double b, double tol, int lag) {
  return laggedHankel(cache, x, K, b, tol, lag);
}

}  // namespace orva
