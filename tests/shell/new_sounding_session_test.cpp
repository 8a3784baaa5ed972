// File > New > Sounding, New Model and Merge E and H Soundings through the program's own loop:
// commands chosen through the root window's menu bar or the New Sounding button's popup, dialogs and
// data entry answered by script, then the database, the open sounding and the windows looked at.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/joint_marine_eh.h"
#include "data/model_record.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/commands/select_joint_eh.h"
#include "shell/shell.h"
#include "tests/data/marine_eh_fixture.h"
#include "tests/dialogs/model_record_fixture.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::ScriptedSession;
using testing_support::kProceedDialog;

// Command numbers handed to session.choose, session.click or session.command, followed by the
// numbers of dialogs and their controls. The scripts find dialogs and fields by these numbers, so
// they have to agree with the program's own.
constexpr int kNewDcSounding = 40037;
constexpr int kExportSynthetics = 40017;
constexpr int kExportSmoothSynthetics = 40018;
using testing_support::kAskRealField;
constexpr int kNewTemSounding = 40073;
constexpr int kNewModel = 40034;
constexpr int kNewAnisotropicModel = 40164;
constexpr int kMergeEH = 40238;
using testing_support::kMtColumnsDialog;
constexpr int kAsciiDataFile = 40033;
using testing_support::kNewSoundingButton;
constexpr int kPopupCancel = 40140;

constexpr int kDcParametersDialog = 103;
using testing_support::kWennerButton;
using testing_support::kSchlumbergerButton;
using testing_support::kResistivityOnlyButton;
using testing_support::kRhoADialog;
using testing_support::kRhoAGrid;
constexpr int kSchlumbergerRhoADialog = 110;
constexpr int kSchlumbergerRhoAGrid = 1004;
constexpr int kTemParametersDialog = 163;
constexpr int kCentralLoopButton = 1224;
constexpr int kSweepsField = 1234;
using testing_support::kLoopEntryDialog;
constexpr int kSoundingNameDialog = 199;
using testing_support::kSoundingNameField;
constexpr int kModelDialog = 101;
constexpr int kTwoPropertyModelDialog = 154;
using testing_support::kShiftOptionsDialog;
using testing_support::kColumnsDialog;

// A DC sounding of a two-layer earth typed row by row: spacing and apparent resistivity, and for a
// Schlumberger array (dialog 110) an MN of 0.5 between them.
void typeDcRows(DialogScript& entry, bool schlumberger) {
  // Spacings double while the resistivity falls from 100 to 30, a resistive layer over a more
  // conductive one. Later checks depend on the six rows and on the fourth being 70.
  const float spacings[] = {1.0f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f};
  const float resistivities[] = {100.0f, 98.0f, 90.0f, 70.0f, 45.0f, 30.0f};
  const int grid = schlumberger ? kSchlumbergerRhoAGrid : kRhoAGrid;
  for (int row = 1; row <= 6; ++row) {
    entry.cell(grid, 2, row, std::to_string(spacings[row - 1]));
    if (schlumberger) entry.cell(grid, 3, row, "0.5");
    // The Schlumberger grid has its MN in column 3, which pushes the resistivity to column 4; the
    // Wenner grid has it in column 3.
    entry.cell(grid, schlumberger ? 4 : 3, row, std::to_string(resistivities[row - 1]));
  }
}

// The answers of a new Wenner (or Schlumberger) sounding named name (the name question cancelled
// when empty); saveChanges answers the question about the open sounding first when not 0.
void answerNewDc(DialogScript& script, const std::string& name, int saveChanges = 0, int array = kWennerButton) {
  const bool schlumberger = array == kSchlumbergerButton;
  // Answers given with next() are used in the order they are added, so the question about the open
  // sounding has to come before the array dialog. Passing an answer when no sounding needs it
  // would shift all the later ones by one dialog.
  if (saveChanges != 0) script.next().press(saveChanges);
  script.next().press(array).press(kResistivityOnlyButton).press(kDialogButtonOk);
  // The data entry is answered by its dialog number, and the returned reference lets typeDcRows go
  // on filling in that same answer.
  DialogScript& entry = script.whileShown(schlumberger ? kSchlumbergerRhoADialog : kRhoADialog);
  typeDcRows(entry, schlumberger);
  entry.press(kDialogButtonOk);
  // A cancelled name ends the command, so no shift options dialog follows and none is answered.
  if (name.empty()) {
    script.next().press(kDialogButtonCancel);
    return;
  }
  script.next().type(kSoundingNameField, name).press(kDialogButtonOk);
  if (schlumberger) script.next().press(kDialogButtonOk);  // Shift Data Options
}

// Dialog numbers in the order shown, so that a test can compare the whole sequence and notice a
// dialog too many as well as one missing.
std::vector<int> shownIds(const DialogScript& script) {
  std::vector<int> ids;
  for (const DialogScript::Shown& shown : script.shown()) ids.push_back(shown.dialog);
  return ids;
}

// With one property per layer, PAR(1) and PAR(2) are the layer values and PAR(3) is the thickness
// of the upper layer: three parameters in all.
ModelRecord twoLayerModel(float first, float second, float thickness) {
  return testing_support::modelRecordOf(1, {first, second, thickness});
}

// Each test gets a session of its own with an empty database. The assertion in SetUp is fatal, so
// a session that does not start skips the test body instead of letting it run on an unstarted
// shell. Scripts are locals of the tests and so end before the session does.
class NewSoundingSession : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session.start()); }
  Shell& shell() { return session.shell(); }

  ScriptedSession session;
};

TEST_F(NewSoundingSession, ADcSoundingTypedBecomesTheOpenLastSoundingWithTheStartUpModel) {
  DialogScript script;
  answerNewDc(script, "WENNER ONE");
  ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  // The streamed text is evaluated when the check fails, that is when there is at least one box,
  // so the index 0 is not used on an empty list.
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
  EXPECT_EQ(shownIds(script), (std::vector<int>{kDcParametersDialog, kRhoADialog, kSoundingNameDialog}))
      << "no shift options for a Wenner array";
  const SoundingDatabase& database = shell().Database;
  ASSERT_EQ(database.NumSoundings, 1);
  EXPECT_EQ(stateCommon().OpenSounding, 1);
  EXPECT_GE(stateCommon().SoundingWindow, 1);
  EXPECT_FALSE(database.Saved);
  const SoundingRecord& s = database.Soundings(1);
  EXPECT_EQ(s.SoundingName.trimmed(), "WENNER ONE");
  EXPECT_EQ(database.SoundingNames(1).trimmed(), "WENNER ONE");
  EXPECT_EQ(s.DataType.view(), kWennerArray);
  ASSERT_EQ(s.NumPoints, 6);
  EXPECT_EQ(s.NumComponents, 1);
  EXPECT_TRUE(isTrue(s.LOGDAT(1)));
  // Point 4 of component 1 is the fourth typed row, spacing 8 with 70 ohm-m.
  EXPECT_FLOAT_EQ(s.VOLTS(4, 1), 70.0f);
  EXPECT_EQ(s.NumLayers, 1) << "the start-up model: one layer of 10 ohm-m";
  EXPECT_FLOAT_EQ(s.PAR(1), 10.0f);
  // Both records of the pair need a response row for each of the six points, while the measured
  // values are one storage seen by both: a change made through one shows in the other.
  EXPECT_EQ(shell().WorkSounding.SVOLT.extent(1), 6);
  EXPECT_EQ(shell().WorkTwin.SVOLT.extent(1), 6);
  EXPECT_TRUE(shell().WorkTwin.VOLTS.sharesStorageWith(shell().WorkSounding.VOLTS));
  EXPECT_FALSE(isTrue(shell().WorkSounding.InStep)) << "the next command that leaves it offers to store it";

  // A forward run and an inversion of the new sounding end with finite fits.
  session.command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
  // The start-up earth of 10 ohm-m lies far below the typed 100 to 30, so the forward run's misfit
  // is asked just to be finite. The bound of 1 applies after the inversion has changed the model.
  EXPECT_TRUE(std::isfinite(shell().WorkSounding.Misfit));
  session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(std::isfinite(shell().WorkSounding.Misfit));
  EXPECT_LT(shell().WorkSounding.Misfit, 1.0f);
}

// File > Export > ASCII (Smooth) Synthetics File on a sounding just typed: no response of its
// models was computed, so each export says why and writes no file (it wrote a RESISTIVITY of 0 at
// every spacing), and asks no noise; after Calculate > Forward the layered one is written.
TEST_F(NewSoundingSession, SyntheticsNeverComputedAreNotExportedAndTheUserIsToldWhy) {
  DialogScript script;
  answerNewDc(script, "TYPED");
  ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  ASSERT_TRUE(session.boxTexts().empty());
  const int window = stateCommon().SoundingWindow;
  const std::filesystem::path file = session.folder() / "SYNTHETICS.DAT";
  struct Row {
    int command;
    const char* model;
  };
  for (const Row row : {Row{kExportSynthetics, "layered"}, Row{kExportSmoothSynthetics, "smooth"}}) {
    // The box count before the command lets boxTextsSince return this row's message alone, since
    // the session collects the boxes of both rows.
    const std::size_t before = session.boxTexts().size();
    // The answer is ready although the question should not come: were it asked, it would be
    // answered and show up in noise.shown(), which makes the failure visible. The file dialog has
    // its answer too, so a missing file cannot be put down to a cancelled choice.
    DialogScript noise;  // the noise question, which is not to be asked
    noise.next().press(kDialogButtonOk);
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    session.command(row.command, window);
    EXPECT_EQ(session.boxTextsSince(before),
              std::vector<std::string>{"No synthetic response of the " + std::string(row.model) +
                                       " model of TYPED has been computed: a forward run or a fit computes it. "
                                       "Nothing was exported."});
    EXPECT_TRUE(noise.shown().empty()) << row.model;
    EXPECT_FALSE(std::filesystem::exists(file)) << row.model;
  }

  session.command(testing_support::kForwardCommand, window);
  // ResponseValid is what the forward run has to set for the layered model. The same command with
  // the same file name then goes through, so the refusals above came from the missing response and
  // not from the file.
  ASSERT_TRUE(isTrue(shell().WorkSounding.ResponseValid));
  DialogScript noise;
  noise.next().type(kAskRealField, "0").press(kDialogButtonOk);
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  session.command(kExportSynthetics, window);
  EXPECT_TRUE(std::filesystem::exists(file)) << "the computed response is written";
}

TEST_F(NewSoundingSession, TheNewSoundingButtonsPopupRunsTheChosenMember) {
  FloatingMenuScript menus;
  // The click runs the popup before it returns, so the choice has to be in place first; the DC
  // answers likewise, because the chosen member runs within the same click.
  menus.choose(kNewDcSounding);
  DialogScript script;
  answerNewDc(script, "FROM POPUP", 0, kSchlumbergerButton);
  ASSERT_TRUE(session.click(kNewSoundingButton, kRootWindow));
  ASSERT_EQ(menus.shown().size(), 1u);
  EXPECT_EQ(menus.shown()[0].menuId, 30005);
  EXPECT_EQ(shownIds(script),
            (std::vector<int>{kDcParametersDialog, kSchlumbergerRhoADialog, kSoundingNameDialog, kShiftOptionsDialog}))
      << "a Schlumberger sounding is offered its segment shifts";
  ASSERT_EQ(shell().Database.NumSoundings, 1);
  EXPECT_EQ(shell().Database.Soundings(1).DataType.view(), kSchlumbergerArray);
}

TEST_F(NewSoundingSession, TheModelOfAConductivitySoundingIsCarriedOverAsResistivities) {
  {
    // The block ends this script before the next one is made, so answers of the first command
    // cannot be taken for those of the second.
    DialogScript script;
    answerNewDc(script, "FIRST");
    ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  }
  // The open sounding made a conductivity-meter sounding of 50 and 20 mS/m, as if typed so.
  SoundingRecord& open = shell().WorkSounding;
  // Just the working record changes its type and model; the stored sounding 1 stays a Wenner
  // sounding. Answering No below leaves it so, yet the new sounding still takes its model from the
  // working record: 1000 / 50 = 20 and 1000 / 20 = 50, with the thickness 5 untouched.
  open.DataType.assign(kEmConductivityData);
  ASSERT_EQ(PutModel(open, twoLayerModel(50.0f, 20.0f, 5.0f)), 0);
  DialogScript script;
  answerNewDc(script, "SECOND", testing_support::kNo);
  ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  ASSERT_EQ(shell().Database.NumSoundings, 2);
  const SoundingRecord& s = shell().Database.Soundings(2);
  ASSERT_EQ(s.NumLayers, 2);
  EXPECT_FLOAT_EQ(s.PAR(1), 20.0f);
  EXPECT_FLOAT_EQ(s.PAR(2), 50.0f);
  EXPECT_FLOAT_EQ(s.PAR(3), 5.0f) << "the thickness stays";
  EXPECT_EQ(shell().Database.Soundings(1).DataType.view(), kWennerArray) << "No kept the stored copy";

  // Two DC soundings in a row keep the values.
  DialogScript again;
  answerNewDc(again, "THIRD", testing_support::kNo);
  ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  ASSERT_EQ(shell().Database.NumSoundings, 3);
  // The sounding before this one was already in ohm-m. A second conversion would show here as 1000
  // / 20 = 50.
  EXPECT_FLOAT_EQ(shell().Database.Soundings(3).PAR(1), 20.0f);
}

TEST_F(NewSoundingSession, CancellingTheNameLosesTheTypedDataAndLeavesNothingOpen) {
  {
    DialogScript script;
    answerNewDc(script, "KEPT");
    ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  }
  DialogScript script;
  // The empty name makes the script cancel the last dialog, after the rows were typed and
  // accepted. By then the sounding open before has been given up with No, so there is none to
  // return to: the number of the open sounding is 0 and its window is gone, but its stored copy
  // remains.
  answerNewDc(script, "", testing_support::kNo);
  ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  EXPECT_EQ(shell().Database.NumSoundings, 1);
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_LE(stateCommon().SoundingWindow, 0);
  EXPECT_EQ(shell().Database.Soundings(1).SoundingName.trimmed(), "KEPT");
}

TEST_F(NewSoundingSession, ANewTemSoundingGetsItsSweepCodesWhenTheSweepCountChanges) {
  // Cancels the data entry after the parameters were accepted. Nothing reaches the database, but
  // the working record keeps its sweep arrays, and the next call compares its count with theirs. A
  // fatal failure inside the lambda leaves the lambda, not the test.
  const auto newTem = [this](int sweeps) {
    DialogScript script;
    script.next().type(kSweepsField, std::to_string(sweeps)).press(kCentralLoopButton).press(kDialogButtonOk);
    script.whileShown(kLoopEntryDialog).press(kDialogButtonCancel);
    ASSERT_TRUE(session.choose(kNewTemSounding, kRootWindow));
    EXPECT_EQ(shownIds(script).at(0), kTemParametersDialog);
  };
  newTem(3);
  const SoundingRecord& s = shell().WorkSounding;
  ASSERT_EQ(s.NumSweeps, 3);
  ASSERT_GE(s.KCALC.size(), 3);
  EXPECT_EQ(s.KCALC(1), 2);
  EXPECT_EQ(s.KCALC(2), 4);
  EXPECT_EQ(s.KCALC(3), 6);
  EXPECT_EQ(s.AMPS.size(), 3);
  EXPECT_EQ(shell().Database.NumSoundings, 0) << "the entry was cancelled";
  // The sweep codes are even numbers, so 9 can survive just when the array was left alone. The
  // second call with 3 sweeps must keep it.
  shell().WorkSounding.KCALC(1) = 9;
  newTem(3);
  EXPECT_EQ(shell().WorkSounding.KCALC(1), 9) << "the same count keeps the arrays";
  // Going from 3 to 8 sweeps fills the codes anew: the seventh wraps to 0 and the eighth is 2.
  newTem(8);
  EXPECT_EQ(shell().WorkSounding.KCALC(7), 0);
  EXPECT_EQ(shell().WorkSounding.KCALC(8), 2);
}

// A new TEM sounding typed with its errors: the mark of Use Error Bars is ticked and both fits of the
// pair weigh by them (the smooth fit's switch was once left as the sounding before had it).
TEST_F(NewSoundingSession, ANewTemSoundingsTypedErrorsWeighBothFitsAsTheMarkShows) {
  constexpr int kTemGrid = 1235;
  constexpr int kSweepGrid = 1219;
  // Switched off beforehand, so that a true value at the end must come from the command and not
  // from the state the session started in.
  shell().WorkTwin.WeightMisfit = kFalse;
  DialogScript script;
  script.next().type(kSweepsField, "1").press(kCentralLoopButton).press(kDialogButtonOk);
  DialogScript& entry = script.whileShown(kLoopEntryDialog);
  // One row per gate, its strings going into grid columns 2 to 4, hence the index column - 2. The
  // last string is the error: the "5" of the third row comes back as UVOLTS(3, 1).
  const char* gates[][3] = {{"0.01", "3.1e-3", "2"}, {"0.03", "4.2e-4", "3"}, {"0.1", "2.5e-5", "5"}, {"0.3", "1.1e-6", "9"}};
  for (int row = 1; row <= 4; ++row) {
    for (int column = 2; column <= 4; ++column) entry.cell(kTemGrid, column, row, gates[row - 1][column - 2]);
  }
  entry.cell(kSweepGrid, 2, 1, "10").cell(kSweepGrid, 4, 1, "100").cell(kSweepGrid, 5, 1, "1").cell(kSweepGrid, 6, 1, "1");
  entry.type(1227, "20").type(1228, "20").press(kDialogButtonOk);
  script.next().type(kSoundingNameField, "TYPED TEM").press(kDialogButtonOk);
  ASSERT_TRUE(session.choose(kNewTemSounding, kRootWindow));
  ASSERT_EQ(shell().Database.NumSoundings, 1) << ::testing::PrintToString(session.boxTexts());
  EXPECT_EQ(shell().WorkSounding.UVOLTS(3, 1), 5.0f);
  // The switch is held in several records. The working pair steers the fits run now, the stored
  // twin the ones run after the sounding is opened again, and the menu mark has to agree with
  // them.
  EXPECT_TRUE(isTrue(shell().WorkSounding.WeightMisfit));
  EXPECT_TRUE(isTrue(shell().WorkTwin.WeightMisfit));
  EXPECT_TRUE(isTrue(shell().Database.Twins(1).WeightMisfit));
  // The state is optional, empty when the menu has no such item, so its presence is tested before
  // the mark is read.
  const auto mark = windowSlot(stateCommon().SoundingWindow).menu->state(testing_support::kUseErrorBars);
  EXPECT_TRUE(mark.has_value() && mark->checked);
}

TEST_F(NewSoundingSession, NewModelInTheRootWindowAsksTwiceThenReplacesEveryModel) {
  // An empty database: both questions, nothing changed.
  {
    DialogScript script;
    // The model dialog runs its own loop and is answered by number; the question after it is modal
    // and takes the next answer. OK without any typing accepts the model the dialog opens with.
    script.whileShown(kModelDialog).press(kDialogButtonOk);
    script.next().press(kDialogButtonOk);
    ASSERT_TRUE(session.choose(kNewModel, kRootWindow));
    EXPECT_EQ(shownIds(script), (std::vector<int>{kModelDialog, kProceedDialog}));
    EXPECT_EQ(shell().Database.NumSoundings, 0);
    EXPECT_TRUE(shell().Database.Saved);
  }
  for (const char* name : {"ONE", "TWO"}) {
    DialogScript script;
    // From the second sounding on, one is already open and the program first asks about storing
    // it, so that round needs one more answer.
    answerNewDc(script, name, shell().Database.NumSoundings > 0 ? testing_support::kNo : 0);
    ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  }
  ASSERT_EQ(shell().Database.NumSoundings, 2);
  // Written straight into the stored records, 30 differs both from the start-up model's 10 and
  // from the 80 to come, so each check below can tell which model it sees.
  for (int k = 1; k <= 2; ++k) ASSERT_EQ(PutModel(shell().Database.Soundings(k), twoLayerModel(30, 300, 4)), 0);
  // Adding the soundings cleared the flag. Set again by hand, it shows that the cancelled command
  // leaves it alone and the confirmed one clears it.
  shell().Database.Saved = true;
  // NewSounding supplies the model the root window's dialog opens with, so a plain OK offers 80
  // and 8 ohm-m with a thickness of 12 to every stored sounding.
  ASSERT_EQ(PutModel(shell().NewSounding, twoLayerModel(80, 8, 12)), 0);
  // Cancel at the question: nothing replaced.
  {
    DialogScript script;
    script.whileShown(kModelDialog).press(kDialogButtonOk);
    // The model was accepted and just the question is refused, so this shows that nothing is
    // written before the answer.
    script.next().press(kDialogButtonCancel);
    ASSERT_TRUE(session.choose(kNewModel, kRootWindow));
    EXPECT_FLOAT_EQ(shell().Database.Soundings(1).PAR(1), 30.0f);
    EXPECT_TRUE(shell().Database.Saved);
  }
  DialogScript script;
  script.whileShown(kModelDialog).press(kDialogButtonOk);
  script.next().press(kDialogButtonOk);
  ASSERT_TRUE(session.choose(kNewModel, kRootWindow));
  for (int k = 1; k <= 2; ++k) {
    const SoundingRecord& s = shell().Database.Soundings(k);
    EXPECT_FLOAT_EQ(s.PAR(1), 80.0f) << k;
    EXPECT_FLOAT_EQ(s.PAR(3), 12.0f) << k;
    // A response computed for the old model does not belong to the new one, so replacing the model
    // has to clear the flag; a stale one would be drawn or exported as if it fitted.
    EXPECT_FALSE(isTrue(s.ResponseValid)) << k;
    EXPECT_FALSE(isTrue(s.InStep)) << k;
  }
  EXPECT_FALSE(shell().Database.Saved) << "the changed database is offered for saving at the exit";
  EXPECT_FLOAT_EQ(shell().WorkSounding.PAR(1), 10.0f) << "the open sounding keeps its working model";
}

TEST_F(NewSoundingSession, CancellingAnAnisotropicModelGivesTheOpenSoundingItsModelBack) {
  DialogScript typed;
  answerNewDc(typed, "ONE");
  ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  SoundingRecord& open = shell().WorkSounding;
  // Two layers with one property take 3 parameters, with two properties 2 * 2 + 1 = 5. The checks
  // on NumParams and PropsPerLayer show that the layout comes back along with the values.
  ASSERT_EQ(PutModel(open, twoLayerModel(30, 300, 4)), 0);
  // Set without a forward run: the command has to give back the flag it found, since the restored
  // model is the one the response belongs to.
  open.ResponseValid = kTrue;
  const int window = stateCommon().SoundingWindow;
  DialogScript script;
  script.whileShown(kTwoPropertyModelDialog).press(kDialogButtonCancel);
  session.command(kNewAnisotropicModel, window);
  EXPECT_EQ(script.shown().at(0).dialog, kTwoPropertyModelDialog);
  EXPECT_EQ(open.NumLayers, 2);
  EXPECT_EQ(open.PropsPerLayer, 1);
  EXPECT_EQ(open.NumParams, 3);
  EXPECT_FLOAT_EQ(open.PAR(2), 300.0f);
  EXPECT_TRUE(isTrue(open.ResponseValid));
}

TEST_F(NewSoundingSession, MergedEAndHSoundingsBecomeOneOpenJointSoundingThatComputes) {
  using testing_support::MarineSeries;
  SoundingDatabase& database = shell().Database;
  // The last number of each set is its layer value, 3 for E and 5 for H, which later tells whose
  // model the joint sounding took. The third set holds 21 points against the 20 of the others;
  // despite its name it is the longer one.
  testing_support::appendSounding(database, testing_support::marineSounding(
                                                {kMarineTEMInlineE, "E LINE", 20, 0.01f, 1000.0f, 1e-12f, 3.0f}));
  testing_support::appendSounding(database, testing_support::marineSounding(
                                                {kMarineTEMCrosslineH, "H LINE", 20, 0.01f, 1000.0f, 1e-10f, 5.0f}));
  testing_support::appendSounding(database, testing_support::marineSounding(
                                                {kMarineTEMCrosslineH, "H SHORT", 21, 0.01f, 1000.0f, 1e-10f, 5.0f}));
  // The sets the wrong way round, then of different lengths: told, nothing made.
  const std::pair<int, int> refused[] = {{2, 1}, {1, 3}};
  for (const auto& [e, h] : refused) {
    DialogScript script;
    // The lists count their rows from 0 and the database its soundings from 1, hence the
    // subtraction.
    script.next().choose(kJointEList, e - 1).choose(kJointHList, h - 1).press(kDialogButtonOk);
    session.command(kMergeEH, kRootWindow);
    EXPECT_EQ(database.NumSoundings, 3);
  }
  ASSERT_EQ(session.boxTexts().size(), 2u);
  // The first 50 characters end with the closing quote after the array's name; what the message
  // says after that is left open.
  EXPECT_EQ(session.boxTexts()[0].substr(0, 50), "First selected array is not \"Marine TEM Inline E \"");
  EXPECT_EQ(session.boxTexts()[1], "Data sets have different lengths");

  DialogScript script;
  script.next().choose(kJointEList, 0).choose(kJointHList, 1).press(kModelFromHButton).press(kDialogButtonOk);
  script.next().type(kSoundingNameField, "JOINT EH").press(kDialogButtonOk);
  session.command(kMergeEH, kRootWindow);
  // The joint sounding is added behind its sources, which stay in the database: three before, four
  // now.
  ASSERT_EQ(database.NumSoundings, 4);
  EXPECT_EQ(stateCommon().OpenSounding, 4);
  EXPECT_GE(stateCommon().SoundingWindow, 1);
  const SoundingRecord& joint = database.Soundings(4);
  EXPECT_EQ(joint.SoundingName.trimmed(), "JOINT EH");
  EXPECT_EQ(joint.DataType.view(), kMarineTEMEHData);
  EXPECT_EQ(joint.NumComponents, 2);
  EXPECT_TRUE(isTrue(joint.LOGDAT(1)));
  EXPECT_TRUE(isTrue(joint.LOGDAT(2)));
  EXPECT_FLOAT_EQ(joint.PAR(1), 5.0f) << "the H set's model";
  // The forward run below writes a response for E and one for H, so SVOLT needs its second column
  // by then.
  EXPECT_EQ(shell().WorkSounding.SVOLT.extent(2), 2);
  session.command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(std::isfinite(shell().WorkSounding.Misfit));
}

TEST_F(NewSoundingSession, MergingWithAnEmptyDatabaseSaysSoAndMakesNothing) {
  // No answers are prepared, because the command has to stop at the message before it opens the
  // selection dialog.
  session.command(kMergeEH, kRootWindow);
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"No Soundings!"});
  EXPECT_TRUE(session.dialogsShown().empty());
  EXPECT_EQ(shell().Database.NumSoundings, 0);
}

TEST_F(NewSoundingSession, AsciiDataFileOffersTheImportPopupFromTheRootToolbar) {
  // In the root window the command offers a choice of import kinds; in a sounding window, as the
  // next test shows, the same number reads that sounding's data again. Choosing Cancel in the
  // popup must end it without a message.
  FloatingMenuScript menus;
  menus.choose(kPopupCancel);
  ASSERT_TRUE(session.click(kAsciiDataFile, kRootWindow));
  ASSERT_EQ(menus.shown().size(), 1u);
  EXPECT_EQ(menus.shown()[0].menuId, 30002);
  EXPECT_TRUE(session.boxTexts().empty());
  EXPECT_EQ(shell().Database.NumSoundings, 0);
}

TEST_F(NewSoundingSession, AsciiDataFileReadsTheOpenSoundingsDataAgainWithItsOwnReader) {
  DialogScript typed;
  answerNewDc(typed, "WENNER");
  ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  const int window = stateCommon().SoundingWindow;
  SoundingRecord& open = shell().WorkSounding;
  // Outside the range 1 to 3, so the reader's correction to 1 can be seen. The valid response and
  // InStep, set by hand below, are likewise there to be cleared by the reading.
  open.ShiftMode = 0;
  session.command(testing_support::kForwardCommand, window);
  ASSERT_TRUE(isTrue(open.ResponseValid));
  open.InStep = kTrue;

  const std::filesystem::path file = session.folder() / "wenner_again.csv";
  {
    // The stream lives in its own block: leaving it closes the file, so the rows are on disk
    // before the program opens it.
    std::ofstream out(file);
    out << "a,rho\n";
    // Spacings run from 1 to 128 in powers of two and the values from 92 down to 36, so the eighth
    // row gives 100 - 8 * 8 = 36. The heading line is not counted as a point.
    for (int k = 1; k <= 8; ++k) out << (1 << (k - 1)) << "," << 100.0 - 8.0 * k << "\n";
  }
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  script.whileShown(kColumnsDialog).type(1044, "1").type(1045, "2").press(kDialogButtonOk);
  ASSERT_TRUE(session.choose(kAsciiDataFile, window));
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
  ASSERT_EQ(open.NumPoints, 8);
  EXPECT_FLOAT_EQ(open.VOLTS(8, 1), 36.0f);
  EXPECT_EQ(open.ShiftMode, 1) << "a shift mode outside 1..3 becomes 1 before reading";
  EXPECT_FALSE(isTrue(open.InStep)) << "new data: the sounding differs from the database's copy";
  EXPECT_FALSE(isTrue(open.ResponseValid));
  // The data grew from 6 points to 8, so the response array has to grow with it and the twin has
  // to share the new values; otherwise the smooth fit would go on with the six old ones.
  EXPECT_EQ(open.SVOLT.extent(1), 8);
  EXPECT_TRUE(shell().WorkTwin.VOLTS.sharesStorageWith(open.VOLTS));
  EXPECT_EQ(shell().Database.Soundings(1).NumPoints, 6) << "the database copy waits for the store";

  // An MT sounding is read again by the MT reader: its columns dialog is asked, and Cancel there
  // keeps the data.
  open.DataType.assign(kMagnetotelluricData);
  files.chooseFiles({file.string()});
  DialogScript mt;
  mt.whileShown(kMtColumnsDialog).press(kDialogButtonCancel);
  session.command(kAsciiDataFile, window);
  ASSERT_EQ(mt.shown().size(), 1u);
  EXPECT_EQ(mt.shown()[0].dialog, kMtColumnsDialog);
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
  EXPECT_EQ(open.NumPoints, 8);
}

TEST_F(NewSoundingSession, EveryMemberAsksItsOwnParametersAndACancelAddsNothing) {
  struct Row {
    int command;
    int dialog;   // the parameters dialog, or the conductivity meters' data entry
    bool modal;   // DC, DC/IP and TEM are modal; the others run their own loop
  };
  const Row rows[] = {{40037, 103, true},  {40067, 143, true},  {40039, 128, false}, {40088, 168, false},
                      {40062, 257, false}, {40073, 163, true},  {40230, 271, false}, {40169, 232, false},
                      {40179, 202, false}, {40180, 237, false}, {40222, 264, false}};
  // All rows run in one session, so each cancelled member also has to leave things fit for the
  // next: no sounding added, none open and no dialog left behind.
  for (const Row& row : rows) {
    DialogScript script;
    if (row.modal) {
      // A modal dialog takes the next answer whatever its number, so the check of shown()[0] below
      // is what proves that the right one came up. In the other branch the number is already part
      // of the answer.
      script.next().press(kDialogButtonCancel);
    } else {
      script.whileShown(row.dialog).press(kDialogButtonCancel);
    }
    session.command(row.command, kRootWindow);
    ASSERT_FALSE(script.shown().empty()) << row.command;
    EXPECT_EQ(script.shown()[0].dialog, row.dialog) << row.command;
    EXPECT_EQ(shell().Database.NumSoundings, 0) << row.command;
    EXPECT_EQ(stateCommon().OpenSounding, 0) << row.command;
  }
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
}

}  // namespace
}  // namespace orva
