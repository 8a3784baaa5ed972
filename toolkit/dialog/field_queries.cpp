// What a field is (see field_queries.h).

#include "toolkit/dialog/field_queries.h"

#include "platform/qt/window_styles.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/field_operations.h"

namespace orva {

namespace {

using platform::ControlClass;

// Static styles that are plain text: left, centred, left without word wrap.
constexpr unsigned int kLeftText = 0x0;
constexpr unsigned int kCentredText = 0x1;
constexpr unsigned int kLeftNoWrapText = 0xB;

// A button's style type as the dialog makes it: check boxes and radio buttons automatic.
unsigned int automaticButtonType(unsigned int style) {
  const unsigned int type = style & platform::kButtonTypeMask;
  switch (type) {
    case platform::kBsCheckBox:
    case platform::kBs3State:
    case platform::kBsAuto3State: return platform::kBsAutoCheckBox;
    case platform::kBsRadioButton: return platform::kBsAutoRadioButton;
    default: return type;
  }
}

// The tests ask whether all bits of a style are present, so their order matters: a group box (7)
// also contains the bits of an automatic check box (3) and has to be tested first.
int buttonTypeOf(unsigned int style) {
  const unsigned int type = automaticButtonType(style);
  if ((type & platform::kBsGroupBox) == platform::kBsGroupBox) return kFieldTypeGroupBox;
  if ((type & platform::kBsAutoCheckBox) == platform::kBsAutoCheckBox) return kFieldTypeCheckBox;
  if ((type & platform::kBsAutoRadioButton) == platform::kBsAutoRadioButton) return kFieldTypeRadioButton;
  return kFieldTypeButton;
}

}  // namespace

int fieldTypeOf(const platform::ControlTemplate& spec) {
  switch (spec.controlClass) {
    case ControlClass::Static: {
      // Only the low byte selects the kind of static; window style bits above it are dropped. A
      // style of 0x50000002 gives 2, right-aligned text, and so kFieldTypeStatic.
      const unsigned int type = spec.style & 0xFFu;
      return type == kLeftText || type == kCentredText || type == kLeftNoWrapText ? kFieldTypeText : kFieldTypeStatic;
    }
    case ControlClass::Button: return buttonTypeOf(spec.style);
    case ControlClass::Edit: return kFieldTypeEdit;
    case ControlClass::IntegerEdit:
    case ControlClass::IntegerSpin: return kFieldTypeInteger;
    case ControlClass::RealEdit:
    case ControlClass::RealSpin: return kFieldTypeReal;
    case ControlClass::DoubleEdit:
    case ControlClass::DoubleSpin: return kFieldTypeDouble;
    case ControlClass::ComboBox: return kFieldTypeComboBox;
    case ControlClass::ListBox: return kFieldTypeList;
    case ControlClass::Tab: return kFieldTypeTab;
    case ControlClass::Progress: return kFieldTypeProgress;
    case ControlClass::Grid: return kFieldTypeGrid;
    case ControlClass::Trackbar: return kFieldTypeTrackbar;
    case ControlClass::TreeView: return kFieldTypeTree;
    default: return kFieldTypeOther;
  }
}

int fieldStateOf(const platform::NativeDialog& native, int index) {
  // The first match wins, so a field both hidden and disabled gives kFieldHidden, and the caller
  // cannot tell from it whether the field is enabled.
  if (!native.isFieldVisible(index)) return kFieldHidden;
  if (!native.isFieldEnabled(index)) return kFieldDisabled;
  return native.isFieldReadOnly(index) ? kFieldReadOnly : kFieldEnabled;
}

int listKindOf(const platform::ControlTemplate& spec) {
  if (spec.controlClass == ControlClass::ListBox) {
    return (spec.style & (platform::kLbsMultipleSel | platform::kLbsExtendedSel)) != 0 ? kListMultiple : kListSingle;
  }
  if (spec.controlClass == ControlClass::ComboBox) {
    // The combo box type is compared whole, not bit by bit: the Win32 drop-down list (3) contains
    // the bits of the simple (1) and drop-down (2) types, which both count as editable.
    return (spec.style & 0xFu) == platform::kCbsDropDownList ? kListDropDown : kListEditable;
  }
  return -1;
}

void YYFieldType(int field, int& code) {
  int index = -1;
  const LoadedDialog* dialog = currentDialogField(field, index);
  // Both tests are needed: a current dialog without the field comes back non-null with index -1.
  code = dialog == nullptr || index < 0 ? -1 : fieldTypeOf(dialog->native->fieldTemplate(index));
}

void YYFieldStateGet(int& field, int& state) {
  int index = -1;
  const LoadedDialog* dialog = operationField(field, index);
  // On failure field is already flagged and state keeps what the caller put in it.
  if (dialog == nullptr) return;
  state = fieldStateOf(*dialog->native, index);
}

void YYListKind(int field, int& kind) {
  int index = -1;
  const LoadedDialog* dialog = currentDialogField(field, index);
  kind = dialog == nullptr || index < 0 ? -1 : listKindOf(dialog->native->fieldTemplate(index));
}

// A missing field leaves the four outputs untouched, so callers check field before using them.
// Edges become sizes by subtraction: left 10 and right 110 give a width of 100.
void YYFieldRect(int& field, int& x, int& y, int& width, int& height, int mode) {
  int index = -1;
  const LoadedDialog* dialog = operationField(field, index);
  if (dialog == nullptr) return;
  const platform::PixelRect rect = mode == 1 ? dialog->native->fieldClientRect(index) : dialog->native->fieldRect(index);
  x = rect.left;
  y = rect.top;
  width = rect.right - rect.left;
  height = rect.bottom - rect.top;
}

void YYTrackbarRange(int& field, int& minimum, int& maximum) {
  int index = -1;
  // Asking for the class makes any other field flag the identifier, with minimum and maximum left
  // as they were.
  if (const LoadedDialog* dialog = operationField(field, index, ControlClass::Trackbar)) {
    dialog->native->range(index, minimum, maximum);
  }
}

void YYDialogBaseUnits(int& x, int& y) {
  const platform::DialogBaseUnits units = platform::dialogBaseUnits();
  x = units.x;
  y = units.y;
}

int YYDialogFieldInfo(int field, int code) {
  // The operations overwrite their identifier on failure, so they work on this copy, which then
  // tells whether the field was found.
  int asked = field;
  int values[8] = {};
  YYFieldRect(asked, values[0], values[1], values[2], values[3], 0);
  // Also keeps code - 1 within the eight values read at the end.
  if (asked == kFieldMissing || code < 1 || code > 8) return 0;
  YYFieldType(field, values[4]);
  YYFieldStateGet(asked, values[5]);
  // Read only on request, because a field that is no trackbar would flag asked here though its
  // codes 1 to 6 are valid.
  if (code >= 7) {
    YYTrackbarRange(asked, values[6], values[7]);
    if (asked == kFieldMissing) return 0;
  }
  // Code 3 reads values[2], the width. A result of 0 can be a real value too, such as the state of
  // a disabled field.
  return values[code - 1];
}

}  // namespace orva
