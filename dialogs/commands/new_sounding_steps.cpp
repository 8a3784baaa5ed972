// The steps the New Sounding Parameters dialogs share (see new_sounding_steps.h).

#include "dialogs/commands/new_sounding_steps.h"

#include "data/data_type.h"
#include "data/units.h"
#include "dialogs/commands/dialog_loop.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

#include <array>

namespace orva {
namespace {

// Holds the steps that the sounding dialogs combine: paired select and read functions for the
// radio groups, put and read functions for the transmitter end points, and the load, fill, loop
// and unload frame around a dialog. The functions work on whichever dialog is loaded, so they
// belong inside the fill, change and OK steps. Reading a group falls back to a fixed entry when no
// known button is set.
constexpr int kMetresButton = 1127;
constexpr int kFeetButton = 1128;
constexpr std::string_view kMetresText = "(meters)  ";
constexpr std::string_view kFeetText = "(feet)    ";

constexpr int kStepOffButton = 1343;
constexpr int kStepOnButton = 1344;
constexpr int kImpulseButton = 1345;
// Padded to sixteen characters and in the order of buttons 1343 to 1345, because readSourceType
// indexes it by place.
constexpr std::array<std::string_view, 3> kSourceTypes = {"STEP OFF        ", "STEP ON         ",
                                                          "IMPULSE         "};

constexpr int kTxNorthing1 = 1509;
constexpr int kTxEasting1 = 1507;
constexpr int kTxNorthing2 = 1506;
constexpr int kTxEasting2 = 1510;

}  // namespace

void selectDataTypeButton(std::span<const DataTypeButton> buttons, const SoundingData& sounding, int fallback) {
  int chosen = fallback;
  for (const DataTypeButton& entry : buttons) {
    if (sameDataType(sounding.DataType, entry.dataType)) chosen = entry.button;
  }
  WDialogPutRadioButton(chosen);
}

// The buttons must not be empty, and the first must open the radio group. With eight rows, place 3
// gives row 2, while place 0 or 9 gives row 0. The view returned refers to the table's text.
std::string_view chosenDataType(std::span<const DataTypeButton> buttons) {
  const int place = radioPlace(buttons.front().button);
  const bool known = place >= 1 && place <= static_cast<int>(buttons.size());
  return buttons[static_cast<std::size_t>(known ? place - 1 : 0)].dataType;
}

void selectLengthUnit(const SoundingData& sounding) {
  WDialogPutRadioButton(lengthUnitIsFeet(sounding.LengthUnit) ? kFeetButton : kMetresButton);
}

void readLengthUnit(SoundingData& sounding) {
  // Only place 2 means feet; any other result is written as metres.
  sounding.LengthUnit.assign(radioPlace(kMetresButton) == 2 ? kFeetText : kMetresText);
}

void selectSourceType(const SoundingData& sounding) {
  // Step off stays chosen when the text matches neither of the other two.
  int button = kStepOffButton;
  if (sameText(sounding.SourceMode, kSourceTypes[2])) button = kImpulseButton;
  if (sameText(sounding.SourceMode, kSourceTypes[1])) button = kStepOnButton;
  WDialogPutRadioButton(button);
}

void readSourceType(SoundingData& sounding) {
  const int place = radioPlace(kStepOffButton);
  sounding.SourceMode.assign(kSourceTypes[static_cast<std::size_t>(place >= 1 && place <= 3 ? place - 1 : 0)]);
}

void putTxEndPoints(const SoundingData& sounding) {
  WDialogPutReal(kTxNorthing1, sounding.TxNorthing1);
  WDialogPutReal(kTxEasting1, sounding.TxEasting1);
  WDialogPutReal(kTxNorthing2, sounding.TxNorthing2);
  WDialogPutReal(kTxEasting2, sounding.TxEasting2);
}

// Only adds the four fields to numbers; the caller must call store(), which lets them be accepted
// or refused together with its other fields.
void readTxEndPoints(SoundingData& sounding, FieldNumbers& numbers) {
  numbers.real(kTxNorthing1, sounding.TxNorthing1).real(kTxEasting1, sounding.TxEasting1);
  numbers.real(kTxNorthing2, sounding.TxNorthing2).real(kTxEasting2, sounding.TxEasting2);
}

void putLabelledReal(int label, std::string_view text, int field, float value) {
  WDialogPutString(label, text);
  WDialogPutReal(field, value);
}

// Filling needs the dialog loaded and must be done before the loop starts handling input. The
// three steps are called only while this function runs, so callers can pass temporary lambdas.
void runNewSoundingLoop(int dialog, FunctionRef<void()> fill, FunctionRef<void()> changed,
                        FunctionRef<bool()> accepted, bool& cancel) {
  WDialogLoad(dialog);
  fill();
  runDialogLoop(dialog, changed, accepted, cancel);
  WDialogUnload();
}

bool checkPositive(float value, std::string_view message) {
  // Written as "greater than 0" so that zero and NaN both fail.
  if (value > 0.0f) return true;
  LibMessage(message);
  return false;
}

}  // namespace orva
