// The MaxMin survey of the samples through the program's own loop: File > Import > XYZ Data File >
// Frequency EM Data with the New Sounding dialog answered horizontal coplanar, frequency sounding,
// percent, the file chosen in the file dialog and the column choices typed into the XYZ File
// Columns dialog over the head of the file (easting 1, northing 2, no elevation, the distances
// computed, data from column 3); a middle station inverted in the sounding window; the models
// exported with File > Export > XYZ Model File in both layouts and read back by Python.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/model_record.h"
#include "data/parameter_arrays.h"
#include "data/settings_common.h"
#include "formats/xyz/xyz_columns_dialog.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "inversion/calc_forward.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/xyz_import_script.h"
#include "tests/support/collecting_context.h"
#include "tests/support/vector_readers.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kExportXyzModels = 40049;
constexpr int kOwnLayoutButton = 1522;
constexpr int kThirdPartyLayoutButton = 1523;

class XyzSurveySession : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.start());
    settingsCommon().LSplit = true;
  }

  void importSurvey() {
    for (const DialogScript::Shown& shown : testing_support::importMaxMinSurvey(session, samples / "example.xyz")) {
      if (shown.dialog == kXyzColumnsDialog) columnsPreview = shown.texts.at(1043);
    }
    columnsPreview.erase(std::remove(columnsPreview.begin(), columnsPreview.end(), '\r'), columnsPreview.end());
  }

  // Python's reading of an exported file: what the script prints.
  std::string python(const std::string& script, const fs::path& file) {
    const testing_support::ToolRun run = testing_support::runTool(
        "/usr/bin/python3 -c " + testing_support::quoted(script) + " " + testing_support::quoted(file), session.folder());
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  }

  const fs::path samples = fs::absolute("fixtures/samples");  // before the session enters its folder
  testing_support::ScriptedSession session;
  std::string columnsPreview;  // the head of the file as the columns dialog showed it
};

TEST_F(XyzSurveySession, TheSurveyImportsInvertsAndItsModelsExportInBothLayouts) {
  importSurvey();
  Shell& shell = session.shell();
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  EXPECT_TRUE(columnsPreview.starts_with("/COIL SEPARATION:50.0 METRES \n/FREQUENCIES ON em_sued2.dat FILE: 110,"))
      << columnsPreview.substr(0, 100);
  EXPECT_EQ(settingsCommon().DataColumn, 3);
  EXPECT_EQ(settingsCommon().PDistColumn, 0);
  SoundingDatabase& database = shell.Database;
  ASSERT_EQ(database.NumProfiles, 1);
  EXPECT_EQ(database.ProfileNames(1).trimmed(), "EML50");
  ASSERT_EQ(database.NumSoundings, 115);
  EXPECT_EQ(database.Soundings(1).Northing, -25.0f);
  EXPECT_EQ(database.Soundings(115).Northing, 1115.0f);
  EXPECT_EQ(database.Soundings(1).DataType, DataTypeName(kHorizontalCoplanar));
  EXPECT_EQ(database.Soundings(1).TIME(10, 1), 56320.0f);
  EXPECT_EQ(database.Soundings(1).TIME(1, 2), 50.0f);
  EXPECT_FALSE(database.Saved);

  // A middle station from three layers.
  const int middle = 58;
  stateCommon().OpenSounding = middle;
  shell.ShowDatabaseSounding(true, true);
  SoundingRecord& open = shell.WorkSounding;
  ASSERT_EQ(open.SoundingName.trimmed(), "EML50-00058");
  ModelRecord start;
  ASSERT_TRUE(allocateParameterArrays(start, 5));
  start.NumLayers = 3;
  start.PropsPerLayer = 1;
  start.NumParams = 5;
  const float values[] = {30.0f, 10.0f, 1.0f, 10.0f, 60.0f};  // ohm-m, then thicknesses in m
  for (int p = 1; p <= 5; ++p) start.PAR(p) = values[p - 1];
  ASSERT_EQ(PutModel(open, start), 0);
  SoundingRecord before = open;
  CalcForward(before, testing_support::CollectingContext());
  session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  EXPECT_LE(open.Misfit, 0.5f * before.Misfit) << "from " << before.Misfit;
  for (int p = 1; p <= open.NumParams; ++p) {
    EXPECT_TRUE(std::isfinite(open.PAR(p)) && open.PAR(p) > 0.0f) << p << ": " << open.PAR(p);
  }
  for (int j = 9; j <= 10; ++j) {
    EXPECT_EQ(std::signbit(open.SVOLT(j, 1)), std::signbit(open.VOLTS(j, 1))) << "in-phase at " << open.TIME(j, 1);
  }
  EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];

  // The fitted station into the database, then its profile's models out from the root window.
  std::array<PlotFrame, 2> dataFrames{shell.DataFrames[0], shell.DataFrames[1]};
  std::array<PlotFrame, 2> modelFrames{shell.ModelFrames[0], shell.ModelFrames[1]};
  ASSERT_EQ(copyPairIntoDatabase(database, middle, open, shell.WorkTwin, dataFrames, modelFrames), 0);
  for (int layout : {kOwnLayoutButton, kThirdPartyLayoutButton}) {
    SCOPED_TRACE(layout);
    const fs::path file = session.folder() / (layout == kOwnLayoutButton ? "OWN.XYZ" : "THIRD.XYZ");
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    script.next().press(layout).press(1318).press(kDialogButtonOk);
    session.command(kExportXyzModels, kRootWindow);
    ASSERT_TRUE(fs::exists(file)) << ::testing::PrintToString(session.boxTexts()) << ::testing::PrintToString(session.dialogsShown());
  }
  const std::string own = python(
      "import sys\n"
      "lines = open(sys.argv[1], newline=\"\").read().split(\"\\r\\n\")[:-1]\n"
      "rows = [line.split() for line in lines[2:]]\n"
      "fitted = [r for r in rows if float(r[1]) == 545.0][0]\n"
      "print(lines[1].split()[2], len(rows), lines[0].split().count(\"Resis\"), len(fitted),\n"
      "      \" \".join(\"%.4e\" % float(v) for v in fitted[2:5]), \" \".join(\"%.1f\" % float(v) for v in fitted[5:]))\n",
      session.folder() / "OWN.XYZ");
  char expected[160];
  std::snprintf(expected, sizeof expected, "115 115 3 7 %.4e %.4e %.4e %.1f %.1f\n", double{open.PAR(1)},
                double{open.PAR(2)}, double{open.PAR(3)}, double{open.PAR(4)}, double{open.PAR(5)});
  EXPECT_EQ(own, expected) << "the database's name, every station, three layer columns, the fitted model";
  const std::string third = python(
      "import sys\n"
      "lines = open(sys.argv[1], newline=\"\").read().split(\"\\r\\n\")[:-1]\n"
      "assert lines[0] == \"/XYZ\"\n"
      "starts = [i for i, line in enumerate(lines) if line.startswith(\"Line \")]\n"
      "counts = [b - a - 1 for a, b in zip(starts, starts[1:] + [len(lines)])]\n"
      "print(len(starts), counts[57], counts[0])\n",
      session.folder() / "THIRD.XYZ");
  EXPECT_EQ(third, "115 6 2\n") << "two rows per layer: the fitted station's three, the others' one";

  // In the sounding window the same command writes the open sounding's model as an ASCII model file.
  const fs::path modelFile = session.folder() / "STATION.MDL";
  StandardDialogScript files;
  files.chooseFiles({modelFile.string()});
  const std::size_t boxes = session.boxTexts().size();
  session.command(kExportXyzModels, stateCommon().SoundingWindow);
  EXPECT_TRUE(fs::exists(modelFile));
  EXPECT_EQ(session.boxTexts().size(), boxes);
}

}  // namespace
}  // namespace orva

namespace orva {
namespace {

// The example database opens with its TEM profile's window: File > Export > XYZ Model File there
// writes the profile's own copies with their distances; the smooth models, none fitted, give the
// message.
TEST(XyzProfileExportSession, TheProfileWindowExportsItsStationsWithTheirDistances) {
  const fs::path example = fs::absolute("../examples/EXAMPLES.OVP");  // before the session enters its folder
  testing_support::ScriptedSession session({"EXAMPLES.OVP"});
  fs::copy_file(example, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  const int profileWindow = stateCommon().ProfileWindow;
  ASSERT_GE(profileWindow, 1);
  const ProfileRecord& profile = session.shell().Database.Profiles(stateCommon().OpenProfile);
  const fs::path file = session.folder() / "PROFILE.XYZ";
  {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    script.next().press(kOwnLayoutButton).press(1319).press(kDialogButtonOk);
    ASSERT_TRUE(session.choose(kExportXyzModels, profileWindow));
  }
  ASSERT_TRUE(fs::exists(file)) << ::testing::PrintToString(session.boxTexts());
  const testing_support::ToolRun run = testing_support::runTool(
      "/usr/bin/python3 -c " +
          testing_support::quoted("import sys\n"
                                  "lines = open(sys.argv[1], newline=\"\").read().split(\"\\r\\n\")[:-1]\n"
                                  "print(lines[0].split()[0], lines[1].split()[1], len(lines) - 2)\n"
                                  "print(\" \".join(\"%.1f\" % float(line.split()[0]) for line in lines[2:]))\n") +
          " " + testing_support::quoted(file),
      session.folder());
  ASSERT_EQ(run.status, 0) << run.err;
  std::string expected = "Profile " + std::string(profile.ProfileName.trimmed()) + " " +
                         std::to_string(profile.SoundingCount) + "\n";
  for (int i = 1; i <= profile.SoundingCount; ++i) {
    char distance[32];
    std::snprintf(distance, sizeof distance, "%s%.1f", i > 1 ? " " : "", double{profile.Distance(i)});
    expected += distance;
  }
  EXPECT_EQ(run.out, expected + "\n");

  {
    DialogScript script;
    script.next().press(kDialogButtonOk);
    session.command(40058, profileWindow);
  }
  ASSERT_FALSE(session.boxTexts().empty());
  EXPECT_EQ(session.boxTexts().back(), "No models to write!");
}

}  // namespace
}  // namespace orva
