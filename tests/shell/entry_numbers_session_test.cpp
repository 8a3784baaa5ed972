// Edit > Data (40044) through the program's own loop: a text typed (or pasted) into a number field of
// a data entry dialog that is not one number the field holds (1E39, a decimal comma, a thousands
// separator, a word, a negative value where the field takes none, nothing) is refused by OK naming
// the field and the text, the sounding untouched; good texts (1.5, 1.5e3, " 2 ", a negative
// coordinate) are stored exactly. And File > New > Sounding > Frequency EM Sounding refuses the
// heights the issue typed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/data_entry_session.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/number_field_texts.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

using testing_support::DataEntrySession;
using Stored = std::function<float(const SoundingRecord&)>;

// What a field refuses a negative number with: nothing (it takes one), the words of its own need, or
// those of its range.
constexpr std::string_view kTakesNegative;
constexpr std::string_view kBelowZero = testing_support::kBelowZeroWords;
constexpr std::string_view kOutsideFromZero = "outside 0 to 3.4028E+38, the numbers the field takes";
constexpr std::string_view kOutsideAboveZero = "outside 1E-09 to 3.4028E+38, the numbers the field takes";

struct NumberField {
  int field;
  std::string_view label;
  Stored stored;
  std::string_view negative;  // the words "-5" is refused with; empty: "-5" is stored
  std::string_view good;      // a good text and the value stored from it
  float value;
};

Stored word(float SoundingDataHead::*member) {
  return [member](const SoundingRecord& s) { return s.*member; };
}
Stored column(const RecordArray<float> SoundingData::*array, int column) {
  return [array, column](const SoundingRecord& s) { return (s.*array)(1, column); };
}
Stored first(const RecordArray<float> SoundingData::*array) {
  return [array](const SoundingRecord& s) { return (s.*array)(1); };
}

using Head = SoundingDataHead;
// The header every entry dialog has but 260, 277, 258, 289, 292 and 302 (no azimuth).
NumberField easting() { return {1030, "Easting", word(&Head::Easting), kTakesNegative, "-5", -5.0f}; }
NumberField northing() { return {1031, "Northing", word(&Head::Northing), kTakesNegative, "1.5e3", 1500.0f}; }
NumberField elevation() { return {1032, "Elevation", word(&Head::Elevation), kTakesNegative, " 2 ", 2.0f}; }
NumberField azimuth() { return {1034, "Azimuth", word(&Head::Azimuth), kTakesNegative, "1.5", 1.5f}; }
std::vector<NumberField> header(bool withAzimuth) {
  std::vector<NumberField> fields = {easting(), northing(), elevation()};
  if (withAzimuth) fields.push_back(azimuth());
  return fields;
}
std::vector<NumberField> withHeader(bool withAzimuth, std::vector<NumberField> own) {
  std::vector<NumberField> fields = header(withAzimuth);
  fields.insert(fields.end(), own.begin(), own.end());
  return fields;
}
std::vector<NumberField> txEnds(std::string_view n1, std::string_view e1, std::string_view n2, std::string_view e2) {
  return {{1509, n1, word(&Head::TxNorthing1), kTakesNegative, "-1.5", -1.5f},
          {1507, e1, word(&Head::TxEasting1), kTakesNegative, "1.5e3", 1500.0f},
          {1506, n2, word(&Head::TxNorthing2), kTakesNegative, " 2 ", 2.0f},
          {1510, e2, word(&Head::TxEasting2), kTakesNegative, "1.5", 1.5f}};
}

struct EntryDialog {
  std::string_view type;
  int components;
  int dialog;
  std::vector<NumberField> fields;
};

std::vector<EntryDialog> entryDialogs() {
  const NumberField dipole{1060, "Dipole Length", word(&Head::DipoleLength), kBelowZero, "1.5", 1.5f};
  return {
      {kDipoleDipoleArray, 1, 104, withHeader(true, {dipole})},
      {kSchlumbergerArray, 1, 110, header(true)},
      {kSeaBedDipoleDipole, 1, 296,
       withHeader(true, {dipole,
                         {1346, "Water Depth", word(&Head::SeaDepth), kOutsideFromZero, "1.5e3", 1500.0f},
                         {1347, "Water Resistivity", word(&Head::SeaResistivity), kOutsideAboveZero, " 2 ", 2.0f}})},
      {kFloatingSchlumberger, 1, 309,
       withHeader(true, {{1346, "H Water", word(&Head::SeaDepth), kBelowZero, "1.5e3", 1500.0f},
                         {1347, "Rho Water", word(&Head::SeaResistivity), kBelowZero, " 2 ", 2.0f}})},
      {kSubmergedSchlumberger, 1, 311,
       withHeader(true, {{1346, "H Water", word(&Head::SeaDepth), kBelowZero, "1.5e3", 1500.0f},
                         {1347, "Rho Water", word(&Head::SeaResistivity), kBelowZero, " 2 ", 2.0f},
                         {1516, "Depth Below Surface", word(&Head::TxDepth), kBelowZero, "1.5", 1.5f}})},
      // A spacing sounding's fixed frequency and height (TIME columns 1 and 3) under the selector's labels.
      {kHorizontalCoplanar, 2, 129,
       withHeader(true, {{1125, "Spacing", column(&SoundingData::TIME, 2), kBelowZero, "1.5e3", 1500.0f},
                         {1126, "Height", column(&SoundingData::TIME, 3), kBelowZero, "1.5", 1.5f}})},
      {kEmConductivityData, 2, 168, header(true)},
      {kMagnetotelluricData, 2, 134,
       withHeader(true, {{1148, "Statics", word(&Head::Statics), kTakesNegative, "-1.5", -1.5f}})},
      {kControlledSourceMT, 2, 260,
       [] {
         std::vector<NumberField> fields = header(false);
         fields.push_back({1148, "Statics", word(&Head::Statics), kTakesNegative, " 2 ", 2.0f});
         for (const NumberField& f : txEnds("Tx Northing 1", "Tx Easting 1", "Tx Northing 2", "Tx Easting 2")) {
           fields.push_back(f);
         }
         return fields;
       }()},
      {kCircularLoopHz, 2, 231,
       withHeader(true, {{1419, "Tx-Rx Offset", word(&Head::RxX), kOutsideAboveZero, "1.5e3", 1500.0f},
                         {1417, "Tx Diameter", word(&Head::LoopSizeX), kOutsideAboveZero, "1.5", 1.5f}})},
      {kMarineFEMInlineE, 2, 239,
       withHeader(true, {{1125, "Frequency", column(&SoundingData::TIME, 1), kBelowZero, "1.5", 1.5f},
                         {1346, "Sea Depth", word(&Head::SeaDepth), kBelowZero, "1.5e3", 1500.0f},
                         {1347, "Resistivity", word(&Head::SeaResistivity), kBelowZero, " 2 ", 2.0f},
                         {1157, "KB Elev", word(&Head::KbElevation), kTakesNegative, "-5", -5.0f}})},
      {kMarineTEMEHData, 2, 279,
       withHeader(true, {{1060, "Source Length", word(&Head::DipoleLength), kOutsideAboveZero, "1.5e3", 1500.0f},
                         {1516, "Source Depth", word(&Head::TxDepth), kTakesNegative, "1.5", 1.5f},
                         {1519, "Receiver Depth", word(&Head::RxDepth), kTakesNegative, " 2 ", 2.0f},
                         {1545, "E - Offset", word(&Head::EOffset), kTakesNegative, "1.5e3", 1500.0f},
                         {1544, "H - Offset", word(&Head::HOffset), kTakesNegative, "1.5", 1.5f},
                         {1346, "Sea Depth", word(&Head::SeaDepth), kBelowZero, "1.5e3", 1500.0f},
                         {1347, "Resistivity", word(&Head::SeaResistivity), kBelowZero, " 2 ", 2.0f},
                         {1157, "KB Elev", word(&Head::KbElevation), kTakesNegative, "-5", -5.0f}})},
      {kFixedLoopTEM, 1, 158,
       withHeader(true, {{1227, "Loop Size", word(&Head::LoopSizeX), kTakesNegative, "1.5e3", 1500.0f},
                         {1228, "Loop Size", word(&Head::LoopSizeY), kTakesNegative, " 2 ", 2.0f},
                         {1229, "Receiver Coil Position (x,y)", word(&Head::RxX), kTakesNegative, "-1.5", -1.5f},
                         {1230, "Receiver Coil Position (x,y)", word(&Head::RxY), kTakesNegative, "1.5", 1.5f}})},
      {kGroundedWireTEM, 1, 289,
       [] {
         std::vector<NumberField> fields = header(false);
         for (const NumberField& f : txEnds("Northing 1", "Easting 1", "Northing 2", "Easting 2")) fields.push_back(f);
         fields.push_back({1229, "Rx North", word(&Head::RxY), kTakesNegative, "1.5", 1.5f});
         fields.push_back({1230, "Rx East", word(&Head::RxX), kTakesNegative, "-5", -5.0f});
         return fields;
       }()},
      {kSegmentedWireTEM, 1, 292, header(false)},
      {kSegmentedWireLOTEM, 1, 302,
       withHeader(false, {{1383, "Current", first(&SoundingData::AMPS), kOutsideAboveZero, "1.5", 1.5f},
                          {1569, "Coil area", first(&SoundingData::AREA), kOutsideAboveZero, "1.5e3", 1500.0f}})},
      {kVerticalHFieldTEM, 1, 277,
       [] {
         std::vector<NumberField> fields = header(false);
         fields.push_back({1383, "Current", first(&SoundingData::AMPS), kBelowZero, " 2 ", 2.0f});
         for (const NumberField& f : txEnds("Tx North 1", "Tx East 1", "Tx North 2", "Tx East 2")) fields.push_back(f);
         return fields;
       }()},
      {kSurfaceBoreholeHz, 1, 258,
       [] {
         std::vector<NumberField> fields = header(false);
         fields.push_back({1519, "Rx Depth", word(&Head::RxDepth), kTakesNegative, "1.5e3", 1500.0f});
         for (const NumberField& f :
              txEnds("Tx Northing 1", "Tx Easting 1", "Tx Northing 2", "Tx Easting 2")) {
           fields.push_back(f);
         }
         return fields;
       }()},
      // A time series: the offset (TIME column 2) is the one every point shares; the source and
      // receiver lie in the sea.
      {kMarineTEMInlineE, 1, 204,
       withHeader(true, {{1060, "Source Length", word(&Head::DipoleLength), kOutsideAboveZero, "1.5", 1.5f},
                         {1516, "Source Depth", word(&Head::TxDepth), kTakesNegative, " 2 ", 2.0f},
                         {1519, "Receiver Depth", word(&Head::RxDepth), kTakesNegative, "1.5", 1.5f},
                         {1125, "Offset", column(&SoundingData::TIME, 2), kTakesNegative, "1.5e3", 1500.0f},
                         {1346, "Sea Depth", word(&Head::SeaDepth), kBelowZero, "1.5e3", 1500.0f},
                         {1347, "Resistivity", word(&Head::SeaResistivity), kBelowZero, " 2 ", 2.0f},
                         {1157, "KB Elev", word(&Head::KbElevation), kTakesNegative, "-5", -5.0f}})},
  };
}

// How one run of a dialog goes: the working sounding made, and the answers around the steps that
// put the fields' texts and press OK (the dialog's own and those that lead to it and away).
struct DialogRun {
  std::function<void(Shell&)> prepare;
  std::function<void(DialogScript&, const std::function<void(DialogScript&)>&)> answers;
};

DialogRun editData(const EntryDialog& d) {
  return {[d](Shell& shell) { testing_support::makeEveryTypeSounding(shell, d.type, d.components); },
          [d](DialogScript& script, const std::function<void(DialogScript&)>& steps) {
            DialogScript& answer = script.whileShown(d.dialog);
            steps(answer);
            answer.press(kDialogButtonOk);
          }};
}

class EntryNumbersSession : public DataEntrySession {
 protected:
  // OK with the text in the field: the message, and the sounding as it was (the script's Cancel
  // ends the dialog OK kept open).
  void refusedByOk(const DialogRun& run, const NumberField& f, std::string_view text, bool pasted,
                   const std::string& message) {
    Shell& shell = session_->shell();
    run.prepare(shell);
    const SoundingRecord before = shell.WorkSounding;
    const std::size_t told = session_->boxTexts().size();
    DialogScript script;
    run.answers(script, [&](DialogScript& answer) { testing_support::putFieldText(answer, f.field, text, pasted); });
    session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
    EXPECT_EQ(session_->boxTextsSince(told), std::vector<std::string>{message}) << "\"" << text << "\"";
    EXPECT_EQ(f.stored(shell.WorkSounding), f.stored(before)) << "nothing stored: \"" << text << "\"";
    EXPECT_EQ(shell.WorkSounding.NumPoints, before.NumPoints);
  }
  // Every bad text into every field, then the good texts into all of them, stored exactly.
  void holdToTheRule(const DialogRun& run, const std::vector<NumberField>& fields) {
    for (const NumberField& f : fields) {
      SCOPED_TRACE(std::string(f.label));
      for (const testing_support::NumberFieldText& bad : testing_support::kRefusedNumberTexts) {
        refusedByOk(run, f, bad.text, bad.pasted, testing_support::refusedNumberMessage(f.label, bad.shown, bad.words));
      }
      if (!f.negative.empty()) refusedByOk(run, f, "-5", false, testing_support::refusedNumberMessage(f.label, "-5", f.negative));
    }
    Shell& shell = session_->shell();
    run.prepare(shell);
    const std::size_t told = session_->boxTexts().size();
    DialogScript script;
    run.answers(script, [&](DialogScript& answer) {
      for (const NumberField& f : fields) answer.type(f.field, f.good);
    });
    session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
    EXPECT_EQ(session_->boxTextsSince(told), std::vector<std::string>{});
    for (const NumberField& f : fields) EXPECT_EQ(f.stored(shell.WorkSounding), f.value) << f.label << " \"" << f.good << "\"";
  }
};

TEST_F(EntryNumbersSession, EveryNumberFieldOfEveryEntryDialogRefusesWhatIsNoNumberItHoldsAndStoresGoodTextsExactly) {
  startWith(1);
  for (const EntryDialog& d : entryDialogs()) {
    SCOPED_TRACE(std::string(d.type));
    holdToTheRule(editData(d), d.fields);
  }
}

// The voltage-and-current dialog of a dipole-dipole sounding, a reading typed in (its apparent
// resistivity computed with the dipole length the sounding has).
TEST_F(EntryNumbersSession, TheVoltageAndCurrentDialogHoldsItsHeaderToTheRule) {
  startWith(1);
  constexpr int kVoltCurrentDialog = 112;
  constexpr int kVoltCurrentGrid = 1063;
  const DialogRun run{[this](Shell& shell) {
                        emptyWorkingSounding(kDipoleDipoleArray, true);
                        shell.WorkSounding.DipoleLength = 10.0f;
                        shareSoundingData(shell.WorkTwin, shell.WorkSounding);
                      },
                      [](DialogScript& script, const std::function<void(DialogScript&)>& steps) {
                        DialogScript& answer = script.whileShown(kVoltCurrentDialog);
                        answer.cell(kVoltCurrentGrid, 2, 1, "1").cell(kVoltCurrentGrid, 3, 1, "10");
                        answer.cell(kVoltCurrentGrid, 4, 1, "2").moveTo(kVoltCurrentGrid, 2, 1);
                        steps(answer);
                        answer.press(kDialogButtonOk);
                      }};
  holdToTheRule(run, withHeader(true, {{1060, "Dipole Length", word(&Head::DipoleLength), kBelowZero, "1.5e3", 1500.0f}}));
}

// The corner editor of a segmented source, opened by Edit Segments over its TEM dialog: the
// receiver's place goes to the sounding with the TEM dialog's OK.
TEST_F(EntryNumbersSession, TheSourceCornerEditorHoldsTheReceiverToTheRule) {
  startWith(1);
  constexpr int kSegmentedDialog = 292;
  constexpr int kEditSegmentsButton = 1553;
  constexpr int kCornersDialog = 295;
  const DialogRun run{[](Shell& shell) { testing_support::makeEveryTypeSounding(shell, kSegmentedWireTEM, 1); },
                      [](DialogScript& script, const std::function<void(DialogScript&)>& steps) {
                        script.whileShown(kSegmentedDialog).press(kEditSegmentsButton);
                        // Cancel ends the editor an OK refused kept open (its TEM dialog lies beneath).
                        DialogScript& corners = script.whileShown(kCornersDialog);
                        steps(corners);
                        corners.press(kDialogButtonOk).press(kDialogButtonCancel);
                        script.whileShown(kSegmentedDialog).press(kDialogButtonOk);
                      }};
  holdToTheRule(run, {{1030, "Receiver:   Easting", word(&Head::Easting), kTakesNegative, "-1.5", -1.5f},
                      {1031, "Northing", word(&Head::Northing), kTakesNegative, "1.5e3", 1500.0f}});
}

// A coordinate shown as Unknown (the no-value mark) and left alone keeps the mark: it was read as 0.
TEST_F(EntryNumbersSession, AnUnknownCoordinateLeftAloneStaysUnknown) {
  startWith(1);
  Shell& shell = session_->shell();
  testing_support::makeEveryTypeSounding(shell, kWennerArray, 1);
  shell.WorkSounding.Easting = 1e20f;
  shell.WorkSounding.Elevation = 1e20f;
  DialogScript script;
  script.whileShown(testing_support::kRhoADialog)
      .look([] {
        std::string text(16, ' ');
        WDialogGetString(1030, text);
        EXPECT_EQ(text.substr(0, 8), "Unknown ");
      })
      .press(kDialogButtonOk);
  session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(session_->boxTexts().empty());
  EXPECT_EQ(shell.WorkSounding.Easting, 1e20f);
  EXPECT_EQ(shell.WorkSounding.Elevation, 1e20f);
}

// The issue's way in: File > New > Sounding > Frequency EM Sounding, a height of 1e39, 1,5 and -5 refused
// by name with nothing added; a height of 1.5 kept for the sounding.
TEST_F(EntryNumbersSession, ANewFrequencyEmSoundingRefusesTheHeightsTheIssueTyped) {
  startWith(1);
  constexpr int kNewFemSounding = 40039;
  constexpr int kFemParametersDialog = 128;
  constexpr int kHeightField = 1126;  // a frequency sounding keeps its spacing (1125) and height fixed
  StateCommon& state = stateCommon();
  state.LastFemHeight = 1.0f;
  const int soundings = session_->shell().Database.NumSoundings;
  const std::pair<std::string_view, std::string> rows[] = {
      {"1e39", "Height: 1E39 is beyond the largest number the field holds, 3.4028235E+38. Nothing was stored."},
      {"1,5", "Height: 1,5 is a number written with a decimal comma, not a point. Nothing was stored."},
      {"-5", "Height: -5 is below 0, where the field takes 0 or more. Nothing was stored."},
  };
  for (const auto& [typed, message] : rows) {
    const std::size_t told = session_->boxTexts().size();
    DialogScript script;
    testing_support::declineStoringOpenSounding(session_->shell(), script);
    script.whileShown(kFemParametersDialog).type(kHeightField, typed).press(kDialogButtonOk);
    session_->command(kNewFemSounding, kRootWindow);
    EXPECT_EQ(session_->boxTextsSince(told), std::vector<std::string>{message});
    EXPECT_EQ(state.LastFemHeight, 1.0f) << "nothing stored: " << typed;
    EXPECT_EQ(session_->shell().Database.NumSoundings, soundings);
  }
  DialogScript script;
  testing_support::declineStoringOpenSounding(session_->shell(), script);
  script.whileShown(kFemParametersDialog).type(kHeightField, "1.5").press(kDialogButtonOk);
  script.whileShown(129).press(kDialogButtonCancel);
  session_->command(kNewFemSounding, kRootWindow);
  EXPECT_EQ(state.LastFemHeight, 1.5f);
}

}  // namespace
}  // namespace orva
