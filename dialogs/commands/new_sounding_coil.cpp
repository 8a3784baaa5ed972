// The New Sounding Parameters dialogs of coil and loop soundings: frequency EM and the circular
// loop's Hz (see new_sounding.h).

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "dialogs/commands/new_sounding.h"
#include "dialogs/commands/new_sounding_steps.h"
#include "toolkit/dialog/dialogs.h"

#include <array>

namespace orva {
namespace {

// Asks for the header choices of a frequency-EM or circular-loop sounding, each dialog handing
// runNewSoundingLoop its steps for filling, for changes and for OK. For frequency EM the current
// kind picks two StateCommon quantities from a table, which serves to show them, to read them back
// and to relabel the fields when the kind changes. Those two numbers go to StateCommon, while the
// type, units and kind go to the sounding. The loop dialog keeps its numbers in the sounding
// itself.
constexpr int kFemDialog = 128;
constexpr std::array<DataTypeButton, 3> kCoilButtons = {
    {{1056, kHorizontalCoplanar}, {1057, kVerticalCoplanar}, {1119, kVerticalCoaxial}}};
constexpr int kFrequencySoundingButton = 1120;
constexpr int kSpacingSoundingButton = 1121;
constexpr int kHeightSoundingButton = 1122;
constexpr int kPercentButton = 1335;
constexpr int kPpmButton = 1098;
constexpr std::array<std::string_view, 2> kFemDataUnits = {"(percent) ", "(ppm)     "};
constexpr int kFirstFixedLabel = 1123;
constexpr int kSecondFixedLabel = 1124;
constexpr int kFirstFixedField = 1125;
constexpr int kSecondFixedField = 1126;

// The values double as SoundingMode and as the 1-based place in the radio group that starts at
// button 1120, so both orders must stay the same.
constexpr int kFemFrequencySounding = 1;
constexpr int kFemSpacingSounding = 2;
constexpr int kFemHeightSounding = 3;

constexpr int kLoopDialog = 232;
constexpr int kLoopOffsetField = 1419;
constexpr int kLoopDiameterField = 1417;

// The two quantities a kind of frequency-EM sounding keeps fixed, as StateCommon holds them, and
// what a value of each needs beyond the positivity the dialog tells itself: a height may not lie
// below the ground.
struct FixedQuantity {
  std::string_view label;
  // A pointer to member lets one row serve both to show the StateCommon value and to store into
  // it.
  float StateCommon::*value;
  NumberNeed need;
};
constexpr FixedQuantity kFemSpacing{"Spacing:", &StateCommon::LastFemSpacing, NumberNeed::Any};
constexpr FixedQuantity kFemHeight{"Height:", &StateCommon::LastFemHeight, NumberNeed::NotNegative};
constexpr FixedQuantity kFemFrequency{"Frequency:", &StateCommon::LastFemFrequency, NumberNeed::Any};

// The order returned is the order of the fields: the first goes to 1125, the second to 1126. Kind
// 3 gives frequency and spacing; a kind other than 2 or 3 is treated as a frequency sounding.
std::array<FixedQuantity, 2> fixedQuantitiesOf(int kind) {
  if (kind == kFemHeightSounding) return {kFemFrequency, kFemSpacing};
  if (kind == kFemSpacingSounding) return {kFemHeight, kFemFrequency};
  return {kFemSpacing, kFemHeight};
}

void putFixedQuantities(int kind) {
  const StateCommon& state = stateCommon();
  const auto [first, second] = fixedQuantitiesOf(kind);
  putLabelledReal(kFirstFixedLabel, first.label, kFirstFixedField, state.*first.value);
  putLabelledReal(kSecondFixedLabel, second.label, kSecondFixedField, state.*second.value);
}

// False after a number refused, nothing stored.
bool readFixedQuantities(int kind) {
  StateCommon& state = stateCommon();
  // The kind must be the one the fields were last filled for, or a number would land in the wrong
  // StateCommon member.
  const auto [first, second] = fixedQuantitiesOf(kind);
  FieldNumbers numbers;
  numbers.real(kFirstFixedField, state.*first.value, first.need).real(kSecondFixedField, state.*second.value, second.need);
  return numbers.store();
}

int kindButton(int kind) {
  if (kind == kFemHeightSounding) return kHeightSoundingButton;
  if (kind == kFemSpacingSounding) return kSpacingSoundingButton;
  return kFrequencySoundingButton;
}

}  // namespace

void NewSoundingFEM(SoundingData& sounding, bool lockDataKind, bool& cancel) {
  int kind = sounding.SoundingMode;
  // Settles on a kind the dialog can offer: 2 stays 2, 3 stays 3 unless the data kind is locked,
  // and other values, such as 0, become 1.
  if (kind != kFemSpacingSounding && (lockDataKind || kind != kFemHeightSounding)) kind = kFemFrequencySounding;
  runNewSoundingLoop(
      kFemDialog,
      [&] {
        selectDataTypeButton(kCoilButtons, sounding, kCoilButtons[0].button);
        WDialogPutRadioButton(kindButton(kind));
        if (lockDataKind) WDialogFieldState(kHeightSoundingButton, 0);
        WDialogPutRadioButton(sameUnit(sounding.DataUnit, kFemDataUnits[1]) ? kPpmButton : kPercentButton);
        selectLengthUnit(sounding);
        putFixedQuantities(kind);
      },
      [&] {
        const int chosen = radioPlace(kFrequencySoundingButton);
        // Leaving when the kind is unchanged keeps numbers being typed from being replaced by the
        // stored ones.
        if (chosen == kind || chosen < kFemFrequencySounding || chosen > kFemHeightSounding) return;
        kind = chosen;
        sounding.SoundingMode = kind;
        putFixedQuantities(kind);
      },
      [&] {
        // Comes before the other writes, so a refused number leaves the type, units and
        // IPctPpmUnit as they were.
        if (!readFixedQuantities(kind)) return false;
        sounding.DataType.assign(chosenDataType(kCoilButtons));
        readLengthUnit(sounding);
        // The place in the group counts, not the button number: ppm is place 2 although 1098 is
        // below 1335.
        const int unit = radioPlace(kPercentButton) == 2 ? 2 : 1;
        sounding.DataUnit.assign(kFemDataUnits[static_cast<std::size_t>(unit - 1)]);
        settingsCommon().IPctPpmUnit = unit;
        sounding.SoundingMode = kind;
        const StateCommon& state = stateCommon();
        bool valid = true;
        if (kind != kFemFrequencySounding) valid = checkPositive(state.LastFemFrequency, "Frequency Must be Positive!");
        // The check stands before "&& valid" so that it still tells its message after the
        // frequency has failed. Kind 1 checks only the spacing, kind 2 only the frequency, kind 3
        // both.
        if (kind != kFemSpacingSounding) valid = checkPositive(state.LastFemSpacing, "Spacing Must be Positive!") && valid;
        return valid;
      },
      cancel);
}

void NewSoundingLoop(SoundingData& sounding, bool& cancel) {
  runNewSoundingLoop(
      kLoopDialog,
      [&] {
        WDialogPutReal(kLoopOffsetField, sounding.RxX);
        WDialogPutReal(kLoopDiameterField, sounding.LoopSizeX);
        selectLengthUnit(sounding);
      },
      [] {},
      [&] {
        FieldNumbers numbers;
        if (!numbers.real(kLoopOffsetField, sounding.RxX).real(kLoopDiameterField, sounding.LoopSizeX).store()) return false;
        readLengthUnit(sounding);
        // Both checks run before they are combined, so an offset of 0 with a diameter of -5 tells
        // both messages on one OK.
        const bool offset = checkPositive(sounding.RxX, "Offset Must be Positive!");
        const bool diameter = checkPositive(sounding.LoopSizeX, "Loop Diameter Must be Positive!");
        return offset && diameter;
      },
      cancel);
}

}  // namespace orva
