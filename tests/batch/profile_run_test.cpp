// The profile calculation runs apart from windows, on a generated profile of 12 soundings made from
// the example soundings (TEM and DC, each started from its own perturbed model): every member on
// one worker and on eight leaves the same positions, model ranges and frames bit for bit, the same
// debug log and the same texts; a position the layered estimate refuses ends the run there, with
// its message, on any number of workers. (tools/test runs this folder under ThreadSanitizer too.)

#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/profile_run.h"
#include "tests/batch/run_folder_fixture.h"
#include "tests/shell/batch_survey.h"
#include "tests/support/example_database.h"
#include "tests/support/no_number_solver.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "util/debug_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kPositions = 12;

// What a run leaves: the bits of the positions, their frames, the model ranges and the database's
// model frames; the debug log; the texts shown; the positions committed.
struct ProfileRunTrace {
  std::vector<std::uint32_t> bits;
  std::string log;
  std::vector<std::string> texts;
  std::vector<int> committed;
};

void appendWords(std::vector<std::uint32_t>& bits, const void* data, std::size_t bytes) {
  std::vector<std::uint32_t> words(bytes / 4);
  std::memcpy(words.data(), data, words.size() * 4);
  bits.insert(bits.end(), words.begin(), words.end());
}

class ProfileRun : public testing_support::RunFolderTest {
 protected:
  void TearDown() override {
    closeDebugLog();
    RunFolderTest::TearDown();
  }

  // The survey with one profile over all its soundings, their working copies made.
  ProfileRecord& surveyProfile(SoundingDatabase& survey) {
    SoundingDatabase examples;
    EXPECT_TRUE(testing_support::loadDatabaseFile(examples, examples_));
    EXPECT_TRUE(testing_support::makeSurvey(survey, examples, kPositions));
    survey.NumProfiles = 1;
    ProfileRecord& p = survey.Profiles(1);
    p = ProfileRecord{};
    p.ProfileName.assign("LINE");
    p.SoundingCount = kPositions;
    EXPECT_EQ(AllocProfilePositions(p), 0);
    for (int i = 1; i <= kPositions; ++i) {
      p.DatabaseIndex(i) = i;
      p.Distance(i) = 10.0f * static_cast<float>(i);
      p.SoundingNames(i) = survey.SoundingNames(i);
    }
    EXPECT_EQ(AllocProfileArrays(p, survey), 0);
    return p;
  }

  ProfileRunTrace run(ProfileRunInputs inputs, int workers, bool analysedFirst = false) {
    SoundingDatabase survey;
    ProfileRecord& p = surveyProfile(survey);
    if (noNumberPosition_ > 0) {  // named MET1, that position's forward runs give no number
      p.SoundingCopies.edit(noNumberPosition_).SoundingName.assign(testing_support::kNoNumberSounding);
      p.TwinCopies.edit(noNumberPosition_).SoundingName.assign(testing_support::kNoNumberSounding);
      inputs.solverInPlace = &testing_support::noNumberForMet1;
    }
    inputs.layered = {0.98f, 1.0f, 9};
    inputs.method = settingsCommon().Method;
    survey.SmoothCount = smoothLayers_;
    survey.SmoothLayers = 3;
    survey.SmoothSetting1 = 1.0f;
    survey.SmoothSetting2 = 500.0f;
    survey.SmoothSetting3 = 100.0f;
    const ProfileRunHost quiet{[] { return false; }, [](int, std::string_view) {}, [](int) {}};
    if (analysedFirst) {  // an inversion first: the equivalence analysis needs its resolution
      ProfileRunInputs first = inputs;
      first.step = ProfileRunStep::MultipleIterations;
      runProfile(survey, p, first, workers, quiet);
    }
    EXPECT_TRUE(openDebugLog(false, folder_.path()));
    MessageBoxScript boxes;
    ProfileRunTrace trace;
    trace.committed = runProfile(survey, p, inputs, workers, quiet).committed;
    closeDebugLog();
    std::ifstream log(folder_.path() / kDebugLogFileName, std::ios::binary);
    std::ostringstream text;
    text << log.rdbuf();
    trace.log = text.str();
    for (const MessageBoxRequest& box : boxes.shown()) trace.texts.push_back(box.text);
    for (int k = 1; k <= kPositions; ++k) {
      const std::vector<std::uint32_t> pair = testing_support::pairBits(p.SoundingCopies(k), p.TwinCopies(k));
      trace.bits.insert(trace.bits.end(), pair.begin(), pair.end());
      for (int f = 1; f <= 2; ++f) {
        appendWords(trace.bits, &p.DataFrameCopies(f, k), sizeof(PlotFrame));
        appendWords(trace.bits, &p.ModelFrameCopies(f, k), sizeof(PlotFrame));
        appendWords(trace.bits, &survey.ModelFrames(f, k), sizeof(PlotFrame));
      }
    }
    appendWords(trace.bits, p.PropertyMin.data(), sizeof p.PropertyMin);
    appendWords(trace.bits, p.PropertyMax.data(), sizeof p.PropertyMax);
    for (const float v : {p.DepthMin, p.DepthMax, p.BottomElevationMin, p.ElevationMax}) appendWords(trace.bits, &v, 4);
    return trace;
  }

  int smoothLayers_ = 12;
  int noNumberPosition_ = 0;
};

TEST_F(ProfileRun, EveryMemberOnEightWorkersLeavesWhatOneWorkerLeaves) {
  struct Member {
    const char* name;
    ProfileRunStep step;
    bool resetRanges;
    bool copyFrames;
    bool analysedFirst;
  };
  const Member members[] = {
      {"Forward", ProfileRunStep::Forward, false, false, false},
      {"Single Iteration", ProfileRunStep::SingleIteration, true, false, false},
      {"Multiple Iterations", ProfileRunStep::MultipleIterations, true, true, false},
      {"Smooth models", ProfileRunStep::SmoothModel, false, false, false},
      {"Equivalence", ProfileRunStep::Equivalence, false, true, true},
  };
  for (const Member& m : members) {
    SCOPED_TRACE(m.name);
    ProfileRunInputs inputs;
    inputs.step = m.step;
    inputs.resetRanges = m.resetRanges;
    inputs.copyFrames = m.copyFrames;
    const ProfileRunTrace one = run(inputs, 1, m.analysedFirst);
    const ProfileRunTrace eight = run(inputs, 8, m.analysedFirst);
    EXPECT_EQ(one.committed.size(), static_cast<std::size_t>(kPositions));
    EXPECT_EQ(one.bits, eight.bits);
    EXPECT_EQ(one.log, eight.log);
    EXPECT_EQ(one.texts, eight.texts);
    EXPECT_EQ(one.committed, eight.committed);
  }
}

TEST_F(ProfileRun, TheLayeredEstimateStopsAtTheFirstSoundingItRefusesOnAnyNumberOfWorkers) {
  ProfileRunInputs inputs;
  inputs.step = ProfileRunStep::LayeredEstimate;
  inputs.copyFrames = true;
  inputs.stopAtRefusal = true;
  const ProfileRunTrace one = run(inputs, 1);
  const ProfileRunTrace eight = run(inputs, 8);
  // The example soundings come DC first, then TEM: the first TEM position ends the run.
  ASSERT_FALSE(one.texts.empty());
  EXPECT_EQ(one.texts.back().rfind("CANNOT ESTIMATE MODEL FOR ", 0), 0u) << one.texts.back();
  EXPECT_LT(one.committed.size(), static_cast<std::size_t>(kPositions));
  EXPECT_EQ(one.bits, eight.bits);
  EXPECT_EQ(one.texts, eight.texts);
  EXPECT_EQ(one.committed, eight.committed);
}

TEST_F(ProfileRun, ARefusedSmoothStartingModelPassesOverItsSoundingOnlyWithItsOwnMessage) {
  ProfileRunInputs inputs;
  inputs.step = ProfileRunStep::SmoothModel;
  smoothLayers_ = 3;  // too few for a smooth model: every starting model is refused
  const ProfileRunTrace trace = run(inputs, 8);
  EXPECT_TRUE(trace.committed.empty());
  EXPECT_EQ(trace.texts, std::vector<std::string>(kPositions, "Insufficient data to make smooth model"))
      << "one message per sounding, the run going on to the end";
}

// Position 2 (a DC sounding) named MET1, whose forward runs give no number: every step that computes
// a response leaves it as it was with the sentence told, the other positions as without it.
TEST_F(ProfileRun, APositionWhoseForwardGivesNoNumberKeepsItsResultsWithTheSentenceOnAnyNumberOfWorkers) {
  const std::string told(testing_support::kMet1NoNumberSentence);
  for (const ProfileRunStep step : {ProfileRunStep::Forward, ProfileRunStep::SingleIteration,
                                    ProfileRunStep::MultipleIterations, ProfileRunStep::SmoothModel,
                                    ProfileRunStep::LayeredEstimate}) {
    SCOPED_TRACE(static_cast<int>(step));
    ProfileRunInputs inputs;
    inputs.step = step;
    noNumberPosition_ = 0;
    const ProfileRunTrace without = run(inputs, 8);
    noNumberPosition_ = 2;
    const ProfileRunTrace one = run(inputs, 1);
    const ProfileRunTrace eight = run(inputs, 8);
    std::vector<int> others = without.committed;
    std::erase(others, 2);
    ASSERT_EQ(others.size() + 1, without.committed.size());
    EXPECT_EQ(one.committed, others);
    EXPECT_EQ(std::count(one.texts.begin(), one.texts.end(), told), 1);
    EXPECT_EQ(one.texts.size(), without.texts.size() + 1);
    EXPECT_EQ(one.bits, eight.bits);
    EXPECT_EQ(one.log, eight.log);
    EXPECT_EQ(one.texts, eight.texts);
    EXPECT_EQ(one.committed, eight.committed);
  }
}

TEST_F(ProfileRun, AnEmptySelectionComputesNothingAndLeavesTheRangesReset) {
  ProfileRunInputs inputs;
  inputs.step = ProfileRunStep::MultipleIterations;
  inputs.resetRanges = true;
  inputs.selectionOnly = true;
  inputs.selectionFrom = 1000.0f;
  inputs.selectionTo = 2000.0f;
  const ProfileRunTrace trace = run(inputs, 8);
  EXPECT_TRUE(trace.committed.empty());
  EXPECT_TRUE(trace.texts.empty());
  const std::size_t n = trace.bits.size();
  const float ranges[] = {1e20f, 1e20f, -1e20f, -1e20f, 1e20f, -1e20f, 1e20f, -1e20f};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(trace.bits[n - 8 + i], std::bit_cast<std::uint32_t>(ranges[i])) << i;
  }
}

}  // namespace
}  // namespace orva
