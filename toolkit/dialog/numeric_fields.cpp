// The numeric fields' own handling (see numeric_fields.h).

#include "toolkit/dialog/numeric_fields.h"

#include "base/fixed_text.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/number_text_rule.h"
#include "toolkit/core/quiet_number_text.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/numeric_check.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orva {

namespace {

using platform::ControlClass;

// The smallest size of delta that takes the large step: 1 and -1 take the small one, 5 and -5 the
// large one.
constexpr int kLargeDelta = 5;

bool isIntegerClass(ControlClass c) { return c == ControlClass::IntegerEdit || c == ControlClass::IntegerSpin; }
bool isRealClass(ControlClass c) { return c == ControlClass::RealEdit || c == ControlClass::RealSpin; }

FieldRecord& recordOf(LoadedDialog& dialog, int index) { return dialog.fields.at(static_cast<std::size_t>(index)); }

// The view may point into the record's own string, so it must not be kept across a change of the
// format.
std::string_view formatOf(const FieldRecord& field) {
  return field.format.empty() ? kDefaultNumberFormat : std::string_view(field.format);
}

// A new text for the field; the field then holds no change of the user's.
void rewrite(LoadedDialog& dialog, int index, std::string_view text) {
  dialog.native->setFieldText(index, text);
  dialog.native->setFieldModified(index, false);
}

std::string integerText(int value) {
  std::array<char, kFieldIntegerTextLength> written{};
  yyint2st(value, written);
  return std::string(trimmedText(std::string_view(written.data(), written.size())));
}

std::string doubleText(double value, std::string_view format) {
  std::array<char, kFieldNumberTextLength> written{};
  yydbl2st(value, written, format);
  return std::string(trimmedText(std::string_view(written.data(), written.size())));
}

// Whether the text is one number the field's kind holds (number_text_rule.h); a text that is not
// stays as it was typed when the field is left, so that reading the field refuses it by name.
bool holdsOneNumber(std::string_view text, ControlClass kind) {
  // Only the fault counts here; the number read is dropped, and the field's value is left alone.
  double value = 0.0;
  return numberTextFault(text, numberKindOf(kind), value, numericFieldDecimal()) == NumberTextFault::None;
}

}  // namespace

NumberKind numberKindOf(ControlClass kind) {
  // Every class that is neither integer nor real comes out as Double, so callers must make sure
  // that the class is numeric.
  if (isIntegerClass(kind)) return NumberKind::Integer;
  return isRealClass(kind) ? NumberKind::Real : NumberKind::Double;
}

void initialiseNumericField(LoadedDialog& dialog, int index) {
  std::string text = dialog.native->fieldText(index);
  const ToolkitState& state = toolkitState();
  if (state.localeDecimalInFields != 0) {
    // Replaced before the number is read, so the value comes from the text the user sees: with a
    // decimal comma, "3.5" is both shown and read as "3,5".
    std::replace(text.begin(), text.end(), '.', state.decimalCharacter);
    dialog.native->setFieldText(index, text);
  }
  FieldRecord& field = recordOf(dialog, index);
  YYTextToDouble(field.value, text);
  field.defined = text.empty() ? 0 : 1;
  dialog.native->setFieldModified(index, false);
}

void numericFieldEntered(LoadedDialog& dialog, int index) {
  NumericCheckState& state = numericCheckState();
  FieldRecord& field = recordOf(dialog, index);
  // Saved once, then not again until a check passes or a button restores the field. If "5" became
  // "50" and was refused, the focus coming back finds saveNext false and "5" stays the last valid
  // text.
  if (state.saveNext) {
    state.saveNext = false;
    state.lastValidText = dialog.native->fieldText(index);
    state.lastValidValue = field.value;
  }
  field.tabFlag = 0;
  dialog.native->setFieldModified(index, false);
}

void numericFieldLeft(LoadedDialog& dialog, int index, const platform::DialogNotice& notice) {
  FieldRecord& field = recordOf(dialog, index);
  // Must be set before the check, which reads it to decide whether a push button may take the
  // focus.
  field.tabFlag = notice.byTab ? 1 : 0;
  const FocusPeer peer{loadedDialog(notice.peerDialog), notice.peerIndex};
  if (YYNumericCheck(dialog, index, peer, 0) != 0) return;
  const ControlClass kind = dialog.native->fieldTemplate(index).controlClass;
  const bool integer = isIntegerClass(kind);
  // An untouched real or double field stops here and keeps its value and text exactly as they are.
  if (!integer && !dialog.native->isFieldModified(index)) return;
  std::string text = dialog.native->fieldText(index);
  if (trimmedText(text).empty()) {
    // The defined flag is not reset, so a field that has had a value still breaks the rule when
    // left blank while a range is in force.
    field.value = 0.0;
  } else if (!holdsOneNumber(text, kind)) {
    return;
  } else {
    field.defined = 1;
    if (integer) {
      YYIntegerTextNormalise(field.value, text);
    } else if (isRealClass(kind)) {
      YYRealTextNormalise(field.value, text, formatOf(field));
    } else {
      YYDoubleTextNormalise(field.value, text, formatOf(field));
    }
    dialog.native->setFieldText(index, text);
  }
  dialog.native->setFieldModified(index, false);
}

std::string spinStep(FieldRecord& field, ControlClass kind, std::string_view typed, bool modified, int delta) {
  // Without a change by the user the step starts from the record, not from the text, so digits
  // that the format does not show are kept: three steps of 0.001 add 0.003 even if two decimals
  // are shown. A changed but blank text starts from 0.
  if (modified) {
    field.value = 0.0;
    if (!trimmedText(typed).empty()) YYTextToDouble(field.value, typed);
  }
  // The size of delta picks the step and its sign only the direction; delta is not a multiplier.
  const double step = std::abs(delta) >= kLargeDelta ? field.largeStep : field.smallStep;
  double value = delta > 0 ? field.value + step : field.value - step;
  bool held = false;
  // A value set to a limit must not snap afterwards. With range 0 to 10, base 0 and step 4, going
  // up from 8 gives 12, held to 10; snapping would turn it back into 8 and the arrow would never
  // reach 10.
  if (field.minimum <= field.maximum && (value < field.minimum || value > field.maximum)) {
    value = std::clamp(value, field.minimum, field.maximum);
    held = true;
  }
  const SilentToolkitCall quiet;
  field.defined = 1;
  if (kind == ControlClass::IntegerSpin) {
    // With base 1 and step 5, going up from 8 gives 13, and (13 - 1) / 5 * 5 + 1 = 11. The
    // division drops the fraction towards zero, so values snap towards the base from either side.
    long long n = truncToInt(value);
    const int integerStep = truncToInt(step);
    // A step that truncates to 0 cannot snap: the value stays as it is.
    if (!held && integerStep != 0) n = (n - field.spinBase) / integerStep * integerStep + field.spinBase;
    const int stepped = clampToInt(n);
    // The record takes the whole number that is shown, so no hidden fraction carries over into the
    // next step.
    field.value = stepped;
    return integerText(stepped);
  }
  field.value = value;
  return doubleText(value, formatOf(field));
}

void stepSpinField(LoadedDialog& dialog, int index, int delta) {
  const ControlClass kind = dialog.native->fieldTemplate(index).controlClass;
  const std::string typed = dialog.native->fieldText(index);
  // A blank text is let through, since spinStep can start without one; other text must be a number
  // of the field's kind.
  if (!trimmedText(typed).empty() && !holdsOneNumber(typed, kind)) {
    YYBeep();
    return;
  }
  const std::string text = spinStep(recordOf(dialog, index), kind, typed, dialog.native->isFieldModified(index), delta);
  // Also clears the changed mark, so the next arrow steps from the value just stored.
  rewrite(dialog, index, text);
}

}  // namespace orva
