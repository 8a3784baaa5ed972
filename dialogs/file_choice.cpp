#include "dialogs/file_choice.h"

#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr int kOpenDialogFlags = 42;  // confirm, leave the chosen folder current, extension from the filter
constexpr int kSaveDialogFlags = 47;  // the same as a save dialog, which confirms overwriting
constexpr int kDialogAnswerCode = 4;  // WDialogInfo: how the last dialog ended
constexpr int kAnswerChosen = 1;      // a file was chosen

}  // namespace

bool chooseFileInDialog(std::string_view filter, std::string_view title, bool forOpening, FileNameField& fileName) {
  WFileChoose(filter, forOpening ? kOpenDialogFlags : kSaveDialogFlags, fileName.span(), title);
  return WDialogInfo(kDialogAnswerCode) == kAnswerChosen;
}

}  // namespace orva
