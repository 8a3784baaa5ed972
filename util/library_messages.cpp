/*
 * Shows the library's boxes and turns the toolkit's stored answers into bools. The plain boxes and
 * two-button questions go through WMessageBox under one title; a question then reads its answer
 * with boxAnswer, which must come before another box replaces it. The three-way question loads a
 * dialog and is judged by its exit button, and the diagnostics sink forwards to the plain boxes.
 */
#include "util/library_messages.h"

#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

// WDialogInfo codes.
constexpr int kInfoExitButton = 1;
constexpr int kInfoBoxAnswer = 4;

// The library's own Yes/No/Cancel dialog and its text field.
constexpr int kYesNoCancelDialog = 101;
constexpr int kYesNoCancelTextField = 1002;

// WMessageBox default-button argument: 1 the first button, 2 (or 0) the second.
constexpr int kDefaultFirst = 1;
constexpr int kDefaultSecond = 2;
constexpr int kDefaultSecondOfYesNo = 0;

// WDialogShow: the toolkit's default place, the dialog's own first focus, modal.
constexpr int kDefaultPlace = -1;
constexpr int kOwnFocus = 0;
constexpr int kModal = 1;

int boxAnswer() { return WDialogInfo(kInfoBoxAnswer); }

}  // namespace

void LibMessage(std::string_view text) {
  WMessageBox(kButtonsOk, kIconInformation, kDefaultFirst, text, kLibraryMessageTitle);
}

void LibNotice(std::string_view text) {
  WMessageBox(kButtonsOk, kIconExclamation, kDefaultFirst, text, kLibraryMessageTitle);
}

void LibConfirm(std::string_view text, bool& cancelled) {
  WMessageBox(kButtonsOkCancel, kIconInformation, kDefaultFirst, text, kLibraryMessageTitle);
  cancelled = boxAnswer() == kAnswerCancel;
}

void LibAskDefault(std::string_view text, bool& answer) {
  // The caller's answer is read here as the default and overwritten below, so it must be set
  // before the call.
  WMessageBox(kButtonsYesNo, kIconQuestion, answer ? kDefaultFirst : kDefaultSecond, text,
              kLibraryMessageTitle);
  answer = boxAnswer() == kAnswerOk;
}

void LibAsk(std::string_view text, bool& answer) {
  WMessageBox(kButtonsYesNo, kIconExclamation, kDefaultSecondOfYesNo, text, kLibraryMessageTitle);
  answer = boxAnswer() == kAnswerOk;
}

void LibYesNoCancel(std::string_view text, bool& yes, bool& cancelled) {
  WDialogLoad(kYesNoCancelDialog);
  // The text goes in between load and show, because the modal show returns once the dialog has
  // been left.
  WDialogPutString(kYesNoCancelTextField, text);
  WDialogShow(kDefaultPlace, kDefaultPlace, kOwnFocus, kModal);
  switch (WDialogInfo(kInfoExitButton)) {
    case kDialogButtonYes:
      yes = true;
      cancelled = false;
      break;
    case kDialogButtonNo:
      yes = false;
      cancelled = false;
      break;
    case kDialogButtonCancel: cancelled = true; break;
    default: break;
  }
}

void LibraryMessageSink::report(DiagnosticKind kind, std::string_view text) {
  // Every kind other than Notice, including one added later, gets the information box.
  if (kind == DiagnosticKind::Notice) {
    LibNotice(text);
  } else {
    LibMessage(text);
  }
}

}  // namespace orva
