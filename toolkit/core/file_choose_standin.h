#pragma once
// Former names of the file dialog's scripted answers, kept for code written before the window
// layer existed; new code uses StandardDialogScript (toolkit/window/standard_dialogs.h). The
// helpers below answer through one script that lives from their first use to the end of the
// process. Remove this file when nothing includes it.

#include "toolkit/window/standard_dialogs.h"

#include <string>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr int kFileChooseSave = kFileSave;
inline constexpr int kFileChooseChangeFolder = kFileChangeFolder;

inline StandardDialogScript& fileChoiceScript() {
  static StandardDialogScript script;
  return script;
}

inline void queueFileChoice(std::string_view path) { fileChoiceScript().chooseFiles({std::string(path)}); }
inline void queueFileChoiceCancel() { fileChoiceScript().cancelFileDialog(); }
inline void clearFileChoices() { fileChoiceScript().clear(); }
inline const std::vector<FileChooseRequest>& shownFileChoices() { return fileChoiceScript().shown(); }

}  // namespace orva
