#pragma once
// The steps the New Sounding Parameters dialogs share (new_sounding.h): the data-type buttons, the
// length unit, the source waveform, the transmitter end points and the positivity checks, all on
// the current dialog.

#include "base/function_ref.h"
#include "data/sounding_record.h"
#include "dialogs/commands/choice_fields.h"
#include "toolkit/dialog/field_numbers.h"

#include <span>
#include <string_view>

namespace orva {

// "Rx Depth:", the receiver's depth (marine TEM, surface-to-borehole).
inline constexpr int kRxDepthField = 1519;

// A data-type radio button and the DataTypeName it stands for.
struct DataTypeButton {
  int button;
  std::string_view dataType;
};

// Sets the button of the sounding's DataTypeName (whole fields compared), else the fallback.
void selectDataTypeButton(std::span<const DataTypeButton> buttons, const SoundingData& sounding, int fallback);
// The DataTypeName of the button set (buttons in group order).
std::string_view chosenDataType(std::span<const DataTypeButton> buttons);

void selectLengthUnit(const SoundingData& sounding);
void readLengthUnit(SoundingData& sounding);
// The "Source Type" group: 1343 step off, 1344 step on, 1345 impulse.
void selectSourceType(const SoundingData& sounding);
void readSourceType(SoundingData& sounding);
// The transmitter's four words: 1509 northing 1, 1507 easting 1, 1506 northing 2, 1510 easting 2.
void putTxEndPoints(const SoundingData& sounding);
// Read through numbers, which stores them when none is refused.
void readTxEndPoints(SoundingData& sounding, FieldNumbers& numbers);

// A label and its numeric field refilled: the label's text and the value.
void putLabelledReal(int label, std::string_view text, int field, float value);

// Loads the dialog, fills it, runs its loop (dialog_loop.h) and unloads it.
void runNewSoundingLoop(int dialog, FunctionRef<void()> fill, FunctionRef<void()> changed,
                        FunctionRef<bool()> accepted, bool& cancel);

// Whether value is positive; tells the message when it is not.
bool checkPositive(float value, std::string_view message);

}  // namespace orva
