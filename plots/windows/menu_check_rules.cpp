/*
 * Turns state switches and clipboard contents into check marks and enable states through the
 * guarded setters of menu_items.h, so the current window must be the one whose menu is meant.
 * Nothing is kept here, and setGridChecks alone writes back to its caller.
 */
#include "plots/windows/menu_check_rules.h"

#include "data/graph_clipboards.h"
#include "data/model_record.h"
#include "data/state_common.h"
#include "data/units.h"
#include "plots/windows/menu_items.h"

namespace orva {

void setDepthInFeet(std::string_view lengthUnit) {
  if (lengthUnitIsFeet(lengthUnit)) {
    setMenuCheck(40215, true);
    setMenuEnabled(40215, false);
  } else {
    // Enabled explicitly, since an earlier call for a length unit in feet may have left the item
    // greyed.
    setMenuEnabled(40215, true);
    setMenuCheck(40215, stateCommon().LDInFeet);
  }
}

void setPasteItems(bool toAll) {
  const GraphClipboards& clipboards = graphClipboards();
  const bool data = holdsGraph(clipboards.dataGraph);
  const bool model = holdsGraph(clipboards.modelGraph);
  if (toAll) {
    setMenuEnabled(40123, holdsModel(modelClipboard()));
    setMenuEnabled(40257, data);
    setMenuEnabled(40256, model);
  } else {
    setMenuEnabled(40119, holdsModel(modelClipboard()));
    setMenuEnabled(40254, data);
    setMenuEnabled(40255, model);
    setMenuEnabled(40259, data && model);
  }
}

void setGridChecks(bool& dataMajor, bool& dataMinor, bool modelMajor, bool modelMinor) {
  // Cleared through the reference, so switching the major grid on again does not bring the minor
  // one back.
  if (!dataMajor) dataMinor = false;
  setMenuCheck(40056, dataMajor);
  setMenuCheck(40096, dataMinor);
  setMenuCheck(40099, modelMajor);
  setMenuCheck(40100, modelMinor);
}

}  // namespace orva
