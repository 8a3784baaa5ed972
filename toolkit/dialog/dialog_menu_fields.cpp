// Lists and combo boxes as menus (see dialog_multi_fields.h and field_operations.h).

#include "base/fixed_text.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/dialog/field_queries.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace orva {

namespace {

// Fills, sets and reads the list and combo box fields of the current dialog. The WDialog routines
// find the field through routineField or menuField, then work on the native dialog's items and
// selection. Choosing is left to YYListSelect, which signals a refusal by overwriting the
// identifier it was given with kFieldMissing; its callers here pass a copy and turn that into
// error 1011. Options count from 1 in the WDialog routines but from 0 in the YY routines and the
// native dialog, so each crossing adds or subtracts 1.
constexpr int kErrorOptionOutOfRange = 1011;

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // toupper is undefined for negative values other than EOF, and a plain char above 127
           // may be negative, hence the casts.
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// The option of the field equal to the text apart from letter case, -1 none.
int optionMatching(const platform::NativeDialog& native, int index, std::string_view text) {
  // The lowest match wins when options differ only in letter case.
  for (int item = 0; item < native.itemCount(index); ++item) {
    if (sameIgnoringCase(native.itemText(index, item), text)) return item;
  }
  return -1;
}

// A menu field (a list of one choice or a combo box) of the current dialog; nullptr after the
// routine's report.
LoadedDialog* menuField(int field, int& index, int& kind, std::string_view routine) {
  LoadedDialog* dialog = routineField(field, index, routine);
  if (dialog == nullptr) return nullptr;
  kind = listKindOf(dialog->native->fieldTemplate(index));
  // A list of several choices is turned away here as an invalid field, since a menu has one
  // choice.
  if (kind == kListSingle || kind == kListDropDown || kind == kListEditable) return dialog;
  WErrorReport(kErrorInvalidField, routine);
  return nullptr;
}

}  // namespace

void YYListSelect(int kind, int& field, int item) {
  int index = -1;
  LoadedDialog* dialog = currentDialogField(field, index);
  if (dialog == nullptr || index < 0 || kind < kListSingle || kind > kListMultiple) {
    field = kFieldMissing;
    return;
  }
  platform::NativeDialog& native = *dialog->native;
  const bool combo = kind == kListDropDown || kind == kListEditable;
  // Item -1 is a valid request on a combo box and clears its choice without flagging the field; on
  // a list it falls through to the refusal below.
  if (combo && item == -1) {
    native.setSelection(index, -1);
    return;
  }
  // A list of several choices has no single choice; an item that does not exist cannot be chosen.
  if (kind == kListMultiple || item < 0 || item >= native.itemCount(index)) {
    // A refused item costs a list its present choice, while a combo box keeps what it had.
    if (!combo) native.setSelection(index, -1);
    field = kFieldMissing;
    return;
  }
  native.setSelection(index, item);
}

void WDialogPutMenu(int field, std::span<const std::string_view> options, int n, int option,
                    std::optional<std::string_view> text) {
  int index = -1;
  int kind = -1;
  LoadedDialog* dialog = menuField(field, index, kind, "WDialogPutMenu");
  if (dialog == nullptr) return;
  // The clear works on a copy, so field still holds the identifier when it is copied again for
  // YYListSelect.
  int cleared = field;
  YYFieldClear(cleared);
  std::vector<std::string> items;
  // n is capped at the options given: 5 with three options adds three, and 0 or less leaves the
  // menu empty.
  for (int k = 0; k < std::min(n, static_cast<int>(options.size())); ++k) {
    items.emplace_back(trimmedText(options[static_cast<std::size_t>(k)]));
  }
  platform::NativeDialog& native = *dialog->native;
  native.setItems(index, items);
  // The text counts only here; with any other option or kind it is ignored.
  if (option == 0 && kind == kListEditable && text) {
    const std::string_view typed = trimmedText(*text);
    const int matching = optionMatching(native, index, typed);
    // With options Red and Blue, the text "BLUE" matches item 1 and selects it. Without a match
    // the -1 drops the choice before the text is shown.
    native.setSelection(index, matching);
    if (matching < 0) native.setFieldText(index, typed);
    return;
  }
  int chosen = field;
  // With three options, option 3 becomes item 2 and is chosen; option 4 becomes item 3 and is
  // refused. Option 0 becomes -1, which only a list refuses.
  YYListSelect(kind, chosen, option - 1);
  if (chosen == kFieldMissing) WErrorReport(kErrorOptionOutOfRange, "WDialogPutMenu");
}

void WDialogGetMenu(int field, int& option, std::span<char> text) {
  int index = -1;
  int kind = -1;
  const LoadedDialog* dialog = menuField(field, index, kind, "WDialogGetMenu");
  if (dialog == nullptr) return;
  const platform::NativeDialog& native = *dialog->native;
  const int selected = native.selection(index);
  const int undefined = toolkitState().undefinedInteger;
  if (kind == kListSingle) {
    // Without a choice the caller's text is left untouched.
    if (selected < 0) {
      option = undefined;
      WErrorReport(kErrorValueUndefined, "WDialogGetMenu");
      return;
    }
    option = selected + 1;
    assignText(text, native.itemText(index, selected));
    return;
  }
  const std::string shown = native.fieldText(index);
  // For a combo box the text is handed over before the checks, so it is written even when nothing
  // is chosen or typed.
  assignText(text, shown);
  if (!shown.empty()) {
    // A selected item takes precedence over a text match. Otherwise text equal to item 1 gives 2,
    // and text that is no option gives -1 + 1 = 0.
    option = selected >= 0 ? selected + 1 : optionMatching(native, index, shown) + 1;
    return;
  }
  // A chosen option whose own text is empty still counts as a choice.
  if (selected >= 0) {
    option = selected + 1;
    return;
  }
  option = undefined;
  WErrorReport(kErrorValueUndefined, "WDialogGetMenu");
}

void WDialogPutOption(int field, int n) {
  int index = -1;
  const LoadedDialog* dialog = routineField(field, index, "WDialogPutOption");
  if (dialog == nullptr) return;
  const int kind = listKindOf(dialog->native->fieldTemplate(index));
  if (kind < 0) {
    WErrorReport(kErrorInvalidField, "WDialogPutOption");
    return;
  }
  int chosen = field;
  // A list of several choices gets this far, but YYListSelect refuses it, so it ends in 1011 and
  // not in an invalid field.
  YYListSelect(kind, chosen, n - 1);
  if (chosen == kFieldMissing) WErrorReport(kErrorOptionOutOfRange, "WDialogPutOption");
}

namespace {

// A list box of the current dialog; nullptr with the identifier flagged.
platform::NativeDialog* listBox(int& field, int& index) {
  LoadedDialog* dialog = operationField(field, index, platform::ControlClass::ListBox);
  return dialog == nullptr ? nullptr : dialog->native.get();
}

}  // namespace

void YYListCount(int& field, int& count) {
  int index = -1;
  // When the lookup fails, count keeps its old value and the caller has to look at field.
  if (const platform::NativeDialog* native = listBox(field, index)) count = native->itemCount(index);
}

void YYListItemSelected(int& field, int item, int& selected) {
  int index = -1;
  if (const platform::NativeDialog* native = listBox(field, index)) selected = native->isItemSelected(index, item) ? 1 : 0;
}

void YYListSelectItem(int& field, int item, int state) {
  int index = -1;
  platform::NativeDialog* native = listBox(field, index);
  if (native == nullptr) return;
  // State 1 selects; any other value deselects.
  const bool selected = state == 1;
  // The native item is touched only when its state really differs.
  if (native->isItemSelected(index, item) != selected) native->setItemSelected(index, item, selected);
}

void YYListSelectRange(int& field, int first, int last, int state) {
  int index = -1;
  platform::NativeDialog* native = listBox(field, index);
  if (native == nullptr) return;
  // The range is cut to the items that exist: -2 to 10 in a list of four covers 0 to 3. An empty
  // list, or first beyond last, changes nothing.
  for (int item = std::max(first, 0); item <= std::min(last, native->itemCount(index) - 1); ++item) {
    native->setItemSelected(index, item, state == 1);
  }
}

}  // namespace orva
