// Check boxes and radio groups of dialog fields (see dialog_fields.h and field_operations.h).
// Every check box and radio button of a dialog is automatic (a click sets its check), so the
// routines take each kind of check box and radio button.

#include "platform/qt/window_styles.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/field_operations.h"

namespace orva {

namespace {

using platform::ControlClass;

unsigned int buttonType(const platform::ControlTemplate& spec) {
  // A field that is not a button yields the whole mask, which matches none of the button types
  // tested below.
  return spec.controlClass == ControlClass::Button ? spec.style & platform::kButtonTypeMask : platform::kButtonTypeMask;
}

bool isRadioButton(const platform::ControlTemplate& spec) {
  const unsigned int type = buttonType(spec);
  return type == platform::kBsRadioButton || type == platform::kBsAutoRadioButton;
}

bool isCheckBoxOrRadio(const platform::ControlTemplate& spec) {
  const unsigned int type = buttonType(spec);
  return isRadioButton(spec) || type == platform::kBsCheckBox || type == platform::kBsAutoCheckBox ||
         type == platform::kBs3State || type == platform::kBsAuto3State;
}

// The current dialog's field of the identifier when the test accepts its template; else nullptr
// with the routine's report (1005 or 1006).
template <typename Accepts>
LoadedDialog* buttonField(int field, int& index, Accepts accepts, std::string_view routine) {
  LoadedDialog* dialog = routineField(field, index, routine);
  // A failed look-up is passed on as nullptr before its template is read and without the report
  // below, which is for a field of the wrong kind.
  if (dialog == nullptr || accepts(dialog->native->fieldTemplate(index))) return dialog;
  WErrorReport(kErrorInvalidField, routine);
  return nullptr;
}

// Finds the 0-based indexes of a field's group. It walks back to a field with the group style, or
// to the first neighbour of the same control class, then forward until the next group start or
// another class. With buttons at 3 to 6 and the group style on 3 and 6, index 4 gives first 3 and
// last 5.
void groupBounds(const platform::NativeDialog& native, int index, int& first, int& last) {
  const ControlClass kind = native.fieldTemplate(index).controlClass;
  const auto sameClass = [&native, kind](int k) { return native.fieldTemplate(k).controlClass == kind; };
  const auto startsGroup = [&native](int k) { return (native.fieldTemplate(k).style & platform::kWsGroup) != 0; };
  first = index;
  while (!startsGroup(first) && first > 0 && sameClass(first - 1)) --first;
  last = index;
  // When index itself starts the group, the walk must begin one later, or its own group style
  // would end it at once.
  for (int k = index == first ? index + 1 : index; k < native.fieldCount() && sameClass(k) && !startsGroup(k); ++k) {
    last = k;
  }
}

}  // namespace

void YYRadioGroupBounds(int& field, int& first, int& last) {
  int index = -1;
  const LoadedDialog* dialog = operationField(field, index);
  // Without a field, first and last keep the caller's values; the same holds for the results of
  // the get routines below when their field is refused.
  if (dialog == nullptr) return;
  groupBounds(*dialog->native, index, first, last);
}

void WDialogPutCheckBox(int field, int state) {
  int index = -1;
  if (LoadedDialog* dialog = buttonField(field, index, isCheckBoxOrRadio, "WDialogPutCheckBox")) {
    dialog->native->setCheck(index, state);
  }
}

void WDialogGetCheckBox(int field, int& state) {
  int index = -1;
  if (const LoadedDialog* dialog = buttonField(field, index, isCheckBoxOrRadio, "WDialogGetCheckBox")) {
    state = dialog->native->check(index);
  }
}

void WDialogPutRadioButton(int field) {
  int index = -1;
  LoadedDialog* dialog = buttonField(field, index, isRadioButton, "WDialogPutRadioButton");
  if (dialog == nullptr) return;
  int first = 0;
  int last = 0;
  groupBounds(*dialog->native, index, first, last);
  // Each member is set explicitly, so the earlier choice is cleared in the same pass that checks
  // the requested button.
  for (int k = first; k <= last; ++k) dialog->native->setCheck(k, dialog->native->fieldTemplate(k).id == field ? 1 : 0);
}

void WDialogGetRadioButton(int field, int& position) {
  int index = -1;
  const LoadedDialog* dialog = buttonField(field, index, isRadioButton, "WDialogGetRadioButton");
  if (dialog == nullptr) return;
  int first = 0;
  int last = 0;
  groupBounds(*dialog->native, index, first, last);
  for (int k = first; k <= last; ++k) {
    if (dialog->native->check(k) == 1) {
      // Positions count from 1 within the group: for a group starting at index 3, a check at index
      // 5 gives 3. The first checked button wins.
      position = k - first + 1;
      return;
    }
  }
  // A group with nothing checked is reported as an error, yet position is still set, to the
  // toolkit's undefined integer (-999 at start), so the caller can test for it.
  position = toolkitState().undefinedInteger;
  WErrorReport(kErrorValueUndefined, "WDialogGetRadioButton");
}

}  // namespace orva
