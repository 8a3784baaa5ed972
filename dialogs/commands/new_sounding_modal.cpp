// The modal New Sounding Parameters dialogs: DC, IP and land TEM (see new_sounding.h).

#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/units.h"
#include "dialogs/commands/new_sounding.h"
#include "dialogs/commands/new_sounding_steps.h"
#include "dialogs/commands/prompt_steps.h"
#include "toolkit/dialog/dialogs.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

// Runs the DC, IP and land TEM dialogs through runPrompt, each with one step that fills the fields
// from the sounding and one that writes the choices back. Tables tie the radio buttons to the
// texts a sounding stores: filling looks up the button for a text, and reading turns the button's
// place in its group back into the text. Table order must therefore follow group order. TEM
// differs in that it may read a number, which can be refused before the sounding takes the other
// choices, and in that its time unit lives in SettingsCommon.
constexpr int kDcDialog = 103;
constexpr int kIpDialog = 143;
constexpr int kTemDialog = 163;

constexpr int kWennerButton = 1008;
// Rows stand in group order, since chosenDataType uses the place as an index: place 2 gives row 1,
// the Schlumberger array. The IP dialog takes the first five rows, so a row added or moved among
// them changes that dialog too.
constexpr std::array<DataTypeButton, 8> kDcArrayButtons = {{{1008, kWennerArray},
                                                            {1009, kSchlumbergerArray},
                                                            {1010, kDipoleDipoleArray},
                                                            {1011, kPoleDipoleArray},
                                                            {1012, kPolePoleArray},
                                                            {1560, kSeaBedDipoleDipole},
                                                            {1581, kFloatingSchlumberger},
                                                            {1585, kSubmergedSchlumberger}}};
// The IP dialog offers the five surface arrays.
constexpr std::span<const DataTypeButton> kIpArrayButtons{kDcArrayButtons.data(), 5};

// "Type of Data": resistivities only, voltages and currents; the IP dialog adds the two with IP.
constexpr int kResistivityOnlyButton = 1022;
constexpr int kVoltageCurrentButton = 1023;
constexpr int kResistivityIpButton = 1174;
constexpr int kVoltageCurrentIpButton = 1175;

constexpr int kPfeButton = 1176;
constexpr int kChargeabilityButton = 1177;
constexpr int kPhaseButton = 1178;
// Padded to ten characters like the other unit texts here, and in the order of buttons 1176 to
// 1178.
constexpr std::array<std::string_view, 3> kIpUnitTexts = {"(pfe)     ", "(mSec)    ", "(mRad)    "};

constexpr int kFixedLoopButton = 1226;
constexpr std::array<DataTypeButton, 6> kTemButtons = {{{1224, kCentralLoopTEM},
                                                        {1225, kCoincidentLoopTEM},
                                                        {1226, kFixedLoopTEM},
                                                        {1454, kGroundedWireTEM},
                                                        {1556, kSegmentedWireTEM},
                                                        {1568, kSegmentedWireLOTEM}}};
constexpr int kMicroVoltsButton = 1231;
constexpr int kNanoVoltsAreaButton = 1232;
constexpr int kNanoVoltsAmpAreaButton = 1233;
constexpr int kVoltsButton = 1186;
// In group order, which is not number order: "(V/Amp)   " is place 4 although its button, 1186,
// has the lowest number.
constexpr std::array<std::string_view, 4> kTemDataUnits = {"(uV/Amp)  ", "(nV/m^2)  ", "(nV/A-m^2)", "(V/Amp)   "};
constexpr std::array<int, 3> kTimeUnitButtons = {1336, 1337, 1338};  // uSec, mSec, Sec
constexpr int kSweepsField = 1234;
constexpr int kSweepsLabel = 11234;
constexpr int kInstrumentField = 1576;

constexpr int kStateDisabled = 0;
constexpr int kStateEnabled = 1;
constexpr int kStateHidden = 3;

// Row 1, "(nV/m^2)  ", needs no test because it is also the answer for a blank or unknown unit.
int temUnitButton(const SoundingData& sounding) {
  if (sameUnit(sounding.DataUnit, kTemDataUnits[0])) return kMicroVoltsButton;
  if (sameUnit(sounding.DataUnit, kTemDataUnits[2])) return kNanoVoltsAmpAreaButton;
  if (sameUnit(sounding.DataUnit, kTemDataUnits[3])) return kVoltsButton;
  return kNanoVoltsAreaButton;
}

// An IP unit that is neither mSec nor mRad opens on pfe.
int ipUnitButton(const SoundingData& sounding) {
  if (sameUnit(sounding.IpUnit, kIpUnitTexts[1])) return kChargeabilityButton;
  if (sameUnit(sounding.IpUnit, kIpUnitTexts[2])) return kPhaseButton;
  return kPfeButton;
}

template <std::size_t N>
std::string_view textOfPlace(const std::array<std::string_view, N>& texts, int place) {
  // Places count from 1 and the array from 0, so place 3 reads entry 2. A place outside 1 to N,
  // such as 0, gives the first text instead of reading past the array.
  return texts[static_cast<std::size_t>(place >= 1 && place <= static_cast<int>(N) ? place - 1 : 0)];
}

}  // namespace

// Searches the table the dialog itself uses, so an array added there is accepted here as well.
bool isNewSoundingDcArray(std::string_view dataType) {
  return std::ranges::any_of(kDcArrayButtons,
                             [dataType](const DataTypeButton& b) { return sameDataType(b.dataType, dataType); });
}

void NewSoundingDC(SoundingData& sounding, bool lockDataKind, bool& cancel) {
  runPrompt(
      kDcDialog, cancel,
      [&] {
        selectDataTypeButton(kDcArrayButtons, sounding, kWennerButton);
        selectLengthUnit(sounding);
        WDialogPutRadioButton(isTrue(sounding.VoltCurrent) ? kVoltageCurrentButton : kResistivityOnlyButton);
        if (lockDataKind) {
          WDialogFieldState(kResistivityOnlyButton, kStateDisabled);
          WDialogFieldState(kVoltageCurrentButton, kStateDisabled);
        }
      },
      [&] {
        sounding.DataType.assign(chosenDataType(kDcArrayButtons));
        readLengthUnit(sounding);
        // Place 2 is voltages and currents. This also runs when the buttons are greyed, and then
        // reads back the kind set while filling.
        sounding.VoltCurrent = toLogical(radioPlace(kResistivityOnlyButton) > 1);
      });
}

void NewSoundingIP(SoundingData& sounding, bool& ipData, bool& cancel) {
  runPrompt(
      kIpDialog, cancel,
      [&] {
        // The three arrays found only in the DC dialog match no row here and open on Wenner.
        selectDataTypeButton(kIpArrayButtons, sounding, kWennerButton);
        WDialogPutRadioButton(ipUnitButton(sounding));
        selectLengthUnit(sounding);
        // Opens on one of the two kinds with IP, whatever ipData held; only the voltage flag is
        // taken from the sounding.
        WDialogPutRadioButton(isTrue(sounding.VoltCurrent) ? kVoltageCurrentIpButton : kResistivityIpButton);
      },
      [&] {
        sounding.DataType.assign(chosenDataType(kIpArrayButtons));
        sounding.IpUnit.assign(textOfPlace(kIpUnitTexts, radioPlace(kPfeButton)));
        readLengthUnit(sounding);
        // The group runs over buttons 1022, 1023, 1174 and 1175 as places 1 to 4. Places 2 and 4
        // carry voltages, 3 and 4 carry IP, so place 3 gives VoltCurrent false and ipData true.
        const int kind = radioPlace(kResistivityOnlyButton);
        sounding.VoltCurrent = toLogical(kind == 2 || kind == 4);
        ipData = kind == 3 || kind == 4;
      });
}

void NewSoundingTEM(SoundingData& sounding, bool askForSweeps, bool& cancel) {
  SettingsCommon& settings = settingsCommon();
  runPrompt(
      kTemDialog, cancel,
      [&] {
        selectDataTypeButton(kTemButtons, sounding, kFixedLoopButton);
        WDialogPutRadioButton(temUnitButton(sounding));
        const int timeUnit = askForSweeps ? 2 : settings.TemTimeUnit;
        // Units 1 and 3 map to entries 0 and 2; everything else, 2 included, gives entry 1, mSec.
        // A stored 0 thus cannot index outside the array.
        WDialogPutRadioButton(kTimeUnitButtons[static_cast<std::size_t>(timeUnit == 1 || timeUnit == 3 ? timeUnit - 1 : 1)]);
        for (const int button : kTimeUnitButtons) WDialogFieldState(button, askForSweeps ? kStateDisabled : kStateEnabled);
        // Raised before it is shown, so the field starts from a count that the Positive check on
        // OK accepts.
        sounding.NumSweeps = std::max(sounding.NumSweeps, 1);
        WDialogFieldState(kSweepsLabel, askForSweeps ? kStateEnabled : kStateHidden);
        WDialogFieldState(kSweepsField, askForSweeps ? kStateEnabled : kStateHidden);
        if (askForSweeps) WDialogPutInteger(kSweepsField, sounding.NumSweeps);
        WDialogPutString(kInstrumentField, sounding.SystemName);
        selectLengthUnit(sounding);
      },
      [&] {
        const std::string_view dataType = chosenDataType(kTemButtons);
        // Tested on the button chosen now, because sounding.DataType still holds the previous type
        // at this point.
        const bool lotem = sameDataType(dataType, kSegmentedWireLOTEM);
        int sweeps = sounding.NumSweeps;
        // The count is read into a local, so a refusal returns with the sounding untouched by this
        // OK. The segmented-wire LOTEM type skips the field, and a bad count typed there cannot
        // hold up the dialog.
        if (!lotem && askForSweeps) {
          FieldNumbers numbers;
          if (!numbers.integer(kSweepsField, sweeps, NumberNeed::Positive).store()) return numbers.refusedField();
        }
        sounding.DataType.assign(dataType);
        sounding.DataUnit.assign(textOfPlace(kTemDataUnits, radioPlace(kMicroVoltsButton)));
        sounding.AuxFlag9 = kFalse;  // the land TEM solver's switch, taken by the solver at its start
        if (lotem) {
          sounding.NumSweeps = 1;
        } else if (askForSweeps) {
          sounding.NumSweeps = sweeps;
        } else {
          settings.TemTimeUnit = radioPlace(kTimeUnitButtons[0]);
        }
        readLengthUnit(sounding);
        WDialogGetString(kInstrumentField, sounding.SystemName);
        return kPromptFirstField;
      });
}

}  // namespace orva
