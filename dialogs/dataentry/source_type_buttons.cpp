// The source-type group and the transmitter end points of the entry dialogs (see
// source_type_buttons.h).

#include "dialogs/dataentry/source_type_buttons.h"

#include "base/fixed_text.h"
#include "toolkit/dialog/dialog_fields.h"

namespace orva {
namespace {

constexpr int kStepOffButton = 1343;
constexpr int kStepOnButton = 1344;
constexpr int kImpulseButton = 1345;
constexpr int kTxNorth1Field = 1509;
constexpr int kTxEast1Field = 1507;
constexpr int kTxNorth2Field = 1506;
constexpr int kTxEast2Field = 1510;

}  // namespace

void putSourceType(std::string_view sourceMode) {
  if (sameText(sourceMode, kImpulse)) {
    WDialogPutRadioButton(kImpulseButton);
  } else if (sameText(sourceMode, kStepOn)) {
    WDialogPutRadioButton(kStepOnButton);
  } else {
    WDialogPutRadioButton(kStepOffButton);
  }
}

void readSourceType(Text16& sourceMode) {
  int position = 1;
  WDialogGetRadioButton(kStepOffButton, position);
  sourceMode.assign(position == 3 ? kImpulse : position == 2 ? kStepOn : kStepOff);
}

void putTransmitterEnds(const SoundingDataHead& head) {
  WDialogPutReal(kTxNorth1Field, head.TxNorthing1);
  WDialogPutReal(kTxEast1Field, head.TxEasting1);
  WDialogPutReal(kTxNorth2Field, head.TxNorthing2);
  WDialogPutReal(kTxEast2Field, head.TxEasting2);
}

void readTransmitterEnds(SoundingDataHead& head) {
  WDialogGetReal(kTxNorth1Field, head.TxNorthing1);
  WDialogGetReal(kTxEast1Field, head.TxEasting1);
  WDialogGetReal(kTxNorth2Field, head.TxNorthing2);
  WDialogGetReal(kTxEast2Field, head.TxEasting2);
}

}  // namespace orva
