// The dialog table (see dialog_table.h).

#include "toolkit/dialog/dialog_table.h"

namespace orva {

// Never destroyed: the dialogs' windows may not outlive the GUI application, which lives to the
// end of the process; the toolkit's release step empties the table.
DialogTable& dialogTable() {
  static auto* table = new DialogTable;
  return *table;
}

LoadedDialog* loadedDialog(int dialogId) {
  if (dialogId == 0) return nullptr;
  for (const auto& dialog : dialogTable().slots) {
    if (dialog->record.dialogId == dialogId) return dialog.get();
  }
  return nullptr;
}

LoadedDialog* currentDialog() { return loadedDialog(dialogTable().currentDialog); }

CreationScope::CreationScope() : previous_(dialogTable().creating) { dialogTable().creating = true; }

CreationScope::~CreationScope() { dialogTable().creating = previous_; }

}  // namespace orva
