// The abscissa page of the model-suite wizard (see wizard_pages.h).

#include "suite/wizard_pages.h"

#include "data/settings_common.h"
#include "dialogs/commands/choice_fields.h"
#include "suite/suite_grid.h"
#include "suite/suite_members.h"
#include "suite/wizard_page.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"

#include <array>

namespace orva {
namespace {

// Runs one wizard page, from loading the dialog to the button that ended it. The dialog is chosen
// by suite family, filled from the shared settings and the base sounding, then kept in step with
// the user's changes. The radio buttons, the log box and acceptable numbers for count and start
// reach the settings while the page is still open, so leaving by Back or Cancel does not take them
// back. The remaining fields and ticks are read when Next is pressed, and a refused value keeps
// the page open.
constexpr int kExistingButton = 1358;
constexpr int kGenerateAbscissaButton = 1359;
constexpr int kCountField = 1361;
constexpr int kStartField = 1360;
constexpr int kLogBox = 1370;
constexpr int kEndField = 1362;
constexpr int kShowDataBox = 1363;
constexpr int kLogDataBox = 1386;
constexpr int kAbscissaKindLabel = 1430;
constexpr int kOtherValueField = 1365;
constexpr int kOtherValueLabel = 1366;        // marine page
constexpr int kOtherValuePlainLabel = 11365;  // land TEM and surface-to-borehole pages
constexpr int kSeaDepthField = 1346;
constexpr int kSeaResistivityField = 1347;
constexpr int kSecondSeaDepthField = 1348;
constexpr int kSecondSeaResistivityField = 1349;
constexpr int kSecondModelLabel = 1415;
constexpr int kMarineTxDepthField = 1516;
constexpr int kMarineRxDepthField = 1519;
// Field 1346 has its label at 11346. The marine label of the other value, 1366, does not follow
// this rule and is switched separately.
constexpr int kLabelOffset = 10000;  // a field's label
constexpr int kTimeAbscissa = 1;     // the abscissa kind (suiteAbscissaKind) with time or frequency
constexpr int kFemFrequencyContours = 5;

// Both marine families share dialog 211; fillMarine words its labels for the one at hand.
int abscissaDialog(SuiteFamily family) {
  if (family == SuiteFamily::LandTem) return 139;
  if (family == SuiteFamily::SurfaceBorehole) return 270;
  return 211;
}

// A field is hidden, not just disabled, together with the label found at its number plus
// kLabelOffset. Pass labelled as false for a field that has no label there.
void showField(int field, bool shown, bool labelled = true) {
  WDialogFieldState(field, shown ? kFieldEnabled : kFieldHidden);
  if (labelled) WDialogFieldState(field + kLabelOffset, shown ? kFieldEnabled : kFieldHidden);
}

// Works directly on the suite and the shared settings through references, so both must outlive the
// run and there is no private copy to throw away.
class AbscissaRun {
 public:
  explicit AbscissaRun(SuiteState& suite) : suite_(suite), settings_(settingsCommon()) {}

  // The settings that showStates reads, IAbscissa and LogAbscissa, are settled first. States set
  // after that call have the last word on their fields.
  void fill() {
    const SuiteFamily family = suite_.family;
    const SoundingRecord& base = suite_.SuiteBase;
    const int type = settings_.ISuiteType;
    selectPlace(std::array{kExistingButton, kGenerateAbscissaButton}, settings_.IAbscissa);
    WDialogPutInteger(kCountField, settings_.NAbscissa);
    WDialogPutReal(kStartField, settings_.AbStart);
    if (family == SuiteFamily::LandTem) {
      showField(kOtherValueField, false);
      // Land TEM uses log spacing whatever was chosen before. The setting itself is changed, not
      // just the tick, so that showStates and finish agree with the box.
      settings_.LogAbscissa = true;
      putCheckBox(kLogBox, true);
      suite_.LSuiteNoise = false;
    } else {
      // Noise needs a positive VNoise; with LRhoaDisplay on, suite type 4 also rules it out.
      suite_.LSuiteNoise = settings_.VNoise > 0.0f && (!settings_.LRhoaDisplay || type != 4);
      // In these two combinations the existing abscissae cannot be chosen. The radio button is
      // moved as well as the setting because selectPlace above has already shown the old place.
      if ((type == kVaryLayerThickness && base.SoundingMode == 2) ||
          (type == kVaryLayerResistivity && base.SoundingMode == 3)) {
        settings_.IAbscissa = 2;
        WDialogPutRadioButton(kGenerateAbscissaButton);
        WDialogFieldState(kExistingButton, kFieldDisabled);
      }
      putCheckBox(kLogBox, settings_.LogAbscissa);
    }
    showStates();
    // Placed after showStates, which sets field states too, so that the forced tick cannot be
    // changed by the user.
    if (family == SuiteFamily::LandTem) WDialogFieldState(kLogBox, kFieldDisabled);
    if (family == SuiteFamily::MarineTem || family == SuiteFamily::MarineFem) fillMarine();
    if (family == SuiteFamily::SurfaceBorehole) showField(kOtherValueField, false);
    const bool contours = family == SuiteFamily::MarineFem && type == kFemFrequencyContours;
    if (contours) {
      WDialogFieldState(kShowDataBox, kFieldHidden);
      WDialogFieldState(kLogDataBox, kFieldHidden);
    } else if (settings_.LRhoaDisplay || family == SuiteFamily::LandTem) {
      WDialogFieldState(kShowDataBox, kFieldEnabled);
    } else {
      // Clearing the setting along with disabling the box keeps a tick from an earlier page out of
      // the line that fills the box below.
      WDialogFieldState(kShowDataBox, kFieldDisabled);
      settings_.LDataDisplay = false;
    }
    // Both ticks are put even when the boxes are hidden or disabled, because finish reads them
    // back into the settings regardless of their state.
    putCheckBox(kShowDataBox, settings_.LDataDisplay);
    putCheckBox(kLogDataBox, settings_.LogData);
  }

  void changed(const EventRecord& event) {
    switch (event.Value2) {  // the field that changed
      case kExistingButton:
      case kGenerateAbscissaButton:
        // radioPlace counts from the first button of the group: 1 for existing abscissae, 2 for
        // generated ones.
        settings_.IAbscissa = radioPlace(kExistingButton);
        showStates();
        break;
      case kStartField:
      case kCountField:
        // A number being typed that is none yet changes nothing shown; Next tells it.
        if (FieldNumbers().real(kStartField, settings_.AbStart).integer(kCountField, settings_.NAbscissa).storeWhenTaken() &&
            !settings_.LogAbscissa) {
          // Without log spacing the end is derived, so it must follow each accepted count or
          // start. With log spacing it is the user's own number and is left alone.
          showEnd();
        }
        break;
      case kLogBox:
        // The typed end has to be saved before the switch, because showStates overwrites the
        // field. The test uses the old setting: if spacing was not logarithmic, the field holds
        // the derived product, which must not replace AbEnd.
        if (settings_.LogAbscissa) FieldNumbers().real(kEndField, settings_.AbEnd).storeWhenTaken();
        settings_.LogAbscissa = checkBoxTicked(kLogBox);
        showStates();
        break;
      default: break;
    }
  }

  // Next is the one button that validates. Back, Cancel and the close box are accepted without
  // reading the numbers, so a half-typed field cannot hold the user on the page.
  bool pressed(int button) {
    if (button == kWizardNext) return finish();
    return button == kWizardBack || button == kWizardCancel || button == kWizardCloseBox;
  }

 private:
  bool varied(int type) const { return settings_.ISuiteType == type; }

  // The end field: the end value with log spacing, else the count times the start, disabled.
  void showEnd() const {
    // With a count of 20 and a start of 0.5 the field shows 10. AbEnd is not touched by this, so
    // it reappears when log spacing is ticked again.
    WDialogPutReal(kEndField, settings_.LogAbscissa ? settings_.AbEnd
                                                     : static_cast<float>(settings_.NAbscissa) * settings_.AbStart);
  }
  void showStates() const {
    SuiteFieldStates(settings_.IAbscissa, settings_.LogAbscissa);
    showEnd();
  }

  // The members' points vary in time (or frequency), not in offset.
  bool timeAbscissa() const {
    return suiteAbscissaKind(suite_.family, suite_.seriesColumn, settings_.ISuiteType) == kTimeAbscissa;
  }

  // The quantity of the "other value" field is varied.
  bool otherValueVaried() const {
    // Marine TEM members run along time or offset, and the other value fixes the one they do not
    // run along. Along time it is the offset, so it is varied when the suite type is kVaryOffset;
    // along offset it is the time.
    if (suite_.family == SuiteFamily::MarineTem) return varied(timeAbscissa() ? kVaryOffset : kVaryTime);
    return varied(4) || varied(5);
  }

  void fillMarine() {
    const SoundingRecord& base = suite_.SuiteBase;
    const SoundingRecord& second = suite_.SuiteSecond;
    const bool marineTem = suite_.family == SuiteFamily::MarineTem;
    const bool alongTime = timeAbscissa();
    WDialogPutString(kAbscissaKindLabel, alongTime ? "Abscissa is Time (sec)" : "Abscissa is Offset (m)");
    // A reference, so the default found below goes straight into the setting as well as into the
    // field.
    float& other = alongTime ? settings_.SpacingCS : settings_.TimeCS;
    const int column = alongTime ? 2 : 1;
    // A value that is not positive is replaced by one from the base sounding's first point: column
    // 2 for an offset, column 1 otherwise. The extents are tested first, so a sounding without
    // that column leaves the value as it was.
    if (!(other > 0.0f) && base.TIME.extent(1) >= 1 && base.TIME.extent(2) >= column) {
      other = base.TIME(1, column);
    }
    WDialogPutString(kOtherValueLabel, alongTime ? "Source-Receiver Offset:"
                                       : marineTem ? "Recording Time:"
                                                   : "Frequency:");
    WDialogPutReal(kOtherValueField, other);
    const bool otherShown = !otherValueVaried();
    // The label is set by its own number, since showField would look for it at 11365.
    WDialogFieldState(kOtherValueField, otherShown ? kFieldEnabled : kFieldHidden);
    WDialogFieldState(kOtherValueLabel, otherShown ? kFieldEnabled : kFieldHidden);
    WDialogPutString(kSecondModelLabel, marineTem ? "Difference Model" : "Second Model");
    const bool difference = settings_.LDifference;
    WDialogPutReal(kSeaDepthField, base.SeaDepth);
    WDialogPutReal(kSeaResistivityField, base.SeaResistivity);
    WDialogPutReal(kSecondSeaDepthField, second.SeaDepth);
    WDialogPutReal(kSecondSeaResistivityField, second.SeaResistivity);
    WDialogPutReal(kMarineTxDepthField, base.TxDepth);
    WDialogPutReal(kMarineRxDepthField, base.RxDepth);
    // A quantity the suite varies has no single value to type, so its field disappears. readMarine
    // must skip the same sea fields; change the two together.
    showField(kSeaDepthField, !varied(kVarySeaDepth));
    showField(kSeaResistivityField, !varied(kVarySeaResistivity));
    // The second model's sea matters just for a difference, so these fields need LDifference as
    // well as a quantity that is not varied.
    showField(kSecondSeaDepthField, difference && !varied(kVarySeaDepth));
    showField(kSecondSeaResistivityField, difference && !varied(kVarySeaResistivity));
    WDialogFieldState(kSecondModelLabel, difference ? kFieldEnabled : kFieldHidden);
    showField(kMarineTxDepthField, !(marineTem && varied(kVaryTxDepth)));
  }

  // Returns false so that a check can report, move the focus and fail in one statement.
  bool refuse(std::string_view message, int field) const {
    LibMessage(message);
    WDialogSetField(field);
    return false;
  }

  // The marine fields shown, read through numbers: a sea of negative depth or resistivity is none.
  void readMarine(FieldNumbers& numbers) {
    SoundingRecord& base = suite_.SuiteBase;
    SoundingRecord& second = suite_.SuiteSecond;
    const bool marineTem = suite_.family == SuiteFamily::MarineTem;
    // Fields are only named here with their destinations; whether the numbers are taken is settled
    // by the store call in finish. A hidden field must not be named, or its stale content could be
    // stored or refused.
    if (!otherValueVaried()) {
      numbers.real(kOtherValueField, marineTem && timeAbscissa() ? settings_.SpacingCS : settings_.TimeCS);
    }
    if (!varied(kVarySeaDepth)) numbers.real(kSeaDepthField, base.SeaDepth, NumberNeed::NotNegative);
    if (!varied(kVarySeaResistivity)) numbers.real(kSeaResistivityField, base.SeaResistivity, NumberNeed::NotNegative);
    if (marineTem) {
      if (!varied(kVaryTxDepth)) numbers.real(kMarineTxDepthField, base.TxDepth);
      numbers.real(kMarineRxDepthField, base.RxDepth);
    }
    if (settings_.LDifference) {
      if (!varied(kVarySeaDepth)) numbers.real(kSecondSeaDepthField, second.SeaDepth, NumberNeed::NotNegative);
      if (!varied(kVarySeaResistivity)) {
        numbers.real(kSecondSeaResistivityField, second.SeaResistivity, NumberNeed::NotNegative);
      }
    }
  }

  // The marine source and receiver lie in the sea.
  bool marineDepthsAccepted() const {
    // Runs after the numbers are stored, so it compares the depths just typed, and a refusal
    // leaves them in the base sounding while the page stays open. Equal depths pass: with a sea of
    // 100, a source at 100 is accepted and one at 101 refused.
    const SoundingRecord& base = suite_.SuiteBase;
    if (suite_.family != SuiteFamily::MarineTem) return true;
    if (!varied(kVaryTxDepth) && base.TxDepth > base.SeaDepth) {
      return refuse("Source depth cannot be greater than sea depth", kMarineTxDepthField);
    }
    if (base.RxDepth > base.SeaDepth) return refuse("Receiver depth cannot be greater than sea depth", kMarineRxDepthField);
    return true;
  }

  bool finish() {
    const SuiteFamily family = suite_.family;
    const bool marine = family == SuiteFamily::MarineTem || family == SuiteFamily::MarineFem;
    // Kept in a local until the numbers are accepted, yet needed beforehand to decide whether the
    // end field is read.
    const bool logSpaced = checkBoxTicked(kLogBox);
    FieldNumbers numbers;
    numbers.integer(kCountField, settings_.NAbscissa).real(kStartField, settings_.AbStart);
    // Without log spacing the end field shows count times start; reading it would overwrite the
    // user's AbEnd.
    if (logSpaced) numbers.real(kEndField, settings_.AbEnd);
    if (marine) readMarine(numbers);
    if (!numbers.store()) return false;
    settings_.LogAbscissa = logSpaced;
    settings_.IAbscissa = radioPlace(kExistingButton);
    // Logarithms need both ends above zero, but just when the abscissae are generated. The negated
    // test also refuses a value that is not a number.
    if (settings_.IAbscissa == 2 && settings_.LogAbscissa && !(settings_.AbStart > 0.0f && settings_.AbEnd > 0.0f)) {
      return refuse(kLogNeedsPositive, kStartField);
    }
    if (marine && !marineDepthsAccepted()) return false;
    // The display ticks come last, so a refusal above leaves these two settings unchanged.
    settings_.LDataDisplay = checkBoxTicked(kShowDataBox);
    settings_.LogData = checkBoxTicked(kLogDataBox);
    return true;
  }

  SuiteState& suite_;
  SettingsCommon& settings_;
};

}  // namespace

// The dialog is loaded before fill because the field calls name no dialog and act on the current
// one.
int SuiteAbscissaPage(SuiteState& suite) {
  const int dialog = abscissaDialog(suite.family);
  WDialogLoad(dialog);
  AbscissaRun run(suite);
  run.fill();
  const int button = runWizardPage(
      dialog, suite.wizard, [&](const EventRecord& event) { run.changed(event); },
      [&](int pressed) { return run.pressed(pressed); });
  // WDialogUnload takes no number, so this page's dialog is made current again in case another was
  // selected meanwhile.
  WDialogSelect(dialog);
  WDialogUnload();
  // The close box is reported as Cancel, so the caller has one way of giving up to handle.
  return button == kWizardCloseBox ? kWizardCancel : button;
}

}  // namespace orva
