#pragma once
// The toolkit's message box, its fatal-error box, and the answers that the dialog toolkit's
// WDialogInfo reports afterwards (code 4: the answer, code 2: the focused field).
//
// Every box goes through one entry point, showMessageBox. An installed handler answers it
// (MessageBoxScript for tests and unattended runs); without one, the box is shown by the
// platform's message box (until windows exist: its text goes to standard error, and it is
// answered as if dismissed, see unattendedAnswer).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// The title of the library's messages (util/library_messages.h), and of the refusals the dialog
// toolkit tells itself (a typed number, toolkit/dialog/field_numbers.h).
inline constexpr std::string_view kLibraryMessageTitle = "Tavrolen Library Message";

// Button sets of WMessageBox (any other value shows OK only).
enum MessageBoxButtons : int {
  kButtonsOk = 0,
  kButtonsOkCancel = 1,
  kButtonsRetryCancel = 2,
  kButtonsYesNo = 3,
  kButtonsYesNoCancel = 4,
  kButtonsAbortRetryIgnore = 5,
};

// Icons (any other value shows none).
enum MessageBoxIcon : int {
  kIconNone = 0,
  kIconStop = 1,
  kIconQuestion = 2,
  kIconExclamation = 3,
  kIconInformation = 4,
};

// Answers: 1 OK, Yes or Retry; 2 No or Abort; 0 Cancel or Ignore; -1 the box could not be shown.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerNo = 2;
inline constexpr int kAnswerCancel = 0;
inline constexpr int kAnswerNotShown = -1;

// One box as it is to be shown.
struct MessageBoxRequest {
  int buttons = kButtonsOk;  // a MessageBoxButtons value, others already mapped to kButtonsOk
  int icon = kIconNone;      // a MessageBoxIcon value, others already mapped to kIconNone
  int defaultPosition = 1;   // 1..3: the button that Enter presses, counted from the left
  std::string text;          // without trailing blanks; lines separated by CR
  std::string title;         // without trailing blanks
  bool fatal = false;        // the task-modal fatal box of an abnormal exit (OK only, stop icon)
};

// The buttons of a set from left to right, as their answers ("Abort, Retry, Ignore" is 2, 1, 0).
std::vector<int> buttonAnswers(int buttons);

// The caption of the button of a set that gives the answer ("OK", "Cancel", "Yes", "No", "Retry",
// "Abort", "Ignore"); empty for an answer no button of the set gives.
std::string_view buttonName(int buttons, int answer);

// The answer a box gets when nobody is there to press a button: Cancel where the set has one
// (and Ignore for Abort/Retry/Ignore); otherwise the answer of its default button.
int unattendedAnswer(const MessageBoxRequest& request);

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs the handler that answers every box from now on (an empty one restores the platform's
// box) and returns the one it replaces.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

// Shows a box and returns its answer.
int showMessageBox(const MessageBoxRequest& request);

// What WDialogInfo codes 2 and 4 return.
struct DialogAnswers {
  int lastResult = 0;  // code 4: the result of the last message box or standard dialog
  int focusField = 0;  // code 2: the field that had the focus when the last modal dialog closed
};
DialogAnswers& dialogAnswers();

// The dialog layer's modal control around a box: it chooses the box's owner, keeps the other
// dialogs and toolkit windows still while showMessageBox runs the box, gives the owner's focused
// field the focus back and returns the answer. The dialog layer installs it when the root window
// opens or a dialog is made; until then there is nothing to keep still and the box is shown as
// it is.
using ModalBoxFrame = int (*)(const MessageBoxRequest& request);
void setModalBoxFrame(ModalBoxFrame frame);

// The toolkit's message box: button set 0 OK, 1 OK Cancel, 2 Retry Cancel, 3 Yes No, 4 Yes No
// Cancel, 5 Abort Retry Ignore (others OK); icon 1 stop, 2 question, 3 exclamation, 4 information
// (others none); default button 2 the second, 3 the third (others the first). The other windows
// are kept still while it runs (the modal box frame). result is 1 for OK, Yes and Retry, 2 for No
// and Abort, 0 for Cancel and Ignore, -1 when the box could not be shown.
void YYMessageBox(int buttons, int icon, int defaultButton, int& result, std::string_view text, std::string_view title);

// Shows a message box (YYMessageBox, which keeps the other windows still meanwhile) with a button
// set, an icon and a default button (for sets 1 to 3, 1 the first button and any other value the
// second; for set 4, 1 Yes, 2 No, others Cancel; for set 5, 1 Retry, 2 Abort, others Ignore).
// Trailing blanks of text and title are removed. The answer is stored as
// dialogAnswers().lastResult; a box that cannot be shown reports 1004 and leaves it.
void WMessageBox(int buttons, int icon, int defaultButton, std::string_view text, std::string_view title);

// The fatal-error box: no owner, task-modal, stop icon and OK.
void YYFatalBox(std::string_view caption, std::string_view text);

// Answers boxes from a script while it lives, and records every box shown. Answers queued with
// answer() are used in order; when the queue is empty a box gets its unattended answer.
class MessageBoxScript {
 public:
  MessageBoxScript();
  ~MessageBoxScript();
  MessageBoxScript(const MessageBoxScript&) = delete;
  MessageBoxScript& operator=(const MessageBoxScript&) = delete;

  void answer(int result) { answers_.push_back(result); }
  const std::vector<MessageBoxRequest>& shown() const { return shown_; }

 private:
  int respond(const MessageBoxRequest& request);

  std::vector<int> answers_;
  std::size_t next_ = 0;
  std::vector<MessageBoxRequest> shown_;
  MessageBoxHandler previous_;
};

}  // namespace orva
