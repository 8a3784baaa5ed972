// Stand-in for the suite window's frame scaling (see suite_scaling_standin.h).

#include "suite/suite_scaling_standin.h"

namespace orva {
namespace {

int& calls() {
  static int count = 0;
  return count;
}

}  // namespace

void ScaleSuiteFrames() { ++calls(); }

int suiteScalingCalls() { return calls(); }

void clearSuiteScalingCalls() { calls() = 0; }

}  // namespace orva
