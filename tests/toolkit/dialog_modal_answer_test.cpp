// How a modal dialog's ending is reported: the button that ended it, and no button at all when it
// could not be shown.

#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_standin.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

constexpr int kYesNoCancelDialog = 101;
constexpr int kModal = 1;

TEST(ModalDialogAnswer, ADialogThatCannotBeShownEndsWithNoButtonNeverAnEarlierOne) {
  MessageBoxScript script;
  script.answer(kAnswerOk);
  script.answer(kAnswerNotShown);
  WDialogLoad(kYesNoCancelDialog);
  WDialogShow(-1, -1, 0, kModal);
  ASSERT_EQ(WDialogInfo(1), kDialogButtonYes);
  WDialogShow(-1, -1, 0, kModal);
  EXPECT_EQ(WDialogInfo(1), 0);
}

}  // namespace
}  // namespace orva
