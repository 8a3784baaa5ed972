#include "dialogs/commands/joint_set_of_file.h"

#include "base/fixed_text.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

#include <string>

namespace orva {
namespace {

constexpr int kDefaultCancel = 3;  // WMessageBox, Yes/No/Cancel: any default but 1 and 2 is Cancel
constexpr int kInfoBoxAnswer = 4;  // WDialogInfo: the answer of the last box

// The question about the joint sounding of the name, without its trailing blanks.
std::string jointSetQuestion(std::string_view soundingName) {
  const std::string name(trimmedText(soundingName));
  return name + " holds joint data: an inline E and a crossline H data set. A data file holds one set, and " + name +
         " becomes a sounding of that set alone.\r\n\r\nDoes the file hold the inline E data?\r\n"
         "Yes: the file is read as the inline E data, and the crossline H data of " + name + " are lost.\r\n"
         "No: the file is read as the crossline H data, and the inline E data of " + name + " are lost.\r\n"
         "Cancel: " + name + " is kept as it is.";
}

}  // namespace

void AskJointSetOfFile(std::string_view soundingName, JointSet& set, bool& cancel) {
  dialogAnswers().lastResult = kAnswerCancel;  // a box that cannot be shown leaves the answer: Cancel
  WMessageBox(kButtonsYesNoCancel, kIconQuestion, kDefaultCancel, jointSetQuestion(soundingName), kLibraryMessageTitle);
  const int answer = WDialogInfo(kInfoBoxAnswer);
  cancel = answer != kAnswerOk && answer != kAnswerNo;
  if (!cancel) set = answer == kAnswerOk ? JointSet::InlineE : JointSet::CrosslineH;
}

}  // namespace orva
