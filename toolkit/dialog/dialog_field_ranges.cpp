// Ranges and spin steps of dialog fields (see field_operations.h).

#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/field_operations.h"

namespace orva {

namespace {

using platform::ControlClass;

// The record of the current dialog's field, if the field exists and is of the class (any class
// when none is asked for); otherwise the identifier variable is flagged.
FieldRecord* recordOf(int& field, std::optional<ControlClass> wanted = std::nullopt) {
  int index = -1;
  LoadedDialog* dialog = operationField(field, index, wanted);
  return dialog == nullptr ? nullptr : &dialog->fields.at(static_cast<std::size_t>(index));
}

}  // namespace

void YYFieldRangeSet(int& field, double minimum, double maximum) {
  if (FieldRecord* record = recordOf(field)) {
    record->minimum = minimum;
    record->maximum = maximum;
  }
}

void YYFieldRangeCheck(int& field, double value) {
  const FieldRecord* record = recordOf(field);
  if (record == nullptr) return;
  if (record->minimum <= record->maximum && (value < record->minimum || value > record->maximum)) field = kFieldRefused;
}

void YYFieldSpinStepsInteger(int& field, int smallStep, int largeStep, int base) {
  if (FieldRecord* record = recordOf(field, ControlClass::IntegerSpin)) {
    record->smallStep = smallStep;
    record->largeStep = largeStep == 0 ? smallStep : largeStep;
    record->spinBase = base;
  }
}

void YYFieldSpinStepsReal(int& field, float smallStep, float largeStep) {
  if (FieldRecord* record = recordOf(field, ControlClass::RealSpin)) {
    record->smallStep = smallStep;
    record->largeStep = largeStep;
  }
}

void YYFieldSpinStepsDouble(int& field, double smallStep, double largeStep) {
  if (FieldRecord* record = recordOf(field, ControlClass::DoubleSpin)) {
    record->smallStep = smallStep;
    record->largeStep = largeStep;
  }
}

}  // namespace orva
