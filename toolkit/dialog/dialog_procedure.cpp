// The dialog procedure (see dialog_procedure.h).

#include "toolkit/dialog/dialog_procedure.h"

#include "platform/qt/window_styles.h"
#include "toolkit/dialog/dialog_layout.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/dialog/grid_field.h"
#include "toolkit/dialog/numeric_check.h"
#include "toolkit/dialog/numeric_fields.h"
#include "toolkit/dialog/dialog_event_post.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

namespace orva {

namespace {

using platform::ControlClass;
using platform::DialogNotice;

constexpr int kNoControl = -1;  // the first parameter of a field change without a control

// A dialog runs modal when it is the modal dialog or a page inside it.
bool runsModal(const LoadedDialog& dialog) {
  const int modal = dialogTable().modalDialog;
  for (const LoadedDialog* d = &dialog; d != nullptr; d = loadedDialog(d->pageOf)) {
    if (modal != 0 && d->record.dialogId == modal) return true;
    if (d->pageOf == 0) break;
  }
  return false;
}

void post(LoadedDialog& dialog, int kind, int extra, int first, int second) {
  if (dialogTable().creating || runsModal(dialog)) return;
  WEventPost(kind, extra, first, second, dialog.record);
}

int focusedFieldId(const LoadedDialog& dialog) {
  const int index = dialog.native->focusedField();
  return index < 0 ? 0 : dialog.native->fieldTemplate(index).id;
}

// The bookkeeping of a field that changed or took the focus, then its event: always, or only when
// the current field now differs from the previous one. A grid gives the cell it reports.
void fieldChanged(LoadedDialog& dialog, int field, bool onlyWhenMoved, int gridCell = -1) {
  if (dialogTable().creating) return;
  DialogRecord& record = dialog.record;
  record.previousField = record.currentField;
  record.currentField = field;
  YYFocusChainSet(dialog, field);
  if (onlyWhenMoved && record.currentField == record.previousField) return;
  if (gridCell >= 0) {
    post(dialog, EvFieldChange, 1, field, gridCell);
  } else {
    post(dialog, EvFieldChange, 0, kNoControl, -1);
  }
}

// What was typed into a grid cell and not yet left is announced as that cell's change, ahead of a
// button's event, so that the dialog handles it as it handles a cell left (the cells that follow
// from it recomputed) before the button acts.
void announceTypedGridCells(LoadedDialog& dialog) {
  platform::NativeDialog& native = *dialog.native;
  for (int index = 0; index < native.fieldCount(); ++index) {
    GridField* grid = gridFieldOf(native.fieldGrid(index));
    const int cell = grid == nullptr ? -1 : grid->takeTypedCell();
    if (cell < 0) continue;
    dialog.record.previousField = native.fieldTemplate(index).id;
    dialog.record.previousGridCell = cell;
    post(dialog, EvFieldChange, 1, dialog.record.previousField, cell);
  }
}

// A push button (or Escape, the close box, F1): ends a modal dialog, else it is posted after what
// was typed into its grids; first the numeric field that has the focus is checked.
void pushButton(LoadedDialog& dialog, int button) {
  if (!numericCheckBeforeCommand(dialog, button)) return;
  if (!runsModal(dialog)) announceTypedGridCells(dialog);
  DialogRecord& record = dialog.record;
  const int focused = focusedFieldId(dialog);
  if (runsModal(dialog)) {
    DialogTable& table = dialogTable();
    if (table.modalEnded) return;
    table.modalEnded = true;
    table.exitDialog = record.dialogId;
    record.currentField = button;
    record.exitButton = button;
    if (focused != button) record.previousField = focused;
    dialog.native->endModal();
    return;
  }
  if (focused != button) record.previousField = record.currentField;
  post(dialog, EvButton, 0, button, 0);
}

// The fields whose focus is noticed: buttons, edit and numeric fields, lists, combo boxes,
// trackbars and tree views.
bool reportsFocus(const platform::ControlTemplate& spec) {
  switch (spec.controlClass) {
    case ControlClass::Static:
    case ControlClass::Tab:
    case ControlClass::Progress:
    case ControlClass::UpDown:
    case ControlClass::ScrollBar:
    case ControlClass::Grid: return false;
    default: return true;
  }
}

// The first visible, enabled field of a page that Tab reaches takes the focus (the tab field when
// there is none), its text selected.
void focusFirstOfPage(LoadedDialog& page, LoadedDialog& owner, int tabIndex) {
  platform::NativeDialog& native = *page.native;
  for (int index = 0; index < native.fieldCount(); ++index) {
    const bool tabStop = (native.fieldTemplate(index).style & platform::kWsTabStop) != 0;
    if (tabStop && native.isFieldVisible(index) && native.isFieldEnabled(index)) {
      native.focusField(index);
      YYFieldSelectAll(page, index);
      return;
    }
  }
  owner.native->focusField(tabIndex);
}

void tabSelected(LoadedDialog& dialog, const DialogNotice& notice) {
  for (const TabField& tab : dialog.tabs) {
    if (tab.index != notice.index) continue;
    if (!dialogTable().creating && numericCheckRefusesTabChange(dialog, tab.index)) {
      dialog.native->setSelection(tab.index, notice.previous);
      return;
    }
    const auto pageAt = [&tab](int item) {
      return item >= 0 && item < static_cast<int>(tab.pages.size()) ? tab.pages[static_cast<std::size_t>(item)] : 0;
    };
    const bool creating = dialogTable().creating;
    if (LoadedDialog* old = loadedDialog(pageAt(notice.previous))) {
      old->native->hide();
      old->record.shown = 0;
      if (!creating) dialog.record.previousPage = old->record.dialogId;
    }
    LoadedDialog* page = loadedDialog(pageAt(notice.value));
    if (page == nullptr) return;
    page->native->show(false);
    page->record.shown = 1;
    if (dialog.native->focusedField() != tab.index) focusFirstOfPage(*page, dialog, tab.index);
    if (creating) return;
    dialog.record.currentPage = page->record.dialogId;
    post(dialog, EvTabChange, 0, 0, 0);
    return;
  }
}

bool isGraphics(const LoadedDialog& dialog, int index) {
  return index < 0 ? dialog.record.graphics != 0 : dialog.fields.at(static_cast<std::size_t>(index)).graphics != 0;
}

void mouse(LoadedDialog& dialog, const DialogNotice& notice) {
  if (!isGraphics(dialog, notice.index)) return;
  using Action = DialogNotice::MouseAction;
  int kind = EvMouseMove;
  int doubleClicks = 0;
  switch (notice.action) {
    case Action::Press: kind = EvMouseDown; break;
    case Action::Release: kind = EvMouseUp; break;
    case Action::Move: kind = EvMouseMove; break;
    case Action::DoubleClick:
      YYEventEnableGet(EvDoubleClick, doubleClicks);
      kind = doubleClicks != 0 ? EvDoubleClick : EvMouseDown;
      break;
  }
  dialog.record.eventField = notice.field;
  dialog.record.mouseButton = notice.action == Action::Move ? 0 : notice.button;
  post(dialog, kGraphicFieldKinds + kind, 0, notice.modifiers, packPosition(notice.x, notice.y));
}

void resized(LoadedDialog& dialog, const DialogNotice& notice) {
  if (notice.index < 0 && dialog.record.stretchField != 0) layOutResizableDialog(dialog, notice.x, notice.y);
  childResized(dialog.record.dialogId, notice.index < 0 ? 0 : notice.field, notice.x, notice.y);
  if (!isGraphics(dialog, notice.index)) return;
  dialog.record.eventField = notice.field;
  post(dialog, kGraphicFieldKinds + EvResize, 0, 0, packPosition(notice.x, notice.y));
}

void painted(LoadedDialog& dialog, const DialogNotice& notice) {
  if (!isGraphics(dialog, notice.index)) return;
  dialog.record.eventField = notice.field;
  post(dialog, kGraphicFieldKinds + EvExpose, 0, 0, 0);
}

void activation(const LoadedDialog& dialog, bool active) {
  DialogTable& table = dialogTable();
  const int id = dialog.record.dialogId;
  if (active) {
    table.activeModeless = id;
    return;
  }
  if (table.activeModeless == id) table.activeModeless = 0;
  table.defaultOwner = OwnerRef{id, -1};
}

const FieldRecord* fieldRecordOf(const LoadedDialog& dialog, int index) {
  return index < 0 ? nullptr : &dialog.fields.at(static_cast<std::size_t>(index));
}

bool isPushButton(const platform::ControlTemplate& spec) {
  const unsigned int type = spec.style & platform::kButtonTypeMask;
  return spec.controlClass == ControlClass::Button && (type == platform::kBsPushButton || type == platform::kBsDefPushButton);
}

// A field loses the focus: a numeric field is checked and rewritten; a push button that took the
// focus from a refused field gives it back. Nothing while the toolkit moves the focus itself.
void focusLeaves(LoadedDialog& dialog, const DialogNotice& notice) {
  if (numericCheckState().guard) return;
  if (isNumericField(dialog, notice.index)) {
    numericFieldLeft(dialog, notice.index, notice);
  } else if (isPushButton(dialog.native->fieldTemplate(notice.index))) {
    refocusRefusedField(FocusPeer{loadedDialog(notice.peerDialog), notice.peerIndex});
  }
}

// A spin field's arrow steps it; its text change (while it reports changes) and the step itself
// are field changes.
void spinStep(LoadedDialog& dialog, const DialogNotice& notice) {
  stepSpinField(dialog, notice.index, notice.value);
  if (dialogTable().creating) return;
  if (dialog.fields.at(static_cast<std::size_t>(notice.index)).reportChanges != 0) fieldChanged(dialog, notice.field, false);
  dialog.record.previousField = dialog.record.currentField = notice.field;
  YYFocusChainSet(dialog, notice.field);
  post(dialog, EvFieldChange, 0, kNoControl, -1);
}

}  // namespace

void WDialogProc(int tag, const DialogNotice& notice) {
  LoadedDialog* dialog = loadedDialog(tag);
  if (dialog == nullptr || dialog->native == nullptr) return;
  const FieldRecord* field = fieldRecordOf(*dialog, notice.index);
  switch (notice.type) {
    case DialogNotice::Command: pushButton(*dialog, notice.field); return;
    case DialogNotice::Help:
      if (!runsModal(*dialog)) pushButton(*dialog, kDialogButtonHelp);
      return;
    case DialogNotice::Clicked:
    case DialogNotice::SelectionChanged:
    case DialogNotice::TrackbarMoved: fieldChanged(*dialog, notice.field, false); return;
    case DialogNotice::TextEdited:
      if (field != nullptr && field->reportChanges != 0) fieldChanged(*dialog, notice.field, false);
      return;
    case DialogNotice::FocusIn:
      if (isNumericField(*dialog, notice.index)) numericFieldEntered(*dialog, notice.index);
      if (reportsFocus(dialog->native->fieldTemplate(notice.index))) fieldChanged(*dialog, notice.field, true);
      return;
    case DialogNotice::FocusOut: focusLeaves(*dialog, notice); return;
    case DialogNotice::InputRefused: YYBeep(); return;
    case DialogNotice::SpinStep: spinStep(*dialog, notice); return;
    case DialogNotice::PressAbandoned: refocusRefusedField(FocusPeer{dialog, notice.index}); return;
    case DialogNotice::EnterKey: YYPressDefault(*dialog, notice.field); return;
    case DialogNotice::DoubleClicked:
      if (field == nullptr || (field->flags & 1) == 0) YYPressDefault(*dialog, notice.field);
      return;
    case DialogNotice::TreeDoubleClicked:
      if ((field == nullptr || (field->flags & 1) == 0) && notice.value == 0) YYPressDefault(*dialog, notice.field);
      return;
    case DialogNotice::TreeChanged:
      if (dialogTable().creating) return;
      dialog->record.previousField = dialog->record.currentField = notice.field;
      YYFocusChainSet(*dialog, notice.field);
      post(*dialog, EvFieldChange, 0, kNoControl, -1);
      return;
    case DialogNotice::TabSelected: tabSelected(*dialog, notice); return;
    case DialogNotice::Mouse: mouse(*dialog, notice); return;
    case DialogNotice::Painted: painted(*dialog, notice); return;
    case DialogNotice::Resized: resized(*dialog, notice); return;
    case DialogNotice::GridCellChanged: fieldChanged(*dialog, notice.field, false, notice.value); return;
    case DialogNotice::Activated: activation(*dialog, true); return;
    case DialogNotice::Deactivated: activation(*dialog, false); return;
  }
}

void YYPressDefault(LoadedDialog& dialog, int /*field*/) {
  LoadedDialog* outer = &dialog;
  while (LoadedDialog* owner = loadedDialog(outer->pageOf)) outer = owner;
  platform::NativeDialog& native = *outer->native;
  int button = kDialogButtonOk;
  for (int index = 0; index < native.fieldCount(); ++index) {
    const platform::ControlTemplate& spec = native.fieldTemplate(index);
    if (spec.controlClass == ControlClass::Button && (spec.style & platform::kButtonTypeMask) == platform::kBsDefPushButton) {
      button = spec.id;
      break;
    }
  }
  const int index = native.fieldIndex(button);
  if (index >= 0 && !native.isFieldEnabled(index)) return;
  pushButton(*outer, button);
}

void installDialogProcedure() {
  static const bool installed = [] {
    platform::setDialogNoticeSink(WDialogProc);
    return true;
  }();
  (void)installed;
}

}  // namespace orva
