// File > Load OVR files through the program's loop: the example soundings written as single-sounding
// files (names with blanks among them) and chosen together in the file dialog come back as new
// soundings equal to the ones they were written from; files that cannot be read add nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/document_view.h"
#include "data/sounding_file_commands.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::ScriptedSession;

// SetUp saves each sounding of a copied database to its own file and keeps the paths in written,
// in database order. Each test then scripts the file dialog, runs the load command on the root
// window and judges the outcome by the database's contents and the message boxes. Loaded soundings
// are appended behind the existing ones, so earlier positions stay valid for comparison.
constexpr int kLoadOvrFiles = 40055;
constexpr int kExampleSoundingCount = 7;

void expectSameSounding(const SoundingRecord& original, const SoundingRecord& back) {
  EXPECT_EQ(back.SoundingName, original.SoundingName);
  EXPECT_EQ(back.DataType, original.DataType);
  // The three counts bound the loops below. A mismatch leaves this helper at once, before a
  // shorter record is indexed past its end, but the calling test carries on.
  ASSERT_EQ(back.NumPoints, original.NumPoints);
  ASSERT_EQ(back.NumComponents, original.NumComponents);
  ASSERT_EQ(back.NumParams, original.NumParams);
  EXPECT_EQ(back.Easting, original.Easting);
  for (int j = 1; j <= original.NumPoints; ++j) {
    // Values are compared exactly, without a tolerance, because a binary file has to return the
    // same bits. Of TIME only the first column is checked.
    EXPECT_EQ(back.TIME(j, 1), original.TIME(j, 1));
    for (int c = 1; c <= original.NumComponents; ++c) EXPECT_EQ(back.VOLTS(j, c), original.VOLTS(j, c));
  }
  for (int p = 1; p <= original.NumParams; ++p) EXPECT_EQ(back.PAR(p), original.PAR(p));
}

// A session on a copy of the example database, its soundings written as .OVR files into ovr/.
class LoadSoundingFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(example, session.folder() / "EXAMPLES.OVP");
    ASSERT_TRUE(session.start());
    ASSERT_EQ(shell().Database.NumSoundings, kExampleSoundingCount);
    fs::create_directory(session.folder() / "ovr");
    // The save call below is given no folder, and its files are expected in the current one.
    fs::current_path(session.folder() / "ovr");
    for (int k = 1; k <= kExampleSoundingCount; ++k) {
      SoundingRecord sounding;
      SmoothTwin twin;
      // Saving works on local copies, so nothing it changes in them reaches the database records
      // that the tests later compare against.
      ASSERT_EQ(CopySounding(sounding, twin, shell().Database.Soundings(k), shell().Database.Twins(k)), 0);
      std::array<PlotFrame, 2> dataFrames{shell().Database.DataFrames(1, k), shell().Database.DataFrames(2, k)};
      std::array<PlotFrame, 2> modelFrames{shell().Database.ModelFrames(1, k), shell().Database.ModelFrames(2, k)};
      InversionControls controls = shell().InversionParameters;
      Logical modelOnData = kFalse;
      WindowlessView view;
      // Starts as true, so the check after the call passes only if the call itself cleared it.
      bool cancel = true;
      SoundingFileDialog(view, sounding, twin, dataFrames, modelFrames, controls, "SAVE      ", modelOnData, cancel);
      ASSERT_FALSE(cancel) << k;
      // Sounding k ends up at written[k - 1].
      written.push_back((session.folder() / "ovr" / (std::string(shell().Database.SoundingNames(k).trimmed()) + ".OVR")).string());
      ASSERT_TRUE(fs::exists(written.back())) << written.back();
    }
    // Leaving ovr again lets a test see that loading makes it current.
    fs::current_path(session.folder());
  }
  Shell& shell() { return session.shell(); }

  // Members are initialised in declaration order, so this one must stay above session.
  const fs::path example = testing_support::exampleDatabaseFile();  // before the session moves the folder
  ScriptedSession session{{"EXAMPLES.OVP"}};
  StandardDialogScript files;
  std::vector<std::string> written;
};

TEST_F(LoadSoundingFiles, TheExampleSoundingsComeBackAsNewSoundingsAndAFileThatIsNoSoundingAddsNothing) {
  ASSERT_NE(written[0].find(' '), std::string::npos) << "a name with a blank";
  std::vector<std::string> chosen = written;
  // The list becomes soundings 1 and 2, the database, then 3 to 7, so good files stand on both
  // sides of the bad one.
  chosen.insert(chosen.begin() + 2, (session.folder() / "EXAMPLES.OVP").string());  // a database, no sounding
  files.chooseFiles(chosen);
  // The load command is greyed while a profile is open, so this must come before choose.
  session.closeProfileWindow();
  const int profileWindow = stateCommon().ProfileWindow;
  ASSERT_TRUE(session.choose(kLoadOvrFiles, kRootWindow));

  ASSERT_EQ(files.shown().size(), 1u);
  EXPECT_EQ(files.shown()[0].filter, "ORVA Binary Data Files|*.OVR|");
  EXPECT_TRUE(files.fileDialogs()[0].several);
  EXPECT_EQ(fs::current_path(), session.folder() / "ovr") << "the chosen folder became current";
  ASSERT_EQ(session.boxTexts().size(), 1u);
  // A search from position 0 backwards can match only at the start, so this tests the prefix and
  // leaves the rest of the text open.
  EXPECT_EQ(session.boxTexts()[0].rfind("File is not Tavrolen Resistivity file: ", 0), 0u) << session.boxTexts()[0];
  ASSERT_EQ(shell().Database.NumSoundings, 2 * kExampleSoundingCount) << "no entry for the file that was not read";
  for (int k = 1; k <= kExampleSoundingCount; ++k) {
    SCOPED_TRACE(k);
    // Sounding 3 is compared with 10, for example: the skipped file leaves no gap in the
    // numbering.
    expectSameSounding(shell().Database.Soundings(k), shell().Database.Soundings(k + kExampleSoundingCount));
    expectSameSounding(shell().Database.Twins(k), shell().Database.Twins(k + kExampleSoundingCount));
    EXPECT_EQ(shell().Database.SoundingNames(k + kExampleSoundingCount), shell().Database.SoundingNames(k));
  }
  EXPECT_FALSE(shell().Database.Saved);
  EXPECT_EQ(stateCommon().ProfileWindow, profileWindow) << "the windows stay as they were";
}

TEST_F(LoadSoundingFiles, TheSameFileTwiceGivesTwoSoundingsAndAFileThatCannotBeOpenedEndsTheLoading) {
  // Index 3 is sounding 4. Its two copies land at 8 and 9 under the same name, as duplicates are
  // neither refused nor renamed.
  files.chooseFiles({written[3], written[3]});
  session.closeProfileWindow();
  ASSERT_TRUE(session.choose(kLoadOvrFiles, kRootWindow));
  ASSERT_EQ(shell().Database.NumSoundings, kExampleSoundingCount + 2);
  EXPECT_EQ(shell().Database.SoundingNames(kExampleSoundingCount + 1), shell().Database.SoundingNames(4));
  EXPECT_EQ(shell().Database.SoundingNames(kExampleSoundingCount + 2), shell().Database.SoundingNames(4));

  const std::string missing = (session.folder() / "ovr" / "GONE.OVR").string();
  // Nine soundings are present by now. The first file makes ten, the missing one stops the loop,
  // and written[1] is never reached, unlike an unreadable file, which is merely skipped.
  files.chooseFiles({written[0], missing, written[1]});
  ASSERT_TRUE(session.choose(kLoadOvrFiles, kRootWindow));
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"CANNOT OPEN FILE: " + missing});
  ASSERT_EQ(shell().Database.NumSoundings, kExampleSoundingCount + 3) << "the file before it was read, none after";

  files.cancelFileDialog();
  ASSERT_TRUE(session.choose(kLoadOvrFiles, kRootWindow));
  EXPECT_EQ(shell().Database.NumSoundings, kExampleSoundingCount + 3);
}

}  // namespace
}  // namespace orva
