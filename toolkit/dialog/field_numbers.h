#pragma once
// Numbers taken from dialog fields by one rule (toolkit/core/number_text_rule.h): a field whose
// text is not one number the value can hold, that is empty, that lies outside the field's range or
// that the value's use cannot take (a negative height, a length of 0) is refused, naming the
// field by its label and the text, and nothing is stored; the dialog keeps what was typed. A
// numeric field the user has not typed in since its number was put gives that number exactly (not
// the number its text, perhaps shortened by a format, spells). A field that a push button other
// than OK restored to its last valid number (numeric_check.h) is read, by that button's command,
// as it was typed.

#include "toolkit/core/number_text_rule.h"
#include "toolkit/dialog/dialog_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// What the use of a number asks of it besides being one.
enum class NumberNeed { Any, NotNegative, Positive };

// A field's number refused.
struct NumberRefusal {
  int field = 0;
  std::string label;  // the field's label in the dialog (fieldLabel)
  std::string text;   // what the field holds, without the blanks around it
  std::string words;  // what the text is, to follow "<text> is "; empty for an empty field
  // "Height: 1,5 is a number written with a decimal comma, not a point. Nothing was stored."; for
  // an empty field "Height: the field is empty; it needs a number. Nothing was stored."
  std::string sentence() const;
};

// The label of a loaded dialog's field (position index): the text of the nearest shown static
// text, check box or radio button on its row to its left with no field between them, else of the
// one just above it, without its "&" marks and its closing colon; "Field <id>" when there is none.
// A static text just after a field is its unit, added in parentheses ("Size (cm)"), and a field
// after another's unit takes that field's label: "Size: [ ] in [ ] cm" names "Size (in)" and
// "Size (cm)"; a field without a label of its own right after another field on its row takes that
// field's ("Loop Size: [ ] [ ]" names both "Loop Size"), and two fields sharing a label are told
// apart by their columns' headings just above or below them ("Range (Low)", "Range (High)").
std::string fieldLabel(const LoadedDialog& dialog, int index);

// The numbers a value's use can take at all, beside its need: a length kept as a whole number of
// points, say. Refused outside them as outside the field's range.
struct NumberBounds {
  double least = 0.0;
  double most = 0.0;
};

// How a field's number is read.
struct NumberReading {
  NumberKind kind = NumberKind::Real;
  NumberNeed need = NumberNeed::Any;
  // When not empty, the text a dialog shows for a missing value ("Unknown"): it gives the no-value
  // mark 1e20.
  std::string_view noValueText;
  // What an empty field gives where it means something (no column, none given); without it an
  // empty field is refused.
  std::optional<double> whenEmpty;
  std::optional<NumberBounds> bounds;
};

// The number of a loaded dialog's field (position index): nullopt with value set when it is
// taken, else the refusal.
std::optional<NumberRefusal> fieldNumberRefusal(const LoadedDialog& dialog, int index, const NumberReading& reading,
                                                double& value);

// Tells a refusal in a library message box (as util's LibMessage shows one).
void tellNumberRefusal(const NumberRefusal& refusal);

// Numbers read from the fields of the current dialog, stored into their places only when none is
// refused. Reading a field the dialog does not have reports 1005 or 1006 and reads nothing.
class FieldNumbers {
 public:
  FieldNumbers& real(int field, float& into, NumberNeed need = NumberNeed::Any);
  // A real whose field may show noValueText for the no-value mark (1e20).
  FieldNumbers& realOrNoValue(int field, float& into, std::string_view noValueText, NumberNeed need = NumberNeed::Any);
  // A number whose field may be left empty, which gives whenEmpty.
  FieldNumbers& realOrEmpty(int field, float& into, float whenEmpty, NumberNeed need = NumberNeed::Any);
  FieldNumbers& numberOrEmpty(int field, double& into, double whenEmpty, NumberNeed need = NumberNeed::Any,
                              std::optional<NumberBounds> bounds = std::nullopt);
  FieldNumbers& integerOrEmpty(int field, int& into, int whenEmpty, NumberNeed need = NumberNeed::Any);
  FieldNumbers& number(int field, double& into, NumberNeed need = NumberNeed::Any,
                       std::optional<NumberBounds> bounds = std::nullopt);
  FieldNumbers& integer(int field, int& into, NumberNeed need = NumberNeed::Any);

  // No field refused: every number read is stored into its place, true. Otherwise the first
  // refusal is told (tellNumberRefusal) and its field given the focus, nothing is stored, false.
  bool store();
  // The same without a word: a refusal stores nothing and is not told (a dialog that follows its
  // fields while they are typed in, whose OK tells); true when the numbers were stored.
  bool storeWhenTaken();
  // The field of the first refusal, 0 when none.
  int refusedField() const { return refusal_ ? refusal_->field : 0; }
  const std::optional<NumberRefusal>& refusal() const { return refusal_; }

 private:
  // A field read as it was typed before a push button restored it (numeric_check.h) shows that
  // text again when store() takes or tells the numbers (a quiet reading leaves the field as the
  // button left it).
  void putTypedBack();

  struct Pending {
    float* real = nullptr;
    double* number = nullptr;
    int* integer = nullptr;
    double value = 0.0;
  };
  // The field's number into pending_, or the refusal kept when it is the first.
  void read(int field, const NumberReading& reading, Pending pending);

  std::vector<Pending> pending_;
  std::optional<NumberRefusal> refusal_;
  int typedBack_ = 0;  // the field read as typed before a push button restored it
};

}  // namespace orva
