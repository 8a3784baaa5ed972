// Tab fields named by the dialogs their tabs show (see dialog_multi_fields.h and
// field_operations.h).

#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialog_procedure.h"
#include "toolkit/dialog/field_operations.h"

namespace orva {

namespace {

// Reported when no tab of the field shows the page asked for; WDialogSetTab also reports it when
// the tabs that do are disabled.
constexpr int kErrorInvalidTab = 1012;

// Matches on the field's position in the dialog, so a field that exists but is no tab field also
// gives nullptr.
TabField* tabFieldAt(LoadedDialog& dialog, int index) {
  for (TabField& tab : dialog.tabs) {
    if (tab.index == index) return &tab;
  }
  return nullptr;
}

// The tab field of the current dialog; nullptr with the identifier flagged.
TabField* tabField(int& field, LoadedDialog*& dialog) {
  int index = -1;
  dialog = currentDialogField(field, index);
  TabField* tab = dialog == nullptr || index < 0 ? nullptr : tabFieldAt(*dialog, index);
  // One flag covers three cases: no current dialog, an unknown identifier and a field of another
  // kind. The dialog pointer may still be set then, so callers test the returned tab.
  if (tab == nullptr) field = kFieldMissing;
  return tab;
}

// The first tab showing the page (and enabled, when asked), -1 none.
int tabOf(const TabField& tab, int pageId, bool enabledOnly) {
  for (std::size_t k = 0; k < tab.pages.size(); ++k) {
    // pages and disabled run in parallel, and k is also the native item number. With pages {201,
    // 202, 201} and disabled {1, 0, 0}, page 201 gives 2 when only enabled tabs count, else 0.
    if (tab.pages[k] == pageId && (!enabledOnly || tab.disabled[k] == 0)) return static_cast<int>(k);
  }
  return -1;
}

// The routine's tab field; nullptr after its report.
TabField* routineTabField(int field, LoadedDialog*& dialog, std::string_view routine) {
  // Tested first because tabField flags a missing dialog and a bad field alike, while the two have
  // different reports.
  if (currentDialog() == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, routine);
    return nullptr;
  }
  int asked = field;
  TabField* tab = tabField(asked, dialog);
  if (tab == nullptr) WErrorReport(kErrorInvalidField, routine);
  return tab;
}

}  // namespace

// Failure comes back through the arguments: field is flagged when it is no tab field, pageId
// becomes -1 when no enabled tab shows the page.
void YYTabSelect(int& field, int& pageId) {
  LoadedDialog* dialog = nullptr;
  const TabField* tab = tabField(field, dialog);
  if (tab == nullptr) return;
  const int item = tabOf(*tab, pageId, true);
  if (item < 0) {
    pageId = -1;
    return;
  }
  platform::NativeDialog& native = *dialog->native;
  // Read before setSelection replaces it; the notice needs both the old and the new item.
  const int previous = native.selection(tab->index);
  native.setSelection(tab->index, item);
  if (previous == item || !native.isFieldVisible(tab->index)) return;
  // The pages change as a user's choice changes them, without an event or the record's pages.
  const CreationScope quiet;
  platform::DialogNotice notice;
  notice.type = platform::DialogNotice::TabSelected;
  notice.field = native.fieldTemplate(tab->index).id;
  notice.index = tab->index;
  notice.value = item;
  notice.previous = previous;
  // quiet is still alive here, so the creation flag stays set throughout the call and gets its
  // earlier value back on return.
  WDialogProc(dialog->record.dialogId, notice);
}

void YYTabEnable(int& field, int& pageId, int state) {
  LoadedDialog* dialog = nullptr;
  TabField* tab = tabField(field, dialog);
  if (tab == nullptr) return;
  // Disabled tabs count here, otherwise a disabled tab could not be found to enable it again.
  const int item = tabOf(*tab, pageId, false);
  if (item < 0) {
    pageId = -1;
    return;
  }
  const int disabled = state == 0 ? 1 : 0;
  int& flag = tab->disabled[static_cast<std::size_t>(item)];
  if (flag == disabled) return;
  // The flag and the native item change together: tabOf decides by the flag, the window by the
  // item.
  flag = disabled;
  dialog->native->setItemEnabled(tab->index, item, disabled == 0);
}

void WDialogSetTab(int field, int pageId) {
  LoadedDialog* dialog = nullptr;
  if (routineTabField(field, dialog, "WDialogSetTab") == nullptr) return;
  // YYTabSelect overwrites its arguments, so it gets copies. The field has been checked above,
  // which leaves a negative page as the one failure to report.
  int asked = field;
  int page = pageId;
  YYTabSelect(asked, page);
  if (page < 0) WErrorReport(kErrorInvalidTab, "WDialogSetTab");
}

void WDialogGetTab(int field, int& pageId) {
  LoadedDialog* dialog = nullptr;
  const TabField* tab = routineTabField(field, dialog, "WDialogGetTab");
  if (tab == nullptr) return;
  const int selected = dialog->native->selection(tab->index);
  // With no selection, or one beyond the listed pages, pageId keeps the caller's value.
  if (selected >= 0 && selected < static_cast<int>(tab->pages.size())) pageId = tab->pages[static_cast<std::size_t>(selected)];
}

void WDialogTabState(int field, int pageId, int state) {
  LoadedDialog* dialog = nullptr;
  if (routineTabField(field, dialog, "WDialogTabState") == nullptr) return;
  int asked = field;
  int page = pageId;
  YYTabEnable(asked, page, state);
  if (page < 0) WErrorReport(kErrorInvalidTab, "WDialogTabState");
}

}  // namespace orva
