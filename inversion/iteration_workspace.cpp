/*
 * Sizes the workspace's arrays for one record's data and parameter counts, and decides whether a
 * Jacobian from an earlier step may stay. The largest counts are checked against the size limit
 * first, then the arrays are resized, and the new counts are recorded only when every resize
 * succeeded.
 */
#include "inversion/iteration_workspace.h"

#include "data/record_array.h"
#include "base/allocation.h"

#include <cstdint>

namespace orva {
namespace {

// Whether an array of count values of type T stays within the records' size limit.
template <class T>
bool fitsSizeLimit(std::int64_t count) {
  return count >= 0 && count <= kMaxArrayBytes / static_cast<std::int64_t>(sizeof(T));
}

template <class T>
bool sizeArray(std::vector<T>& array, std::int64_t count) {
  return tryResize(array, static_cast<std::size_t>(count));
}

}  // namespace

bool sizeIterationWorkspace(IterationWorkspace& work, int ndata, int np, bool keepJacobian) {
  const bool sameSizes = work.dataCount == ndata && work.paramCount == np;
  work.jacobianKept = work.jacobianKept && keepJacobian && sameSizes;
  const std::int64_t data = ndata;
  const std::int64_t params = np;
  // Multiplied in 64 bits: 50000 data by 50000 parameters is 2.5e9, more than a 32-bit int holds.
  const std::int64_t jacobianCount = data * params;
  const std::int64_t systemCount = 2 * params * params;
  // The square and packed matrices hold no more values than systemCount, so they have no check of
  // their own.
  if (!fitsSizeLimit<float>(jacobianCount) || !fitsSizeLimit<float>(systemCount) || !fitsSizeLimit<double>(data)) {
    work.jacobianKept = false;
    return false;
  }
  const bool sized = sizeArray(work.residuals, data) && sizeArray(work.syntheticBefore, data) &&
                     sizeArray(work.residualMeasures, data) && sizeArray(work.residualDivisors, data) &&
                     sizeArray(work.jacobian, jacobianCount) && sizeArray(work.gradient, params) &&
                     sizeArray(work.normalMatrix, params * params) && sizeArray(work.system, systemCount) &&
                     sizeArray(work.packedResolution, params * (params + 1) / 2) &&
                     sizeArray(work.parametersBefore, params) && sizeArray(work.upperLimitsBefore, params) &&
                     sizeArray(work.lowerLimitsBefore, params) && sizeArray(work.limitFlagsBefore, params) &&
                     sizeArray(work.bestParameters, params) && sizeArray(work.nearestParameters, params) &&
                     sizeArray(work.halvedParameters, params);
  if (!sized) {
    work.jacobianKept = false;
    // The chain stops at the first failure and can leave mixed sizes; zero counts keep the next
    // call from taking them for a match.
    work.dataCount = 0;
    work.paramCount = 0;
    return false;
  }
  work.dataCount = ndata;
  work.paramCount = np;
  return true;
}

}  // namespace orva
