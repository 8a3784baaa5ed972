// Edit > Data then OK on TEM soundings whose sweeps came without a repetition frequency (a
// frequency of 0: the examples builder's TEM-FAST files and the column TEM import give none),
// through the program's own loop on a copy of the example database with real pointer events and
// keys: MET1 opened by a click on its station on the map and OK with nothing changed; MET10 opened by
// a double click on its profile position, one mask ticked, OK; a sounding read by File > Import >
// ASCII Data File > TEM Data; MET1 written as a .TEM file and read back; a USF file without
// FREQUENCY (the multi-sounding import's soundings: tem_files_session_test.cpp).
// Each OK is taken without a word, the frequency stays 0, and the dialog says under the sweep grid
// what an empty frequency keeps. A frequency typed is still checked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/state_common.h"
#include "platform/qt/native_grid.h"
#include "shell/shell.h"
#include "tests/shell/example_openings.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {
namespace sweep_frequency {  // its own names beside the other tests' in one unity file

using testing_support::ScriptedSession;

constexpr int kDataGrid = 1235;
constexpr int kSweepGrid = 1219;
constexpr int kFrequencyColumn = 2;
constexpr int kMaskColumn = 5;  // the first sweep's
constexpr int kNoRepetitionNote = 1236;
constexpr std::string_view kNoRepetitionText = "An empty Freq (Hz) keeps 0: no repetition is modelled";
constexpr int kMet10Position = 3;  // of the profile "Metzabok": MET1, MET5, MET10, MET20

int soundingWindow() { return stateCommon().SoundingWindow; }

// What Edit > Data stores of a TEM sounding: gates, masks and the per-sweep values but the coil area
// (which OK stores as 0 for a coincident loop, whose receiver is its transmitter).
std::string storedOf(const SoundingRecord& s) {
  std::string text = std::to_string(s.NumPoints) + " points, " + std::to_string(s.NumSweeps) + " sweeps:";
  for (int i = 1; i <= s.NumPoints; ++i) {
    text += " " + std::to_string(s.TIME(i, 1)) + "=" + std::to_string(s.VOLTS(i, 1)) + "+-" +
            std::to_string(s.UVOLTS(i, 1)) + (isTrue(s.LMASK(i, 1)) ? "m" : "");
  }
  for (int k = 1; k <= s.NumSweeps; ++k) {
    text += "; sweep " + std::to_string(k) + " f " + std::to_string(s.FREQ(k)) + " A " + std::to_string(s.AMPS(k)) + " ramp " + std::to_string(s.RAMP(k)) + " turns " +
            std::to_string(s.NTURNS(k));
  }
  return text;
}

// Edit > Data in the sounding window's menu, its dialog answered by the steps given and OK.
std::vector<DialogScript::Shown> editData(ScriptedSession& session,
                                          const std::function<void(DialogScript&)>& steps = {}) {
  DialogScript script;
  DialogScript& answer = script.whileShown(testing_support::kLoopEntryDialog);
  if (steps) steps(answer);
  answer.press(kDialogButtonOk);
  EXPECT_TRUE(session.choose(testing_support::kEditDataCommand, soundingWindow()));
  return script.shown();
}

// The OK was taken at once, without a word, and the dialog showed the note.
void expectTakenWithTheNote(ScriptedSession& session, const std::vector<DialogScript::Shown>& shown) {
  EXPECT_TRUE(session.boxTexts().empty()) << ::testing::PrintToString(session.boxTexts());
  ASSERT_EQ(shown.size(), 1u) << "one show, ended by OK";
  EXPECT_EQ(shown[0].texts.at(kNoRepetitionNote), kNoRepetitionText);
  EXPECT_EQ(session.shell().WorkSounding.FREQ(1), 0.0f) << "no frequency made up";
}

TEST(TemSweepFrequency, Met1FromTheMapTakesOkUnchanged) {
  auto session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  session->closeProfileWindow();
  testing_support::clickStationOnTheMap(*session, testing_support::kMet1, 300000);
  ASSERT_EQ(stateCommon().OpenSounding, testing_support::kMet1);
  ASSERT_GT(soundingWindow(), 0);
  const std::string before = storedOf(session->shell().WorkSounding);
  ASSERT_EQ(session->shell().WorkSounding.FREQ(1), 0.0f) << "the examples builder's file gives none";

  expectTakenWithTheNote(*session, editData(*session));
  EXPECT_EQ(storedOf(session->shell().WorkSounding), before);
}

TEST(TemSweepFrequency, Met10FromTheProfileTakesATickedMask) {
  auto session = testing_support::sessionOnPosition(MenuMode::Land, "Metzabok", kMet10Position);
  ASSERT_NE(session, nullptr);
  SoundingRecord& s = session->shell().WorkSounding;
  ASSERT_EQ(s.SoundingName.trimmed(), "MET10");
  int row = 1;
  while (row <= s.NumPoints && isTrue(s.LMASK(row, 1))) ++row;
  ASSERT_LE(row, s.NumPoints) << "a gate not masked";
  const float time = s.TIME(row, 1);

  ASSERT_TRUE(platform::setClipboardText("Yes\r\n"));
  expectTakenWithTheNote(*session, editData(*session, [row](DialogScript& d) { d.paste(kDataGrid, kMaskColumn, row); }));
  EXPECT_TRUE(isTrue(s.LMASK(row, 1))) << "the mask ticked is stored";
  EXPECT_EQ(s.TIME(row, 1), time);
}

TEST(TemSweepFrequency, AColumnImportKeepsNoFrequencyThroughItsEntryAndEditData) {
  const std::filesystem::path file = std::filesystem::absolute("../examples/sources/met10_txt.tem");  // before
  auto started = testing_support::startExampleSession();  // the session's folder is current
  ASSERT_NE(started, nullptr);
  ScriptedSession& session = *started;
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  script.next().press(1225).press(1186).press(1336).press(kDialogButtonOk);  // coincident loop, V/A, us
  script.whileShown(testing_support::kTemColumnsDialog).type(1222, "2").type(1223, "3").press(kDialogButtonOk);
  script.whileShown(testing_support::kLoopEntryDialog).type(1227, "20.3").type(1228, "20.3").press(kDialogButtonOk);
  session.command(testing_support::kImportTem, kRootWindow);
  ASSERT_FALSE(session.shell().Cancelled) << ::testing::PrintToString(session.boxTexts());
  ASSERT_GT(session.shell().WorkSounding.NumPoints, 0);
  expectTakenWithTheNote(session, {script.shown().back()});
  const std::string before = storedOf(session.shell().WorkSounding);

  expectTakenWithTheNote(session, editData(session));
  EXPECT_EQ(storedOf(session.shell().WorkSounding), before);
}

// MET1 written by File > Export > TEM Data Files (its frequency field 0) and read back by File >
// Import > ASCII Data File > TEM Data from BRASK .TEM file.
TEST(TemSweepFrequency, ATemFileReadBackWithoutAFrequencyTakesOk) {
  constexpr int kExportTemFiles = 40235;
  constexpr int kImportTemFile = 40087;
  auto started = testing_support::startExampleSession(testing_support::kMet1);
  ASSERT_NE(started, nullptr);
  ScriptedSession& session = *started;
  Shell& shell = session.shell();
  session.command(kExportTemFiles, soundingWindow());
  {
    StandardDialogScript files;
    files.chooseFiles({(session.folder() / "MET1.TEM").string()});
    DialogScript script;
    script.next().press(testing_support::kNo);  // the open sounding stored as it is
    session.command(kImportTemFile, kRootWindow);
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  }
  ASSERT_GT(soundingWindow(), 0);
  ASSERT_EQ(shell.WorkSounding.FREQ(1), 0.0f) << "the file's field";
  const std::string before = storedOf(shell.WorkSounding);
  expectTakenWithTheNote(session, editData(session));
  EXPECT_EQ(storedOf(shell.WorkSounding), before);
}

// MET1 written by File > Export > USF Data File, its FREQUENCY line taken out (a file that gives
// none), and read by File > Import > USF Data File in a session of its own.
TEST(TemSweepFrequency, AUsfFileWithoutAFrequencyTakesOk) {
  testing_support::TemporaryFolder kept;
  const std::filesystem::path usf = kept.path() / "MET1.USF";
  {
    auto writer = testing_support::startExampleSession(testing_support::kMet1);
    ASSERT_NE(writer, nullptr);
    StandardDialogScript files;
    files.chooseFiles({usf.string()});
    writer->command(testing_support::kExportUsf, soundingWindow());
  }
  std::istringstream written(testing_support::fileContent(usf));
  std::string without;
  for (std::string line; std::getline(written, line);) {
    if (line.find("FREQUENCY") == std::string::npos) without += line + "\n";
  }
  ASSERT_LT(without.size(), testing_support::fileContent(usf).size()) << "the file held a FREQUENCY line";
  std::ofstream(usf, std::ios::binary) << without;

  ScriptedSession session;
  ASSERT_TRUE(session.start());
  StandardDialogScript files;
  files.chooseFiles({usf.string()});
  session.command(testing_support::kImportUsf, kRootWindow);
  ASSERT_EQ(session.shell().Database.NumSoundings, 1) << ::testing::PrintToString(session.boxTexts());
  ASSERT_EQ(session.shell().Database.Soundings(1).FREQ(1), 0.0f);
  stateCommon().OpenSounding = 1;
  session.shell().ShowDatabaseSounding(true, true);
  session.shell().HandleWaitingMessages();
  const std::string before = storedOf(session.shell().WorkSounding);
  expectTakenWithTheNote(session, editData(session));
  EXPECT_EQ(storedOf(session.shell().WorkSounding), before);
}

TEST(TemSweepFrequency, AFrequencyTypedIsStoredAndCheckedAsBefore) {
  auto session = testing_support::startExampleSession(testing_support::kMet1);
  ASSERT_NE(session, nullptr);
  SoundingRecord& s = session->shell().WorkSounding;
  editData(*session, [](DialogScript& d) {
    d.cell(kSweepGrid, kFrequencyColumn, 1, "25").moveTo(kSweepGrid, kFrequencyColumn + 1, 1);
  });
  EXPECT_TRUE(session->boxTexts().empty()) << ::testing::PrintToString(session->boxTexts());
  EXPECT_EQ(s.FREQ(1), 25.0f);

  // Now that the sweep has a frequency, an emptied cell is what the check refuses.
  const std::string before = storedOf(s);
  DialogScript script;
  script.whileShown(testing_support::kLoopEntryDialog)
      .cell(kSweepGrid, kFrequencyColumn, 1, "")
      .moveTo(kSweepGrid, kFrequencyColumn + 1, 1)
      .press(kDialogButtonOk);  // then Cancel, as the steps are spent
  EXPECT_TRUE(session->choose(testing_support::kEditDataCommand, soundingWindow()));
  EXPECT_EQ(session->boxTexts(), std::vector<std::string>{"Frequencies must be positive"});
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].texts.at(kNoRepetitionNote), "") << "no sweep came without a frequency";
  EXPECT_EQ(storedOf(s), before);
}

}  // namespace sweep_frequency
}  // namespace
}  // namespace orva
