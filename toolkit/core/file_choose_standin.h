#pragma once
// Stand-in for the toolkit's file dialog until the window layer exists. WFileChoose takes its
// answers from a plain queue that tests and unattended runs fill: each queued answer is a chosen
// path, or a cancellation. With nothing queued the dialog counts as cancelled (nobody is there to
// choose). The window layer replaces this file and file_choose_standin.cpp with the real dialog
// and its scripted answers; WFileChoose keeps its arguments.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// Flag bits of WFileChoose that the stand-in honours.
inline constexpr int kFileChooseSave = 1;           // the save dialog instead of the open dialog
inline constexpr int kFileChooseChangeFolder = 8;   // leave the current folder at the chosen file's

// Shows the open or save dialog with the field as the initial name. After OK the field holds the
// chosen path (blank-padded; cut when it does not fit) and WDialogInfo code 4 gives 1; a
// cancelled dialog leaves the field and gives 0. With flag bit 3 (8) the chosen file's folder
// becomes the process's current folder.
void WFileChoose(std::string_view filter, int flags, std::span<char> fileName, std::string_view title,
                 int filterIndex = 0);

// Queues the answer of a later WFileChoose: a path chosen with OK.
void queueFileChoice(std::string_view path);
// Queues a cancelled dialog.
void queueFileChoiceCancel();
// Drops every queued answer.
void clearFileChoices();

// One dialog as it was shown (for tests): its filter, flags and title.
struct FileChooseRequest {
  std::string filter;
  int flags = 0;
  std::string title;
};
// The dialogs shown since the last clearFileChoices.
const std::vector<FileChooseRequest>& shownFileChoices();

}  // namespace orva
