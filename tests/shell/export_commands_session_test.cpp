// File > Export's binary sounding files, section grids and equivalent models chosen through the
// windows' menus on a copy of the example database, the dialogs answered by script: the OVR files
// of every window read back by File > Load OVR files equal to the soundings written, their names
// made safe and unique within a run, a file that cannot be written passed over without a trace;
// the profile's section grids as the section writers write them; the equivalent models of an
// analysis, and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/profiles.h"
#include "data/state_common.h"
#include "formats/flat/flat_model_files.h"
#include "formats/xyz/profile_section_exports.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;
using testing_support::ScriptedSession;

// Menu command numbers, passed to the session's choose or command together with the window they
// are sent from. The dialog and its control numbers follow them.
constexpr int kExportOvrFiles = 40094;
constexpr int kLoadOvrFilesCommand = 40055;
constexpr int kPseudosectionGrid = 40158;
constexpr int kModelSectionGrid = 40159;
constexpr int kEquivalentModels = 40165;
constexpr int kDataPseudosection = 40124;
constexpr int kModelDepthSection = 40129;
constexpr int kModelElevationSection = 40130;
constexpr int kAnalyzeEquivalenceCommand = 40004;
constexpr int kSectionDisplayDialog = 188;
constexpr int kGridColumns = 1395;
constexpr int kGridRows = 1062;
// The soundings of the untouched example database, so the first one a test loads back is number 8.
constexpr int kExampleCount = 7;

// Folders are listed as well as files, and the set makes the comparison independent of the order
// in which the directory is read.
std::set<std::string> entriesOf(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The file of a sounding whose name is safe as it is.
std::string fileOf(const Name24& name) { return std::string(name.trimmed()) + ".OVR"; }

// Compares one record with its copy, so callers run it once for the sounding and once for its
// twin. Values must match exactly, without tolerance. The counts are asserted before the loops
// that index by them. A failed assertion leaves only this helper, and the calling test goes on.
// Names are not compared, because a numbered file comes back under another name.
void expectSamePair(const SoundingRecord& original, const SoundingRecord& back) {
  EXPECT_EQ(back.DataType, original.DataType);
  ASSERT_EQ(back.NumPoints, original.NumPoints);
  ASSERT_EQ(back.NumComponents, original.NumComponents);
  for (int j = 1; j <= original.NumPoints; ++j) {
    EXPECT_EQ(back.TIME(j, 1), original.TIME(j, 1));
    for (int c = 1; c <= original.NumComponents; ++c) {
      EXPECT_EQ(back.VOLTS(j, c), original.VOLTS(j, c));
      EXPECT_EQ(back.LMASK(j, c), original.LMASK(j, c));
    }
  }
  EXPECT_EQ(back.Easting, original.Easting);
  EXPECT_EQ(back.Northing, original.Northing);
  ASSERT_EQ(back.NumLayers, original.NumLayers);
  ASSERT_EQ(back.NumParams, original.NumParams);
  for (int p = 1; p <= original.NumParams; ++p) {
    EXPECT_EQ(back.PAR(p), original.PAR(p));
    EXPECT_EQ(back.LFIX(p), original.LFIX(p));
  }
  EXPECT_EQ(back.ResponseValid, original.ResponseValid);
  EXPECT_EQ(back.MisfitPercent, original.MisfitPercent);
}

class ExportCommandsSession : public ::testing::Test {
 protected:
  // The working folder is moved to the empty out folder because the OVR export writes there
  // without asking. Whatever entriesOf finds in it was therefore put there by the test.
  void SetUp() override {
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(shell().Database.NumSoundings, kExampleCount);
    out_ = session_->folder() / "out";
    fs::create_directory(out_);
    fs::current_path(out_);
  }
  Shell& shell() { return session_->shell(); }
  // The OVR files named, chosen in File > Load OVR files: the soundings they add, from the first.
  int loadBack(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back((out_ / name).string());
    // The script must exist and hold its answer before the command runs, since the file dialog
    // opens inside choose.
    StandardDialogScript files;
    files.chooseFiles(paths);
    // Taken before the load, because loaded soundings are appended: with 7 in the database and 2
    // files, first is 8 and the new total must be 8 - 1 + 2 = 9.
    const int first = shell().Database.NumSoundings + 1;
    session_->closeProfileWindow();
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(session_->choose(kLoadOvrFilesCommand, kRootWindow));
    EXPECT_EQ(shell().Database.NumSoundings, first - 1 + static_cast<int>(names.size()));
    // Sets the working folder again whatever the load left it at, so that a later export still
    // lands in out.
    fs::current_path(out_);
    return first;
  }
  // The name must be one the database holds: without a match OpenProfile keeps its value, and the
  // profile it already pointed to is shown.
  void openProfileNamed(std::string_view name) {
    for (int i = 1; i <= shell().Database.NumProfiles; ++i) {
      if (shell().Database.Profiles(i).ProfileName.trimmed() == name) stateCommon().OpenProfile = i;
    }
    shell().ShowOpenProfile(true);
    shell().HandleWaitingMessages();
    ASSERT_GT(stateCommon().ProfileWindow, 0);
  }

  // A section mode of a profile pane, its display dialog answered with its settings as they stand.
  bool choosePaneMode(int command, int window) {
    // The script lives until the function returns, so it covers the display dialog opened by
    // choose. Cancelled is read only after the command has run.
    DialogScript display;
    display.whileShown(kSectionDisplayDialog).press(kDialogButtonOk);
    return session_->choose(command, window) && !shell().Cancelled;
  }

  // Holds the program under test. It is made anew for each test, so changes to the database do not
  // carry over.
  std::unique_ptr<ScriptedSession> session_;
  fs::path out_;
};

TEST_F(ExportCommandsSession, TheRootWindowWritesEverySoundingAndLoadingTheFilesGivesTheSameSoundings) {
  std::vector<std::string> names;
  // The expected names are collected before the export. Each is simply the sounding's name with
  // .OVR, as the example names need no replacement or number.
  for (int k = 1; k <= kExampleCount; ++k) names.push_back(fileOf(shell().Database.SoundingNames(k)));
  const bool saved = shell().Database.Saved;
  StandardDialogScript files;
  ASSERT_TRUE(session_->choose(kExportOvrFiles, kRootWindow));
  // The text after << is evaluated only when the expectation fails, and then the list has an entry
  // at 0.
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
  EXPECT_TRUE(files.shown().empty()) << "no file dialog";
  EXPECT_EQ(entriesOf(out_), std::set<std::string>(names.begin(), names.end()));
  EXPECT_EQ(shell().Database.Saved, saved) << "the export changes nothing";
  ASSERT_EQ(shell().Database.NumSoundings, kExampleCount);

  // The files are loaded in database order, so sounding k comes back as first + k - 1: sounding 3
  // as 8 + 3 - 1 = 10.
  const int first = loadBack(names);
  for (int k = 1; k <= kExampleCount; ++k) {
    SCOPED_TRACE(k);
    const int back = first + k - 1;
    EXPECT_EQ(shell().Database.SoundingNames(back), shell().Database.SoundingNames(k));
    expectSamePair(shell().Database.Soundings(k), shell().Database.Soundings(back));
    expectSamePair(shell().Database.Twins(k), shell().Database.Twins(back));
  }
}

TEST_F(ExportCommandsSession, NamesAreMadeSafeAndUniqueAndAFileThatCannotBeWrittenLeavesNothing) {
  SoundingDatabase& db = shell().Database;
  // Three cases for the file name: a slash that must be replaced, a name that then differs from
  // the first only in case and so gets a number, and a blank one that gives no file name.
  const std::vector<std::string> given = {"A/B", "a_b", "   "};
  for (int k = 1; k <= 3; ++k) {
    // A name is held in the sounding, its twin and the name list, so all three are set to keep
    // them in agreement.
    db.Soundings(k).SoundingName.assign(given[static_cast<std::size_t>(k - 1)]);
    db.Twins(k).SoundingName = db.Soundings(k).SoundingName;
    db.SoundingNames(k) = db.Soundings(k).SoundingName;
  }
  ASSERT_EQ(db.SoundingNames(4).trimmed(), "MET1");
  fs::create_directory(out_ / "MET1.OVR");  // no file can take its place
  StandardDialogScript files;
  files.cancelFileDialog();  // the blank name asks for its file
  ASSERT_TRUE(session_->choose(kExportOvrFiles, kRootWindow));

  ASSERT_EQ(files.shown().size(), 1u);
  ASSERT_EQ(session_->boxTexts().size(), 1u);
  // rfind from position 0 finds the text only at the very start, so this checks how the message
  // begins.
  EXPECT_EQ(session_->boxTexts()[0].rfind("CANNOT ", 0), 0u) << session_->boxTexts()[0];
  // Of seven soundings the blank one is cancelled and MET1 is blocked, which leaves five files.
  // The sixth entry is the MET1.OVR folder made above.
  EXPECT_EQ(entriesOf(out_), (std::set<std::string>{"A_B.OVR", "a_b-2.OVR", "MET1.OVR", "MET5.OVR", "MET10.OVR",
                                                    "MET20.OVR"}))
      << "no work file is left";
  EXPECT_TRUE(fs::is_directory(out_ / "MET1.OVR"));
  // The untrimmed view is compared, since the third name is all blanks and trimming would leave
  // nothing. Each given name is three characters long.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(db.SoundingNames(k).view().substr(0, 3), given[static_cast<std::size_t>(k - 1)]);

  const int first = loadBack({"A_B.OVR", "a_b-2.OVR"});
  EXPECT_EQ(db.Soundings(first).SoundingName.trimmed(), "A/B") << "the file holds the sounding's own name";
  EXPECT_EQ(db.Soundings(first + 1).SoundingName.trimmed(), "a_b-2") << "the numbered file its file's name";
  expectSamePair(db.Soundings(1), db.Soundings(first));
  expectSamePair(db.Soundings(2), db.Soundings(first + 1));
}

TEST_F(ExportCommandsSession, TheSoundingWindowWritesItsWorkingPairAndTheProfileWindowItsPositions) {
  stateCommon().OpenSounding = 5;
  shell().ShowDatabaseSounding(true, true);
  shell().HandleWaitingMessages();
  ASSERT_GT(stateCommon().SoundingWindow, 0);
  SoundingRecord& work = shell().WorkSounding;
  const std::string name(work.SoundingName.trimmed());
  work.PAR(1) *= 2.0f;  // a change not yet stored: the window's pair is what is written
  ASSERT_TRUE(session_->choose(kExportOvrFiles, stateCommon().SoundingWindow));
  EXPECT_EQ(entriesOf(out_), std::set<std::string>{name + ".OVR"});
  const int back = loadBack({name + ".OVR"});
  EXPECT_EQ(shell().Database.Soundings(back).PAR(1), work.PAR(1));
  // Shows that the doubled value came from the working pair: the stored sounding still has its old
  // first parameter.
  EXPECT_NE(shell().Database.Soundings(5).PAR(1), work.PAR(1)) << "the database's copy is not changed";

  // A separate folder, so the listing below holds only what the profile window writes and not the
  // sounding window's file.
  const fs::path line = session_->folder() / "line";
  fs::create_directory(line);
  fs::current_path(line);
  openProfileNamed("Metzabok");
  const ProfileRecord* profile = profileAt(shell().Database, stateCommon().OpenProfile);
  ASSERT_NE(profile, nullptr);
  std::set<std::string> expected;
  for (int p = 1; p <= copyCount(*profile); ++p) expected.insert(fileOf(profile->SoundingCopies(p).SoundingName));
  // The set merges equal names, so a size of 4 also shows that the four positions have different
  // file names.
  ASSERT_EQ(expected.size(), 4u);
  ASSERT_TRUE(session_->choose(kExportOvrFiles, stateCommon().ProfileWindow));
  EXPECT_EQ(entriesOf(line), expected);

  // A window with no soundings of its own writes nothing.
  fs::remove_all(line);
  fs::create_directory(line);
  // Sent directly as a command. The sounding and profile windows were asserted to have numbers
  // above 0, so -5 is neither.
  session_->command(kExportOvrFiles, -5);
  EXPECT_TRUE(entriesOf(line).empty());
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
}

// The grid-size prompt and the file dialog of one section export.
void answerSectionExport(ScriptedSession& session, StandardDialogScript& files, const fs::path& file) {
  // Queues answers for exactly one export, so it is called again before each. A grid of 12 columns
  // and 6 rows has 72 nodes.
  session.dialogs.next().type(kGridColumns, "12").type(kGridRows, "6").press(kDialogButtonOk);
  files.chooseFiles({file.string()});
}

TEST_F(ExportCommandsSession, TheProfileWindowsSectionGridsAreThoseItsPanesShow) {
  openProfileNamed("Metzabok");
  const int window = stateCommon().ProfileWindow;
  ProfileRecord& profile = *profileAt(shell().Database, stateCommon().OpenProfile);
  ASSERT_TRUE(choosePaneMode(kDataPseudosection, window));
  StandardDialogScript files;

  // One menu export and the writer function whose output it must equal, with the model pane's mode
  // to choose first.
  struct Export {
    int modelMode;
    int command;
    const char* file;
    void (*direct)(ProfileRecord&);
  };
  // The last two rows share command and writer, so only the pane's mode decides between a depth
  // and an elevation section.
  const Export exports[] = {
      {kModelDepthSection, kPseudosectionGrid, "PSEUDO.XYZ", &ExportPseudosections},
      {kModelDepthSection, kModelSectionGrid, "DEPTH.XYZ", &ExportModelSection},
      {kModelElevationSection, kModelSectionGrid, "ELEV.XYZ", &ExportModelSection},
  };
  for (const Export& e : exports) {
    SCOPED_TRACE(e.file);
    ASSERT_TRUE(choosePaneMode(e.modelMode, window));
    answerSectionExport(*session_, files, out_ / e.file);
    ASSERT_TRUE(session_->choose(e.command, window));
    const std::string written = fileContent(out_ / e.file);
    // One line for each grid node and two more: 2 + 12 * 6 = 74 line ends.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2 + 12 * 6) << written.substr(0, 200);
    // The same export made by the writer itself on the profile as the window shows it.
    answerSectionExport(*session_, files, out_ / "DIRECT.XYZ");
    // Runs while the pane still has this row's mode. DIRECT.XYZ is written anew in each turn and
    // compared before the next.
    e.direct(profile);
    EXPECT_EQ(written, fileContent(out_ / "DIRECT.XYZ"));
  }
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];

  // From the map nothing is asked or written.
  const std::size_t asked = session_->dialogs.shown().size();
  // Sent from the map, these must open no dialog, so the count of dialogs shown stays as it was.
  session_->command(kPseudosectionGrid, kRootWindow);
  session_->command(kModelSectionGrid, kRootWindow);
  EXPECT_EQ(session_->dialogs.shown().size(), asked);
}

TEST_F(ExportCommandsSession, TheEquivalentModelsOfAnAnalysisAreWrittenAndOtherwiseRefused) {
  stateCommon().OpenSounding = 1;
  shell().ShowDatabaseSounding(true, true);
  shell().HandleWaitingMessages();
  const int window = stateCommon().SoundingWindow;
  SoundingRecord& work = shell().WorkSounding;
  work.EquivalencePresent = kFalse;  // as after any change of the model
  StandardDialogScript files;
  ASSERT_TRUE(session_->choose(kEquivalentModels, window));
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"Equivalent models not available"});

  // The iterations run first, so the equivalence analysis works on the model they leave.
  session_->command(testing_support::kMultipleIterationsCommand, window);
  session_->command(kAnalyzeEquivalenceCommand, window);
  ASSERT_TRUE(isTrue(work.EquivalencePresent)) << ::testing::PrintToString(session_->boxTexts());
  files.chooseFiles({(out_ / "EQUIV.MDL").string()});
  ASSERT_TRUE(session_->choose(kEquivalentModels, window));
  files.chooseFiles({(out_ / "DIRECT.MDL").string()});
  ExportModelFiles(work);
  const std::string written = fileContent(out_ / "EQUIV.MDL");
  EXPECT_EQ(written, fileContent(out_ / "DIRECT.MDL"));
  // The count is that of two blocks for each parameter, each of NumLayers + 2 lines. A model of 4
  // layers and 7 parameters would give 2 * 7 * 6 = 84.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2 * work.NumParams * (2 + work.NumLayers));

  // The map and profile windows have nothing to export; a sounding without layers is refused.
  const std::size_t boxes = session_->boxTexts().size();
  session_->command(kEquivalentModels, kRootWindow);
  EXPECT_EQ(session_->boxTexts().size(), boxes);
  // The analysis has set EquivalencePresent and the test does not clear it, so here the missing
  // layers are the ground for refusal.
  work.NumLayers = 0;
  session_->command(kEquivalentModels, window);
  EXPECT_EQ(session_->boxTexts().back(), "Equivalent models not available");
  // Only the two successful exports, EQUIV.MDL and DIRECT.MDL, asked for a file. The refusals came
  // before any file dialog.
  EXPECT_EQ(files.shown().size(), 2u);
}

}  // namespace
}  // namespace orva
