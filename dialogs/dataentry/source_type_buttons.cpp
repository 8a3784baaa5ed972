// The source-type group and the transmitter end points of the entry dialogs (see
// source_type_buttons.h).

#include "dialogs/dataentry/source_type_buttons.h"

#include "base/fixed_text.h"
#include "toolkit/dialog/dialog_fields.h"

namespace orva {
namespace {

// Moves the source type and real header values between dialog fields and the sounding header. The
// put routines fill the dialog and the read routines take the entries back, using the same
// RealField tables for both directions.
constexpr int kSourceStepOffButton = 1343;
constexpr int kSourceStepOnButton = 1344;
constexpr int kSourceImpulseButton = 1345;

}  // namespace

void putSourceType(std::string_view sourceMode) {
  if (sameText(sourceMode, kImpulse)) {
    WDialogPutRadioButton(kSourceImpulseButton);
  } else if (sameText(sourceMode, kStepOn)) {
    WDialogPutRadioButton(kSourceStepOnButton);
  } else {
    WDialogPutRadioButton(kSourceStepOffButton);
  }
}

void readSourceType(Text16& sourceMode) {
  // The position counts from the Step Off button, so 1344 is 2 and 1345 is 3; any other value
  // reads as Step Off.
  int position = 1;
  WDialogGetRadioButton(kSourceStepOffButton, position);
  sourceMode.assign(position == 3 ? kImpulse : position == 2 ? kStepOn : kStepOff);
}

void putRealFields(std::span<const RealField> fields, const SoundingDataHead& head) {
  for (const RealField& f : fields) WDialogPutReal(f.field, head.*f.word);
}

void readRealFields(std::span<const RealField> fields, SoundingDataHead& head, FieldNumbers& numbers) {
  for (const RealField& f : fields) numbers.real(f.field, head.*f.word, f.need);
}

}  // namespace orva
