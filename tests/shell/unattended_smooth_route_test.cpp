// One database through both routes of a smooth fit over every sounding: SMOOTH in an unattended run
// of the program (a process of its own), and Batch > Start Batch Process in a session. Both run on
// the batch run's workers and must leave the same database file, byte for byte.

#include "data/sounding_database.h"
#include "shell/shell.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/tem_line_survey.h"
#include "tests/support/example_database.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// One database through both routes: SMOOTH with the starting smooth model's values in an unattended
// run, and Batch > Start Batch Process with Smooth Model Inversion on all soundings and the same
// values typed in the starting smooth model dialog, in a session. Both write the same database file,
// byte for byte.
TEST(UnattendedSmoothRoute, SmoothUnattendedAndFromTheBatchMenuWriteTheSameDatabaseFileByteForByte) {
  constexpr int kSmoothChoice = 1317;      // "Smooth Model Inversion:  Process:" of the run options
  constexpr int kSmoothStartDialog = 187;  // the starting smooth model
  TemporaryFolder folder;
  const fs::path work = folder.path() / "work";
  fs::create_directories(work);
  fs::create_directories(folder.path() / "home");
  SoundingDatabase examples;
  SoundingDatabase line;
  ASSERT_TRUE(loadDatabaseFile(examples, exampleDatabaseFile()));
  ASSERT_TRUE(makeTemLine(line, examples, 12, "LINE12"));
  ASSERT_TRUE(writeDatabaseFile(line, work));
  const std::string before = fileContent(work / "LINE12.OVP");

  // The program itself, with a home of its own and no display.
  const ToolRun run = runTool("cd " + quoted(work) + " && env -u DISPLAY -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME=" + quoted(folder.path() / "home") +
                                  " " + quoted(ORVA_PROGRAM_FILE) + " LINE12.OVP SMOOTH,20,3,120,25 EXIT",
                              work);
  ASSERT_EQ(run.status, 0) << run.err << fileContent(work / "LINE12.LOG");
  const std::string unattended = fileContent(work / "LINE12.OVP");
  std::string menu;
  {
    // The session's folder is current: the database is opened and written there.
    ScriptedSession session({"LINE12.OVP"});
    writeWholeFile(session.folder() / "LINE12.OVP", before);
    ASSERT_TRUE(session.start());
    session.dialogs.next().choose(kSmoothChoice, kAllSoundingsItem).press(kDialogButtonOk);
    session.dialogs.whileShown(kSmoothStartDialog)
        .type(1294, "20")
        .type(1290, "3")
        .type(1291, "120")
        .type(1292, "25")
        .press(kDialogButtonOk);
    ASSERT_TRUE(session.choose(kStartBatchProcess, kRootWindow));
    EXPECT_EQ(session.boxTexts(), std::vector<std::string>{});
    menu = fileContent(session.folder() / "LINE12.OVP");
  }
  EXPECT_NE(unattended, before);
  EXPECT_TRUE(unattended == menu) << "the two database files differ";
  EXPECT_NE(fileContent(work / "LINE12.LOG").find("at most 9 iterations"), std::string::npos);
  SoundingDatabase fitted;
  ASSERT_TRUE(loadDatabaseFile(fitted, work / "LINE12.OVP"));
  for (int k = 1; k <= fitted.NumSoundings; ++k) EXPECT_TRUE(isTrue(fitted.Twins(k).ResponseValid)) << k;
}

}  // namespace
}  // namespace orva
