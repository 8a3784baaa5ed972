// A marine TEM offset series whose every offset lies within half its source, in the marine menus
// (--marine) with the dialogs answered by script: typed in by File > New > Sounding > Marine TEM
// Data as a "Spacing Sounding (Geometric)" (offsets 0.1, 0.3, 1 and 3 m, source length 250 m), its
// forward calculation gives no value at any point. Calculate > Forward, the inversions, Estimate
// Smooth Model and File > Export > ASCII Synthetics File each tell the sentence with the reason
// once, draw no response, write no file and keep the model; the model suite, computed at the
// series' own offsets, says why it has no value and exports nothing; an unattended SMOOTH fails
// the sounding with the sentence in its log. Exported and imported back in the same session the
// series keeps its source and gives the same; a fresh program reads it with a source length of 0,
// taken as 1 m: the offsets beyond 0.5 m are computed, and the two within are told once.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/state_common.h"
#include "shell/core/menu_mode_option.h"
#include "shell/inversion_window_observer.h"
#include "suite/suite_state.h"
#include "tests/shell/no_response_session.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/script_number_texts.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::marine_tem_no_value {
namespace {

namespace fs = std::filesystem;
using testing_support::expectForwardTellsTheSentence;
using testing_support::ScriptedSession;
using testing_support::soundingStatusText;

constexpr int kExportSyntheticsCommand = 40017;
constexpr int kModelSuiteCommand = 40151;
constexpr int kInlineButton = 1340;
constexpr int kSourceLengthField = 1060;
constexpr int kNoiseDialogField = testing_support::kAskRealField;
constexpr int kWizardNext = 1355;
constexpr int kExistingAbscissaButton = 1358;
constexpr int kLayeredFitPart = kLayeredFitStatusPart;

const std::vector<std::string> kOffsets = {"0.1", "0.3", "1", "3"};
const std::vector<std::string> kValues = {"2.75", "1.9", "1.125", "0.8"};

const std::string kSentence =
    "the forward calculation gave no number at any point of INLINE, as every offset (0.1 to 3 m) lies within half the "
    "source dipole's length (125 m) of the receiver, and the inline field is computed only at offsets beyond half the "
    "dipole: no response is drawn or stored, and no inversion starts from it";
const std::string kMessage = "T" + kSentence.substr(1);

void answerParameters(DialogScript& script) {
  script.whileShown(testing_support::kMarineTemDialog)
      .press(kInlineButton)
      .press(testing_support::kSpacingSoundingButton)
      .type(testing_support::kSharedTimeField, "1")
      .press(kDialogButtonOk);
}

// File > New > Sounding > Marine TEM Data: the series INLINE typed in with its source length.
void typeIn(ScriptedSession& session) {
  DialogScript script;
  testing_support::declineStoringOpenSounding(session.shell(), script);
  answerParameters(script);
  DialogScript& grid = script.whileShown(testing_support::kMarineTemEntryDialog).type(kSourceLengthField, "250");
  for (std::size_t k = 0; k < kOffsets.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    grid.cell(testing_support::kTimeSeriesGrid, 2, row, kOffsets[k])
        .cell(testing_support::kTimeSeriesGrid, 3, row, kValues[k]);
  }
  grid.press(kDialogButtonOk);
  script.next().type(testing_support::kSoundingNameField, "INLINE").press(kDialogButtonOk);
  ASSERT_TRUE(session.choose(testing_support::kNewMarineTem, kRootWindow));
  ASSERT_FALSE(session.shell().Cancelled) << ::testing::PrintToString(session.boxTexts());
}

// File > Export > ASCII Data File of the open sounding into the file.
void exportData(ScriptedSession& session, const fs::path& file) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  session.command(testing_support::kExportFlatData, stateCommon().SoundingWindow);
  ASSERT_TRUE(fs::exists(file)) << ::testing::PrintToString(session.boxTexts());
}

// File > Import > ASCII Data File > Marine TEM Data: the offsets from the SPACING column, the values
// from the next.
void importData(ScriptedSession& session, const fs::path& file) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  testing_support::declineStoringOpenSounding(session.shell(), script);
  answerParameters(script);
  script.whileShown(testing_support::kMarineTemColumnsDialog)
      .type(testing_support::kMarineTemTimeColumnField, "2")
      .type(testing_support::kMarineTemValueColumnField, "3")
      .press(kDialogButtonOk);
  session.command(testing_support::kImportMarineTem, kRootWindow);
  ASSERT_FALSE(session.shell().Cancelled) << ::testing::PrintToString(session.boxTexts());
}

class MarineTemNoValue : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session_.start());
    typeIn(session_);
  }
  Shell& shell() { return session_.shell(); }
  int window() const { return stateCommon().SoundingWindow; }

  ScriptedSession session_{{std::string(menuModeOption(MenuMode::Marine))}};
};

TEST_F(MarineTemNoValue, ForwardTheFitsAndTheSyntheticsExportTellTheSentenceOnceAndKeepTheModel) {
  ASSERT_EQ(shell().WorkSounding.DipoleLength, 250.0f);
  expectForwardTellsTheSentence(session_, kMessage);

  // The synthetics export: the sentence, and neither the noise question nor a file.
  const fs::path synthetics = session_.folder() / "SYN.DAT";
  std::size_t shown = session_.boxTexts().size();
  {
    StandardDialogScript files;
    files.chooseFiles({synthetics.string()});
    DialogScript noise;
    noise.next().type(kNoiseDialogField, "0").press(kDialogButtonOk);
    ASSERT_TRUE(session_.choose(kExportSyntheticsCommand, window()));
    EXPECT_TRUE(noise.shown().empty());
  }
  EXPECT_EQ(session_.boxTextsSince(shown), std::vector<std::string>{kMessage});
  EXPECT_FALSE(fs::exists(synthetics));

  // Calculate > Inverse... > Multiple Iterations: stopped at its first run.
  SoundingRecord& s = shell().WorkSounding;
  const std::vector<float> model(s.PAR.values().begin(), s.PAR.values().end());
  shown = session_.boxTexts().size();
  ASSERT_TRUE(session_.choose(testing_support::kMultipleIterationsCommand, window()));
  EXPECT_EQ(session_.boxTextsSince(shown), std::vector<std::string>{kMessage});
  EXPECT_EQ(soundingStatusText(kLayeredFitPart), "no number computed, 0 iterations, damping 0.000E+00");
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_EQ(std::vector<float>(s.PAR.values().begin(), s.PAR.values().end()), model);

  // Calculate > Estimate Smooth Model: the starting model kept, without a response.
  shown = session_.boxTexts().size();
  session_.dialogs.whileShown(testing_support::kSmoothStartingDialog).press(kDialogButtonOk);
  session_.command(testing_support::kEstimateSmoothModel, window());
  EXPECT_EQ(session_.boxTextsSince(shown), std::vector<std::string>{kMessage});
  EXPECT_EQ(soundingStatusText(kSmoothFitStatusPart).rfind("no number computed, 0 iterations", 0), 0u)
      << soundingStatusText(kSmoothFitStatusPart);
  const SmoothTwin& twin = shell().WorkTwin;
  EXPECT_FALSE(isTrue(twin.ResponseValid));
  ASSERT_EQ(twin.NumLayers, shell().Database.SmoothCount);
  for (int j = 1; j <= twin.NumLayers; ++j) EXPECT_EQ(twin.PAR(j), shell().Database.SmoothSetting3) << "layer " << j;
}

TEST_F(MarineTemNoValue, TheModelSuiteSaysWhyItHasNoValueAndExportsNothing) {
  const std::string told =
      "No member of the suite has a value at any point, as every offset (0.1 to 3 m) lies within half the source "
      "dipole's length (125 m) of the receiver, and the inline field is computed only at offsets beyond half the dipole: no "
      "response is drawn or exported";
  DialogScript& script = session_.dialogs;
  script.next().press(kDialogButtonOk);  // the model type as the model has it
  script.whileShown(206).press(kWizardNext);
  script.whileShown(207).press(kWizardNext);
  script.whileShown(209).press(kWizardNext);
  script.whileShown(211).press(kExistingAbscissaButton).press(kWizardNext);
  std::size_t shown = session_.boxTexts().size();
  ASSERT_TRUE(session_.choose(kModelSuiteCommand, window()));
  EXPECT_EQ(session_.boxTextsSince(shown), std::vector<std::string>{told});
  EXPECT_GT(stateCommon().SuiteWindow, 0) << "the window shows the models";
  EXPECT_GT(suiteState().computedMembers, 0);

  const fs::path file = session_.folder() / "SUITE.DAT";
  shown = session_.boxTexts().size();
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  session_.command(testing_support::kExportFlatData, stateCommon().SuiteWindow);
  EXPECT_EQ(session_.boxTextsSince(shown), std::vector<std::string>{told});
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(MarineTemNoValue, ExportedAndImportedBackTheSeriesGivesTheSameAndAFreshProgramReadsItWithASourceOf0) {
  const fs::path file = session_.folder() / "INLINE.DAT";
  exportData(session_, file);
  importData(session_, file);
  EXPECT_EQ(shell().WorkSounding.DipoleLength, 250.0f) << "the open sounding's source kept";
  expectForwardTellsTheSentence(session_, kMessage);

  // A program started afresh: the file holds no source length.
  const std::string written = testing_support::fileContent(file);
  ScriptedSession fresh({std::string(menuModeOption(MenuMode::Marine))});
  ASSERT_TRUE(fresh.start());
  testing_support::writeWholeFile(fresh.folder() / "INLINE.DAT", written);
  importData(fresh, fresh.folder() / "INLINE.DAT");
  SoundingRecord& s = fresh.shell().WorkSounding;
  EXPECT_EQ(s.DipoleLength, 0.0f);
  ASSERT_TRUE(fresh.choose(testing_support::kForwardCommand, stateCommon().SoundingWindow));
  EXPECT_EQ(fresh.boxTexts(), std::vector<std::string>{
                                  "2 points (offsets 0.1 and 0.3 m) lie within half the source dipole's length (0.5 m) "
                                  "of the receiver and are not computed: the inline field is computed only at offsets "
                                  "beyond half the dipole. They take no part in the fit; the masks are unchanged, and "
                                  "the other offsets are computed."});
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_EQ(s.DipoleLength, 1.0f) << "a source length of 0 taken as 1 m";
  EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
  EXPECT_EQ(s.SVOLT(2, 1), kMissingValue);
  EXPECT_LT(std::abs(s.SVOLT(3, 1)), kInvalidMisfit);
  EXPECT_LT(std::abs(s.SVOLT(4, 1)), kInvalidMisfit);
}

TEST(MarineTemNoValueUnattended, ASmoothFailsTheSeriesWithTheSentenceInItsLogAndEndsSo) {
  const testing_support::UnattendedSmooth run = testing_support::unattendedSmooth(
      {std::string(menuModeOption(MenuMode::Marine))}, [](ScriptedSession& typing) { typeIn(typing); },
      "SMOOTH,4,10,100,1000");
  const std::string& log = run.log;
  EXPECT_NE(log.find("  1 INLINE: failed, left as it was: " + kSentence + "\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("SMOOTH 1 soundings: 0 done, 1 failed, 0 skipped"), std::string::npos) << log;
  EXPECT_EQ(log.find("% RMS"), std::string::npos) << log;
  EXPECT_EQ(run.exitStatus, kExitUnattendedUnanswered);
}

}  // namespace
}  // namespace orva::marine_tem_no_value
