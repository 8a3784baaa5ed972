#include "data/settings_common.h"
#include "data/state_common.h"

namespace orva {

// Function-local statics: built on first use, so no other static's constructor can meet them
// unbuilt.
SettingsCommon& settingsCommon() {
  static SettingsCommon instance;
  return instance;
}

StateCommon& stateCommon() {
  static StateCommon instance;
  return instance;
}

}  // namespace orva
