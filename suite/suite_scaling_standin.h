#pragma once
// Stand-in for the layout and scaling of the suite window's frames, which comes with the suite's
// drawing: it leaves the frames as they are, and counts its calls for tests.

namespace orva {

void ScaleSuiteFrames();

// For tests: the calls since the last clear.
int suiteScalingCalls();
void clearSuiteScalingCalls();

}  // namespace orva
