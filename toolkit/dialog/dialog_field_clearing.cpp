// Clearing fields, their options and colours (see dialog_multi_fields.h and field_operations.h).

#include "platform/qt/window_styles.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/dialog/field_queries.h"
#include "toolkit/dialog/grid_field.h"

namespace orva {

namespace {

using platform::ControlClass;

constexpr int kReportChangesOption = 3;
// Lies outside 0 to 255, so it cannot be mistaken for a real red value.
constexpr int kSystemColour = 256;
// This is the red argument that means no change, not the -1 that a record stores for the system's
// colour.
constexpr int kUnchangedColour = -1;

// Empties the field; false for a field that cannot be emptied. A radio group is only unchecked.
bool clearByClass(LoadedDialog& dialog, int index, bool& radioGroup) {
  // Works on the native controls only; YYFieldClear resets the record afterwards.
  platform::NativeDialog& native = *dialog.native;
  const platform::ControlTemplate& spec = native.fieldTemplate(index);
  switch (fieldTypeOf(spec)) {
    case kFieldTypeEdit:
    case kFieldTypeInteger:
    case kFieldTypeReal:
    case kFieldTypeDouble:
      native.setFieldText(index, "");
      // Follows the text, so that emptying the field does not leave it marked as modified by the
      // user.
      native.setFieldModified(index, false);
      return true;
    case kFieldTypeText:
    case kFieldTypeStatic:
    case kFieldTypeGroupBox: native.setFieldText(index, ""); return true;
    case kFieldTypeButton: {
      const unsigned int type = spec.style & platform::kButtonTypeMask;
      // Only push buttons have their text cleared here; other button styles are refused.
      if (type != platform::kBsPushButton && type != platform::kBsDefPushButton) return false;
      native.setFieldText(index, "");
      return true;
    }
    case kFieldTypeComboBox:
      native.setItems(index, {});
      native.setFieldText(index, "");
      return true;
    case kFieldTypeList: native.setItems(index, {}); return true;
    case kFieldTypeCheckBox: native.setCheck(index, 0); return true;
    case kFieldTypeRadioButton: {
      int field = spec.id;
      int first = 0;
      int last = 0;
      YYRadioGroupBounds(field, first, last);
      // Unchecks the whole group, both bounds included, whichever of its buttons was named.
      for (int k = first; k <= last; ++k) native.setCheck(k, 0);
      radioGroup = true;
      return true;
    }
    case kFieldTypeProgress: {
      int low = 0;
      int high = 0;
      native.range(index, low, high);
      // Empty means the low end of the range, not 0: a bar from 10 to 50 goes back to 10.
      native.setPosition(index, low);
      return true;
    }
    case kFieldTypeGrid:
      if (GridField* grid = gridFieldOf(native.fieldGrid(index))) grid->clearCells();
      return true;
    case kFieldTypeTrackbar:
      // Without a selection range a trackbar has nothing to clear, and its position is never
      // touched.
      if ((spec.style & platform::kTbsEnableSelRange) == 0) return false;
      native.setTrackbarSelection(index, 0, 0);
      return true;
    case kFieldTypeTree: native.tree(index)->remove(nullptr); return true;
    default: return false;
  }
}

bool takesReportChanges(ControlClass kind) {
  return kind == ControlClass::Edit || platform::isNumericClass(kind) || kind == ControlClass::Grid ||
         kind == ControlClass::ComboBox;
}

}  // namespace

// On failure field becomes kFieldMissing, whether the dialog, the field or a clearable class is
// lacking; on success it keeps its value.
void YYFieldClear(int& field) {
  int index = -1;
  LoadedDialog* dialog = currentDialogField(field, index);
  bool radioGroup = false;
  if (dialog == nullptr || index < 0 || !clearByClass(*dialog, index, radioGroup)) {
    field = kFieldMissing;
    return;
  }
  // For a radio group the record keeps its value and defined mark.
  if (radioGroup) return;
  FieldRecord& record = dialog->fields.at(static_cast<std::size_t>(index));
  record.value = 0.0;
  // Marks the 0.0 above as no value at all rather than an entered zero.
  record.defined = 0;
}

// Options 1 and 2 are for grids and 3 is for classes that report changes. A wrong class flags
// field, while an unknown option changes nothing and raises no flag.
void YYFieldSetOptions(int& field, int option, int on) {
  int index = -1;
  LoadedDialog* dialog = operationField(field, index);
  if (dialog == nullptr) return;
  FieldRecord& record = dialog->fields.at(static_cast<std::size_t>(index));
  const ControlClass kind = dialog->native->fieldTemplate(index).controlClass;
  if (option == 1 || option == 2) {
    if (kind != ControlClass::Grid) {
      field = kFieldMissing;
      return;
    }
    if (GridField* grid = gridFieldOf(dialog->native->fieldGrid(index))) grid->setMoveOption(option, on != 0);
  } else if (option == kReportChangesOption) {
    if (!takesReportChanges(kind)) {
      field = kFieldMissing;
      return;
    }
    record.reportChanges = on != 0 ? 1 : 0;
  }
}

void YYFieldColours(FieldRecord& record, int which, int red, int green, int blue) {
  if (red == kUnchangedColour) return;
  // 256 has to be tested before the mask, which would turn it into 0. Red 255, green 128 and blue
  // 0 give 255 + 32768 = 33023.
  const int colour = red == kSystemColour ? -1 : (red & 0xFF) + 256 * (green & 0xFF) + 65536 * (blue & 0xFF);
  (which == 1 ? record.textColour : record.backgroundColour) = colour;
}

void WDialogClearField(int field) {
  int index = -1;
  if (routineField(field, index, "WDialogClearField") == nullptr) return;
  // Works on a copy, because YYFieldClear overwrites its argument with the flag. The field was
  // already found above, so a flag here means that its class cannot be cleared.
  int cleared = field;
  YYFieldClear(cleared);
  if (cleared == kFieldMissing) WErrorReport(kErrorInvalidField, "WDialogClearField");
}

void WDialogFieldOptions(int field, int option, int value) {
  int index = -1;
  if (routineField(field, index, "WDialogFieldOptions") == nullptr) return;
  // A copy takes the flag here too; it is set when the field's class does not support the option.
  int set = field;
  YYFieldSetOptions(set, option, value);
  if (set == kFieldMissing) WErrorReport(kErrorInvalidField, "WDialogFieldOptions");
}

}  // namespace orva
