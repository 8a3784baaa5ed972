// Numbers as survey scripts write them (numpy's default %.18e, Python's repr, %.6g and %.16e)
// through the program's own routes: an EDI file named on the command line of a session, a USF file
// on the command line of an unattended run (the program's executable in a child process), and a DC
// column file through File > Import > ASCII Data File with its dialogs answered. Every style
// stores the same sounding, the one written: no number is cut to a reader's field width.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/sounding_database.h"
#include "shell/shell.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/dc_import_script.h"
#include "tests/shell/program_file_run.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/script_written_sites.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::kScriptNumberStyles;
using testing_support::ScriptNumberStyle;
using testing_support::scriptNumberStyleName;
using testing_support::scriptValue;

// A run that nobody waits on ends well within this; one that waits for a person is killed at it.
constexpr auto kLongestScriptRun = std::chrono::seconds(60);

void writeScriptFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// A point as stored: its abscissa and its values, in the order of the abscissae.
using ScriptPoint = std::vector<float>;

// The sounding's points, abscissa first, then the first `values` data columns, sorted by abscissa.
std::vector<ScriptPoint> storedScriptPoints(const SoundingData& s, int values) {
  std::vector<ScriptPoint> points;
  for (int j = 1; j <= s.NumPoints; ++j) {
    ScriptPoint point = {s.TIME(j, 1)};
    for (int c = 1; c <= values; ++c) point.push_back(s.VOLTS(j, c));
    points.push_back(point);
  }
  std::sort(points.begin(), points.end());
  return points;
}

// The points written, as a reader that keeps every digit stores them, sorted by abscissa.
template <std::size_t N>
std::vector<ScriptPoint> writtenScriptPoints(const std::array<double, N>& abscissae,
                                       const std::vector<const std::array<double, N>*>& columns) {
  std::vector<ScriptPoint> points;
  for (std::size_t k = 0; k < N; ++k) {
    ScriptPoint point = {scriptValue(abscissae[k])};
    for (const auto* column : columns) point.push_back(scriptValue((*column)[k]));
    points.push_back(point);
  }
  std::sort(points.begin(), points.end());
  return points;
}

// `orva SITE.EDI`, the rotation question answered with the xy curves: the sounding opened holds the
// site's frequencies from 1000 to 0.01 Hz and its xy resistivities (8 to 183 ohm-m) and phases.
// Read from the first 20 characters of each word, %.18e put every point between 1 and 10 Hz at 1 to
// 3 ohm-m, and %.16e made the file a read error.
TEST(ScriptNumbersRoutes, AnEdiFileOnTheCommandLineStoresTheSameCurvesInEveryStyle) {
  const testing_support::ScriptMtSite site;
  const std::vector<ScriptPoint> written = writtenScriptPoints(site.frequency, {&site.rhoXy, &site.phaseXy});
  for (const ScriptNumberStyle style : kScriptNumberStyles) {
    SCOPED_TRACE(scriptNumberStyleName(style));
    testing_support::ScriptedSession session({"SITE.EDI"});
    writeScriptFile(session.folder() / "SITE.EDI", testing_support::scriptMtSiteEdi(style));
    DialogScript dialogs;
    dialogs.whileShown(testing_support::kRotationDialog)
        .press(testing_support::kXyRotationButton)
        .press(kDialogButtonOk);
    ASSERT_TRUE(session.start());
    EXPECT_TRUE(session.boxes.shown().empty()) << ::testing::PrintToString(session.boxTexts());
    EXPECT_EQ(storedScriptPoints(session.shell().WorkSounding, 2), written);
  }
}

// `orva LINE1.USF EXIT` in a folder of its own, nobody at the screen: the database LINE1.OVP it
// writes holds the sounding's 13 spacings from 1.5 to 150 m, its resistivities and its station.
// Read as F15.7 of a 20-character word, %.18e stored 125.769 as 1.25769 and 1.5 m as 1.5 mm.
TEST(ScriptNumbersRoutes, AUsfFileOnAnUnattendedCommandLineStoresTheSameSoundingInEveryStyle) {
  const testing_support::TemporaryFolder folder;
  const fs::path work = folder.path() / "work";
  const fs::path home = folder.path() / "home";
  fs::create_directories(work);
  fs::create_directories(home);
  const testing_support::ScriptDcSounding sounding;
  const std::vector<ScriptPoint> written = writtenScriptPoints(sounding.spacing, {&sounding.resistivity});
  for (const ScriptNumberStyle style : kScriptNumberStyles) {
    SCOPED_TRACE(scriptNumberStyleName(style));
    writeScriptFile(work / "LINE1.USF", testing_support::scriptDcUsf(style));
    const testing_support::ProgramEnding ending = testing_support::runProgramFile(
        {"LINE1.USF", "EXIT"}, {work, home, folder.path() / "errors.txt", nullptr, nullptr, kLongestScriptRun});
    EXPECT_FALSE(ending.timedOut);
    ASSERT_EQ(ending.status, 0) << testing_support::fileContent(folder.path() / "errors.txt")
                                << testing_support::fileContent(work / "LINE1.LOG");
    SoundingDatabase database;
    ASSERT_TRUE(testing_support::loadDatabaseFile(database, work / "LINE1.OVP"));
    ASSERT_EQ(database.NumSoundings, 1);
    const SoundingRecord& s = database.Soundings(1);
    EXPECT_EQ(storedScriptPoints(s, 1), written);
    EXPECT_EQ(std::tie(s.Easting, s.Northing, s.Elevation),
              std::make_tuple(scriptValue(testing_support::kScriptStation[0]),
                              scriptValue(testing_support::kScriptStation[1]),
                              scriptValue(testing_support::kScriptStation[2])));
    for (const char* left : {"LINE1.USF", "LINE1.OVP", "LINE1.LOG"}) fs::remove(work / left);
  }
}

// File > Import > ASCII Data File > DC Resistivity on a column file of AB/2 and resistivity,
// Wenner chosen and the columns typed: each style gives a sounding of the spacings 1.5 to 150 m.
// Read from the first 20 characters of each word, %.18e gave spacings of 1 to 10 m.
TEST(ScriptNumbersRoutes, ADcColumnFileThroughTheMenuStoresTheSameSoundingInEveryStyle) {
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  const testing_support::ScriptDcSounding sounding;
  const std::vector<ScriptPoint> written = writtenScriptPoints(sounding.spacing, {&sounding.resistivity});
  int imported = 0;
  for (const ScriptNumberStyle style : kScriptNumberStyles) {
    SCOPED_TRACE(scriptNumberStyleName(style));
    const fs::path file = session.folder() / ("SOUNDING" + std::to_string(++imported) + ".TXT");
    writeScriptFile(file, testing_support::scriptDcColumnFile(style));
    testing_support::importDc(session, file,
                              {.arrayButton = testing_support::kWennerButton, .voltCurrent = false, .spacing = 1,
                               .resistivity = 2, .saveChanges = imported > 1 ? testing_support::kNo : 0});
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    ASSERT_EQ(shell.Database.NumSoundings, imported);
    EXPECT_EQ(storedScriptPoints(shell.Database.Soundings(imported), 1), written);
    EXPECT_EQ(storedScriptPoints(shell.WorkSounding, 1), written);
  }
}

}  // namespace
}  // namespace orva
