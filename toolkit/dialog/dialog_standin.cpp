// Stand-in dialog toolkit (see dialog_standin.h).

#include "toolkit/dialog/dialog_standin.h"

#include "toolkit/core/message_box.h"
#include "base/fixed_text.h"

#include <map>
#include <string>

namespace orva {
namespace {

// Mode of WDialogShow that waits for an ending button.
constexpr int kModal = 1;

struct StandInDialog {
  int id = 0;
  std::map<int, std::string> fields;  // field id -> text, in field order
  int exitButton = 0;                 // button that ended the last modal dialog
};

StandInDialog& current() {
  static StandInDialog dialog;
  return dialog;
}

int exitButtonOf(int answer) {
  if (answer == kAnswerOk) return kDialogButtonYes;
  if (answer == kAnswerNo) return kDialogButtonNo;
  return kDialogButtonCancel;
}

}  // namespace

void WDialogLoad(int dialogId) {
  current().id = dialogId;
  current().fields.clear();
}

void WDialogPutString(int field, std::string_view text) {
  current().fields[field] = std::string(trimmedText(text));
}

void WDialogShow(int /*x*/, int /*y*/, int /*focusField*/, int mode) {
  if (mode != kModal) return;
  // A dialog that cannot be shown ends with no button, never with the button of an earlier one.
  current().exitButton = 0;
  MessageBoxRequest request;
  request.buttons = kButtonsYesNoCancel;
  request.icon = kIconQuestion;
  request.defaultPosition = 1;
  for (const auto& [field, text] : current().fields) {
    if (!request.text.empty()) request.text += '\r';
    request.text += text;
  }
  const int answer = showMessageBox(request);
  if (answer != kAnswerNotShown) current().exitButton = exitButtonOf(answer);
  dialogAnswers().focusField = 0;
}

int WDialogInfo(int code) {
  switch (code) {
    case 1: return current().exitButton;
    case 2: return dialogAnswers().focusField;
    case 4: return dialogAnswers().lastResult;
    default: return 0;
  }
}

}  // namespace orva
