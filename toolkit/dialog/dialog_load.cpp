// Loading, selecting and unloading dialogs (see dialogs.h and dialog_manager.h).

#include "platform/qt/window_styles.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_extras.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_procedure.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_queries.h"
#include "toolkit/dialog/grid_field.h"
#include "toolkit/dialog/modal_control.h"
#include "toolkit/dialog/numeric_check.h"
#include "toolkit/dialog/numeric_fields.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <string>

namespace orva {

namespace {

// Creates dialogs from resource templates, keeps them in the table of loaded dialogs and takes
// them out again. WDialogLoad checks its arguments and leaves the work to WDialogCreate, which
// makes the native dialog, fills in its field records, enters it in the table and only then runs
// the extras. Unloading hides the dialog, detaches its pages and destroys it together with the
// dialogs it owns. Destruction is recursive and can remove several slots at once, so dialogs are
// looked up again by identifier instead of being held by reference.
constexpr int kErrorCannotSelect = 1008;

// Text limits of the plain edit fields and of the integer fields.
constexpr int kMultiLineLimit = 65535;
constexpr int kSingleLineLimit = 32767;
// The longest 32-bit integer, -2147483648, takes 11 characters with its sign.
constexpr int kIntegerLimit = 11;
// Spin steps of the numeric fields: the first two seconds of a held arrow, and afterwards.
constexpr double kSmallSpinStep = 1.0;
constexpr double kLargeSpinStep = 5.0;

using platform::ControlClass;


// The XPM text of an image resource of an id: an icon (by its id as a name) or a bitmap.
std::optional<std::string_view> imageResource(int id, bool icon) {
  // Icons are found by name, so id 42 is looked up as "42"; bitmaps go from their id to a resource
  // file.
  if (icon) return iconImage(std::to_string(id));
  const auto found = resources().bitmaps.find(id);
  if (found == resources().bitmaps.end()) return std::nullopt;
  return resourceFile(found->second);
}

// A field's own image: bitmap and icon buttons and statics show the image resource of their id.
void loadFieldImage(platform::NativeDialog& native, int index) {
  const platform::ControlTemplate& spec = native.fieldTemplate(index);
  bool wanted = false;
  bool icon = false;
  if (spec.controlClass == ControlClass::Button) {
    wanted = (spec.style & (platform::kBsBitmap | platform::kBsIcon)) != 0;
    icon = (spec.style & platform::kBsIcon) != 0;
  } else if (spec.controlClass == ControlClass::Static) {
    const unsigned int type = spec.style & platform::kStaticTypeMask;
    // The type of a static is one value under a mask, so it is compared whole, whereas the button
    // styles above are separate bits.
    wanted = type == platform::kSsIcon || type == platform::kSsBitmap;
    icon = type == platform::kSsIcon;
  }
  if (!wanted) return;
  // An image that cannot be found is no error; the field just gets none.
  if (const auto image = imageResource(spec.id, icon)) {
    native.setFieldImage(index, *image, icon ? platform::FieldImageKind::Icon : platform::FieldImageKind::Bitmap);
  }
}

}  // namespace

void initialiseDialogFields(LoadedDialog& dialog) {
  platform::NativeDialog& native = *dialog.native;
  // Old records are discarded, and the new ones run parallel to the native field indexes.
  dialog.fields.assign(static_cast<std::size_t>(native.fieldCount()), FieldRecord{});
  for (int index = 0; index < native.fieldCount(); ++index) {
    FieldRecord& field = dialog.fields[static_cast<std::size_t>(index)];
    const platform::ControlTemplate& spec = native.fieldTemplate(index);
    if (spec.controlClass == ControlClass::Edit) {
      field.textLimit = (spec.style & platform::kEsMultiLine) != 0 ? kMultiLineLimit : kSingleLineLimit;
    } else if (platform::isNumericClass(spec.controlClass)) {
      field.smallStep = kSmallSpinStep;
      field.largeStep = kLargeSpinStep;
      const bool integer = spec.controlClass == ControlClass::IntegerEdit || spec.controlClass == ControlClass::IntegerSpin;
      if (integer) field.textLimit = kIntegerLimit;
    }
    // A limit of 0 means none was chosen above, as for real and double fields, and the control
    // keeps its own.
    if (field.textLimit > 0) native.setTextLimit(index, field.textLimit);
    loadFieldImage(native, index);
    if (platform::isNumericClass(spec.controlClass)) initialiseNumericField(dialog, index);
    if (platform::NativeGrid* grid = native.fieldGrid(index)) makeGridField(*grid, dialog.record.dialogId, spec.id);
    // Read last, after the numeric and grid set-up, so that both records hold the state the
    // finished field has.
    field.state = field.stateAtLoad = fieldStateOf(native, index);
  }
}

namespace {

void removeSlot(const LoadedDialog& dialog) {
  DialogTable& table = dialogTable();
  const int id = dialog.record.dialogId;
  // The table must not go on naming a dialog that is gone; 0 stands for no dialog.
  if (table.activeModeless == id) table.activeModeless = 0;
  if (table.semiModeless == id) table.semiModeless = 0;
  if (table.currentDialog == id) table.currentDialog = 0;
  // This frees the dialog, so the caller's reference is dead afterwards.
  std::erase_if(table.slots, [&dialog](const auto& slot) { return slot.get() == &dialog; });
}

bool anyWindowShown() {
  for (int n = kRootWindow; n <= kLastWindow; ++n) {
    if (windowIsOpen(n) && windowSlot(n).native->state() != platform::kStateHidden) return true;
  }
  return false;
}

void destroyTree(LoadedDialog& dialog, int keepPages);

// Hides and destroys a dialog found by its identifier (it may be gone already).
void destroyById(int dialogId, int keepPages) {
  LoadedDialog* dialog = loadedDialog(dialogId);
  if (dialog == nullptr) return;
  dialog->native->hide();
  dialog->record.shown = 0;
  destroyTree(*dialog, keepPages);
}

// The dialog's pages (unless kept), then every dialog it owns, from the last slot to the first,
// then the dialog itself.
void destroyTree(LoadedDialog& dialog, int keepPages) {
  const int id = dialog.record.dialogId;
  for (const TabField& tab : dialog.tabs) {
    for (const int page : tab.pages) {
      if (keepPages != 0) {
        // A kept page becomes a dialog of its own, and the slot loop below no longer takes it for
        // a page of this one.
        if (LoadedDialog* kept = loadedDialog(page)) kept->pageOf = 0;
      } else {
        destroyById(page, keepPages);
      }
    }
  }
  for (int k = static_cast<int>(dialogTable().slots.size()) - 1; k >= 0; --k) {
    // One destruction can remove several slots. With 5 slots, if the one at k = 4 takes two others
    // with it, 2 are left, so k = 3 and k = 2 are skipped and the loop goes on at 1.
    if (k >= static_cast<int>(dialogTable().slots.size())) continue;
    const LoadedDialog& other = *dialogTable().slots[static_cast<std::size_t>(k)];
    if (other.ownerDialog == id || other.pageOf == id) destroyById(other.record.dialogId, keepPages);
  }
  // Looked up again because the nested destructions may already have removed this dialog.
  LoadedDialog* self = loadedDialog(id);
  if (self == nullptr) return;
  forgetNumericFieldsOf(id);
  const int combined = self->record.combinedWindow;
  // Cleared only if the window still points to this dialog, and before native is reset: afterwards
  // the comparison would fail and the window would keep a dangling pointer.
  if (windowIsOpen(combined) && windowSlot(combined).combinedDialog == self->native.get()) {
    windowSlot(combined).combinedDialog = nullptr;
  }
  self->native.reset();
  removeSlot(*self);
  // With the last dialog gone and no window showing, new dialogs are owned by the root window
  // again.
  if (dialogTable().slots.empty() && !anyWindowShown()) dialogTable().defaultOwner = OwnerRef{0, kRootWindow};
}

}  // namespace

// Slots count from 1, so callers can test the result by its sign; the index into the table is one
// less.
int YYDialogSlot(int dialogId) {
  const auto& slots = dialogTable().slots;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (slots[k]->record.dialogId == dialogId) return static_cast<int>(k) + 1;
  }
  return -1;
}

// When the dialog is not loaded, the current dialog stays as it was.
void YYDialogSelect(int& dialogId) {
  if (YYDialogSlot(dialogId) < 0) {
    dialogId = -1;
    return;
  }
  dialogTable().currentDialog = dialogId;
}

void WDialogCreate(int& resourceId, int dialogId, int window, bool combined) {
  DialogTable& table = dialogTable();
  // A loaded identifier is only made current, even if resourceId names another template;
  // resourceId stays unchanged, which counts as success.
  if (YYDialogSlot(dialogId) > 0) {
    table.currentDialog = dialogId;
    return;
  }
  if (table.slots.size() >= static_cast<std::size_t>(kMostDialogs)) {
    resourceId = kCreateTableFull;
    return;
  }
  const auto found = resources().dialogs.find(resourceId);
  if (found == resources().dialogs.end()) {
    resourceId = kCreateNoTemplate;
    return;
  }
  // Both run for every new dialog, so they have to bear repeated calls.
  installDialogProcedure();
  installModalBoxFrame();
  const int activeBefore = table.activeModeless;
  auto dialog = std::make_unique<LoadedDialog>();
  dialog->resourceId = resourceId;
  dialog->window = window;
  dialog->spec = found->second;
  dialog->record.dialogId = dialogId;
  if (combined && window >= 0) dialog->record.combinedWindow = window;
  platform::NativeDialog::Options options;
  // The pointer leads into the heap object, so it stays valid when the unique_ptr moves into the
  // table.
  options.dialogTemplate = &dialog->spec;
  options.tag = dialogId;
  options.numericDecimal = numericFieldDecimal();
  // An explicit window never yields an owner dialog; only kDialogOwnerNow can, through
  // YYOwnerWindow. The ownerDialog stored below is what destroyTree later matches to destroy this
  // dialog with its owner.
  const OwnerRef owner = window == kDialogOwnerNow ? YYOwnerWindow() : OwnerRef{0, window};
  if (const LoadedDialog* ownerDialog = loadedDialog(owner.dialog)) {
    options.owner = ownerDialog->native.get();
    dialog->ownerDialog = owner.dialog;
  } else {
    options.window = openNativeWindow(owner.window);
  }
  {
    // The scope ends with this block, so it covers only the making of the native dialog.
    const CreationScope creating;
    dialog->native = platform::NativeDialog::create(options);
  }
  if (dialog->native == nullptr) {
    resourceId = kCreateFailed;
    return;
  }
  initialiseDialogFields(*dialog);
  dialog->record.createdWidth = dialog->native->clientWidth();
  dialog->record.createdHeight = dialog->native->clientHeight();
  // Entered only once the native dialog and the records exist, so a failed creation leaves no slot
  // behind. The extras need the entry, as they are given its slot number.
  LoadedDialog& loaded = *table.slots.emplace_back(std::move(dialog));
  table.currentDialog = dialogId;
  WDialogExtras(loaded, resourceId, YYDialogSlot(dialogId));
  // Set again in case the extras made another dialog current; the active modeless dialog is
  // likewise put back to what it was before the creation.
  table.currentDialog = dialogId;
  table.activeModeless = activeBefore;
}

void WDialogLoad(int resourceId, int dialogId, int window) {
  if (dialogId <= 0) dialogId = resourceId;  // absent; 0 would be no dialog at all
  if (dialogId <= 0) {
    WErrorReport(kErrorDialogNotPresent, "WDialogLoad");
    return;
  }
  // The range is tested before windowIsOpen sees the number. The root window is accepted even when
  // it is not open.
  if (window != kDialogOwnerNow && (window < kRootWindow || window > kLastWindow || (window != kRootWindow && !windowIsOpen(window)))) {
    WErrorReport(kErrorInvalidWindow, "WDialogLoad");
    return;
  }
  // A copy, because WDialogCreate writes its failure code over the resource identifier.
  int result = resourceId;
  WDialogCreate(result, dialogId, window);
  switch (result) {
    case kCreateTableFull: WErrorReport(kErrorTooManyDialogs, "WDialogLoad"); return;
    case kCreateNoTemplate: WErrorReport(kErrorDialogNotPresent, "WDialogLoad"); return;
    case kCreateFailed: WErrorReport(kErrorCreation, "WDialogLoad"); return;
    default: dialogTable().currentDialog = dialogId;
  }
}

void WDialogSelect(int dialogId) {
  int selected = dialogId;
  YYDialogSelect(selected);
  if (selected < 0) WErrorReport(kErrorCannotSelect, "WDialogSelect");
}

void WDialogUnload(int keepPages) {
  if (currentDialog() == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, "WDialogUnload");
    return;
  }
  int slot = -1;
  // Passed in as -1 for the current dialog. Still -1 afterwards means a combined dialog that was
  // not hidden, and -2 a tab page; neither is destroyed.
  YYDialogHide(slot);
  if (slot == -1 || slot == -2) {
    WErrorReport(slot == -1 ? kErrorCombinedDialog : kErrorSubDialog, "WDialogUnload");
    return;
  }
  // The -1 stands for the current dialog, so currentDialog may be cleared only after this call.
  YYDialogDestroy(keepPages, -1);
  dialogTable().currentDialog = 0;
}

void YYDialogDestroy(int keepPages, int slot) {
  // Slot 1 is the first element of the table; a number outside 1 to the count finds no dialog and
  // nothing happens.
  LoadedDialog* dialog = slot == -1 ? currentDialog()
                                    : (slot >= 1 && slot <= static_cast<int>(dialogTable().slots.size())
                                           ? dialogTable().slots[static_cast<std::size_t>(slot - 1)].get()
                                           : nullptr);
  if (dialog == nullptr) return;
  // The pages leave their tab fields first, so that a kept page is not inside the native dialog
  // when that is destroyed.
  YYDialogDetachChildren(*dialog);
  destroyTree(*dialog, keepPages);
}

void YYDialogDetachChildren(LoadedDialog& dialog) {
  const CreationScope quiet;
  for (const TabField& tab : dialog.tabs) {
    for (const int page : tab.pages) {
      LoadedDialog* child = loadedDialog(page);
      if (child == nullptr) continue;
      child->native->hide();
      child->record.shown = 0;
      child->native->placeIn(nullptr);
    }
  }
}

platform::NativeDialog* nativeDialog(int dialogId) {
  LoadedDialog* dialog = loadedDialog(dialogId);
  return dialog == nullptr ? nullptr : dialog->native.get();
}

void releaseDialogsOfWindow(int window) {
  const auto lives = [window](const LoadedDialog& dialog) {
    // The root window matches every dialog. For other windows tab pages are passed over, because
    // they go with the dialog holding them.
    return window == kRootWindow || (dialog.window == window && dialog.native->isChild() && dialog.pageOf == 0);
  };
  // The search starts afresh each time, since a destruction can remove several slots and
  // invalidates the iterators. It ends because the dialog found is gone after each round.
  for (;;) {
    const auto& slots = dialogTable().slots;
    const auto found = std::find_if(slots.begin(), slots.end(), [&lives](const auto& slot) { return lives(*slot); });
    if (found == slots.end()) break;
    destroyById((*found)->record.dialogId, 0);
  }
  // Closing the root window also resets the rest of the table, such as the current dialog and the
  // exit information.
  if (window == kRootWindow) dialogTable() = DialogTable{};
}

}  // namespace orva
