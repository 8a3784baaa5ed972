// Copying a grid (see grid_copy.h).

#include "toolkit/grid/grid_copy.h"

#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_layout.h"

namespace orva {

namespace {

// The target's editor takes over what the source's editor holds.
void takeOverEditor(GridWindow& target, const GridWindow& source) {
  // Opening loads the stored cell; the lines below then replace that with what the source's editor
  // shows, which may not be stored yet.
  YYGridEditorOpen(target);
  if (!target.native.hasEditor()) return;
  target.native.setEditorText(source.native.editorText());
  target.native.setEditorCheck(source.native.editorCheck());
  target.native.setEditorSelection(source.native.editorSelection());
  target.editorField.value = source.editorField.value;
  target.editorField.defined = source.editorField.defined;
  // Comes after the text, as in YYGridEditorLoad, so that the flag ends up as the source's.
  target.native.setEditorModified(source.native.editorModified());
}

}  // namespace

void YYGridCopyInto(GridWindow& target, const GridWindow& source) {
  // Nothing is stored, because the record that would take the text is replaced just below.
  YYGridEditorClose(target, false);
  GridRecord& record = target.record;
  // Saved first, since the assignment of the whole record overwrites them.
  const int rowHeight = record.rowHeight;
  const int headingHeight = record.headingHeight;
  const int createdHeight = record.createdHeight;
  const int frameHeight = record.frameHeight;
  record = source.record;
  // The target keeps what its own window measured.
  record.rowHeight = rowHeight;
  record.headingHeight = headingHeight;
  record.createdHeight = createdHeight;
  record.frameHeight = frameHeight;
  record.built = 0;
  target.headings = source.headings;
  if (target.hasStyle(kGridRowLabels)) target.native.setRowLabelStrips(record.rowLabelControls);
  target.cellAreaWidth = 0;
  target.cellAreaHeight = 0;
  gridSized(target);
  gridHeaderWidths(target);
  gridRowLabelsRefresh(target);
  // The editor opens at the current cell's frame, so this has to wait until the target is laid
  // out.
  if (source.native.hasEditor()) takeOverEditor(target, source);
  target.native.invalidateCells({0, 0, target.cellAreaWidth, target.cellAreaHeight});
  target.native.updateCells();
}

}  // namespace orva
