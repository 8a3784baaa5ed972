// File > Import > XYZ Data File > DC Resistivity Data (40210) through the program's own loop: the
// two Mawlamyine Schlumberger soundings of the samples written as two stations 100 m apart of one
// XYZ line (the AB/2 and MN of both files in the header, "*" where a file has no reading), the New
// Sounding dialog answered Schlumberger and the columns typed into the XYZ File Columns dialog;
// each station then estimates and inverts to a fit like its twin's in the example database. An
// empty database takes the file's name; a file with a bad value leaves the database as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/xyz/xyz_columns_dialog.h"
#include "formats/xyz/xyz_records.h"
#include "shell/shell.h"
#include "tests/shell/data_entry_session.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/xyz_dc_import_script.h"
#include "tests/support/example_database.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

// Two tests build XYZ text in memory, write it to the session's folder and import it through
// scripted dialogs, then check the shell's database. The first derives its text from the CSV
// readings, so one sorted list of electrode pairs fixes both the column order of the file and the
// point order expected after the import. It then opens each imported station as the working
// sounding and compares its misfit with that of the example database. The second runs two imports
// in one session, the later one checked against the state the earlier one left.
constexpr int kNewSoundingDcDialog = 103;
using testing_support::importXyzDc;

using Pair = std::pair<double, double>;  // AB/2, MN/2 (m)

// The printed apparent resistivities of a Mawlamyine file by (AB/2, MN/2).
std::map<Pair, std::string> printedReadings(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  std::map<Pair, std::string> readings;
  while (std::getline(in, line)) {
    // Commas become blanks so that the stream operator splits the fields.
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    double ab2 = 0, mn2 = 0, k = 0, v = 0, i = 0, vi = 0;
    // The reading stays text, so it goes into the survey exactly as printed.
    std::string rho;
    if (fields >> ab2 >> mn2 >> k >> v >> i >> vi >> rho) readings[{ab2, mn2}] = rho;
  }
  return readings;
}

// Default stream formatting: six significant digits and no trailing zeros, so 1.0 becomes "1".
std::string number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

using XyzDcSession = testing_support::DataEntrySession;

TEST_F(XyzDcSession, TheMawlamyineSoundingsAsOneLineImportAndInvertLikeTheirTwins) {
  SoundingDatabase examples;
  PlotFrame mapFrame;
  // Starts true, so the check below passes only if the load clears it.
  bool cancel = true;
  ASSERT_EQ(allocateProfileStorage(examples), 0);
  testing_support::loadExampleDatabase(examples, mapFrame, cancel);
  ASSERT_FALSE(cancel);
  const std::map<Pair, std::string> one = printedReadings("../examples/sources/Mawlamyine_data_locations_1.csv");
  const std::map<Pair, std::string> two = printedReadings("../examples/sources/Mawlamyine_data_locations_2.csv");
  ASSERT_EQ(one.size(), 26u);
  ASSERT_EQ(two.size(), 29u);
  std::vector<Pair> pairs;
  for (const auto* file : {&one, &two})
    for (const auto& [pair, rho] : *file) pairs.push_back(pair);
  // std::unique drops only neighbouring duplicates, hence the sort. The order is AB/2 first, then
  // MN/2.
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  // 26 + 29 readings over 32 distinct pairs means 23 are shared; 3 belong to the first file alone
  // and 6 to the second.
  ASSERT_EQ(pairs.size(), 32u);
  std::string text = "/DATE: 2019\n/AB/2:";
  for (const Pair& p : pairs) text += " " + number(p.first);
  text += "\n/MN:";
  // The keys hold MN/2 while the header gives the full MN, so 0.5 is written as 1.
  for (const Pair& p : pairs) text += " " + number(2 * p.second);
  text += "\nLINE MAWLAMYINE\n";
  for (const auto& [file, easting] : {std::pair{&one, 0}, std::pair{&two, 100}}) {
    text += std::to_string(easting) + " 0";
    for (const Pair& p : pairs) text += " " + (file->contains(p) ? file->at(p) : std::string("*"));
    text += "\n";
  }

  startWith(1);
  const fs::path survey = session_->folder() / "mawlamyine.xyz";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // import reads it.
  std::ofstream(survey) << text;
  Shell& shell = session_->shell();
  ASSERT_EQ(shell.Database.NumSoundings, 7);
  importXyzDc(*session_, survey);
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session_->boxTexts());
  // The streamed front() is evaluated only on failure, when the list has an entry.
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts().front();
  SoundingDatabase& database = shell.Database;
  ASSERT_EQ(database.NumSoundings, 9);
  ASSERT_EQ(database.NumProfiles, 3);
  const ProfileRecord& line = database.Profiles(3);
  EXPECT_EQ(line.ProfileName.trimmed(), "MAWLAMYINE");
  EXPECT_EQ(line.SoundingCount, 2);
  EXPECT_EQ(line.Distance(2), 100.0f);
  EXPECT_FALSE(database.Saved) << "the database is marked changed";
  EXPECT_EQ(settingsCommon().IPctPpmUnit, 3);

  for (int station = 1; station <= 2; ++station) {
    SCOPED_TRACE(station);
    const std::map<Pair, std::string>& printed = station == 1 ? one : two;
    // Seven soundings were there before, so the stations are numbers 8 and 9.
    const int k = 7 + station;
    {
      const SoundingRecord& s = database.Soundings(k);
      EXPECT_EQ(s.SoundingName.trimmed(), "MAWLAMYINE-0000" + std::to_string(station));
      EXPECT_TRUE(sameDataType(s.DataType, kSchlumbergerArray));
      // Both stations carry all 32 pairs, including those without a reading.
      ASSERT_EQ(s.NumPoints, 32);
      ASSERT_EQ(s.NumAbscissae, 2);
      int read = 0;
      for (int j = 1; j <= 32; ++j) {
        const Pair& p = pairs[static_cast<std::size_t>(j - 1)];
        EXPECT_FLOAT_EQ(s.TIME(j, 1), static_cast<float>(p.first));
        EXPECT_FLOAT_EQ(s.TIME(j, 2), static_cast<float>(2 * p.second));
        if (printed.contains(p)) {
          ++read;
          EXPECT_FLOAT_EQ(s.VOLTS(j, 1), std::stof(printed.at(p))) << "AB/2 " << p.first;
          EXPECT_FALSE(isTrue(s.LMASK(j, 1)));
        } else {
          EXPECT_EQ(s.VOLTS(j, 1), kXyzMissingValue);
          EXPECT_TRUE(isTrue(s.LMASK(j, 1))) << "a missing reading is masked";
        }
      }
      // Guards the lookup by pair: every printed reading must have met its column, leaving 6
      // masked points in the first station and 3 in the second.
      EXPECT_EQ(read, station == 1 ? 26 : 29);
    }
    // The index is set before the call that shows the sounding; the name check then proves the
    // right station is about to be inverted.
    stateCommon().OpenSounding = k;
    shell.ShowDatabaseSounding(true, true);
    ASSERT_EQ(shell.WorkSounding.SoundingName.trimmed(), "MAWLAMYINE-0000" + std::to_string(station));
    const float misfit = estimateAndInvert();
    const float twin = examples.Soundings(station).MisfitPercent;
    // Allows a tenth more than the twin: a twin at 5.0 percent permits up to 5.5.
    EXPECT_LE(misfit, 1.1f * twin) << "the example's fit is " << twin;
  }
}

TEST(XyzDcImportSession, AnEmptyDatabaseTakesTheFilesNameAndABadFileChangesNothing) {
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  const std::string survey =
      "/AB: 2 4 6 10\n/MN: 0.5 0.5 1 1\nLINE 1200N\n"
      "1000.0 1200.0 120.5 98.1 75.0 60.2\n1050.0 1200.0 118.0 97.2 74.1 61.0\n";
  std::ofstream(session.folder() / "SURVEY.2021.XYZ") << survey;
  importXyzDc(session, session.folder() / "SURVEY.2021.XYZ");
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  // The name ends at the first dot, so "2021" is dropped along with the extension.
  EXPECT_EQ(shell.Database.DatabaseName.trimmed(), "SURVEY");
  ASSERT_EQ(shell.Database.NumSoundings, 2);
  EXPECT_EQ(shell.Database.Soundings(2).SoundingName.trimmed(), "1200N-00002");

  // Set by hand after the first import, so that a flag still true at the end shows the refused
  // import left it alone.
  shell.Database.Saved = true;
  std::ofstream(session.folder() / "BAD.XYZ") << survey << "LINE 1300N\n1000 1300 1 2 3 4\n1050 1300 1 2 X 4\n";
  importXyzDc(session, session.folder() / "BAD.XYZ");
  EXPECT_TRUE(shell.Cancelled);
  ASSERT_FALSE(session.boxTexts().empty());
  // The box texts accumulate over the session, so the newest is last. The line number is padded to
  // five characters.
  EXPECT_EQ(session.boxTexts().back(),
            "READ ERROR OR BAD DATA IN FILE " + (session.folder() / "BAD.XYZ").string() +
                " LINE:    8\r\n3 stations were read before it; the import adds none.");
  EXPECT_EQ(shell.Database.NumSoundings, 2);
  EXPECT_EQ(shell.Database.NumProfiles, 1);
  EXPECT_TRUE(shell.Database.Saved) << "nothing changed";
  EXPECT_EQ(shell.Database.DatabaseName.trimmed(), "SURVEY");
}

}  // namespace
}  // namespace orva
