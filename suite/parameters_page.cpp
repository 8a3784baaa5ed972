// The family's parameters page of the model-suite wizard (see wizard_pages.h).

#include "suite/wizard_pages.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "plots/plot_data_types.h"
#include "suite/wizard_page.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"

#include <algorithm>

namespace orva {
namespace {

// Shows the parameters page of the suite's family and carries its values between the dialog
// fields, the shared settings and the suite's models. SuiteParametersPage loads the dialog, fill()
// writes the fields, changed() adjusts dependent fields while the page is open, and read() takes
// the values over when Next or Back is pressed. A value that read() refuses keeps the page open.
// Radio groups are read as a place counted from 1, so the order of the buttons in each dialog
// decides what a number means.
constexpr int kFirstChoice = 1571;  // the first radio button of "Curves with varying:"
constexpr int kStepOffButton = 1343;
constexpr int kStepOnButton = 1344;
constexpr int kImpulseButton = 1345;
constexpr int kCurveCountField = 1351;
constexpr int kTxLengthField = 1382;
constexpr int kTxAmpsField = 1383;
constexpr int kRxLengthField = 1384;
constexpr int kNoiseField = 1385;
constexpr int kBoreholeRxDepthField = 1528;
constexpr int kTxNorth1Field = 1509;
constexpr int kTxEast1Field = 1507;
constexpr int kTxNorth2Field = 1506;
constexpr int kTxEast2Field = 1510;
constexpr int kSecondModelBox = 1413;
constexpr int kAirWaveBox = 1310;
constexpr int kSubtractButton = 1439;
constexpr int kDivideButton = 1440;
constexpr int kSubtractDivideButton = 1441;
constexpr int kRhoaButton = 1380;
constexpr int kVoltageButton = 1381;
constexpr int kNormalizedButton = 1304;
constexpr int kPercentButton = 1493;
constexpr int kEarlyButton = 1564;
constexpr int kLateButton = 1565;
constexpr int kNormalizeLoopBox = 1567;
constexpr std::string_view kCurveCountOutOfRange = "Number of curves must be from 1 to 1000";

int parametersDialog(SuiteFamily family) {
  switch (family) {
    case SuiteFamily::MarineTem: return 206;
    case SuiteFamily::MarineFem: return 228;
    case SuiteFamily::SurfaceBorehole: return 267;
    default: return 234;
  }
}

bool hasWaveform(SuiteFamily family) {
  return family == SuiteFamily::MarineTem || family == SuiteFamily::SurfaceBorehole;
}
bool hasPercent(SuiteFamily family) { return hasWaveform(family); }

// Any source mode other than impulse or step-on, a blank one included, is shown as step-off.
void putWaveform(const SoundingRecord& base) {
  const std::string_view mode = base.SourceMode;
  WDialogPutRadioButton(sameText(mode, kImpulseWaveform)  ? kImpulseButton
                        : sameText(mode, kStepOnWaveform) ? kStepOnButton
                                                          : kStepOffButton);
}

std::string_view readWaveform() {
  // The places follow the button order: 1 is step-off, 2 step-on and 3 impulse.
  switch (radioPlace(kStepOffButton)) {
    case 3: return kImpulseWaveform;
    case 2: return kStepOnWaveform;
    default: return kStepOffWaveform;
  }
}

// The source length the page shows: a marine TEM sounding's own (the length its members are
// computed with), unless it has none; else the one the suite last took.
float shownSourceLength(SuiteFamily family, const SoundingRecord& base) {
  if (family == SuiteFamily::MarineTem && base.DipoleLength > 0.0f) return base.DipoleLength;
  return settingsCommon().TxLength;
}

// The display choice the page shows for the settings (the second-model box as given).
int displayButton(SuiteFamily family, bool difference) {
  // The order of the tests is the priority: apparent resistivity wins over the voltage forms, and
  // percent counts only while a difference is on. With the second-model box cleared, a kept
  // percent setting therefore falls back to plain voltage.
  const SettingsCommon& settings = settingsCommon();
  if (settings.LRhoaDisplay) return kRhoaButton;
  if (family == SuiteFamily::MarineFem) return settings.LNormVolt ? kNormalizedButton : kVoltageButton;
  if (hasPercent(family) && difference && settings.LDataPct) return kPercentButton;
  return kVoltageButton;
}

void fill(SuiteState& suite) {
  SettingsCommon& settings = settingsCommon();
  const SuiteFamily family = suite.family;
  const SoundingRecord& base = suite.SuiteBase;
  // The button number is computed from this type further down, so a kept value outside
  // 1..NSuiteChoices would select a field outside the group.
  if (settings.ISuiteType < 1 || settings.ISuiteType > suite.NSuiteChoices) settings.ISuiteType = 1;
  if (family == SuiteFamily::LandTem) {
    settings.LDifference = false;
    // For these types the receiver position cannot be varied. A kept choice of it moves to the
    // first one, so that no disabled button stays selected.
    if (isAnyOf(base.DataType, {kCentralLoopTEM, kCoincidentLoopTEM})) {
      WDialogFieldState(kFirstChoice + kVaryReceiverX - 1, kFieldDisabled);
      WDialogFieldState(kFirstChoice + kVaryReceiverY - 1, kFieldDisabled);
      if (settings.ISuiteType == kVaryReceiverX || settings.ISuiteType == kVaryReceiverY) settings.ISuiteType = 1;
    }
    // Segmented wires offer no loop size to vary, so a kept loop-size choice becomes the ramp
    // time.
    if (isAnyOf(base.DataType, {kSegmentedWireTEM, kSegmentedWireLOTEM})) {
      WDialogFieldState(kFirstChoice + kVaryLoopSize - 1, kFieldDisabled);
      if (settings.ISuiteType == kVaryLoopSize) settings.ISuiteType = kVaryRampTime;
    }
    putCheckBox(kNormalizeLoopBox, suite.LNormLoop);
  }
  // Type 1 is the first button, so type 3 selects 1571 + 3 - 1 = 1573; read() gets the 3 back as
  // the place in the group.
  WDialogPutRadioButton(kFirstChoice + settings.ISuiteType - 1);
  WDialogPutInteger(kCurveCountField, settings.NSuite);
  if (hasWaveform(family)) putWaveform(base);
  if (family == SuiteFamily::MarineTem || family == SuiteFamily::MarineFem) {
    WDialogPutReal(kTxLengthField, shownSourceLength(family, base));
    WDialogPutReal(kTxAmpsField, settings.TxAmps);
    WDialogPutReal(kNoiseField, settings.VNoise);
  }
  if (family != SuiteFamily::LandTem) {
    WDialogPutReal(kRxLengthField, settings.RxLength);
    putCheckBox(kSecondModelBox, settings.LDifference);
  }
  if (family == SuiteFamily::SurfaceBorehole) {
    WDialogPutReal(kBoreholeRxDepthField, base.RxDepth);
    WDialogPutReal(kTxNorth1Field, base.TxNorthing1);
    WDialogPutReal(kTxEast1Field, base.TxEasting1);
    WDialogPutReal(kTxNorth2Field, base.TxNorthing2);
    WDialogPutReal(kTxEast2Field, base.TxEasting2);
  }
  // Percent is relative to the second model, so its button is hidden until that model is in use.
  if (hasPercent(family)) WDialogFieldState(kPercentButton, settings.LDifference ? kFieldEnabled : kFieldHidden);
  if (family == SuiteFamily::MarineFem) {
    putCheckBox(kAirWaveBox, settings.LAirWave);
    // A mode other than 2 or 3 is shown as subtract.
    WDialogPutRadioButton(suite.IDiffMode == 2 ? kDivideButton : suite.IDiffMode == 3 ? kSubtractDivideButton
                                                                                       : kSubtractButton);
  }
  WDialogPutRadioButton(displayButton(family, settings.LDifference));
  if (family == SuiteFamily::LandTem) {
    WDialogPutRadioButton(stateCommon().LateRhoa ? kLateButton : kEarlyButton);
    // Early and late apply to apparent resistivity only; changed() enables them again when that
    // display is picked.
    if (!settings.LRhoaDisplay) {
      WDialogFieldState(kEarlyButton, kFieldDisabled);
      WDialogFieldState(kLateButton, kFieldDisabled);
    }
  }
}

void changed(const SuiteState& suite, const EventRecord& event) {
  const SuiteFamily family = suite.family;
  const int field = event.Value2;  // the field that changed (Value1 is the one before it)
  // Either button can be the one reported, so the state is taken from the group and not from the
  // field number.
  if (family == SuiteFamily::LandTem && (field == kRhoaButton || field == kVoltageButton)) {
    const int state = radioPlace(kRhoaButton) == 1 ? kFieldEnabled : kFieldDisabled;
    WDialogFieldState(kEarlyButton, state);
    WDialogFieldState(kLateButton, state);
  }
  if (field != kSecondModelBox || family == SuiteFamily::LandTem) return;
  const bool on = checkBoxTicked(kSecondModelBox);
  if (!on) {
    if (hasPercent(family)) WDialogFieldState(kPercentButton, kFieldHidden);
    // The percent button just hidden may have been the selected one. The replacement comes from
    // the settings as last read, with the difference taken as off, so it cannot be percent.
    WDialogPutRadioButton(displayButton(family, false));
  } else if (hasPercent(family)) {
    WDialogFieldState(kPercentButton, kFieldEnabled);
    // LDataPct still holds the choice from the last accepted page, so ticking the box brings
    // percent back.
    if (settingsCommon().LDataPct) WDialogPutRadioButton(kPercentButton);
  }
}

// Reads the page into the settings and the suite; false (the page stays) for a refused value.
bool read(SuiteState& suite) {
  SettingsCommon& settings = settingsCommon();
  const SuiteFamily family = suite.family;
  // The count goes into a local first, so that one outside the range never reaches
  // settings.NSuite, which sizes the suite's arrays.
  int curves = settings.NSuite;
  FieldNumbers numbers;
  numbers.integer(kCurveCountField, curves);
  // Only fields that the family's page carries are read; this split has to match the one in
  // fill().
  if (family != SuiteFamily::LandTem) numbers.real(kRxLengthField, settings.RxLength, NumberNeed::NotNegative);
  if (family == SuiteFamily::SurfaceBorehole) {
    SoundingRecord& base = suite.SuiteBase;
    numbers.real(kBoreholeRxDepthField, base.RxDepth);
    numbers.real(kTxNorth1Field, base.TxNorthing1).real(kTxEast1Field, base.TxEasting1);
    numbers.real(kTxNorth2Field, base.TxNorthing2).real(kTxEast2Field, base.TxEasting2);
  } else if (family != SuiteFamily::LandTem) {
    numbers.real(kTxLengthField, settings.TxLength, NumberNeed::NotNegative).real(kTxAmpsField, settings.TxAmps);
    numbers.real(kNoiseField, settings.VNoise, NumberNeed::NotNegative);
  }
  if (!numbers.store()) return false;
  if (curves < 1 || curves > kMaxSuiteMembers) {
    LibMessage(kCurveCountOutOfRange);
    // Puts the user back on the refused field, since the page stays open.
    WDialogSetField(kCurveCountField);
    return false;
  }
  settings.NSuite = curves;
  settings.ISuiteType = radioPlace(kFirstChoice);
  // The place means different things by family. Land TEM has apparent resistivity at 1; marine FEM
  // has voltage, normalized voltage and apparent resistivity at 1, 2 and 3; the other two have
  // apparent resistivity, voltage and percent.
  const int d = radioPlace(kRhoaButton);
  if (family == SuiteFamily::LandTem) {
    StateCommon& common = stateCommon();
    settings.LRhoaDisplay = d == 1;
    // Early or late is taken over only with apparent resistivity shown; otherwise the two flags
    // keep their values. They are written together as opposites.
    if (settings.LRhoaDisplay) {
      const bool late = radioPlace(kEarlyButton) == 2;
      common.LateRhoa = late;
      common.LEarlyRhoa = !late;
    }
    common.RawDataPlot = !settings.LRhoaDisplay;
    settings.LDifference = false;
    suite.LNormLoop = checkBoxTicked(kNormalizeLoopBox);
    return true;
  }
  settings.LDifference = checkBoxTicked(kSecondModelBox);
  if (family == SuiteFamily::MarineFem) {
    settings.LRhoaDisplay = d == 3;
    settings.LNormVolt = d == 2;
    suite.IDiffMode = radioPlace(kSubtractButton);
    settings.LAirWave = checkBoxTicked(kAirWaveBox);
    // The marine FEM page has no waveform buttons, so the second and air-wave models take the base
    // model's source mode.
    suite.SuiteSecond.SourceMode = suite.SuiteBase.SourceMode;
    suite.SuiteAirWave.SourceMode = suite.SuiteBase.SourceMode;
  } else {
    settings.LRhoaDisplay = d == 1;
    // Percent is dropped without a difference, even if its button is the selected one.
    settings.LDataPct = settings.LDifference && d == 3;
    const std::string_view waveform = readWaveform();
    suite.SuiteBase.SourceMode = waveform;
    suite.SuiteSecond.SourceMode = waveform;
  }
  if (family == SuiteFamily::MarineTem) {
    // The members are computed with the source length shown.
    suite.SuiteBase.DipoleLength = settings.TxLength;
    // The second model gets the same length, so that a difference compares responses to equal
    // sources.
    suite.SuiteSecond.DipoleLength = settings.TxLength;
  }
  return true;
}

}  // namespace

int SuiteParametersPage(SuiteState& suite) {
  const int dialog = parametersDialog(suite.family);
  // Set before fill(), which checks the kept suite type against it.
  suite.NSuiteChoices = suiteChoiceCount(suite.family);
  WDialogLoad(dialog);
  fill(suite);
  const int button = runWizardPage(
      dialog, suite.wizard, [&](const EventRecord& event) { changed(suite, event); },
      [&](int pressed) {
        // Back reads the page as Next does, so edits survive going back and a refused value holds
        // the page there too. Cancel and the close box leave without reading anything.
        if (pressed == kWizardNext || pressed == kWizardBack) return read(suite);
        return pressed == kWizardCancel || pressed == kWizardCloseBox;
      });
  // WDialogUnload names no dialog, so this one is made the current one first.
  WDialogSelect(dialog);
  WDialogUnload();
  // Both ways of leaving reach the wizard as one value.
  return button == kWizardCloseBox ? kWizardCancel : button;
}

}  // namespace orva
