// The New Sounding Parameters dialogs of grounded-wire sources: magnetic-field TEM, MT and CSMT,
// surface-to-borehole TEM (see new_sounding.h).

#include "base/logical.h"
#include "data/data_type.h"
#include "data/units.h"
#include "dialogs/commands/new_sounding.h"
#include "dialogs/commands/new_sounding_steps.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

#include <array>

namespace orva {
namespace {

// Fills and reads three dialogs that describe a new sounding. Each function hands
// runNewSoundingLoop a step that shows the sounding's values, an empty middle step and a step that
// reads the fields back and answers false when an entry is refused. Typed numbers are gathered in
// a FieldNumbers and reach the sounding together through store(), ahead of the data type and
// units, so a refused number leaves type and units as they were.
constexpr int kHFieldDialog = 271;
constexpr std::array<DataTypeButton, 2> kHFieldButtons = {{{1536, kVerticalHFieldTEM}, {1537, kHorizontalHFieldTEM}}};
constexpr int kAmpsPerMetreButton = 1540;
constexpr int kNanoTeslaButton = 1541;
// Both texts are blank-padded to ten characters and stand in the order of the two unit buttons,
// which lets the button's place pick the text.
constexpr std::array<std::string_view, 2> kFieldUnits = {"Amp/M     ", "nT        "};
// The labels of the transmitter fields 1509, 1507, 1506 and 1510 (their ids plus 10000).
constexpr std::array<int, 4> kTxLabels = {11509, 11507, 11506, 11510};
constexpr std::array<std::string_view, 4> kTxEndPointLabels = {"Tx Northing 1:", "Tx Easting 1:", "Tx Northing 2:",
                                                               "Tx Easting 2:"};
// Stands position by position against kTxLabels, as the end-point labels do: the same four fields
// hold either two end points or a centre and its widths.
constexpr std::array<std::string_view, 4> kTxCentreLabels = {"Tx Cent North:", "Tx Cent East:", "Tx Width North:",
                                                             "Tx Width East:"};
constexpr int kRxNorthingField = 1520;
constexpr int kRxEastingField = 1521;

constexpr int kMtDialog = 257;
constexpr std::array<DataTypeButton, 2> kMtButtons = {{{1503, kMagnetotelluricData}, {1504, kControlledSourceMT}}};

constexpr int kBoreholeDialog = 264;
constexpr std::array<DataTypeButton, 2> kBoreholeButtons = {{{1517, kSurfaceBoreholeEz}, {1518, kSurfaceBoreholeHz}}};

void putReceiver(const SoundingData& sounding) {
  WDialogPutReal(kRxNorthingField, sounding.Northing);
  WDialogPutReal(kRxEastingField, sounding.Easting);
}

// Only queues the two fields; the caller's store() writes them, so the receiver is taken or
// refused together with the transmitter numbers.
void readReceiver(SoundingData& sounding, FieldNumbers& numbers) {
  numbers.real(kRxNorthingField, sounding.Northing).real(kRxEastingField, sounding.Easting);
}

}  // namespace

bool txCentreAndWidth(const SoundingData& sounding) { return isTrue(sounding.AuxFlag4); }

void NewSoundingHField(SoundingData& sounding, bool& cancel) {
  sounding.NumSweeps = 1;
  runNewSoundingLoop(
      kHFieldDialog,
      [&] {
        selectDataTypeButton(kHFieldButtons, sounding, kHFieldButtons[0].button);
        const auto& labels = txCentreAndWidth(sounding) ? kTxCentreLabels : kTxEndPointLabels;
        for (std::size_t k = 0; k < kTxLabels.size(); ++k) WDialogPutString(kTxLabels[k], labels[k]);
        putTxEndPoints(sounding);
        putReceiver(sounding);
        selectSourceType(sounding);
        // Any stored unit other than Amp/M opens on nT.
        WDialogPutRadioButton(sameUnit(sounding.DataUnit, kFieldUnits[0]) ? kAmpsPerMetreButton : kNanoTeslaButton);
        selectLengthUnit(sounding);
      },
      [] {},
      [&] {
        FieldNumbers numbers;
        readTxEndPoints(sounding, numbers);
        readReceiver(sounding, numbers);
        if (!numbers.store()) return false;
        sounding.DataType.assign(chosenDataType(kHFieldButtons));
        readLengthUnit(sounding);
        readSourceType(sounding);
        // Places count from 1: nT is place 2 and gives index 1, while any other answer falls back
        // to Amp/M at index 0.
        sounding.DataUnit.assign(kFieldUnits[radioPlace(kAmpsPerMetreButton) == 2 ? 1 : 0]);
        // This dialog reads no receiver depth, so any depth the sounding held is cleared.
        sounding.RxDepth = 0.0f;
        return true;
      },
      cancel);
}

void NewSoundingMT(SoundingData& sounding, bool& cancel) {
  runNewSoundingLoop(
      kMtDialog,
      [&] {
        selectDataTypeButton(kMtButtons, sounding, kMtButtons[0].button);
        putTxEndPoints(sounding);
        selectLengthUnit(sounding);
      },
      [] {},
      [&] {
        const std::string_view dataType = chosenDataType(kMtButtons);
        // Magnetotelluric data skip the transmitter fields: what they show is neither checked nor
        // stored, and the sounding's end points stay. Controlled-source data need all of them
        // accepted first.
        if (sameDataType(dataType, kControlledSourceMT)) {
          FieldNumbers numbers;
          readTxEndPoints(sounding, numbers);
          if (!numbers.store()) return false;
        }
        sounding.DataType.assign(dataType);
        readLengthUnit(sounding);
        return true;
      },
      cancel);
}

void NewSoundingSBTEM(SoundingData& sounding, bool& cancel) {
  runNewSoundingLoop(
      kBoreholeDialog,
      [&] {
        selectDataTypeButton(kBoreholeButtons, sounding, kBoreholeButtons[0].button);
        putTxEndPoints(sounding);
        WDialogPutReal(kRxDepthField, sounding.RxDepth);
        putReceiver(sounding);
        selectSourceType(sounding);
        selectLengthUnit(sounding);
      },
      [] {},
      [&] {
        FieldNumbers numbers;
        readTxEndPoints(sounding, numbers);
        numbers.real(kRxDepthField, sounding.RxDepth);
        readReceiver(sounding, numbers);
        if (!numbers.store()) return false;
        sounding.DataType.assign(chosenDataType(kBoreholeButtons));
        readSourceType(sounding);
        readLengthUnit(sounding);
        // Tests the depth that store() has just written, so it has to follow it; only exactly 0 is
        // refused.
        if (sounding.RxDepth != 0.0f) return true;
        LibMessage("Receiver depth cannot be zero");
        return false;
      },
      cancel);
}

}  // namespace orva
