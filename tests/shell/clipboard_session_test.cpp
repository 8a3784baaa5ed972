// The model and graph clipboards in a scripted session on the example database: MET1's model
// copied and pasted over part of the Metzabok profile, the empty clipboard's messages, and the
// graph clipboards between the working sounding and the database.

#include <gtest/gtest.h>

#include "data/graph_clipboards.h"
#include "data/model_record.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"

#include <memory>
#include <vector>

namespace orva {
namespace {

// Gathers PAR(1) to PAR(NumParams) in order, so comparing two results also compares the number of
// parameters; a sounding with NumParams 0 gives an empty vector.
std::vector<float> parameters(const SoundingRecord& s) {
  std::vector<float> values;
  for (int i = 1; i <= s.NumParams; ++i) values.push_back(s.PAR(i));
  return values;
}

// The clipboards are reached through free functions, not through the session, so a copy made in
// one test would still be there in the next. They are emptied before the session starts and again
// after the test.
class ClipboardSession : public ::testing::Test {
 protected:
  void SetUp() override {
    modelClipboard() = ModelRecord{};
    graphClipboards() = GraphClipboards{};
    session_ = testing_support::startExampleSession(4);
    // A fatal failure in SetUp keeps the test body from running, so shell() never dereferences a
    // null session there; TearDown still runs and therefore leaves session_ alone.
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(shell().WorkSounding.SoundingName.trimmed(), "MET1");
  }
  void TearDown() override {
    modelClipboard() = ModelRecord{};
    graphClipboards() = GraphClipboards{};
  }
  Shell& shell() { return session_->shell(); }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(ClipboardSession, PastesFromTheEmptyClipboardsSayWhatIsMissingAndChangeNothing) {
  const std::vector<float> before = parameters(shell().WorkSounding);
  session_->command(40119, stateCommon().SoundingWindow);
  session_->command(40123, kRootWindow);
  session_->command(40257, kRootWindow);
  session_->command(40256, kRootWindow);
  session_->command(40255, stateCommon().SoundingWindow);  // a single graph paste says nothing
  // The whole list is compared in command order: 40119 and 40123 each give the model message, then
  // 40257 and 40256 give theirs. A fifth box, from 40255 for instance, would fail the comparison.
  EXPECT_EQ(session_->boxTexts(), (std::vector<std::string>{"No model in Clipboard!", "No model in Clipboard!",
                                                            "No data graph in Clipboard!",
                                                            "No model graph in Clipboard!"}));
  EXPECT_EQ(parameters(shell().WorkSounding), before);
  EXPECT_TRUE(session_->dialogsShown().empty()) << "nothing asked";
}

TEST_F(ClipboardSession, Met1sModelPastedToTheSelectionChangesExactlyThoseProfileSoundings) {
  Shell& s = shell();
  const std::vector<float> met1 = parameters(s.WorkSounding);
  ASSERT_TRUE(session_->choose(40118, stateCommon().SoundingWindow));  // Copy Model
  ASSERT_TRUE(holdsModel(modelClipboard()));
  ProfileRecord* profile = profileAt(s.Database, stateCommon().OpenProfile);
  // The skip returns from the test, so it has to stand before the first use of *profile below.
  if (profile == nullptr || stateCommon().ProfileWindow <= 0) GTEST_SKIP() << "no Metzabok profile open";
  // With four positions and 2 to 3 selected, at least positions 1 and 4 lie outside the selection
  // and can show that they kept their parameters.
  ASSERT_GE(positionCount(*profile), 4);
  std::vector<std::vector<float>> before;
  for (int i = 1; i <= positionCount(*profile); ++i) before.push_back(parameters(profile->SoundingCopies(i)));
  // DatabaseIndex(2) leads from profile position 2 to its sounding in the database, a separate
  // record from the profile's copy. Its parameters are kept here to show that the paste changed
  // the copy alone.
  const std::vector<float> database2 = parameters(s.Database.Soundings(profile->DatabaseIndex(2)));
  // The selection is given in distances, not positions. Both ends sit exactly on a sounding, and
  // the loop below expects both of them to be included.
  s.SelectionFrom = profile->Distance(2);
  s.SelectionTo = profile->Distance(3);
  // Set to true first, so that the false found afterwards must come from the paste.
  profile->Saved = true;
  // The answer is queued before the command, because the question comes up while the command is
  // running.
  session_->dialogs.next().press(kDialogButtonOk);
  session_->command(40156, stateCommon().ProfileWindow);
  ASSERT_EQ(session_->dialogsShown().size(), 1u) << "the proceed question";
  for (int i = 1; i <= positionCount(*profile); ++i) {
    const SoundingRecord& copy = profile->SoundingCopies(i);
    if (i == 2 || i == 3) {
      EXPECT_EQ(parameters(copy), met1) << i;
      // The response belonged to the parameters that were replaced, so it may not pass as valid
      // for the new ones.
      EXPECT_EQ(copy.ResponseValid, kFalse) << i;
    } else {
      EXPECT_EQ(parameters(copy), before[static_cast<std::size_t>(i - 1)]) << i;
    }
  }
  EXPECT_FALSE(profile->Saved);
  EXPECT_EQ(parameters(s.Database.Soundings(profile->DatabaseIndex(2))), database2)
      << "the database's own soundings are not touched";
}

TEST_F(ClipboardSession, CancelInTheProceedQuestionLeavesTheDatabaseAsItWas) {
  Shell& s = shell();
  session_->command(40118, stateCommon().SoundingWindow);
  const std::vector<float> first = parameters(s.Database.Soundings(1));
  s.Database.Saved = true;
  session_->dialogs.next().press(kDialogButtonCancel);
  session_->command(40123, kRootWindow);
  EXPECT_EQ(parameters(s.Database.Soundings(1)), first);
  EXPECT_TRUE(s.Database.Saved);
}

TEST_F(ClipboardSession, ADataGraphPastedToAllChangesTheStoredFramesButNotTheScreen) {
  Shell& s = shell();
  WorkingFrames graph = s.DataFrames;
  graph[0].XStart *= 10.0f;
  s.DataFrames = graph;
  ASSERT_TRUE(session_->choose(40253, stateCommon().SoundingWindow));  // Copy Data Graph
  ASSERT_TRUE(holdsGraph(graphClipboards().dataGraph));
  // Changed after the copy, so the paste must deliver the value held in the clipboard and not the
  // one in the working frames.
  s.DataFrames[0].XStart = 1.0f;  // what the screen shows now
  session_->dialogs.next().press(kDialogButtonOk);
  s.Database.Saved = true;
  session_->command(40257, kRootWindow);
  // Frame 1 of each stored sounding k is compared with graph[0]: the database counts frames from
  // 1, the working frames from 0.
  for (int k = 1; k <= s.Database.NumSoundings; ++k) EXPECT_EQ(s.Database.DataFrames(1, k).XStart, graph[0].XStart) << k;
  EXPECT_EQ(s.DataFrames[0].XStart, 1.0f);
  EXPECT_FALSE(s.Database.Saved);

  // Starts as true so that the paste has to clear it: the single paste changes the working
  // sounding's frames, which then differ from what is stored.
  s.WorkSounding.InStep = kTrue;
  ASSERT_TRUE(session_->choose(40254, stateCommon().SoundingWindow));  // Paste Data Graph
  EXPECT_EQ(s.DataFrames[0].XStart, graph[0].XStart);
  EXPECT_EQ(s.WorkSounding.InStep, kFalse);
}

}  // namespace
}  // namespace orva
