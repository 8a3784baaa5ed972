// Texts and numbers of dialog fields (see dialog_fields.h and field_operations.h).

#include "base/fixed_text.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/quiet_number_text.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/dialog/numeric_fields.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace orva {

namespace {

using platform::ControlClass;

// WDialogPutReal writes at most 100 characters (WDialogPutInteger kFieldIntegerTextLength); a real
// format counts at most 50.
constexpr std::size_t kRealTextLength = 100;
constexpr std::size_t kFormatLength = 50;
// The bounds WDialogRangeInteger puts in place of an absent one.
constexpr double kLargestBound = 2147483647.0;
// A minimum above the maximum means no range: range tests apply only when minimum <= maximum, and
// 1000 > -1000 switches them off.
constexpr double kNoRangeMinimum = 1000.0;
constexpr double kNoRangeMaximum = -1000.0;

// The classes for which WDialogPutReal falls back on the format last stored with the field.
bool isRealOrDoubleClass(ControlClass c) {
  return c == ControlClass::RealEdit || c == ControlClass::RealSpin || c == ControlClass::DoubleEdit ||
         c == ControlClass::DoubleSpin;
}

// Reports what a field operation left in the identifier variable.
void reportMissing(int result, std::string_view routine) {
  if (result == kFieldMissing) WErrorReport(kErrorInvalidField, routine);
}

// A number of the field as single precision; beyond its range an infinity, as rounding gives.
float toSingle(double value) {
  // The limits are tested before the cast because converting a double outside the range of float
  // is undefined in C++. 1e39 becomes infinity; a NaN fails both comparisons and passes through
  // the cast.
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (value > kLargest) return std::numeric_limits<float>::infinity();
  if (value < -kLargest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// Tells the get routines what to store: the number, the toolkit's undefined value, or nothing at
// all.
enum class NumberRead { Value, Undefined, Failed };

// The number of a get routine's field; a blank field is reported as undefined (1010), a missing
// one (1005, 1006) as failed.
NumberRead readFieldNumber(int field, double& number, std::string_view routine) {
  if (currentDialog() == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, routine);
    return NumberRead::Failed;
  }
  // YYFieldGetNumber returns its outcome in the identifier, so it works on a copy.
  int got = field;
  YYFieldGetNumber(got, number);
  if (got == kFieldRefused) {
    WErrorReport(kErrorValueUndefined, routine);
    return NumberRead::Undefined;
  }
  if (got == kFieldMissing) {
    WErrorReport(kErrorInvalidField, routine);
    return NumberRead::Failed;
  }
  return NumberRead::Value;
}

// The result is a view into the caller's array, which must outlive it.
template <std::size_t N>
std::string_view writtenText(const std::array<char, N>& written) {
  return trimmedText(std::string_view(written.data(), written.size()));
}

}  // namespace

// A dialog may come back with index -1 when it lacks the field, so callers test both.
LoadedDialog* currentDialogField(int field, int& index) {
  LoadedDialog* dialog = currentDialog();
  index = dialog == nullptr ? -1 : dialog->native->fieldIndex(field);
  return dialog;
}

// For the YY operations: reports nothing, and flags field alike for no dialog, no such field, or a
// class other than the wanted one.
LoadedDialog* operationField(int& field, int& index, std::optional<platform::ControlClass> wanted) {
  LoadedDialog* dialog = currentDialogField(field, index);
  if (dialog == nullptr || index < 0 || (wanted && dialog->native->fieldTemplate(index).controlClass != *wanted)) {
    field = kFieldMissing;
    return nullptr;
  }
  return dialog;
}

// The reporting counterpart of operationField: nullptr always follows a report, and index is
// usable only with a dialog returned.
LoadedDialog* routineField(int field, int& index, std::string_view routine) {
  LoadedDialog* dialog = currentDialogField(field, index);
  if (dialog == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, routine);
  } else if (index < 0) {
    WErrorReport(kErrorInvalidField, routine);
    return nullptr;
  }
  return dialog;
}

// Sets the text and brings the field's record in line with it: value, defined and format. The
// range is not checked here; YYFieldPutNumber does that beforehand.
void YYFieldPutString(int& field, std::string_view text, double value, std::string_view format) {
  int index = -1;
  LoadedDialog* dialog = operationField(field, index);
  if (dialog == nullptr) return;
  FieldRecord& record = dialog->fields.at(static_cast<std::size_t>(index));
  // Held at zero while the text is replaced and put back at the end; an early return added in
  // between would leave it off.
  const int reported = std::exchange(record.reportChanges, 0);
  dialog->native->setFieldText(index, text);
  record.value = value;
  // Zero doubles as "no value given", as WDialogPutString passes it. The text "12.5" then stores
  // 12.5, while "abc" keeps 0. A genuine zero is merely read back from its own text.
  if (value == 0.0) {
    double spelt = 0.0;
    int isNumber = 0;
    YYTextToDoubleChecked(spelt, isNumber, text);
    if (isNumber != 0) record.value = spelt;
  }
  record.defined = trimmedText(text).empty() ? 0 : 1;
  record.format = std::string(format);
  const ControlClass kind = dialog->native->fieldTemplate(index).controlClass;
  // Clearing the modified mark lets YYFieldGetNumber return record.value instead of reading the
  // rounded text, so this has to follow setFieldText.
  if (kind == ControlClass::Edit || platform::isNumericClass(kind)) dialog->native->setFieldModified(index, false);
  record.reportChanges = reported;
}

void YYFieldGetNumber(int& field, double& value) {
  int index = -1;
  LoadedDialog* dialog = operationField(field, index);
  if (dialog == nullptr) return;
  const std::string text = dialog->native->fieldText(index).substr(0, kFieldNumberTextLength);
  if (trimmedText(text).empty()) {
    // A blank field is refused rather than missing, and value stays untouched; readFieldNumber
    // turns this into the undefined report.
    field = kFieldRefused;
    return;
  }
  const bool numeric = platform::isNumericClass(dialog->native->fieldTemplate(index).controlClass);
  // An unedited numeric field gives the number that was put, not its display: 1.23456 shown as
  // 1.23 reads back as 1.23456. Once edited, or in a field of another class, the text counts.
  if (numeric && !dialog->native->isFieldModified(index)) {
    value = dialog->fields.at(static_cast<std::size_t>(index)).value;
  } else {
    YYTextToDouble(value, text);
  }
}

void YYFieldPutNumber(int field, std::string_view text, double value, std::string_view format, std::string_view routine) {
  if (currentDialog() == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, routine);
    return;
  }
  // The range check comes before anything is written, so a refused number leaves the field's text
  // and record as they were.
  int checked = field;
  YYFieldRangeCheck(checked, value);
  if (checked == kFieldRefused) {
    WErrorReport(kErrorOutOfRangeValue, routine);
    return;
  }
  if (checked == kFieldMissing) {
    WErrorReport(kErrorInvalidField, routine);
    return;
  }
  int put = field;
  YYFieldPutString(put, text, value, trimmedText(textBeforeNul(format)));
  reportMissing(put, routine);
}

void WDialogPutString(int field, std::string_view text) {
  if (currentDialog() == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, "WDialogPutString");
    return;
  }
  int put = field;
  // The empty format replaces the stored one, so a later WDialogPutReal without a format uses the
  // default.
  YYFieldPutString(put, trimmedText(text), 0.0, {});
  reportMissing(put, "WDialogPutString");
}

void WDialogGetString(int field, std::span<char> text) {
  // Blanked first, so a failed call hands back blanks instead of the caller's old text.
  std::fill(text.begin(), text.end(), kBlank);
  int index = -1;
  if (const LoadedDialog* dialog = routineField(field, index, "WDialogGetString")) {
    assignText(text, dialog->native->fieldText(index));
  }
}

void WDialogGetStringLength(int field, int& length) {
  int index = -1;
  if (const LoadedDialog* dialog = routineField(field, index, "WDialogGetStringLength")) {
    length = static_cast<int>(dialog->native->fieldText(index).size());
  }
}

void WDialogPutInteger(int field, int value) {
  std::array<char, kFieldIntegerTextLength> written{};
  yyint2st(value, written);
  YYFieldPutNumber(field, writtenText(written), value, {}, "WDialogPutInteger");
}

void WDialogPutReal(int field, float value, std::string_view format) {
  // A format is cut at its first NUL, loses trailing blanks and then keeps at most 50 characters.
  // If nothing is left, the field's stored format is tried, then the default.
  std::string chosen(trimmedText(textBeforeNul(format)).substr(0, kFormatLength));
  if (chosen.empty()) {
    int index = -1;
    // A missing dialog or field is passed over here because YYFieldPutNumber reports it below;
    // reporting here too would give two errors.
    const LoadedDialog* dialog = currentDialogField(field, index);
    if (dialog != nullptr && index >= 0 && isRealOrDoubleClass(dialog->native->fieldTemplate(index).controlClass)) {
      chosen = dialog->fields.at(static_cast<std::size_t>(index)).format;
    }
    if (chosen.empty()) chosen = kDefaultNumberFormat;
  }
  std::array<char, kRealTextLength> written{};
  yyrea2st(value, written, chosen);
  YYFieldPutNumber(field, writtenText(written), value, chosen, "WDialogPutReal");
}

void WDialogGetInteger(int field, int& value) {
  double number = 0.0;
  // A blank field stores the toolkit's undefined integer, while a missing dialog or field leaves
  // value as the caller had it.
  switch (readFieldNumber(field, number, "WDialogGetInteger")) {
    case NumberRead::Value: value = truncToInt(number); return;
    case NumberRead::Undefined: value = toolkitState().undefinedInteger; return;
    case NumberRead::Failed: return;
  }
}

void WDialogGetReal(int field, float& value) {
  double number = 0.0;
  switch (readFieldNumber(field, number, "WDialogGetReal")) {
    case NumberRead::Value: value = toSingle(number); return;
    case NumberRead::Undefined: value = toolkitState().undefinedReal; return;
    case NumberRead::Failed: return;
  }
}

void WDialogRangeInteger(int field, std::optional<int> minValue, std::optional<int> maxValue) {
  if (currentDialog() == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, "WDialogRangeInteger");
    return;
  }
  double minimum = kNoRangeMinimum;
  double maximum = kNoRangeMaximum;
  // One bound alone is completed with the largest integer on the other side: a minimum of 5 gives
  // 5 to 2147483647. With neither, the inverted pair stays and lifts the range.
  if (minValue || maxValue) {
    minimum = minValue ? *minValue : -kLargestBound;
    maximum = maxValue ? *maxValue : kLargestBound;
  }
  int ranged = field;
  YYFieldRangeSet(ranged, minimum, maximum);
  reportMissing(ranged, "WDialogRangeInteger");
}

}  // namespace orva
