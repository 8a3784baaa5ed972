// Names read from inside files keep their letters beyond ASCII, through the program's own loop with
// the file dialogs answered by script: the sounding names of a USF file (File > Import > USF Data
// File), the station names of a station file that gives those soundings their places (File >
// Import > Station locations), the line names of an XYZ file as sounding and profile names (File >
// Import > XYZ Data File), each cut to its field before the character a cut would split and kept
// by the database file; names made from long file names (a DC column file, an EDI file) cut alike.
// A stray byte inside a USF number (a NUL, a control character, an unprintable Latin-1 byte: read as a
// blank it would split the number in two) refuses its line, naming it and the byte's column; in a
// Latin-1 name it is the name's own.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/sounding_database.h"
#include "platform/utf8_text.h"
#include "shell/shell.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/dc_import_script.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/xyz_dc_import_script.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::kImportStations;
using testing_support::kStationColumnsDialog;

// A USF file of one-point Wenner soundings under the names given, as written between quotes.
std::string usfOfNames(const std::vector<std::string>& names) {
  std::string text = "//USF: Universal Sounding Format\n//SOUNDINGS: " + std::to_string(names.size()) +
                     "\n//ARRAY: WENNER\n//END\n";
  for (const std::string& name : names) {
    text += "/SOUNDING_NAME: '" + name + "'\n/POINTS: 1\n/END\nINDEX SPACING RESISTIVITY MASK ERROR_BAR\n"
            "1 10.0 55.0 1 2.5\n/END\n";
  }
  return text;
}

// Every name of the database, in order.
std::vector<std::string> soundingNames(const SoundingDatabase& database) {
  std::vector<std::string> names;
  for (int k = 1; k <= database.NumSoundings; ++k) names.emplace_back(database.SoundingNames(k).trimmed());
  return names;
}
std::vector<std::string> profileNames(const SoundingDatabase& database) {
  std::vector<std::string> names;
  for (int p = 1; p <= database.NumProfiles; ++p) names.emplace_back(database.ProfileNames(p).trimmed());
  return names;
}

void run(testing_support::ScriptedSession& session, int command, const fs::path& file) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;  // of its own: a modeless answer ends only at a wait after its dialog has gone
  if (command == kImportStations) script.whileShown(kStationColumnsDialog).press(kDialogButtonOk);  // name 1, ...
  session.command(command, kRootWindow);
}

// Saved by File > Save As into the file and read back by the program's reader.
SoundingDatabase savedAndReadBack(testing_support::ScriptedSession& session, const std::string& file) {
  StandardDialogScript files;
  files.chooseFiles({(session.folder() / file).string()});
  session.command(testing_support::kFileSaveAs, kRootWindow);
  SoundingDatabase reread;
  EXPECT_TRUE(testing_support::loadDatabaseFile(reread, session.folder() / file))
      << file << ": " << ::testing::PrintToString(session.boxTexts());
  return reread;
}

TEST(NamesInFiles, UsfSoundingNamesKeepTheirLettersAndStationFilesFindThem) {
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  const std::vector<std::string> written = {
      "S\u00fcd 1",       "\u0141\u00f3d\u017a_2", "\u6771\u4eac_3", "G\u00f6l_1", "G\u00fcl_1",
      "Station_North_Line_0001\u00fc",  // 25 bytes: the "ü" would be split by the 24-byte field
      "Tab\x01Name",                    // a control character
  };
  testing_support::writeWholeFile(session.folder() / "NAMES.USF", usfOfNames(written));
  run(session, testing_support::kImportUsf, session.folder() / "NAMES.USF");
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  const std::vector<std::string> kept = {
      "S\u00fcd 1", "\u0141\u00f3d\u017a_2", "\u6771\u4eac_3", "G\u00f6l_1", "G\u00fcl_1",
      "Station_North_Line_0001", "Tab Name"};
  EXPECT_EQ(soundingNames(shell.Database), kept);
  for (int k = 1; k <= shell.Database.NumSoundings; ++k) {
    EXPECT_EQ(shell.Database.Soundings(k).SoundingName, shell.Database.SoundingNames(k)) << k;
  }

  // Each station line finds its own sounding, the long name cut as the sounding's was.
  testing_support::writeWholeFile(session.folder() / "STATIONS.TXT",
                                  "\u0141\u00f3d\u017a_2 1002 2002 12\n\u6771\u4eac_3 1003 2003 13\n"
                                  "G\u00f6l_1 1004 2004 14\nG\u00fcl_1 1005 2005 15\n"
                                  "Station_North_Line_0001\u00fc 1006 2006 16\n");
  const std::size_t boxesBefore = session.boxTexts().size();
  run(session, kImportStations, session.folder() / "STATIONS.TXT");
  ASSERT_EQ(session.boxTexts().size(), boxesBefore + 1);
  EXPECT_EQ(session.boxTexts().back(), "    5 Values assigned,     2 Values not assigned,     0 Duplicates,     0 Not Matched");
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(shell.Database.Soundings(k).Easting, 1000.0f + static_cast<float>(k)) << k;

  const SoundingDatabase reread = savedAndReadBack(session, "NAMES.OVP");
  EXPECT_EQ(soundingNames(reread), kept);
}

TEST(NamesInFiles, AStrayByteInAUsfNumberRefusesItsLineNamingItsColumn) {
  struct Case {
    std::string name;
    std::string from, to;  // the second sounding's text changed
    std::string message;   // after "Error at line "
  };
  const std::string data = "1 10.0 55.0 1 2.5";
  const std::string notReadOn = " splits a word of the line: the file is not read from this line on";
  // "1 1.500 125.76", a byte, "94 1 3.10": read as a blank, 94 was the mask and 1 the error bar.
  const auto split = [&](char byte) { return std::string("1 1.500 125.76") + byte + "94 1 3.10"; };
  std::vector<Case> cases = {
      {"NUL", data, std::string("1 10.0 331.13\0" "3 1 2.5", 21), "    15\r\nNUL byte in column 14" + notReadOn},
      {"a header value", "/POINTS: 1", "/LOCATION: 100 2\x01" "00 10\n/POINTS: 1",
       "    12\r\nControl character 0x01 in column 17" + notReadOn},
  };
  for (const char byte : {'\x01', '\x07', '\x0B', '\x0C', '\x1A', '\x1B', '\x7F'}) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(byte));
    cases.push_back({hex, data, split(byte), "    15\r\nControl character " + std::string(hex) + " in column 15" + notReadOn});
  }
  cases.push_back({"a Latin-1 byte", data, split('\xB0'), "    15\r\nCharacter 0xB0 in column 15" + notReadOn});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScriptedSession session;
    ASSERT_TRUE(session.start());
    std::string text = usfOfNames({"First", "Second"});
    text.replace(text.rfind(c.from), c.from.size(), c.to);
    testing_support::writeWholeFile(session.folder() / "STRAY.USF", text);
    run(session, testing_support::kImportUsf, session.folder() / "STRAY.USF");
    EXPECT_TRUE(session.shell().Cancelled);
    EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"Error at line " + c.message});
    EXPECT_EQ(soundingNames(session.shell().Database), std::vector<std::string>{"First"}) << "the soundings before stay";
  }

  // "Äußere 1" in Latin-1: its 0xC4 and 0xDF are blanks of a name, never a reason to refuse it.
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  testing_support::writeWholeFile(session.folder() / "LATIN1.USF", usfOfNames({"\xC4u\xDF" "ere 1"}));
  run(session, testing_support::kImportUsf, session.folder() / "LATIN1.USF");
  EXPECT_FALSE(session.shell().Cancelled) << ::testing::PrintToString(session.boxTexts());
  EXPECT_EQ(soundingNames(session.shell().Database), std::vector<std::string>{" u ere 1"});
}

TEST(NamesInFiles, XyzLineNamesKeepTheirLettersInSoundingAndProfileNames) {
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  // The second line's name is 21 bytes: the 20-byte field would split its "Ł".
  const std::string second = "PRZEKR\u00d3J_P\u00d3\u0141NOCN";
  testing_support::writeWholeFile(session.folder() / "LINES.XYZ",
                                  "/AB: 2 4 6 10\n/MN: 0.5 0.5 1 1\nLINE \u0141\u00d3D\u0179\n"
                                  "1000.0 1200.0 120.5 98.1 75.0 60.2\n1050.0 1200.0 118.0 97.2 74.1 61.0\n"
                                  "LINE " + second + "\u0141\n"
                                  "1000.0 1300.0 121.5 99.1 76.0 61.2\n1050.0 1300.0 119.0 98.2 75.1 62.0\n");
  testing_support::importXyzDc(session, session.folder() / "LINES.XYZ");
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  const std::vector<std::string> soundings = soundingNames(shell.Database);
  ASSERT_EQ(soundings.size(), 4u);
  EXPECT_EQ(soundings[0], "\u0141\u00d3D\u0179-00001");
  EXPECT_EQ(soundings[1], "\u0141\u00d3D\u0179-00002");
  for (const std::string& name : {soundings[2], soundings[3]}) {
    EXPECT_TRUE(platform::isUtf8BeyondAscii(name)) << name;
    EXPECT_TRUE(name.starts_with(second)) << name;
  }
  EXPECT_NE(soundings[2], soundings[3]);
  const std::vector<std::string> profiles = {"\u0141\u00d3D\u0179", second};
  EXPECT_EQ(profileNames(shell.Database), profiles);

  const SoundingDatabase reread = savedAndReadBack(session, "LINES.OVP");
  EXPECT_EQ(soundingNames(reread), soundings);
  EXPECT_EQ(profileNames(reread), profiles);
}

// A sounding named after its file takes whole characters of a long UTF-8 name.
TEST(NamesInFiles, SoundingsNamedAfterLongFileNamesKeepWholeCharacters) {
  const fs::path ediFixture = fs::absolute("fixtures/samples/mt/pb23c.edi");  // before the session's folder
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  const std::string stem = "Station_North_Line_0001\u00fc";  // 25 bytes
  const fs::path column = session.folder() / (stem + ".txt");
  testing_support::writeWholeFile(column, "10 55\n20 61.5\n40 80\n");
  testing_support::DcAnswers wenner;
  wenner.arrayButton = testing_support::kWennerButton;
  wenner.voltCurrent = false;
  wenner.resistivity = 2;
  testing_support::importDc(session, column, wenner);
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  EXPECT_EQ(shell.WorkSounding.SoundingName.trimmed(), "Station_North_Line_0001");

  const fs::path edi = session.folder() / (stem + ".edi");
  fs::copy_file(ediFixture, edi);
  StandardDialogScript files;
  files.chooseFiles({edi.string()});
  DialogScript script;
  script.next().press(testing_support::kNo);  // "Save Changes To" the column file's sounding
  script.next().press(kDialogButtonOk);       // the EDI file's set 1
  script.whileShown(testing_support::kRotationDialog).press(testing_support::kInvariantButton).press(kDialogButtonOk);
  session.command(testing_support::kImportEdi, kRootWindow);
  ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
  EXPECT_EQ(shell.WorkSounding.SoundingName.trimmed(), "Station_North_Line_0001");  // no room for "Inv"
}

}  // namespace
}  // namespace orva
