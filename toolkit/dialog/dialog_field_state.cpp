// Field states and the focus of dialog fields (see dialog_fields.h and field_operations.h).

#include "platform/qt/window_styles.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/dialog/numeric_check.h"
#include "toolkit/dialog/grid_field.h"

#include <algorithm>
#include <utility>

namespace orva {

namespace {

using platform::ControlClass;

// Gives dialog fields their enabled, disabled, read-only or hidden state and settles where the
// focus goes. A state request finds its field through operationField, stores the state in the
// field's record, then changes the native control, giving up the focus first when the new state
// cannot hold it. The focus is remembered as a field identifier in childFocus: YYFocusChainSet
// writes it from a tab page up to the dialogs holding it, and focusChildField reads it back and
// searches downwards through the pages.
bool isEditClass(ControlClass c) { return c == ControlClass::Edit || platform::isNumericClass(c); }

// Whether the dialog, or a dialog holding it as a tab page, can be made larger (it is resizable),
// so that a field outside its client area may come into view.
bool canShowOutsideFields(const LoadedDialog& dialog) {
  for (const LoadedDialog* d = &dialog; d != nullptr; d = loadedDialog(d->pageOf)) {
    if (d->record.stretchField != 0) return true;
  }
  return false;
}

// The page a tab field shows now, nullptr none.
LoadedDialog* shownPage(const LoadedDialog& dialog, int index) {
  for (const TabField& tab : dialog.tabs) {
    if (tab.index != index) continue;
    // The selection is checked before it indexes the list: a tab field with two pages gives a page
    // for 0 or 1, and nullptr for -1 or 2.
    const int selected = dialog.native->selection(index);
    if (selected < 0 || selected >= static_cast<int>(tab.pages.size())) return nullptr;
    return loadedDialog(tab.pages[static_cast<std::size_t>(selected)]);
  }
  return nullptr;
}

// Whether the field has the focus of its window (for a tab field: a field of its shown page).
bool holdsFocus(const LoadedDialog& dialog, int index) {
  int tag = 0;
  int focused = -1;
  if (!dialog.native->focusInWindow(tag, focused)) return false;
  // A page is a dialog with its own tag, so for a tab field the tag is compared with the page's
  // identifier and the focused index plays no part.
  if (dialog.native->fieldTemplate(index).controlClass == ControlClass::Tab) {
    const LoadedDialog* page = shownPage(dialog, index);
    return page != nullptr && tag == page->record.dialogId;
  }
  return tag == dialog.record.dialogId && focused == index;
}

// Read-only keeps the focus only in the classes that applyState leaves enabled in that state; a
// button set to read-only is disabled there and has to let go.
bool canHoldFocus(ControlClass kind, int state) {
  if (state == kFieldDisabled || state == kFieldHidden) return false;
  return state != kFieldReadOnly || isEditClass(kind) || kind == ControlClass::Grid;
}

void applyState(LoadedDialog& dialog, int index, int state) {
  platform::NativeDialog& native = *dialog.native;
  const ControlClass kind = native.fieldTemplate(index).controlClass;
  if (isEditClass(kind)) {
    // Hidden matches neither comparison, so a hidden field is disabled too.
    native.setFieldEnabled(index, state == kFieldEnabled || state == kFieldReadOnly);
    native.setFieldReadOnly(index, state == kFieldReadOnly);
  } else if (kind == ControlClass::Grid) {
    native.setFieldEnabled(index, state == kFieldEnabled || state == kFieldReadOnly);
    if (GridField* grid = gridFieldOf(native.fieldGrid(index))) grid->setReadOnly(state == kFieldReadOnly);
  } else {
    native.setFieldEnabled(index, state == kFieldEnabled);
  }
  const bool shown = state != kFieldHidden;
  native.setFieldVisible(index, shown);
  if (kind != ControlClass::Tab) return;
  // The shown page has a native window of its own, so it is shown or hidden along with its tab
  // field, and its shown flag is kept in step.
  if (LoadedDialog* page = shownPage(dialog, index)) {
    if (shown) {
      page->native->show(false);
    } else {
      page->native->hide();
    }
    page->record.shown = shown ? 1 : 0;
  }
}

// The toolkit moves the focus itself: nothing is checked or posted meanwhile.
class OwnFocusMove {
 public:
  // The former guard value is put back instead of false, so a move nested in another leaves the
  // guard set until the outer one ends.
  OwnFocusMove() : previous_(std::exchange(numericCheckState().guard, true)) {}
  ~OwnFocusMove() { numericCheckState().guard = previous_; }
  OwnFocusMove(const OwnFocusMove&) = delete;
  OwnFocusMove& operator=(const OwnFocusMove&) = delete;

 private:
  CreationScope quiet_;
  bool previous_;
};

}  // namespace

// Gives 0 for apart, 1 for inside and 2 for partly inside. Touching edges count as apart: against
// 0 to 200 across, and with the height fitting, a field from 200 to 250 gives 0, one from 150 to
// 200 gives 1 and one from 150 to 210 gives 2.
int YYFieldPlacement(const LoadedDialog& dialog, int index, const platform::PixelRect& rect) {
  const platform::PixelRect field = dialog.native->fieldRect(index);
  const bool apart = field.right <= rect.left || field.left >= rect.right || field.bottom <= rect.top ||
                     field.top >= rect.bottom;
  if (apart) return 0;
  const bool inside = field.left >= rect.left && field.right <= rect.right && field.top >= rect.top &&
                      field.bottom <= rect.bottom;
  return inside ? 1 : 2;
}

void YYFieldSetState(int& field, int state) {
  int index = -1;
  LoadedDialog* dialog = operationField(field, index);
  if (dialog == nullptr) return;
  // Stored before the return below, so a field outside the client area still remembers the state
  // asked for although its control is left alone.
  dialog->fields.at(static_cast<std::size_t>(index)).state = state;
  const platform::PixelRect client{0, 0, dialog->native->clientWidth(), dialog->native->clientHeight()};
  if (!canShowOutsideFields(*dialog) && YYFieldPlacement(*dialog, index, client) == 0) return;
  const OwnFocusMove own;
  if (holdsFocus(*dialog, index) && !canHoldFocus(dialog->native->fieldTemplate(index).controlClass, state)) {
    // With 0 here focusChildField returns at once and does not go back to a field that cannot take
    // the focus.
    dialog->record.childFocus = 0;
    dialog->native->focusField(-1);
  }
  applyState(*dialog, index, state);
}

// Each holder gets the identifier of a field that may lie in a page below it, which is why
// focusChildField has to search the tabs.
void YYFocusChainSet(LoadedDialog& dialog, int field) {
  for (LoadedDialog* d = &dialog; d != nullptr; d = loadedDialog(d->pageOf)) {
    d->record.childFocus = field;
    if (!d->native->isChild() || d->pageOf == 0) return;
  }
}

void focusChildField(LoadedDialog& dialog) {
  const int field = dialog.record.childFocus;
  if (field == 0) return;
  // A lambda cannot name itself, so it is passed in as self. A holder's own fields are tried
  // before its pages, and the first match ends the search.
  const auto focusIn = [field](LoadedDialog& holder, const auto& self) -> bool {
    const int index = holder.native->fieldIndex(field);
    if (index >= 0) {
      holder.native->focusField(index);
      return true;
    }
    for (const TabField& tab : holder.tabs) {
      for (const int page : tab.pages) {
        LoadedDialog* inner = loadedDialog(page);
        if (inner != nullptr && self(*inner, self)) return true;
      }
    }
    return false;
  };
  const CreationScope quiet;
  focusIn(dialog, focusIn);
}

void WDialogFieldState(int field, int state) {
  if (currentDialog() == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, "WDialogFieldState");
    return;
  }
  // YYFieldSetState may overwrite its argument, so it gets a copy, which then tells whether the
  // field was missing.
  int set = field;
  YYFieldSetState(set, state);
  if (set == kFieldMissing) WErrorReport(kErrorInvalidField, "WDialogFieldState");
}

void WDialogSetField(int field, std::optional<int> caretPos) {
  int index = -1;
  if (routineField(field, index, "WDialogSetField") == nullptr) return;
  int focused = field;
  // Positions count from 1 here and from 0 in YYFieldFocus: 5 becomes 4. The lower bound of 0
  // keeps a given 0 from becoming -1, which would select the whole text.
  YYFieldFocus(focused, caretPos ? std::max(*caretPos - 1, 0) : -1);
}

}  // namespace orva
