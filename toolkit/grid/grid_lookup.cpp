// Finding a grid by its field identifier (see grid_lookup.h).

#include "toolkit/grid/grid_lookup.h"

#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/grid/grid_editor_window.h"

namespace orva {

// Resolves a field identifier to its grid window, through the current grid editor window for 0 and
// through the current dialog's field index otherwise; the overload taking a routine name adds the
// error report.
GridWindow* gridOfField(int fieldId, int& status) {
  // Preset for the failures below; only a missing dialog replaces it, and a grid that is found
  // clears it.
  status = kErrorInvalidField;
  if (fieldId == 0) {
    const GridEditorRecord* editor = gridEditorRecord(windowTable().current);
    GridWindow* grid = editor == nullptr ? nullptr : gridEditorGrid(*editor);
    if (grid != nullptr) status = 0;
    return grid;
  }
  const LoadedDialog* dialog = currentDialog();
  if (dialog == nullptr) {
    status = kErrorNoCurrentDialog;
    return nullptr;
  }
  const int index = dialog->native->fieldIndex(fieldId);
  if (index < 0) return nullptr;
  GridWindow* grid = gridWindowOf(dialog->native->fieldGrid(index));
  if (grid != nullptr) status = 0;
  return grid;
}

GridWindow* gridOfField(int fieldId, std::string_view routine) {
  int status = 0;
  GridWindow* grid = gridOfField(fieldId, status);
  if (grid == nullptr) WErrorReport(status, routine);
  return grid;
}

}  // namespace orva
