// Numbers taken from dialog fields by one rule (see field_numbers.h).

#include "toolkit/dialog/field_numbers.h"

#include "base/fixed_text.h"
#include "base/no_value.h"
#include "platform/qt/window_styles.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/quiet_number_text.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/numeric_check.h"

#include <cmath>
#include <cstdio>

namespace orva {

namespace {

using platform::ControlClass;
using platform::ControlTemplate;

// A label may end a little past the left edge of its field, and one above it stands at most a few
// dialog units above its top.
constexpr int kLabelOverlap = 2;
constexpr int kLabelGapAbove = 6;
// A static text that starts at most this far after a field on its row, and is no label (it does not
// end in a colon), is the field's unit.
constexpr int kUnitGap = 2;
// Two fields that share their row's label are told apart by their columns' headings, which stand
// side by side just above or at most this far below them ("Range: [ ] [ ]" over "Low" "High").
constexpr int kHeadingGapBelow = 12;

bool isLabelKind(const ControlTemplate& spec) {
  if (spec.controlClass == ControlClass::Static) {
    const unsigned int type = spec.style & platform::kStaticTypeMask;
    return type == platform::kSsLeft || type == platform::kSsCenter || type == platform::kSsRight ||
           type == platform::kSsLeftNoWordWrap || type == platform::kSsSimple;
  }
  if (spec.controlClass != ControlClass::Button) return false;
  switch (spec.style & platform::kButtonTypeMask) {
    case platform::kBsCheckBox:
    case platform::kBsAutoCheckBox:
    case platform::kBsRadioButton:
    case platform::kBsAutoRadioButton:
    case platform::kBs3State:
    case platform::kBsAuto3State: return true;
    default: return false;
  }
}

bool takesMarks(const ControlTemplate& spec) {
  return spec.controlClass != ControlClass::Static || (spec.style & platform::kSsNoPrefix) == 0;
}

bool overlaps(int a, int aLength, int b, int bLength) { return a < b + bLength && b < a + aLength; }

// A label's text as a name: without "&" marks ("&&" is one "&"; none in a static of SS_NOPREFIX),
// blanks around it and its colon.
std::string labelName(std::string_view text, bool marks) {
  std::string name;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (marks && text[at] == '&' && at + 1 < text.size()) ++at;
    name += text[at];
  }
  std::string_view trimmed = trimmedText(name);
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
  while (!trimmed.empty() && (trimmed.back() == ':' || trimmed.back() == ' ')) trimmed.remove_suffix(1);
  return std::string(trimmed);
}

// A shown static text, check box or radio button with a text.
bool isShownLabel(const platform::NativeDialog& native, int k) {
  return isLabelKind(native.fieldTemplate(k)) && native.isFieldVisible(k) && !labelName(native.fieldText(k), true).empty();
}

std::string nameOf(const platform::NativeDialog& native, int k) {
  return labelName(native.fieldText(k), takesMarks(native.fieldTemplate(k)));
}

bool onRowOf(const ControlTemplate& spec, const ControlTemplate& field) {
  return overlaps(spec.y, spec.height, field.y, field.height);
}

// The shown field that ends just before the static text k on its row, whose unit the text is; -1
// when there is none.
int unitOwner(const platform::NativeDialog& native, int k) {
  const ControlTemplate& unit = native.fieldTemplate(k);
  if (unit.controlClass != ControlClass::Static || trimmedText(native.fieldText(k)).ends_with(':')) return -1;
  for (int f = 0; f < native.fieldCount(); ++f) {
    const ControlTemplate& spec = native.fieldTemplate(f);
    const int gap = unit.x - (spec.x + spec.width);
    if (f != k && !isLabelKind(spec) && native.isFieldVisible(f) && onRowOf(spec, unit) && gap >= 0 && gap <= kUnitGap) {
      return f;
    }
  }
  return -1;
}

// The static text just after the field on its row: its unit; -1 when there is none.
int unitOf(const platform::NativeDialog& native, int index) {
  for (int k = 0; k < native.fieldCount(); ++k) {
    if (k != index && isShownLabel(native, k) && unitOwner(native, k) == index) return k;
  }
  return -1;
}

// The label on the field's row: the nearest to its left with no shown field between them; -1 when
// there is none.
int labelOnRow(const platform::NativeDialog& native, int index) {
  const ControlTemplate& field = native.fieldTemplate(index);
  const auto fieldBetween = [&](int label) {
    const int from = native.fieldTemplate(label).x + native.fieldTemplate(label).width - kLabelOverlap;
    for (int k = 0; k < native.fieldCount(); ++k) {
      const ControlTemplate& spec = native.fieldTemplate(k);
      if (k != label && k != index && native.isFieldVisible(k) && onRowOf(spec, field) && spec.x >= from &&
          spec.x + spec.width <= field.x + kLabelOverlap) {
        return true;
      }
    }
    return false;
  };
  int beside = -1;
  for (int k = 0; k < native.fieldCount(); ++k) {
    if (k == index || !isShownLabel(native, k)) continue;
    const ControlTemplate& spec = native.fieldTemplate(k);
    const int right = spec.x + spec.width;
    if (onRowOf(spec, field) && right <= field.x + kLabelOverlap && !fieldBetween(k)) {
      if (beside < 0 || right >= native.fieldTemplate(beside).x + native.fieldTemplate(beside).width) beside = k;
    }
  }
  return beside;
}

// Whether the label is the one on the row of a shown field that takes a value (no push button or
// group box), and so no label of a field below it.
bool labelsAFieldOnItsRow(const platform::NativeDialog& native, int label) {
  for (int f = 0; f < native.fieldCount(); ++f) {
    const ControlClass kind = native.fieldTemplate(f).controlClass;
    if (f != label && kind != ControlClass::Static && kind != ControlClass::Button && native.isFieldVisible(f) &&
        labelOnRow(native, f) == label) {
      return true;
    }
  }
  return false;
}

// The label of the field: the one on its row, else the nearest just above it that labels no field
// on its own row ("Current: [ ]" above the second of "Loop Size: [ ] [ ]" is no label of it); -1
// when there is none.
int labelBeside(const platform::NativeDialog& native, int index) {
  const int beside = labelOnRow(native, index);
  if (beside >= 0) return beside;
  const ControlTemplate& field = native.fieldTemplate(index);
  int above = -1;
  for (int k = 0; k < native.fieldCount(); ++k) {
    if (k == index || !isShownLabel(native, k)) continue;
    const ControlTemplate& spec = native.fieldTemplate(k);
    const int gapBelow = field.y - (spec.y + spec.height);
    if (gapBelow >= -kLabelOverlap && gapBelow <= kLabelGapAbove &&
        overlaps(spec.x, spec.width, field.x, field.width) && !labelsAFieldOnItsRow(native, k)) {
      if (above < 0 || spec.y >= native.fieldTemplate(above).y) above = k;
    }
  }
  return above;
}

std::string boundText(double bound) {
  char written[40];
  if (std::trunc(bound) == bound && std::abs(bound) < 1e15) {
    std::snprintf(written, sizeof written, "%.0f", bound);
  } else {
    std::snprintf(written, sizeof written, "%.8G", bound);
  }
  return written;
}

// What a number is that its field's range or its use does not take; empty when taken.
std::string outsideWords(double least, double most) {
  return "outside " + boundText(least) + " to " + boundText(most) + ", the numbers the field takes";
}

std::string unusableWords(const FieldRecord& record, const NumberReading& reading, double value) {
  if (reading.need == NumberNeed::NotNegative && value < 0.0) return "below 0, where the field takes 0 or more";
  if (reading.need == NumberNeed::Positive && value <= 0.0) {
    return "not above 0, where the field takes only numbers above 0";
  }
  if (record.minimum <= record.maximum && (value < record.minimum || value > record.maximum)) {
    return outsideWords(record.minimum, record.maximum);
  }
  if (reading.bounds && (value < reading.bounds->least || value > reading.bounds->most)) {
    return outsideWords(reading.bounds->least, reading.bounds->most);
  }
  return {};
}

double asKind(double value, NumberKind kind) {
  switch (kind) {
    case NumberKind::Integer: return std::trunc(value);
    case NumberKind::Real: return static_cast<double>(static_cast<float>(value));
    case NumberKind::Double: break;
  }
  return value;
}

// The shown field nearest on the field's row to its left with no other field between them; -1
// when there is none.
int fieldBefore(const platform::NativeDialog& native, int index) {
  const ControlTemplate& field = native.fieldTemplate(index);
  int before = -1;
  for (int k = 0; k < native.fieldCount(); ++k) {
    const ControlTemplate& spec = native.fieldTemplate(k);
    if (k == index || isLabelKind(spec) || spec.controlClass == ControlClass::Static || !native.isFieldVisible(k) ||
        !onRowOf(spec, field) || spec.x + spec.width > field.x + kLabelOverlap) {
      continue;
    }
    if (before < 0 || spec.x > native.fieldTemplate(before).x) before = k;
  }
  return before;
}

// The field after this one on its row that, without a label of its own, takes this field's label
// ("Loop Size: [x] [y]"); -1 when there is none.
int fieldSharingLabel(const platform::NativeDialog& native, int index) {
  for (int k = 0; k < native.fieldCount(); ++k) {
    const ControlTemplate& spec = native.fieldTemplate(k);
    if (k == index || isLabelKind(spec) || spec.controlClass == ControlClass::Static || !native.isFieldVisible(k)) continue;
    if (labelBeside(native, k) < 0 && fieldBefore(native, k) == index) return k;
  }
  return -1;
}

// The heading of the field's column: the nearest shown static text just above or below it (no
// label, which ends in a colon) whose middle lies over the field, with no shown field between
// them; -1 when there is none.
int columnHeading(const platform::NativeDialog& native, int index) {
  const ControlTemplate& field = native.fieldTemplate(index);
  const auto fieldBetween = [&](int top, int bottom) {
    for (int k = 0; k < native.fieldCount(); ++k) {
      const ControlTemplate& spec = native.fieldTemplate(k);
      if (k == index || isLabelKind(spec) || spec.controlClass == ControlClass::Static || !native.isFieldVisible(k)) continue;
      if (overlaps(spec.x, spec.width, field.x, field.width) && overlaps(spec.y, spec.height, top, bottom - top)) return true;
    }
    return false;
  };
  int heading = -1;
  int nearest = 0;
  for (int k = 0; k < native.fieldCount(); ++k) {
    const ControlTemplate& spec = native.fieldTemplate(k);
    if (k == index || spec.controlClass != ControlClass::Static || !isShownLabel(native, k) ||
        trimmedText(native.fieldText(k)).ends_with(':')) {
      continue;
    }
    const int middle = spec.x + spec.width / 2;
    if (middle < field.x || middle > field.x + field.width) continue;
    const int below = spec.y - (field.y + field.height);
    const int above = field.y - (spec.y + spec.height);
    int gap = -1;
    if (below >= 0 && below <= kHeadingGapBelow && !fieldBetween(field.y + field.height, spec.y)) gap = below;
    if (above >= 0 && above <= kLabelGapAbove && !fieldBetween(spec.y + spec.height, field.y)) gap = above;
    if (gap >= 0 && (heading < 0 || gap < nearest)) {
      heading = k;
      nearest = gap;
    }
  }
  return heading;
}

// What the field held when a push button other than OK restored it (numeric_check.h); nullopt
// when it is not that field, or it has been given another text since.
std::optional<std::string> textTypedBeforeRestore(const LoadedDialog& dialog, int index) {
  const NumericCheckState& state = numericCheckState();
  if (state.restored.dialog == 0 || state.restored.dialog != dialog.record.dialogId || state.restored.index != index ||
      dialog.native->fieldText(index) != state.restoredTo) {
    return std::nullopt;
  }
  return state.restoredText;
}

}  // namespace

std::string NumberRefusal::sentence() const {
  const std::string what = words.empty() ? "the field is empty; it needs a number" : text + " is " + words;
  return label + ": " + what + ". Nothing was stored.";
}

std::string fieldLabel(const LoadedDialog& dialog, int index) {
  const platform::NativeDialog& native = *dialog.native;
  int label = labelBeside(native, index);
  // The second field of a pair on one label's row ("Loop Size: [x] [y]") is named by that label.
  int partner = -1;
  if (label < 0) {
    const int before = fieldBefore(native, index);
    if (before >= 0) label = labelBeside(native, before);
    if (label >= 0) partner = before;
  } else {
    partner = fieldSharingLabel(native, index);
  }
  // A field's unit before this field names it by that field's label: "Size: [ ] in [ ] cm".
  const int owner = label >= 0 ? unitOwner(native, label) : -1;
  const int named = owner >= 0 ? labelBeside(native, owner) : label;
  if (named < 0) return "Field " + std::to_string(native.fieldTemplate(index).id);
  std::string name = nameOf(native, named);
  const int unit = unitOf(native, index);
  if (unit >= 0) {
    const std::string unitName = nameOf(native, unit);
    name += unitName.starts_with('(') ? " " + unitName : " (" + unitName + ")";
  } else if (partner >= 0) {
    // Headings of both columns, side by side: a note under one field names neither.
    const int heading = columnHeading(native, index);
    const int partnerHeading = columnHeading(native, partner);
    if (heading >= 0 && partnerHeading >= 0 && heading != partnerHeading &&
        onRowOf(native.fieldTemplate(heading), native.fieldTemplate(partnerHeading))) {
      name += " (" + nameOf(native, heading) + ")";
    }
  }
  return name;
}

std::optional<NumberRefusal> fieldNumberRefusal(const LoadedDialog& dialog, int index, const NumberReading& reading,
                                                double& value) {
  // A field a push button restored is read as it was typed; the empty text that the button would
  // not let go is no "none given" then.
  const std::optional<std::string> typed = textTypedBeforeRestore(dialog, index);
  const std::string whole = (typed ? *typed : dialog.native->fieldText(index)).substr(0, kFieldNumberTextLength);
  std::string_view text = trimmedText(whole);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  if (!reading.noValueText.empty() && text == reading.noValueText) {
    value = kMissingValue;
    return std::nullopt;
  }
  if (text.empty() && reading.whenEmpty && !typed) {
    value = *reading.whenEmpty;
    return std::nullopt;
  }
  double number = 0.0;
  const NumberTextFault fault = numberTextFault(text, reading.kind, number, numericFieldDecimal());
  const FieldRecord& record = dialog.fields.at(static_cast<std::size_t>(index));
  const ControlClass controlClass = dialog.native->fieldTemplate(index).controlClass;
  // A number the program put and the user left alone is taken as it was put.
  if (fault == NumberTextFault::None && platform::isNumericClass(controlClass) && !typed &&
      !dialog.native->isFieldModified(index)) {
    number = asKind(record.value, reading.kind);
  }
  std::string words =
      fault == NumberTextFault::None ? unusableWords(record, reading, number) : numberTextFaultWords(fault, reading.kind);
  if (fault == NumberTextFault::None && words.empty()) {
    value = number;
    return std::nullopt;
  }
  return NumberRefusal{dialog.native->fieldTemplate(index).id, fieldLabel(dialog, index), std::string(text), std::move(words)};
}

void tellNumberRefusal(const NumberRefusal& refusal) {
  WMessageBox(kButtonsOk, kIconInformation, 1, refusal.sentence(), kLibraryMessageTitle);
}

FieldNumbers& FieldNumbers::real(int field, float& into, NumberNeed need) {
  read(field, {NumberKind::Real, need, {}, std::nullopt, std::nullopt}, Pending{&into, nullptr, nullptr, 0.0});
  return *this;
}

FieldNumbers& FieldNumbers::realOrNoValue(int field, float& into, std::string_view noValueText, NumberNeed need) {
  read(field, {NumberKind::Real, need, noValueText, std::nullopt, std::nullopt}, Pending{&into, nullptr, nullptr, 0.0});
  return *this;
}

FieldNumbers& FieldNumbers::realOrEmpty(int field, float& into, float whenEmpty, NumberNeed need) {
  read(field, {NumberKind::Real, need, {}, whenEmpty, std::nullopt}, Pending{&into, nullptr, nullptr, 0.0});
  return *this;
}

FieldNumbers& FieldNumbers::numberOrEmpty(int field, double& into, double whenEmpty, NumberNeed need,
                                          std::optional<NumberBounds> bounds) {
  read(field, {NumberKind::Double, need, {}, whenEmpty, bounds}, Pending{nullptr, &into, nullptr, 0.0});
  return *this;
}

FieldNumbers& FieldNumbers::integerOrEmpty(int field, int& into, int whenEmpty, NumberNeed need) {
  read(field, {NumberKind::Integer, need, {}, whenEmpty, std::nullopt}, Pending{nullptr, nullptr, &into, 0.0});
  return *this;
}

FieldNumbers& FieldNumbers::number(int field, double& into, NumberNeed need, std::optional<NumberBounds> bounds) {
  read(field, {NumberKind::Double, need, {}, std::nullopt, bounds}, Pending{nullptr, &into, nullptr, 0.0});
  return *this;
}

FieldNumbers& FieldNumbers::integer(int field, int& into, NumberNeed need) {
  read(field, {NumberKind::Integer, need, {}, std::nullopt, std::nullopt}, Pending{nullptr, nullptr, &into, 0.0});
  return *this;
}

void FieldNumbers::read(int field, const NumberReading& reading, Pending pending) {
  const std::string_view routine = reading.kind == NumberKind::Integer ? "WDialogGetInteger" : "WDialogGetReal";
  const LoadedDialog* dialog = currentDialog();
  if (dialog == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, routine);
    return;
  }
  const int index = dialog->native->fieldIndex(field);
  if (index < 0) {
    WErrorReport(kErrorInvalidField, routine);
    return;
  }
  if (textTypedBeforeRestore(*dialog, index)) typedBack_ = field;
  std::optional<NumberRefusal> refused = fieldNumberRefusal(*dialog, index, reading, pending.value);
  if (refused) {
    if (!refusal_) refusal_ = std::move(refused);
    return;
  }
  pending_.push_back(pending);
}

bool FieldNumbers::store() {
  putTypedBack();
  if (refusal_) {
    tellNumberRefusal(*refusal_);
    WDialogSetField(refusal_->field);
    return false;
  }
  return storeWhenTaken();
}

bool FieldNumbers::storeWhenTaken() {
  if (refusal_) return false;
  for (const Pending& p : pending_) {
    if (p.real != nullptr) *p.real = static_cast<float>(p.value);
    if (p.number != nullptr) *p.number = p.value;
    if (p.integer != nullptr) *p.integer = static_cast<int>(p.value);
  }
  pending_.clear();
  return true;
}

void FieldNumbers::putTypedBack() {
  if (typedBack_ == 0) return;
  const int field = typedBack_;
  typedBack_ = 0;
  LoadedDialog* dialog = currentDialog();
  if (dialog == nullptr) return;
  const int index = dialog->native->fieldIndex(field);
  if (const std::optional<std::string> typed = textTypedBeforeRestore(*dialog, index)) {
    dialog->native->setFieldText(index, *typed);
    dialog->native->setFieldModified(index, true);
  }
}

}  // namespace orva
