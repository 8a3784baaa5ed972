// The program's document view: what the database routines' requests do to the windows.

#include "shell/shell_document_view.h"
#include "tests/support/program_resources.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

// Shows two minimal dialogs numbered 179 and 185, hides them with one call on the view, and checks
// that the shown mark in both records is zero again.
TEST(ShellDocumentView, HidingTheSoundingSelectorsHidesBothSelectorDialogs) {
  const EmbeddedFile selectors[] = {{"selectors.rc",
                                     "dialog 179 \"Soundings\" 0 0 80 20 WS_POPUP WS_CAPTION\nend\n"
                                     "dialog 185 \"Profiles\" 0 0 80 20 WS_POPUP WS_CAPTION\nend\n"}};
  installResources(selectors);
  for (const int selector : {179, 185}) {
    WDialogLoad(selector);
    WDialogShow();
    // Both must be showing first, or the zero expected after the hiding would prove nothing.
    ASSERT_NE(loadedDialog(selector)->record.shown, 0) << selector;
  }
  ShellDocumentView view;
  view.hideSoundingSelectors();
  for (const int selector : {179, 185}) EXPECT_EQ(loadedDialog(selector)->record.shown, 0) << selector;
  // Loaded dialogs and installed resources are not held by the view, so the test puts them back
  // itself for whatever runs next.
  releaseDialogsOfWindow(0);
  installResources(programResources());
}

}  // namespace
}  // namespace orva
