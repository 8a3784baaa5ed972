// The station rows of XYZ surveys read through the program's own loop: File > Import > XYZ Data File
// > DC Resistivity Data, Frequency EM Data, EM Conductivity Data and TEM Data chosen from the root
// window's menu bar, the dialogs answered by script. A line of ten stations whose fifth easting is
// written as NaN, 5m, -, 1e400, 1.2.3, n/a, in fullwidth digits or with a byte that is no text is
// refused naming the line of the file, the field and its form, and imports nothing. A remark among
// the stations, or a TIE record, ends its survey line: the stations after it up to the next LINE
// record are told, how many and from which lines, and the others read. Such rows with no station
// after them, and a heading after a LINE record, read as before, without a word.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/sounding_database.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/xyz_dc_import_script.h"
#include "tests/shell/xyz_import_script.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace xyz_station_rows {  // its own names beside the other tests' in one unity file

namespace fs = std::filesystem;

using testing_support::ScriptedSession;

constexpr int kImportXyzEmConductivity = 40141;
constexpr int kImportXyzTem = 40270;

// An XYZ import: its command, the header records its file needs before each LINE record, the
// values of a station after its easting and northing, and its dialogs answered.
struct XyzRoute {
  const char* name;
  int command;
  std::string head;
  std::string values;
  std::function<void(DialogScript&)> answers;
};

std::vector<XyzRoute> xyzRoutes() {
  const auto columns = [](DialogScript& d) {
    d.type(1275, "1").type(1277, "2").type(1281, "0").type(1280, "0").type(1283, "3").press(kDialogButtonOk);
  };
  const auto asTheyAreThenColumns = [columns](DialogScript& d) {
    d.next().press(kDialogButtonOk);
    columns(d.next());
  };
  return {
      {"DC resistivity", testing_support::kImportXyzDc, "/AB: 2 4 6 10\n/MN: 0.5 0.5 1 1\n", "120.5 98.1 75.0 60.2",
       testing_support::answerXyzDcDialogs},
      {"frequency EM (MaxMin)", testing_support::kImportXyzFemCommand, "/FREQ: 440 1760\n", "9.6 7.41 16.17 8.52",
       testing_support::answerMaxMinSurveyDialogs},
      {"EM conductivity", kImportXyzEmConductivity, "/FREQ: 10000 10000 10000\n/SPACINGS: 1.48 2.82 4.49\n/HEIGHTS: 1 1 1\n",
       "12.5 0.4 14.1 0.5 15.3 0.6", asTheyAreThenColumns},
      {"TEM", kImportXyzTem, "/TIMESSTART: 0.1 0.2 0.4\n/TIMESEND: 0.2 0.4 0.8\n", "0.0015 0.00025 0.000035",
       asTheyAreThenColumns},
  };
}

// Stations first to last of a survey line heading east along the northing given, one row each.
std::string stations(const XyzRoute& route, int first, int last, int northing = 2000) {
  std::string rows;
  for (int i = first; i <= last; ++i) {
    rows += std::to_string(1000 + 10 * i) + "\t" + std::to_string(northing) + "\t" + route.values + "\n";
  }
  return rows;
}

// The number of lines of the text.
int linesOf(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class XyzStationRows : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.start()); }

  // The import of the text as a file through the route; the boxes it showed.
  std::vector<std::string> import(const XyzRoute& route, const std::string& text) {
    file_ = session_.folder() / "SURVEY.XYZ";
    testing_support::writeWholeFile(file_, text);
    const std::size_t before = session_.boxTexts().size();
    StandardDialogScript files;
    files.chooseFiles({file_.string()});
    DialogScript script;
    route.answers(script);
    EXPECT_TRUE(session_.choose(route.command, kRootWindow));
    const std::vector<std::string> all = session_.boxTexts();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }

  // The bad-data box of a row of the file.
  std::string refusal(int line, const std::string& why, int stationsBefore) const {
    std::string number = std::to_string(line);
    number.insert(0, 5 - number.size(), ' ');
    return "READ ERROR OR BAD DATA IN FILE " + file_.string() + " LINE:" + number + "\r\n" + why + "\r\n" +
           std::to_string(stationsBefore) + " stations were read before it; the import adds none.";
  }

  const SoundingDatabase& database() { return session_.shell().Database; }

  ScriptedSession session_;
  fs::path file_;
};

TEST_F(XyzStationRows, AStationWhoseEastingIsWrittenForANumberThatIsNoneIsRefusedOnEveryRoute) {
  struct Easting {
    std::string word;
    std::string why;
  };
  const Easting eastings[] = {
      {"nan", "Field 1 is NAN, not a number."},
      {"5m", "Field 1 is 5M, not a number."},
      {"-", "Field 1 is -, not a number."},
      {"1e400", "Field 1 is 1E400, a number too large to be stored."},
      {"1.2.3", "Field 1 is 1.2.3, not a number."},
      {"n/a", "Field 1 is N/A, not a number."},
      {"\xEF\xBC\x91\xEF\xBC\x90\xEF\xBC\x95\xEF\xBC\x90", "Field 1 holds the character U+FF11, which no number holds."},
      {"10\x81" "50", "Field 1 holds character 0x81, which no number holds."},
  };
  for (const XyzRoute& route : xyzRoutes()) {
    SCOPED_TRACE(route.name);
    for (const Easting& e : eastings) {
      SCOPED_TRACE(e.word);
      const int soundings = database().NumSoundings;
      const std::string before = route.head + "LINE L1\n" + stations(route, 1, 4);
      const std::string text = before + e.word + "\t2000\t" + route.values + "\n" + stations(route, 6, 10);
      const std::vector<std::string> told = import(route, text);
      EXPECT_EQ(told, std::vector<std::string>{refusal(linesOf(before) + 1, e.why, 4)});
      EXPECT_TRUE(session_.shell().Cancelled);
      EXPECT_EQ(database().NumSoundings, soundings);
    }
  }
}

TEST_F(XyzStationRows, TheStationsAfterARowThatEndsTheirSurveyLineAreToldAndTheOthersRead) {
  for (const XyzRoute& route : xyzRoutes()) {
    SCOPED_TRACE(route.name);
    const int soundings = database().NumSoundings;
    const int profiles = database().NumProfiles;
    // Line L1: four stations, a remark, six more; line L2: four stations, a TIE record and its three
    // stations; line L3 under a heading: four stations, then a line of dashes; line L4: four
    // stations and an end mark.
    const std::string l1 = route.head + "LINE L1\n" + stations(route, 1, 4) + "Remark: power line, readings disturbed\n";
    const std::string l2 = l1 + stations(route, 5, 10) + route.head + "LINE L2\n" + stations(route, 1, 4, 2100) +
                           "TIE 12\n";
    const std::string l3 = l2 + stations(route, 1, 3, 2200) + route.head + "LINE L3\nX\tY\tREADINGS\n" +
                           stations(route, 1, 4, 2300) + "----------\n";
    const std::string text = l3 + route.head + "LINE L4\n" + stations(route, 1, 4, 2400) + "END\n";
    const int remark = linesOf(l1);
    const int tie = linesOf(l2);
    const std::vector<std::string> told = import(route, text);
    EXPECT_EQ(told, std::vector<std::string>{
                  "Stations not read from " + file_.string() +
                  ": a row that is no station, or a header record, ends its survey line, and the station rows after "
                  "it up to the next LINE record are passed over.\r\n"
                  "line " + std::to_string(remark) + " (REMARK:) ends survey line L1: 6 stations not read, lines " +
                  std::to_string(remark + 1) + " to " + std::to_string(remark + 6) + "\r\n"
                  "line " + std::to_string(tie) + " (TIE) ends survey line L2: 3 stations not read, lines " +
                  std::to_string(tie + 1) + " to " + std::to_string(tie + 3)});
    EXPECT_FALSE(session_.shell().Cancelled);
    EXPECT_EQ(database().NumSoundings, soundings + 16);
    ASSERT_EQ(database().NumProfiles, profiles + 4);
    for (int p = 1; p <= 4; ++p) {
      const ProfileRecord& profile = database().Profiles(profiles + p);
      EXPECT_EQ(profile.ProfileName.trimmed(), "L" + std::to_string(p));
      EXPECT_EQ(profile.SoundingCount, 4);
    }
    // The same lines with their rows that end a line, and no station after those rows: read as they
    // are, without a word.
    const int read = database().NumSoundings;
    const std::string ends = route.head + "LINE L1\n" + stations(route, 1, 4) + "Remark: end of line\n" + route.head +
                             "LINE L2\n" + stations(route, 1, 4, 2100) + "TIE 12\n" + route.head + "LINE L3\n" +
                             stations(route, 1, 4, 2200) + "----------\n";
    EXPECT_EQ(import(route, ends), std::vector<std::string>{});
    EXPECT_EQ(database().NumSoundings, read + 12);
  }
}

}  // namespace xyz_station_rows
}  // namespace
}  // namespace orva
