/*
 * Builds message box requests, has them shown and keeps the answer. WMessageBox works out the
 * default button and calls YYMessageBox, which checks the codes and passes the request to the
 * installed frame or, without one, to showMessageBox; that asks the installed handler or else the
 * platform's box. The table in buttonAnswers ties the rest together, since names, default
 * positions and unattended answers all depend on its order. The handler, the frame and the dialog
 * answers are shared by all callers.
 */
#include "toolkit/core/message_box.h"

#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/platform_message_box.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <utility>

namespace orva {

namespace {

MessageBoxHandler& installedHandler() {
  static MessageBoxHandler handler;
  return handler;
}

ModalBoxFrame& installedFrame() {
  static ModalBoxFrame frame = nullptr;
  return frame;
}

// The position (1..3) of the default button of a set, by the caller's default argument.
int defaultPosition(int buttons, int defaultButton) {
  // In a two-button set every default but 1 picks the second button, and with Yes, No and Cancel
  // every default but 1 and 2 picks Cancel.
  switch (buttons) {
    case kButtonsOkCancel:
    case kButtonsRetryCancel:
    case kButtonsYesNo: return defaultButton == 1 ? 1 : 2;
    case kButtonsYesNoCancel: return (defaultButton == 1 || defaultButton == 2) ? defaultButton : 3;
    case kButtonsAbortRetryIgnore:
      // Abort is the first button and Retry the second: default 1 (Retry) is the second.
      if (defaultButton == 1) return 2;
      if (defaultButton == 2) return 1;
      return 3;
    default: return 1;
  }
}

// A range test, so the codes of the sets must stay consecutive between these two; a code outside
// becomes a plain OK box.
int knownButtons(int buttons) {
  return (buttons >= kButtonsOk && buttons <= kButtonsAbortRetryIgnore) ? buttons : kButtonsOk;
}


}  // namespace

// Answers stand in button order, which default positions count from 1. Sets share answer codes:
// Retry answers as OK, Abort as No and Ignore as Cancel.
std::vector<int> buttonAnswers(int buttons) {
  switch (buttons) {
    case kButtonsOkCancel:
    case kButtonsRetryCancel: return {kAnswerOk, kAnswerCancel};
    case kButtonsYesNo: return {kAnswerOk, kAnswerNo};
    case kButtonsYesNoCancel: return {kAnswerOk, kAnswerNo, kAnswerCancel};
    case kButtonsAbortRetryIgnore: return {kAnswerNo, kAnswerOk, kAnswerCancel};
    default: return {kAnswerOk};
  }
}

// The name depends on the set as well as the answer: kAnswerOk reads "Yes", "Retry" or "OK". An
// answer the set does not offer gives an empty name.
std::string_view buttonName(int buttons, int answer) {
  const std::vector<int> answers = buttonAnswers(buttons);
  if (std::find(answers.begin(), answers.end(), answer) == answers.end()) return {};
  const bool yesNo = buttons == kButtonsYesNo || buttons == kButtonsYesNoCancel;
  const bool retry = buttons == kButtonsRetryCancel || buttons == kButtonsAbortRetryIgnore;
  switch (answer) {
    case kAnswerOk: return yesNo ? "Yes" : retry ? "Retry" : "OK";
    case kAnswerNo: return yesNo ? "No" : "Abort";
    case kAnswerCancel: return buttons == kButtonsAbortRetryIgnore ? "Ignore" : "Cancel";
    default: return {};
  }
}

int unattendedAnswer(const MessageBoxRequest& request) {
  const std::vector<int> answers = buttonAnswers(request.buttons);
  // Cancel wins over the default button wherever the set has it, which for Abort, Retry and Ignore
  // means Ignore. Only OK and Yes/No boxes use the default: Yes/No with position 2 answers No.
  if (std::find(answers.begin(), answers.end(), kAnswerCancel) != answers.end()) return kAnswerCancel;
  const std::size_t position = static_cast<std::size_t>(std::max(request.defaultPosition, 1));
  return answers[std::min(position, answers.size()) - 1];
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(installedHandler(), std::move(handler));
}

int showMessageBox(const MessageBoxRequest& request) {
  if (installedHandler()) return installedHandler()(request);
  return showPlatformMessageBox(request);
}

DialogAnswers& dialogAnswers() {
  static DialogAnswers answers;
  return answers;
}

// A null frame sends later boxes straight to showMessageBox again.
void setModalBoxFrame(ModalBoxFrame frame) { installedFrame() = frame; }

void YYMessageBox(int buttons, int icon, int defaultButton, int& result, std::string_view text, std::string_view title) {
  MessageBoxRequest request;
  request.buttons = knownButtons(buttons);
  request.icon = (icon >= kIconStop && icon <= kIconInformation) ? icon : kIconNone;
  const int buttonCount = static_cast<int>(buttonAnswers(request.buttons).size());
  // A position beyond the set falls back to the first button: 3 is kept for Yes, No and Cancel but
  // becomes 1 for Yes and No.
  request.defaultPosition = (defaultButton == 2 || defaultButton == 3) && defaultButton <= buttonCount ? defaultButton : 1;
  request.text = std::string(text);
  request.title = std::string(title);
  result = installedFrame() != nullptr ? installedFrame()(request) : showMessageBox(request);
}

void WMessageBox(int buttons, int icon, int defaultButton, std::string_view text, std::string_view title) {
  const int known = knownButtons(buttons);
  // A box that could not be shown leaves or returns this value; the error is then reported and
  // lastResult keeps the earlier answer, though focusField is cleared either way.
  int answer = kAnswerNotShown;
  YYMessageBox(known, icon, defaultPosition(known, defaultButton), answer, trimmedText(text), trimmedText(title));
  dialogAnswers().focusField = 0;
  if (answer == kAnswerNotShown) {
    WErrorReport(kErrorCommonDialog, "WMessageBox");
    return;
  }
  dialogAnswers().lastResult = answer;
}

// Goes past the installed frame straight to showMessageBox, and the answer is dropped because OK
// is the only button.
void YYFatalBox(std::string_view caption, std::string_view text) {
  MessageBoxRequest request;
  request.buttons = kButtonsOk;
  request.icon = kIconStop;
  request.text = std::string(text);
  request.title = std::string(caption);
  request.fatal = true;
  showMessageBox(request);
}

// The handler holds this object's address, so the script must outlive every box shown through it.
MessageBoxScript::MessageBoxScript()
    : previous_(setMessageBoxHandler([this](const MessageBoxRequest& request) { return respond(request); })) {}

// Puts back the handler found at the start, so nested scripts must end in reverse order of their
// making.
MessageBoxScript::~MessageBoxScript() { setMessageBoxHandler(std::move(previous_)); }

// Each request is recorded, even after the prepared answers have run out and the unattended answer
// is given.
int MessageBoxScript::respond(const MessageBoxRequest& request) {
  shown_.push_back(request);
  if (next_ < answers_.size()) return answers_[next_++];
  return unattendedAnswer(request);
}

}  // namespace orva
