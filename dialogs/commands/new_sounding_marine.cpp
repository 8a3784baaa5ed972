// The New Sounding Parameters dialogs of marine soundings: TEM and frequency-domain CSEM (see
// new_sounding.h).

#include "data/data_type.h"
#include "data/state_common.h"
#include "dialogs/commands/new_sounding.h"
#include "dialogs/commands/new_sounding_steps.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

#include <array>
#include <string_view>

namespace orva {
namespace {

constexpr int kMarineTemDialog = 202;
constexpr int kMarineFemDialog = 237;
constexpr std::array<DataTypeButton, 4> kMarineTemButtons = {{{1340, kMarineTEMInlineE},
                                                              {1341, kMarineTEMBroadsideE},
                                                              {1502, kMarineTEMCrosslineH},
                                                              {1546, kMarineTEMEHData}}};
constexpr std::array<DataTypeButton, 2> kMarineFemButtons = {{{1340, kMarineFEMInlineE}, {1341, kMarineFEMBroadsideE}}};
constexpr int kJointDataPlace = 4;  // "Marine TEM Inline E and CrossLine H": temporal soundings only
constexpr int kTemporalButton = 1342;
constexpr int kSpacingButton = 1121;
constexpr int kMarineTemporalSounding = 1;
constexpr int kMarineSpacingSounding = 2;
constexpr int kFixedValueLabel = 1123;
constexpr int kFixedValueField = 1125;  // the time or offset kept fixed; marine FEM: the frequency
constexpr int kSeaDepthField = 1346;
constexpr int kSeaResistivityField = 1347;
constexpr int kTxDepthField = 1516;

constexpr float kDefaultOffset = 1000.0f;
constexpr float kDefaultTime = 1.0f;
constexpr float kDefaultSeaDepth = 300.0f;
constexpr float kDefaultTxDepth = 300.0f;
constexpr float kDefaultSeaResistivity = 0.25f;
constexpr float kMarineFemDipoleLength = 1.0f;      // the field per unit dipole moment
constexpr float kMarineFemSourceOnTheFloor = 0.0f;  // a depth not in the sea: 1 m above the sea floor

bool isMarineFemType(std::string_view type) {
  return sameDataType(type, kMarineFEMInlineE) || sameDataType(type, kMarineFEMBroadsideE);
}

void defaultWhenNotPositive(float& value, float fallback) {
  if (!(value > 0.0f)) value = fallback;
}

// The marine defaults before a marine dialog shows: the offset and time kept for the run, the sea.
void applyMarineDefaults(SoundingData& sounding) {
  StateCommon& state = stateCommon();
  defaultWhenNotPositive(state.LastFemSpacing, kDefaultOffset);
  defaultWhenNotPositive(state.LastMarineTime, kDefaultTime);
  defaultWhenNotPositive(sounding.SeaDepth, kDefaultSeaDepth);
  defaultWhenNotPositive(sounding.SeaResistivity, kDefaultSeaResistivity);
}

bool hasFirstAbscissa(const SoundingData& sounding) {
  return sounding.TIME.isAllocated() && sounding.NumPoints >= 1 && sounding.TIME.extent(1) >= 1 &&
         sounding.TIME.extent(2) >= 1;
}

// Field 1125 of a marine TEM sounding of the kind: the time (the sounding's first abscissa when it
// has one) or the offset.
void putMarineFixedValue(const SoundingData& sounding, int kind) {
  StateCommon& state = stateCommon();
  if (kind == kMarineSpacingSounding) {
    if (hasFirstAbscissa(sounding)) state.LastMarineTime = sounding.TIME(1, 1);
    putLabelledReal(kFixedValueLabel, "Time:", kFixedValueField, state.LastMarineTime);
  } else {
    putLabelledReal(kFixedValueLabel, "Offset:", kFixedValueField, state.LastFemSpacing);
  }
}

// Joint E and H data are temporal soundings: the kind buttons are greyed with "Temporal" set.
void followJointData(bool joint) {
  WDialogFieldState(kTemporalButton, joint ? 0 : 1);
  WDialogFieldState(kSpacingButton, joint ? 0 : 1);
  if (joint) WDialogPutRadioButton(kTemporalButton);
}

}  // namespace

void NewSoundingMarineTEM(SoundingData& sounding, bool& cancel) {
  applyMarineDefaults(sounding);
  defaultWhenNotPositive(sounding.TxDepth, kDefaultTxDepth);
  int kind = sounding.SoundingMode == kMarineSpacingSounding ? kMarineSpacingSounding : kMarineTemporalSounding;
  // A change of the kind buttons relabels and refills field 1125 and takes the new kind at once.
  const auto followKind = [&] {
    const int chosen = radioPlace(kTemporalButton) == kMarineSpacingSounding ? kMarineSpacingSounding : kMarineTemporalSounding;
    if (chosen == kind) return;
    kind = chosen;
    sounding.SoundingMode = kind;
    putMarineFixedValue(sounding, kind);
  };
  runNewSoundingLoop(
      kMarineTemDialog,
      [&] {
        selectDataTypeButton(kMarineTemButtons, sounding, kMarineTemButtons[0].button);
        const bool joint = sameDataType(sounding.DataType, kMarineTEMEHData);
        if (joint) kind = kMarineTemporalSounding;
        WDialogPutRadioButton(kind == kMarineSpacingSounding ? kSpacingButton : kTemporalButton);
        followJointData(joint);
        putMarineFixedValue(sounding, kind);
        WDialogPutReal(kSeaDepthField, sounding.SeaDepth);
        WDialogPutReal(kTxDepthField, sounding.TxDepth);
        WDialogPutReal(kRxDepthField, sounding.RxDepth);
        WDialogPutReal(kSeaResistivityField, sounding.SeaResistivity);
        selectSourceType(sounding);
        selectLengthUnit(sounding);
      },
      [&] {
        followJointData(radioPlace(kMarineTemButtons[0].button) == kJointDataPlace);
        followKind();
      },
      [&] {
        StateCommon& state = stateCommon();
        FieldNumbers numbers;
        numbers.real(kSeaDepthField, sounding.SeaDepth).real(kTxDepthField, sounding.TxDepth);
        numbers.real(kRxDepthField, sounding.RxDepth).real(kSeaResistivityField, sounding.SeaResistivity);
        numbers.real(kFixedValueField, kind == kMarineSpacingSounding ? state.LastMarineTime : state.LastFemSpacing);
        if (!numbers.store()) return false;
        sounding.DataType.assign(chosenDataType(kMarineTemButtons));
        readLengthUnit(sounding);
        readSourceType(sounding);
        sounding.SoundingMode = kind;
        bool valid = true;
        if (kind != kMarineTemporalSounding) valid = checkPositive(state.LastMarineTime, "Time Must be Positive!");
        if (kind != kMarineSpacingSounding) valid = checkPositive(state.LastFemSpacing, "Offset Must be Positive!") && valid;
        valid = checkPositive(sounding.SeaResistivity, "Sea Resistivity Must be Positive!") && valid;
        valid = checkPositive(sounding.SeaDepth, "Sea Depth Must be Positive!") && valid;
        valid = checkPositive(sounding.TxDepth, "Tx Depth Must be Positive!") && valid;
        if (sounding.TxDepth > sounding.SeaDepth) {
          LibMessage("Tx Depth Must be less than or equal to Sea Depth!");
          valid = false;
        }
        return valid;
      },
      cancel);
}

void NewSoundingMarineFEM(SoundingData& sounding, bool& cancel) {
  applyMarineDefaults(sounding);
  StateCommon& state = stateCommon();
  runNewSoundingLoop(
      kMarineFemDialog,
      [&] {
        selectDataTypeButton(kMarineFemButtons, sounding, kMarineFemButtons[0].button);
        WDialogPutReal(kSeaDepthField, sounding.SeaDepth);
        WDialogPutReal(kSeaResistivityField, sounding.SeaResistivity);
        WDialogPutReal(kFixedValueField, hasFirstAbscissa(sounding) ? sounding.TIME(1, 1) : state.LastFemFrequency);
        selectLengthUnit(sounding);
      },
      [] {},
      [&] {
        float seaDepth = 0.0f;
        float seaResistivity = 0.0f;
        float frequency = 0.0f;
        FieldNumbers numbers;
        numbers.real(kSeaDepthField, seaDepth).real(kSeaResistivityField, seaResistivity).real(kFixedValueField, frequency);
        if (!numbers.store()) return false;
        // A sounding that becomes a marine FEM sounding takes the source its forward assumes, which
        // no dialog asks for: not those of the sounding before it (a marine TEM source's depth and length).
        if (!isMarineFemType(sounding.DataType)) {
          sounding.DipoleLength = kMarineFemDipoleLength;
          sounding.TxDepth = kMarineFemSourceOnTheFloor;
        }
        sounding.DataType.assign(chosenDataType(kMarineFemButtons));
        readLengthUnit(sounding);
        sounding.SoundingMode = kMarineSpacingSounding;
        sounding.SeaDepth = seaDepth;
        sounding.SeaResistivity = seaResistivity;
        // The frequency is the sounding's: kept as the default and as every point's frequency.
        state.LastFemFrequency = frequency;
        if (hasFirstAbscissa(sounding)) {
          for (int point = 1; point <= sounding.NumPoints && point <= sounding.TIME.extent(1); ++point) {
            sounding.TIME(point, 1) = frequency;
          }
        }
        bool valid = checkPositive(frequency, "Frequency Must be Positive!");
        valid = checkPositive(sounding.SeaResistivity, "Sea Resistivity Must be Positive!") && valid;
        valid = checkPositive(sounding.SeaDepth, "Sea Depth Must be Positive!") && valid;
        return valid;
      },
      cancel);
}

}  // namespace orva
