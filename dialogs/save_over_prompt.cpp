#include "dialogs/save_over_prompt.h"

#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kDefaultCancel = 3;  // WMessageBox, Yes/No/Cancel: any default but 1 and 2 is Cancel
constexpr int kInfoBoxAnswer = 4;  // WDialogInfo: the answer of the last box

}  // namespace

void AskSaveOver(std::string_view text, SaveOverChoice& choice) {
  dialogAnswers().lastResult = kAnswerCancel;  // a box that cannot be shown leaves the answer: Cancel
  WMessageBox(kButtonsYesNoCancel, kIconExclamation, kDefaultCancel, text, kLibraryMessageTitle);
  switch (WDialogInfo(kInfoBoxAnswer)) {
    case kAnswerOk: choice = SaveOverChoice::kOverwrite; break;
    case kAnswerNo: choice = SaveOverChoice::kAnotherName; break;
    default: choice = SaveOverChoice::kCancel; break;
  }
}

}  // namespace orva
