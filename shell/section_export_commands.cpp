// File > Export > Data Pseudosection Grid (40158) and Model Section Grid (40159) of the profile
// window: the open profile's sections gridded as its panes show them (formats/xyz/
// profile_section_exports.h), and Equivalent Models File (40165) of the sounding windows: the
// working sounding's equivalent models as one flat model file.

#include "base/logical.h"
#include "data/state_common.h"
#include "formats/flat/flat_model_files.h"
#include "formats/xyz/profile_section_exports.h"
#include "shell/shell.h"
#include "util/library_messages.h"

namespace orva {

// Each component the data pane shows is one pseudosection grid: the pane shows one or both, each
// in its own frame, so the export takes the pane's components rather than the model-pane count.
void Shell::ExportPseudosectionGrid() {
  if (ProfileRecord* profile = openProfile(); profile != nullptr && CurrentWindow > 0 && CurrentWindow == stateCommon().ProfileWindow) {
    ExportPseudosections(*profile);
  }
  EndHandler();
}

void Shell::ExportModelSectionGrid() {
  if (ProfileRecord* profile = openProfile(); profile != nullptr && CurrentWindow > 0 && CurrentWindow == stateCommon().ProfileWindow) {
    ExportModelSection(*profile);
  }
  EndHandler();
}

void Shell::ExportEquivalentModels() {
  const StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow || (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow)) {
    return EndHandler();
  }
  if (isTrue(WorkSounding.EquivalencePresent) && WorkSounding.NumLayers >= 1) {
    ExportModelFiles(WorkSounding);
  } else {
    LibMessage("Equivalent models not available");
  }
  EndHandler();
}

}  // namespace orva
