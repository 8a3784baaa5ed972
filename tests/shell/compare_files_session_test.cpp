// Batch > Compare Files chosen in the root window on copies of the example database whose models
// were spoiled (resistivities made four times larger, response and fit computed again), the file
// dialogs and boxes answered by script: the merged database keeps the better model of each
// sounding, layered and smooth chosen apart, and is saved under the new name only; a cancelled
// Save As leaves it unsaved under a name that never writes over an input; different counts or
// names give their messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/database_maintenance.h"
#include "data/document_view.h"
#include "data/last_file_name.h"
#include "data/profile_file.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "inversion/calc_forward.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/collecting_context.h"
#include "tests/support/example_database.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;
using testing_support::ScriptedSession;

constexpr int kCompareFiles = 40184;
constexpr int kFileSave = 40020;
constexpr int kExamples = 7;
constexpr std::string_view kNotice =
    "This option compares two databases with identical number \r\nand names of soundings but different models. "
    "It creates a third \r\ndatabase with the same number and names of soundings selecting \r\nthe layered and "
    "smooth models with the better fit from the two input databases.";

void spoil(SoundingRecord& record) {
  for (int i = 1; i <= record.NumLayers; ++i) record.PAR(i) *= 4.0f;
  CalcForward(record, testing_support::CollectingContext());
}

std::vector<float> parametersOf(const SoundingRecord& record) {
  return record.NumParams > 0 ? std::vector<float>(&record.PAR(1), &record.PAR(1) + record.NumParams)
                              : std::vector<float>{};
}

// The database of the file, read without windows; the document's open numbers stay as they were.
SoundingDatabase readDatabase(const fs::path& file) {
  const StateCommon kept = stateCommon();
  SoundingDatabase database;
  EXPECT_EQ(allocateProfileStorage(database), 0);
  PlotFrame map;
  bool cancel = true;
  testing_support::loadDatabaseFile(database, map, file, cancel);
  EXPECT_FALSE(cancel) << file;
  stateCommon() = kept;
  return database;
}

// The examples hold no smooth models: soundings 2 and 5 get one, their layered model with its
// resistivities half as large again, its response and fit computed.
constexpr int kSmoothFitted[] = {2, 5};

SoundingDatabase baseDatabase(const fs::path& examples) {
  SoundingDatabase database = readDatabase(examples);
  for (const int k : kSmoothFitted) {
    SmoothTwin& twin = database.Twins(k);
    static_cast<SoundingModelPart&>(twin) = static_cast<const SoundingModelPart&>(database.Soundings(k));
    for (int i = 1; i <= twin.NumLayers; ++i) twin.PAR(i) *= 1.5f;
    CalcForward(twin, testing_support::CollectingContext());
  }
  return database;
}

// Writes <name>.OVP into the current folder: the base database with the changes made.
template <class Change>
void writeVariant(const fs::path& examples, const std::string& name, Change change) {
  SoundingDatabase database = baseDatabase(examples);
  change(database);
  database.DatabaseName.assign(name);
  database.FileFolder = fs::current_path().string();
  PlotFrame map;
  InversionControls controls{0.98f, 1.0f, 9};
  WindowlessView view;
  bool cancel = true;
  ProfileFileIO(view, database, map, controls, "SAVE      ", {}, cancel);
  ASSERT_FALSE(cancel) << name;
}

class CompareFilesSession : public ::testing::Test {
 protected:
  void SetUp() override {
    const SoundingDatabase base = baseDatabase(example);
    for (int k = 1; k <= kExamples; ++k) {
      ASSERT_TRUE(isTrue(base.Soundings(k).ResponseValid)) << k;
      layered.push_back(parametersOf(base.Soundings(k)));
      smooth.push_back(parametersOf(base.Twins(k)));
    }
    for (const int k : kSmoothFitted) ASSERT_TRUE(isTrue(base.Twins(k).ResponseValid)) << k;
    // A spoils the layered models of three soundings and one smooth model; B another of each.
    writeVariant(example, "SPOILT_A", [](SoundingDatabase& d) {
      for (const int k : {1, 4, 6}) spoil(d.Soundings(k));
      spoil(d.Twins(kSmoothFitted[0]));
    });
    writeVariant(example, "SPOILT_B", [](SoundingDatabase& d) {
      spoil(d.Soundings(2));
      spoil(d.Twins(kSmoothFitted[1]));
    });
    writeVariant(example, "SHORTER", [](SoundingDatabase& d) {
      int status = 0;
      deleteSoundingEverywhere(d, 3, status);
      ASSERT_EQ(status, 0);
    });
    writeVariant(example, "RENAMED", [](SoundingDatabase& d) {
      for (const int k : {2, 5}) {
        d.Soundings(k).SoundingName.assign("RENAMED " + std::to_string(k));
        d.SoundingNames(k) = d.Soundings(k).SoundingName;
      }
    });
    inputA = fileContent(session.folder() / "SPOILT_A.OVP");
    inputB = fileContent(session.folder() / "SPOILT_B.OVP");
    stateCommon() = StateCommon{};
    lastFileName() = Name24{};
    fs::copy_file(example, session.folder() / "EXAMPLES.OVP");
    ASSERT_TRUE(session.start());
  }
  Shell& shell() { return session.shell(); }
  fs::path in(const std::string& name) const { return session.folder() / name; }
  void expectInputsUnchanged() const {
    EXPECT_EQ(fileContent(in("SPOILT_A.OVP")), inputA);
    EXPECT_EQ(fileContent(in("SPOILT_B.OVP")), inputB);
  }
  // The models of every sounding are the examples' own.
  void expectExampleModels(const SoundingDatabase& database) const {
    ASSERT_EQ(database.NumSoundings, kExamples);
    for (int k = 1; k <= kExamples; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(parametersOf(database.Soundings(k)), layered[static_cast<std::size_t>(k - 1)]);
      EXPECT_EQ(parametersOf(database.Twins(k)), smooth[static_cast<std::size_t>(k - 1)]);
    }
  }

  const fs::path example = testing_support::exampleDatabaseFile();  // before the session moves the folder
  ScriptedSession session{{"EXAMPLES.OVP"}};
  std::vector<std::vector<float>> layered, smooth;
  std::string inputA, inputB;
};

TEST_F(CompareFilesSession, TheMergedDatabaseKeepsTheBetterModelOfEachSoundingAndIsSavedUnderItsNewName) {
  StandardDialogScript files;
  files.chooseFiles({in("SPOILT_A.OVP").string()});
  files.chooseFiles({in("SPOILT_B.OVP").string()});
  files.chooseFiles({in("MERGED.OVP").string()});
  ASSERT_TRUE(session.choose(kCompareFiles, kRootWindow));

  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{std::string(kNotice)});
  ASSERT_EQ(files.shown().size(), 3u);
  EXPECT_EQ(files.shown()[2].title, "ORVA Binary File");
  EXPECT_TRUE(files.fileDialogs().at(2).save && files.fileDialogs().at(2).confirmReplace) << "an input is replaced only when asked";
  // A's spoilt layered models came from B, B's spoilt one stayed A's; the smooth models alike.
  expectExampleModels(shell().Database);
  EXPECT_EQ(shell().Database.DatabaseName.trimmed(), "MERGED");
  EXPECT_TRUE(shell().Database.Saved);
  expectExampleModels(readDatabase(in("MERGED.OVP")));
  expectInputsUnchanged();
}

TEST_F(CompareFilesSession, ACancelledSaveAsLeavesTheMergeUnsavedAndSaveThenAsksForAFile) {
  StandardDialogScript files;
  files.chooseFiles({in("SPOILT_A.OVP").string()});
  files.chooseFiles({in("SPOILT_B.OVP").string()});
  files.cancelFileDialog();
  ASSERT_TRUE(session.choose(kCompareFiles, kRootWindow));
  expectExampleModels(shell().Database);
  EXPECT_FALSE(shell().Database.Saved);
  EXPECT_EQ(shell().Database.DatabaseName.trimmed(), "SPOILT_A *");

  files.cancelFileDialog();
  ASSERT_TRUE(session.choose(kFileSave, kRootWindow));
  ASSERT_EQ(files.shown().size(), 4u) << "Save asks for the file";
  EXPECT_TRUE(files.fileDialogs().at(3).save);
  EXPECT_FALSE(shell().Database.Saved);
  expectInputsUnchanged();
}

TEST_F(CompareFilesSession, DifferentCountsEndTheCommandAndDifferentNamesAreToldOncePerSounding) {
  StandardDialogScript files;
  files.chooseFiles({in("SPOILT_A.OVP").string()});
  files.chooseFiles({in("SHORTER.OVP").string()});
  ASSERT_TRUE(session.choose(kCompareFiles, kRootWindow));
  EXPECT_EQ(session.boxTexts().back(), "Databases have different number of soundings");
  EXPECT_EQ(files.shown().size(), 2u) << "no Save As";
  EXPECT_EQ(shell().Database.DatabaseName.trimmed(), "SPOILT_A") << "the first database stays open";
  EXPECT_EQ(shell().Database.NumSoundings, kExamples);
  EXPECT_TRUE(shell().Database.Saved);

  files.chooseFiles({in("SPOILT_A.OVP").string()});
  files.chooseFiles({in("RENAMED.OVP").string()});
  files.chooseFiles({in("MERGED.OVP").string()});
  ASSERT_TRUE(session.choose(kCompareFiles, kRootWindow));
  const std::vector<std::string> boxes = session.boxTexts();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[3], "Databases have different sounding names");
  EXPECT_EQ(boxes[4], "Databases have different sounding names");
  EXPECT_EQ(shell().Database.SoundingNames(2), readDatabase(in("SPOILT_A.OVP")).SoundingNames(2))
      << "matched by position, the first's names kept";
  EXPECT_EQ(parametersOf(shell().Database.Soundings(1)), layered[0]) << "the merge went on";
  EXPECT_EQ(shell().Database.DatabaseName.trimmed(), "MERGED");
}

}  // namespace
}  // namespace orva
