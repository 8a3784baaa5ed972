// The grid window's creation and its notices (see grid_window.h).

#include "toolkit/grid/grid_window.h"

#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/numeric_check.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_column_tracking.h"
#include "toolkit/grid/grid_context_menu.h"
#include "toolkit/grid/grid_copy.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_keyboard.h"
#include "toolkit/grid/grid_layout.h"
#include "toolkit/grid/grid_mouse.h"
#include "toolkit/grid/grid_navigation.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grid_scrolling.h"
#include "toolkit/grid/grid_setup.h"

#include <algorithm>
#include <memory>

namespace orva {

namespace {

// A row height below 2 pixels would leave rows of no height; a font never gives one.
constexpr int kLeastRowHeight = 2;

}  // namespace

// The cast is unchecked: it holds as long as the field attached to the native grid was made by
// gridWindowCreate. A null field stays nullptr.
GridWindow* gridWindowOf(platform::NativeGrid* native) { return static_cast<GridWindow*>(gridFieldOf(native)); }

void installGridFieldMaker() { setGridFieldMaker(gridWindowCreate); }

void GridWindow::copyFrom(const GridField& source) { YYGridCopyInto(*this, static_cast<const GridWindow&>(source)); }

void GridWindow::setReadOnly(bool readOnly) { gridReadOnlySet(*this, readOnly); }

int GridWindow::applySetup(std::string_view text) { return YYGridSetup(*this, text); }

void GridWindow::clearCells() { YYGridClearAll(*this, false); }

// Option 1 selects the Enter bit and any other number the Tab bit; the rest of the style is kept.
void GridWindow::setMoveOption(int option, bool on) {
  const unsigned int bit = option == 1 ? kGridEnterMovesDown : kGridTabMoves;
  native.setStyle(on ? style() | bit : style() & ~bit);
}

// The result points into the dialog's own field records, so it must not be kept beyond the life of
// the dialog. A field identifier the dialog does not know gives nullptr as well.
const FieldRecord* gridFieldRecord(const GridWindow& grid) {
  const LoadedDialog* dialog = loadedDialog(grid.dialogId);
  if (dialog == nullptr) return nullptr;
  const int index = dialog->native->fieldIndex(grid.fieldId);
  return index < 0 ? nullptr : &dialog->fields[static_cast<std::size_t>(index)];
}

// Rows overlap by one pixel, so each takes rowHeight - 1. With a combo box height of 21 the row
// height is 20, and a client height of 200 gives 199 / 19 = 10 rows. The window is then cut to 10
// * 19 + 1 pixels plus its frame, and 2 more with headings.
void gridWindowCreate(platform::NativeGrid& native, int dialogId, int fieldId) {
  auto window = std::make_unique<GridWindow>(native, dialogId, fieldId);
  GridRecord& record = window->record;
  // The lower bound also keeps the divisor rowHeight - 1 below from becoming zero.
  record.rowHeight = std::max(native.comboBoxHeight() - 1, kLeastRowHeight);
  record.createdHeight = native.clientHeight();
  record.frameHeight = native.windowHeight() - native.clientHeight();
  record.pageRows = (record.createdHeight - 1) / (record.rowHeight - 1);
  const bool headings = (native.style() & kGridHeadings) != 0;
  if ((native.style() & kGridKeepsHeight) == 0) {
    native.setWindowHeight((record.rowHeight - 1) * record.pageRows + record.frameHeight + 1 + (headings ? 2 : 0));
  }
  // The strip comes after the page rows are counted, because it takes one of them away, and before
  // the window is handed over to the native grid.
  if (headings) gridHeadingMake(*window);
  native.attach(std::move(window));
}

// The strip is 2 pixels taller than the step between rows, which the 2 extra pixels in
// gridWindowCreate make up for. With a row height of 20 it takes 21 pixels, and 9 of 10 rows
// remain, needing 9 * 19 + 1 = 172 of the 193 client pixels.
void gridHeadingMake(GridWindow& grid) {
  grid.record.headingHeight = grid.record.rowHeight + 1;
  grid.native.placeHeading({0, 0, grid.native.clientWidth(), grid.record.headingHeight});
  --grid.record.pageRows;
}

// The answer is 0 except for three notices. A column drag that gridTrackBegin turns down answers
// 1, a drag in progress returns the number from gridTrack, and an editor key answers 1 when
// gridEditorKey returns true. Mind that the first and last have opposite senses.
int GridWindow::notice(const platform::GridNotice& notice) {
  using platform::GridNotice;
  switch (notice.type) {
    case GridNotice::Scroll:
      if (notice.vertical) {
        gridScrollVertical(*this, notice.action, notice.value);
      } else {
        gridScrollHorizontal(*this, notice.action, notice.value);
      }
      return 0;
    case GridNotice::Wheel: gridWheel(*this, notice.value); return 0;
    case GridNotice::HeaderTrackBegin: return gridTrackBegin(*this, notice.control, notice.item) ? 0 : 1;
    case GridNotice::HeaderTrack: return gridTrack(*this, notice.item, notice.value);
    case GridNotice::HeaderTrackEnd: gridTrackEnd(*this); return 0;
    case GridNotice::HeaderClick: gridHeaderClick(*this, notice.control, notice.item, notice.modifiers); return 0;
    case GridNotice::Resized:
      // Size changes are ignored while the record's ready field is 0.
      if (record.ready != 0) gridSized(*this);
      return 0;
    case GridNotice::GridFocusIn: gridFocusIn(*this); return 0;
    case GridNotice::EnabledChanged:
      if (notice.value != 0) {
        YYGridEditorOpen(*this);
      } else {
        YYGridEditorClose(*this, true);
      }
      return 0;
    case GridNotice::CellPress: gridCellPress(*this, notice.x, notice.y, notice.value, notice.modifiers); return 0;
    case GridNotice::CellDrag: gridCellDrag(*this, notice.x, notice.y); return 0;
    case GridNotice::ContextMenu: gridContextMenuAt(*this, notice.x, notice.y, notice.value != 0); return 0;
    case GridNotice::EditorKey: return gridEditorKey(*this, notice.key, notice.modifiers) ? 1 : 0;
    case GridNotice::EditorChanged: gridEditorChanged(*this); return 0;
    case GridNotice::EditorClicked:
    case GridNotice::EditorChosen: gridEditorClickedOrChosen(*this); return 0;
    case GridNotice::EditorSpin: gridEditorSpun(*this, notice.value); return 0;
    case GridNotice::EditorRefused: YYBeep(); return 0;
    case GridNotice::EditorFocusIn: gridEditorFocusIn(*this, notice.value != 0); return 0;
    case GridNotice::EditorFocusOut: gridEditorFocusOut(*this, notice.value != 0, notice.y != 0); return 0;
  }
  return 0;
}

}  // namespace orva
