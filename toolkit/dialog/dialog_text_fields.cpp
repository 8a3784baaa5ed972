// Texts of dialog fields (see dialogs.h).

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"

#include <algorithm>

namespace orva {

namespace {

constexpr int kErrorNoCurrentDialog = 1005;
constexpr int kErrorInvalidField = 1006;

}  // namespace

void WDialogPutString(int field, std::string_view text) {
  LoadedDialog* dialog = currentDialog();
  if (dialog == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, "WDialogPutString");
    return;
  }
  const int index = dialog->native->fieldIndex(field);
  if (index < 0) {
    WErrorReport(kErrorInvalidField, "WDialogPutString");
    return;
  }
  const std::string_view shown = trimmedText(text);
  const CreationScope quiet;
  dialog->native->setFieldText(index, shown);
  FieldRecord& record = dialog->fields[static_cast<std::size_t>(index)];
  record.defined = shown.empty() ? 0 : 1;
  record.format.clear();
  // The field holds the number its text spells (0 for a text that is none).
  double number = 0.0;
  record.value = readReal(shown, number) ? number : 0.0;
}

void WDialogGetString(int field, std::span<char> text) {
  std::fill(text.begin(), text.end(), ' ');
  LoadedDialog* dialog = currentDialog();
  if (dialog == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, "WDialogGetString");
    return;
  }
  const int index = dialog->native->fieldIndex(field);
  if (index < 0) {
    WErrorReport(kErrorInvalidField, "WDialogGetString");
    return;
  }
  const std::string value = dialog->native->fieldText(index);
  std::copy_n(value.begin(), std::min(value.size(), text.size()), text.begin());
}

}  // namespace orva
