/*
 * Keeps the one shared error state, created on first use, and lets nested silent calls put back
 * code and mode as their scopes end.
 */
#include "toolkit/core/error_state.h"

namespace orva {

ToolkitErrorState& toolkitErrors() {
  static ToolkitErrorState state;
  return state;
}

SilentToolkitCall::SilentToolkitCall()
    : savedCode_(toolkitErrors().lastErrorCode), savedMode_(toolkitErrors().errorMode) {
  toolkitErrors().lastErrorCode = 0;
  toolkitErrors().errorMode = kErrorModeSilent;
}

SilentToolkitCall::~SilentToolkitCall() {
  toolkitErrors().lastErrorCode = savedCode_;
  toolkitErrors().errorMode = savedMode_;
}

}  // namespace orva
