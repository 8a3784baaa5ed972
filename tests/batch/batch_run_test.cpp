// The batch runner on the example database and on a 64-sounding survey made from it: every core
// gives bit for bit what one worker gives, in memory and in the written file; the progress reaches
// the count; a stop keeps completed soundings (in memory and on disk) and leaves the others as they
// were; a failing sounding is reported once by name and the run goes on; a failed write stops it.
// (tools/test runs this folder under ThreadSanitizer too.)

#include "data/batch_flags.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/batch_run.h"
#include "tests/batch/run_folder_fixture.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/shell/batch_survey.h"
#include "tests/support/example_database.h"
#include "tests/support/no_number_solver.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::soundingBits;

constexpr int kSurveySoundings = 64;
constexpr int kAllSoundings = 2;

class BatchRun : public testing_support::RunFolderTest {
 protected:
  // The example database opened from a copy in the run's folder, where the runs write it.
  void loadExamples(SoundingDatabase& database) {
    const fs::path copy = fs::current_path() / examples_.filename();
    if (!fs::exists(copy)) fs::copy_file(examples_, copy);
    ASSERT_TRUE(testing_support::loadDatabaseFile(database, copy));
  }
  void loadSurvey(SoundingDatabase& survey) {
    SoundingDatabase examples;
    loadExamples(examples);
    ASSERT_TRUE(testing_support::makeSurvey(survey, examples, kSurveySoundings));
  }

  static BatchRunInputs inversions() {
    BatchRunInputs inputs;
    inputs.inverse = kAllSoundings;
    inputs.layered = {0.98f, 1.0f, 9};
    inputs.method = settingsCommon().Method;
    return inputs;
  }

  // A run that writes the database file after each burst; stopAfter: a stop asked for once that
  // many soundings are done (0 never); failWrites: every write fails.
  struct Run {
    BatchRunResult result;
    int lastDone = 0;
    int lastCount = -1;
    int writes = 0;
    std::string file;  // the database file after the run
  };
  Run run(SoundingDatabase& database, int workers, int stopAfter = 0, bool failWrites = false,
          BatchRunInputs inputs = inversions()) {
    Run r;
    PlotFrame mapFrame;
    InversionControls controls{0.98f, 1.0f, 9};
    WindowlessView view;
    r.result = runBatch(database, inputs, workers,
                        BatchRunHost{[&] { return stopAfter > 0 && r.lastDone >= stopAfter; },
                                     [&](int done, int count) {
                                       r.lastDone = done;
                                       r.lastCount = count;
                                     },
                                     [](int, std::string_view) {},
                                     [&] {
                                       ++r.writes;
                                       if (failWrites) return false;
                                       // Each run writes the database's file over what an earlier
                                       // run of another copy of it wrote there (kept as a backup).
                                       bool cancel = true;
                                       DatabaseSave save;
                                       SaveDatabase(view, database, mapFrame, controls,
                                                    OtherDatabaseFile::kAskedBefore, save, cancel);
                                       return !cancel;
                                     }});
    r.file = testing_support::fileContent(fs::current_path() / (database.DatabaseName.str() + ".OVP"));
    return r;
  }

};

TEST_F(BatchRun, EveryCoreGivesBitForBitWhatOneWorkerGives) {
  struct Case {
    const char* name;
    bool survey;
  };
  for (const Case c : {Case{"examples", false}, Case{"survey", true}}) {
    SoundingDatabase one;
    SoundingDatabase all;
    if (c.survey) {
      loadSurvey(one);
      loadSurvey(all);
    } else {
      loadExamples(one);
      loadExamples(all);
    }
    const SoundingDatabase& before = one;
    std::vector<std::vector<std::uint32_t>> original;
    for (int k = 1; k <= before.NumSoundings; ++k) original.push_back(soundingBits(before, k));
    const Run single = run(one, 1);
    const Run every = run(all, 0);
    ASSERT_EQ(one.NumSoundings, all.NumSoundings);
    int changed = 0;
    for (int k = 1; k <= one.NumSoundings; ++k) {
      EXPECT_EQ(soundingBits(one, k), soundingBits(all, k)) << c.name << " sounding " << k;
      if (soundingBits(one, k) != original[static_cast<std::size_t>(k - 1)]) ++changed;
    }
    EXPECT_GT(changed, one.NumSoundings / 2) << c.name << ": the inversions moved the models";
    EXPECT_EQ(single.result.committed, every.result.committed) << c.name;
    EXPECT_FALSE(single.file.empty()) << c.name;
    EXPECT_EQ(single.file, every.file) << c.name << ": the written files are byte for byte equal";
    EXPECT_EQ(every.lastDone, one.NumSoundings) << c.name << ": the progress reaches the count";
    EXPECT_EQ(every.lastCount, one.NumSoundings) << c.name;
    EXPECT_GE(every.writes, 1) << c.name;
    EXPECT_TRUE(one.Saved && all.Saved) << c.name;
  }
}

TEST_F(BatchRun, AStopKeepsCompletedSoundingsInMemoryAndOnDiskAndLeavesTheOthers) {
  SoundingDatabase reference;
  loadSurvey(reference);
  run(reference, 1);
  SoundingDatabase survey;
  loadSurvey(survey);
  std::vector<std::vector<std::uint32_t>> original;
  for (int k = 1; k <= survey.NumSoundings; ++k) original.push_back(soundingBits(survey, k));
  // One worker, so that the run is surely under way when the stop comes.
  const Run stopped = run(survey, 1, 3);
  EXPECT_TRUE(stopped.result.stopped);
  int completed = 0;
  std::vector<bool> done(static_cast<std::size_t>(survey.NumSoundings + 1), false);
  for (int k = 1; k <= survey.NumSoundings; ++k) {
    const std::vector<std::uint32_t> now = soundingBits(survey, k);
    if (now == soundingBits(reference, k) && now != original[static_cast<std::size_t>(k - 1)]) {
      ++completed;
      done[static_cast<std::size_t>(k)] = true;
    } else {
      EXPECT_EQ(now, original[static_cast<std::size_t>(k - 1)]) << "sounding " << k << " is neither done nor untouched";
    }
  }
  EXPECT_EQ(completed, stopped.result.committed);
  EXPECT_GE(completed, 3);
  EXPECT_LT(completed, kSurveySoundings) << "the stop ended the run early";
  SoundingDatabase onDisk;
  ASSERT_TRUE(testing_support::loadDatabaseFile(onDisk, fs::current_path() / "SURVEY.OVP"));
  ASSERT_EQ(onDisk.NumSoundings, survey.NumSoundings);
  for (int k = 1; k <= survey.NumSoundings; ++k) {
    if (done[static_cast<std::size_t>(k)]) {
      EXPECT_EQ(soundingBits(onDisk, k), soundingBits(survey, k)) << "a completed sounding is on disk: " << k;
    } else {
      EXPECT_TRUE(testing_support::sameBits(onDisk.Soundings(k).PAR, survey.Soundings(k).PAR)) << k;
    }
  }
}

TEST_F(BatchRun, AFailingSoundingIsReportedOnceByNameAndLeftWhileTheRunGoesOn) {
  SoundingDatabase survey;
  loadSurvey(survey);
  SoundingRecord& bad = survey.Soundings(2);  // every point masked: nothing to fit
  bad.UseMask = kTrue;
  bad.LMASK.fill(kTrue);
  survey.Twins(2).UseMask = kTrue;
  const std::vector<std::uint32_t> badBefore = soundingBits(survey, 2);
  const Run r = run(survey, 0);
  EXPECT_FALSE(r.result.stopped);
  EXPECT_EQ(soundingBits(survey, 2), badBefore);
  ASSERT_FALSE(r.result.reports.empty());
  EXPECT_EQ(r.result.reports[0], "Sounding Survey 2:\r\nLeft as it was: Insufficient data for inversion");
  int mentions = 0;
  for (const std::string& report : r.result.reports) mentions += report.find("Survey 2:") != std::string::npos;
  EXPECT_EQ(mentions, 1);
  EXPECT_EQ(r.result.committed, kSurveySoundings - 1);
}

// A sounding whose forward run gives no number (MET1, through the run's solver in place): its
// forward step and its inversion each fail with the sentence naming it, the sounding is left as it
// was, and the others are done; on every core bit for bit as on one worker.
TEST_F(BatchRun, ASoundingWhoseForwardGivesNoNumberIsLeftAndToldOnEveryCoreAsOnOne) {
  struct Step {
    const char* name;
    int forward;
    int inverse;
  };
  const std::string told =
      "Sounding MET1:\r\nLeft as it was: " + std::string(testing_support::kMet1NoNumberSentence);
  for (const Step step : {Step{"forward", kAllSoundings, 1}, Step{"inversion", 1, kAllSoundings}}) {
    SCOPED_TRACE(step.name);
    SoundingDatabase one;
    SoundingDatabase all;
    loadExamples(one);
    loadExamples(all);
    int met1 = 0;
    for (int k = 1; k <= one.NumSoundings; ++k) met1 = one.SoundingNames(k).trimmed() == "MET1" ? k : met1;
    ASSERT_GT(met1, 0);
    const std::vector<std::uint32_t> before = soundingBits(one, met1);
    BatchRunInputs inputs = inversions();
    inputs.forward = step.forward;
    inputs.inverse = step.inverse;
    inputs.solverInPlace = &testing_support::noNumberForMet1;
    const Run single = run(one, 1, 0, false, inputs);
    const Run every = run(all, 0, 0, false, inputs);
    EXPECT_EQ(soundingBits(one, met1), before) << "left as it was";
    EXPECT_EQ(single.result.reports, std::vector<std::string>{told});
    EXPECT_EQ(single.result.committed, one.NumSoundings - 1);
    for (int k = 1; k <= one.NumSoundings; ++k) {
      EXPECT_EQ(soundingBits(one, k), soundingBits(all, k)) << "sounding " << k;
      if (k != met1) {
        EXPECT_TRUE(isTrue(one.Soundings(k).ResponseValid)) << "sounding " << k;
      }
    }
    EXPECT_EQ(single.result.reports, every.result.reports);
    EXPECT_EQ(single.file, every.file);
  }
}

TEST_F(BatchRun, AWriteThatFailsStopsTheRunAndKeepsCompletedResultsInMemory) {
  SoundingDatabase survey;
  loadSurvey(survey);
  const Run r = run(survey, 1, 0, true);  // one worker: the first write comes before the last sounding
  EXPECT_TRUE(r.result.saveFailed);
  EXPECT_EQ(r.writes, 1) << "no write is tried after the first failed";
  EXPECT_GE(r.result.committed, 1);
  EXPECT_LT(r.result.committed, kSurveySoundings);
  EXPECT_FALSE(survey.Saved);
}

TEST_F(BatchRun, NoSoundingsSelectedChangeNothingAndAnEmptyDatabaseNothingAtAll) {
  SoundingDatabase examples;
  loadExamples(examples);
  std::vector<std::vector<std::uint32_t>> original;
  for (int k = 1; k <= examples.NumSoundings; ++k) original.push_back(soundingBits(examples, k));
  BatchRunInputs none;
  const Run r = run(examples, 0, 0, false, none);
  EXPECT_EQ(r.result.committed, examples.NumSoundings) << "each ran its (empty) steps to the end";
  for (int k = 1; k <= examples.NumSoundings; ++k) {
    EXPECT_EQ(soundingBits(examples, k), original[static_cast<std::size_t>(k - 1)]);
  }
  EXPECT_EQ(r.lastDone, examples.NumSoundings);
  SoundingDatabase empty;
  ASSERT_EQ(allocateProfileStorage(empty), 0);
  const Run nothing = run(empty, 0);
  EXPECT_EQ(nothing.writes, 0);
  EXPECT_EQ(nothing.lastCount, -1);
}

TEST_F(BatchRun, FlaggedChoicesTakeOnlyFlaggedSoundingsAndEquivalenceFollowsTheInversion) {
  SoundingDatabase survey;
  loadSurvey(survey);
  setBatchFlag(survey.Soundings(1), BatchFlag::Inverse, true);
  setBatchFlag(survey.Soundings(3), BatchFlag::Inverse, true);
  BatchRunInputs inputs = inversions();
  inputs.inverse = 4;      // all flagged
  inputs.equivalence = 3;  // all not analysed: only the ones that now have a resolution matrix
  run(survey, 0, 0, false, inputs);
  for (int k = 1; k <= 6; ++k) {
    const bool flagged = k == 1 || k == 3;
    EXPECT_EQ(isTrue(survey.Soundings(k).ResolutionPresent), flagged) << k;
    EXPECT_EQ(isTrue(survey.Soundings(k).EquivalencePresent), flagged) << k;
  }
}

}  // namespace
}  // namespace orva
