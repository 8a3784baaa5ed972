// Stand-in for the suite's computation (see suite_computation_standin.h).

#include "suite/suite_computation_standin.h"

#include "util/library_messages.h"

namespace orva {

void ComputeSuiteMembers(SuiteState&, bool&) { LibMessage(kSuiteComputationNotAvailable); }

}  // namespace orva
