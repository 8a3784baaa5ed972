#pragma once
// The page set-up answered as a person sets a page: landscape, the four margins typed in the
// dialog's units, then OK.

#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/page_setup.h"

#include <string>

namespace orva::testing_support {

inline void answerLandscapeWithMargins(DialogScript& script, const std::string& margin) {
  script.whileShown(kPageSetupDialog)
      .press(kLandscapeButton)
      .type(kLeftMarginField, margin)
      .type(kRightMarginField, margin)
      .type(kTopMarginField, margin)
      .type(kBottomMarginField, margin)
      .press(kDialogButtonOk);
}

}  // namespace orva::testing_support
