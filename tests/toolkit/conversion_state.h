#pragma once
// The number-conversion tests start from no error and the C locale's decimal point.

#include "toolkit/core/error_state.h"
#include "toolkit/core/toolkit_state.h"

namespace orva::testing_support {

inline void startCleanConversions() {
  toolkitErrors() = ToolkitErrorState{};
  toolkitState().conversionsUseLocaleDecimal = false;
}

}  // namespace orva::testing_support
