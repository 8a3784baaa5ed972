#pragma once
// Stand-in for the computation of the suite's members, its window and its drawing, which come
// later: it tells the user so. The settings the wizard chose stay.

#include "suite/suite_state.h"

namespace orva {

inline constexpr std::string_view kSuiteComputationNotAvailable = "Computing a model suite is not available yet.";

void ComputeSuiteMembers(SuiteState& suite, bool& cancel);

}  // namespace orva
