// A forward calculation that gives no number at any point of a sounding, through the program's own
// loop and its unattended run, made to give none for MET1 of a copy of the example database through
// the calculation state's solver in place: Calculate > Forward and Calculate > Inverse... >
// Multiple Iterations each tell the sentence naming MET1 once, draw the window as for a sounding
// without a response and keep the model; an unattended SMOOTH says so in MET1's line of its log,
// leaves MET1 as it was in the database file it writes, and fits the other soundings. So too a response
// of no-value marks alone, and MET1's own solver where every gate lies inside a system response.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "plots/sounding_window.h"
#include "shell/shell.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/no_number_solver.h"
#include "tests/support/window_image.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace no_number {  // its own names beside the other tests' in one unity file

namespace fs = std::filesystem;
using testing_support::kNoNumberSounding;
using testing_support::ScriptedSession;

constexpr int kFitPart = 3;
const std::string kSentence(testing_support::kMet1NoNumberSentence);
const std::string kMessage(testing_support::kMet1NoNumberMessage);

// MET1's place in the example database.
int met1Of(const SoundingDatabase& database) {
  for (int k = 1; k <= database.NumSoundings; ++k) {
    if (database.SoundingNames(k).trimmed() == kNoNumberSounding) return k;
  }
  return 0;
}

// MET1's forward runs made by `inPlace`, whose response leaves the misfit mark `misfit`.
void expectForwardAndAnInversionTellTheSentence(ForwardRoutine inPlace, float misfit) {
  std::unique_ptr<ScriptedSession> session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  Shell& shell = session->shell();
  stateCommon().OpenSounding = met1Of(shell.Database);
  ASSERT_GT(stateCommon().OpenSounding, 0);
  shell.ShowDatabaseSounding(true, true);
  shell.HandleWaitingMessages();
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  SoundingRecord& met1 = shell.WorkSounding;
  ASSERT_TRUE(isTrue(met1.ResponseValid)) << "the example's fitted response is drawn";
  const std::vector<int> withResponse = testing_support::windowImage(window);
  const SoundingRecord before = met1;

  // The window as it shows MET1 without a response.
  met1.ResponseValid = kFalse;
  int status = 0;
  RedrawSounding(met1, shell.WorkTwin, shell.DataFrames, shell.ModelFrames, status, ShowTitle);
  const std::vector<int> withoutResponse = testing_support::windowImage(window);
  ASSERT_NE(withoutResponse, withResponse);
  met1.ResponseValid = kTrue;

  shell.Calculation.solverInPlace = inPlace;
  struct Command {
    const char* name;
    int id;
    std::string fit;  // the fit's status part after it (the redraw's blank one for Forward), trailing blanks dropped
  };
  const Command commands[] = {
      {"Forward", testing_support::kForwardCommand, ""},
      {"Multiple Iterations", testing_support::kMultipleIterationsCommand,
       "no number computed, 0 iterations, damping 0.000E+00"},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    const std::size_t shown = session->boxTexts().size();
    ASSERT_TRUE(session->choose(command.id, window));
    const std::vector<std::string> boxes = session->boxTexts();
    EXPECT_EQ(std::vector<std::string>(boxes.begin() + static_cast<std::ptrdiff_t>(shown), boxes.end()),
              std::vector<std::string>{kMessage});
    std::string fit = windowSlot(window).native->statusText(kFitPart);
    fit.erase(fit.find_last_not_of(' ') + 1);
    EXPECT_EQ(fit, command.fit);
    EXPECT_FALSE(isTrue(met1.ResponseValid));
    EXPECT_EQ(met1.MisfitPercent, misfit);
    EXPECT_TRUE(testing_support::sameBits(met1.PAR, before.PAR)) << "the model kept";
    EXPECT_TRUE(testing_support::windowImage(window) == withoutResponse) << "drawn without a response";
  }
}

TEST(NoNumberSession, ForwardAndAnInversionTellTheSentenceOnceDrawNoResponseAndKeepTheModel) {
  expectForwardAndAnInversionTellTheSentence(&testing_support::noNumberForMet1, kInvalidMisfit);
}

// The same of a response of no-value marks alone taken as computed, as a solver leaves every point
// out: the misfit mark of an invalid synthetic response.
TEST(NoNumberSession, ForwardAndAnInversionTellTheSentenceOfAResponseOfNoValueMarksAlone) {
  expectForwardAndAnInversionTellTheSentence(&testing_support::noValueForMet1, kMissingValue);
}

// MET1, a coincident loop, given a system response that lasts past its last gate: its solver leaves
// every gate out, and Forward tells why.
TEST(NoNumberSession, ACoincidentLoopWhoseEveryGateLiesInsideItsSystemResponseHasNoResponseAndSaysWhy) {
  std::unique_ptr<ScriptedSession> session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  Shell& shell = session->shell();
  stateCommon().OpenSounding = met1Of(shell.Database);
  shell.ShowDatabaseSounding(true, true);
  shell.HandleWaitingMessages();
  SoundingRecord& met1 = shell.WorkSounding;
  ASSERT_GE(met1.NumPoints, 2);
  const float lastGate = met1.TIME(met1.NumPoints, 1);  // ms
  met1.NumSystem = 2;
  met1.SYSTEM.allocate(2, 1, 1, 1.0f);
  met1.TSYSTEM.allocate(2);
  met1.TSYSTEM(1) = 0.0f;
  met1.TSYSTEM(2) = 2.0f * lastGate;
  shareSoundingData(shell.WorkTwin, met1);
  ASSERT_TRUE(session->choose(testing_support::kForwardCommand, stateCommon().SoundingWindow));
  const std::vector<std::string> boxes = session->boxTexts();
  ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
  const std::string told = "The forward calculation gave no number at any point of MET1, as every gate (";
  EXPECT_EQ(boxes[0].substr(0, told.size()), told) << boxes[0];
  EXPECT_NE(boxes[0].find(" lies inside the system response, which lasts to "), std::string::npos) << boxes[0];
  EXPECT_FALSE(isTrue(met1.ResponseValid));
  EXPECT_EQ(met1.MisfitPercent, kMissingValue);
}

void expectAnUnattendedSmoothSaysSo(ForwardRoutine inPlace) {
  const fs::path examples = testing_support::exampleDatabaseFile();  // before the session's folder is current
  ScriptedSession session({"EXAMPLES.OVP", "SMOOTH,20,1,400,30", "EXIT"});
  fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
  SoundingDatabase before;
  ASSERT_TRUE(testing_support::loadDatabaseFile(before, session.folder() / "EXAMPLES.OVP"));
  const int met1 = met1Of(before);
  ASSERT_GT(met1, 0);
  session.shell().Calculation.solverInPlace = inPlace;
  EXPECT_FALSE(session.start()) << "the unattended run ends the program";

  const std::string log = testing_support::fileContent(session.folder() / "EXAMPLES.LOG");
  const std::string line = "  " + std::to_string(met1) + " MET1: failed, left as it was: " + kSentence + "\r\n";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  SoundingDatabase written;
  ASSERT_TRUE(testing_support::loadDatabaseFile(written, session.folder() / "EXAMPLES.OVP"));
  ASSERT_EQ(written.NumSoundings, before.NumSoundings);
  EXPECT_EQ(testing_support::soundingBits(written, met1), testing_support::soundingBits(before, met1));
  for (int k = 1; k <= written.NumSoundings; ++k) {
    if (k == met1) continue;
    EXPECT_TRUE(isTrue(written.Twins(k).ResponseValid)) << k;
    EXPECT_NE(testing_support::soundingBits(written, k), testing_support::soundingBits(before, k)) << k;
  }
}

TEST(NoNumberSession, AnUnattendedSmoothSaysSoInItsLogAndLeavesTheSoundingAsItWas) {
  expectAnUnattendedSmoothSaysSo(&testing_support::noNumberForMet1);
}

TEST(NoNumberSession, AnUnattendedSmoothSaysSoOfAResponseOfNoValueMarksAlone) {
  expectAnUnattendedSmoothSaysSo(&testing_support::noValueForMet1);
}

}  // namespace no_number
}  // namespace
}  // namespace orva
