// Files where a reader could take pieces of a number for numbers, each written by the test as a
// person or a spreadsheet writes it and read through the program's own loop (File > Import > ...
// through the command table, the dialogs answered by script): a title or one row with commas above
// tab rows of grouped numbers, a trailing comma, German decimal commas under a title, comma rows
// followed by tab rows of decimal commas, a number with two thousands separators in the last column
// read, grouped numbers and decimal commas unquoted in a comma file with a heading, bytes that are no
// text in the first row. Each is refused naming its line, its field and what it saw, and imports
// nothing, on the DC, station-location, XYZ FEM, XYZ DC, multi-sounding TEM, system-response, marine
// FEM, model and well-log imports; files that mean what they say read every number as written. The
// model import with its distance column 0 and the well-log import with its depth column 0 say why
// they do nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/plots/sysresp/system_window_fixture.h"
#include "tests/shell/blocky_well_log.h"
#include "tests/shell/column_import_routes.h"
#include "tests/shell/flat_model_values.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/xyz_dc_import_script.h"
#include "tests/shell/xyz_import_script.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/text_fields.h"

namespace orva {
namespace {
namespace whole_numbers {  // its own names beside the other tests' in one unity file

namespace fs = std::filesystem;

using testing_support::ColumnImportRoute;
using testing_support::ScriptedSession;

const std::string kBetweenTabs = ", in a line whose fields are separated by tabs or blanks";
const std::string kThousands = ", a number written with a thousands separator" + kBetweenTabs;
const std::string kDecimalComma = ", a number written with a decimal comma" + kBetweenTabs;
const std::string kPastTheHeading =
    ", past the 4 fields that the heading in line 1 names: a number in the line may hold a comma (a thousands "
    "separator or a decimal comma), which a comma-separated file cannot tell from a separator";

constexpr int kImportSystem = 40181;
constexpr int kSystemColumnsDialog = 235;
constexpr int kSystemWindowCancel = 40140;

// A column file's refusal as the box says it.
std::string columnRefusal(const fs::path& file, int line, const std::string& why) {
  return "Line " + std::to_string(line) + " of " + file.filename().string() + ": " + why + ". Nothing was imported.";
}

// An XYZ file's refusal as the box says it, why with a capital, after the stations read before it.
std::string xyzRefusal(const fs::path& file, int line, std::string why, int stationsBefore = 0) {
  std::string number = std::to_string(line);
  number.insert(0, 5 - number.size(), ' ');
  why.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(why.front())));
  return "READ ERROR OR BAD DATA IN FILE " + file.string() + " LINE:" + number + "\r\n" + why +
         ".\r\n" + std::to_string(stationsBefore) + (stationsBefore == 1 ? " station was" : " stations were") +
         " read before it; the import adds none.";
}

// The boxes the run showed.
std::vector<std::string> boxesOf(ScriptedSession& session, const std::function<void()>& run) {
  const std::size_t before = session.boxTexts().size();
  run();
  const std::vector<std::string> all = session.boxTexts();
  return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

// Rows of tab-separated words, each ended by CR LF.
std::string tabRows(const std::vector<std::vector<std::string>>& rows, const std::string& separator = "\t") {
  std::string text;
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t k = 0; k < row.size(); ++k) text += (k > 0 ? separator : "") + row[k];
    text += "\r\n";
  }
  return text;
}

// The DC import of the files: AB/2 in column 1, the resistivity in column 3.
ColumnImportRoute dcColumnsOneAndThree() {
  ColumnImportRoute route = testing_support::routeNamed("DC Schlumberger");
  route.columns = {{1044, "1"}, {1068, "0"}, {1045, "3"}, {testing_support::kErrorsField, "0"},
                   {testing_support::kMasksField, "0"}};
  return route;
}

TEST(WholeNumbers, TheDcImportRefusesEveryFileThatWouldReadANumberInPiecesAndReadsTheOthersAsWritten) {
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  const ColumnImportRoute route = dcColumnsOneAndThree();
  ColumnImportRoute refused = route;
  refused.after = nullptr;
  const std::string grouped = tabRows({{"1.5", "0.5", "1,042.394", "4"}, {"3", "0.5", "1,003.25", "4"},
                                       {"6", "0.5", "1,120.5", "4"}, {"12", "0.5", "1,087.75", "4"}});
  const std::string plain = tabRows({{"1.5", "0.5", "1042.394", "4"}, {"3", "0.5", "1003.25", "4"},
                                     {"6", "0.5", "1120.5", "4"}, {"12", "0.5", "1087.75", "4"}});
  const std::string noText = "1.5\t0.5\t14\xC3(3\t4\r\n3\t0.5\t1003.25\t4\r\n6\t0.5\t1120.5\t4\r\n";
  struct File {
    const char* name;
    std::string text;
    int line;         // refused at; 0: read
    std::string why;  // the refusal's reason, or the question asked about the lines not read
  };
  const File files[] = {
      {"a title with a comma", "Survey 2023,line 5\r\n" + grouped, 2, "field 3 is 1,042.394" + kThousands},
      {"one comma-separated row", grouped + "8,0.5,950.2,2\r\n", 1, "field 3 is 1,042.394" + kThousands},
      {"a trailing comma on one row", tabRows({{"1.5", "0.5", "1,042.394", "4,"}, {"3", "0.5", "1,003.25", "4"}}), 1,
       "field 3 is 1,042.394" + kThousands},
      {"German numbers under a title with a comma",
       "Messung 2023,Profil 5\r\n" + tabRows({{"1,5", "0,5", "143,876", "4,0"}, {"3,0", "0,5", "150,25", "4,0"}}), 2,
       "field 1 is 1,5" + kDecimalComma},
      {"comma rows, then tab rows of decimal commas",
       tabRows({{"1.5", "0.5", "120.5", "4"}, {"3", "0.5", "118.25", "4"}}, ",") +
           tabRows({{"4,6", "1,5", "231,66", "9,27"}, {"6,0", "1,5", "240,5", "9,27"}}),
       3, "field 1 is 4,6" + kDecimalComma},
      {"two thousands separators in the last column read",
       tabRows({{"1.5", "0.5", "2,345,678.5", "4"}, {"3", "0.5", "5,734,100.25", "4"}}), 1,
       "field 3 is 2,345,678.5" + kThousands},
      {"grouped numbers under a comma heading", "ab2,mn,rho,err\r\n10.0,2.5,1,043.87,41.755\r\n", 2,
       "field 5 is 41.755" + kPastTheHeading},
      {"decimal commas under a comma heading", "ab2,mn,rho,err\r\n1,5,1,5,63,25,2,5\r\n", 2,
       "field 5 is 63" + kPastTheHeading},
      {"tab rows under a comma title", "Survey 2023,line 5\r\n" + plain, 0, ""},
      {"a comma file with a title and a heading",
       "Lake Tahoe, Nevada\r\nab2,mn,rho,err\r\n" + tabRows({{"1.5", "0.5", "1042.394", "4"}, {"3", "0.5", "1003.25", "4"},
                                                           {"6", "0.5", "1120.5", "4"}, {"12", "0.5", "1087.75", "4"}},
                                                          ","),
       0, ""},
      {"a title holding 1,234", "Survey of 1,234 stations\r\n" + plain, 0, ""},
  };
  const std::vector<float> rho = {1042.394f, 1003.25f, 1120.5f, 1087.75f};
  for (const File& f : files) {
    SCOPED_TRACE(f.name);
    const fs::path file = session.folder() / "DC.TXT";
    testing_support::writeWholeFile(file, f.text);
    const std::vector<std::string> told =
        boxesOf(session, [&] { testing_support::importThrough(session, f.line > 0 ? refused : route, file); });
    if (f.line > 0) {
      EXPECT_EQ(told, std::vector<std::string>{columnRefusal(file, f.line, f.why)});
      EXPECT_TRUE(session.shell().Cancelled);
      continue;
    }
    EXPECT_TRUE(told.empty()) << told.front();
    ASSERT_FALSE(session.shell().Cancelled);
    const SoundingRecord& s = session.shell().WorkSounding;
    ASSERT_EQ(s.NumPoints, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.VOLTS(i, 1), rho[static_cast<std::size_t>(i - 1)]) << i;
  }

  // Bytes that are no text in the first row of data are named, not passed over as a heading.
  const fs::path file = session.folder() / "NOTEXT.TXT";
  testing_support::writeWholeFile(file, noText);
  const std::vector<std::string> told = boxesOf(session, [&] { testing_support::importThrough(session, refused, file); });
  EXPECT_EQ(told, std::vector<std::string>{"Lines not read from NOTEXT.TXT:\r\nline 1, column 11: character 0xC3 "
                                           "inside word 3\r\nImport the other 2 rows?"});
}

// A session on the example database with the sounding window of its first sounding open.
class WholeNumbersSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
  }
  // The command run from the window on the file, the dialogs answered; the boxes it showed.
  std::vector<std::string> run(int command, int window, const fs::path& file,
                               const std::function<void(DialogScript&)>& answers) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    answers(script);
    return boxesOf(*session_, [&] { session_->command(command, window); });
  }
  fs::path write(const std::string& name, const std::string& text) {
    const fs::path file = session_->folder() / name;
    testing_support::writeWholeFile(file, text);
    return file;
  }
  int openFirstSounding() {
    stateCommon().OpenSounding = 1;
    shell().ShowDatabaseSounding(true, true);
    return stateCommon().SoundingWindow;
  }
  Shell& shell() { return session_->shell(); }
  const fs::path samples_ = fs::absolute("fixtures/samples");  // before the session enters its folder
  std::unique_ptr<ScriptedSession> session_;
};

TEST_F(WholeNumbersSession, CommaRowsFollowedByTabRowsOfDecimalCommasAreRefusedOnEveryRoute) {
  const SoundingDatabase& database = shell().Database;
  const int soundings = database.NumSoundings;
  const float met1Easting = database.Soundings(testing_support::kMet1).Easting;

  const fs::path stations = write("STATIONS.TXT", "MET10,604300.5,5734100.25,412.5\r\nMET1,604310.5,5734110.25,413.5\r\n"
                                                  "MET2\t604320,5\t5734120,25\t414,5\r\n");
  EXPECT_EQ(run(testing_support::kImportStations, kRootWindow, stations,
                [](DialogScript& d) { d.whileShown(testing_support::kStationColumnsDialog).press(kDialogButtonOk); }),
            std::vector<std::string>{columnRefusal(stations, 3, "field 2 is 604320,5" + kDecimalComma)});
  EXPECT_EQ(database.Soundings(testing_support::kMet1).Easting, met1Easting);

  // The MaxMin survey of the samples: its head, two rows joined by commas, then the rest between
  // tabs with decimal commas.
  std::istringstream sample(testing_support::fileContent(samples_ / "example.xyz"));
  std::string maxMin;
  int row = 0;
  int firstRow = 0;
  int firstTabRow = 0;
  std::vector<std::string> firstTabWords;
  int line = 0;
  for (std::string text; std::getline(sample, text) && row < 6;) {
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (row == 0 && (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))) {
      maxMin += text + "\n";
      continue;
    }
    if (firstRow == 0) firstRow = line;
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (row >= 2) {
      for (std::string& word : w) std::replace(word.begin(), word.end(), '.', ',');
      if (firstTabRow == 0) {
        firstTabRow = line;
        firstTabWords = w;
      }
    }
    maxMin += tabRows({w}, row < 2 ? "," : "\t");
    ++row;
  }
  const fs::path xyz = write("MAXMIN.XYZ", maxMin);
  std::size_t field = 0;
  while (field < firstTabWords.size() && firstTabWords[field].find(',') == std::string::npos) ++field;
  ASSERT_LT(field, firstTabWords.size());
  const std::string& word = firstTabWords[field];
  EXPECT_EQ(boxesOf(*session_, [&] { testing_support::importMaxMinSurvey(*session_, xyz); }),
            std::vector<std::string>{xyzRefusal(xyz, firstTabRow,
                                                "field " + std::to_string(field + 1) + " is " + word +
                                                    ", a number written with " +
                                                    std::string(commaNumberWords(commaNumberKind(word))) +
                                                    kBetweenTabs,
                                                firstTabRow - firstRow)});
  EXPECT_EQ(database.NumSoundings, soundings);

  const fs::path lakes = write("LAKES.DAT", "120.5,340.25,0,0,1e-05,0.0015\r\n120.5,340.25,0,0,2e-05,0.00075\r\n"
                                            "120,5\t340,25\t0\t0\t4e-05\t0,0005\r\n");
  EXPECT_EQ(run(testing_support::kImportMultiSoundingTem, kRootWindow, lakes,
                [](DialogScript& d) {
                  d.next().press(testing_support::kCoincidentLoopButton).press(testing_support::kVoltsPerAmpButton);
                  d.press(testing_support::kMicrosecondsButton).press(kDialogButtonOk);
                  d.whileShown(testing_support::kMultiTemColumnsDialog)
                      .type(1277, "1").type(1275, "2").type(1281, "3").type(1571, "4").type(1222, "5").type(1223, "6")
                      .type(1574, "1").type(1575, "412.09").type(1227, "20.3").type(1228, "20.3")
                      .press(kDialogButtonOk);
                }),
            std::vector<std::string>{columnRefusal(lakes, 3, "field 1 is 120,5" + kDecimalComma)});
  EXPECT_EQ(database.NumSoundings, soundings);

  // The system response of the first sounding: a window that opened would be cancelled.
  const int window = openFirstSounding();
  ASSERT_GT(window, 0);
  const int samples = shell().WorkSounding.NumSystem;
  const fs::path pulse = write("PULSE.SYS", "0.5,0.1\r\n1.0,0.6\r\n1,5\t0,8\r\n2,0\t0,4\r\n");
  testing_support::whenSystemWindowShows(
      [](platform::NativeWindow& w) { return platform::simulateToolbarClick(w, kSystemWindowCancel); }, 200);
  EXPECT_EQ(run(kImportSystem, window, pulse,
                [](DialogScript& d) {
                  d.whileShown(kSystemColumnsDialog).type(1428, "1").type(1429, "2").press(kDialogButtonOk);
                }),
            std::vector<std::string>{columnRefusal(pulse, 3, "field 1 is 1,5" + kDecimalComma)});
  EXPECT_EQ(shell().WorkSounding.NumSystem, samples);
}

TEST_F(WholeNumbersSession, ATabRowAmongCommaRowsOfAnXyzDcSurveyIsRefusedAtItsGroupedNumber) {
  const int soundings = shell().Database.NumSoundings;
  const fs::path file = write("DC.XYZ", "/AB: 2 4 6 10\n/MN: 0.5 0.5 1 1\nLINE L1\n"
                                        "1,000.0\t1200.0\t120.5\t98.1\t75.0\t60.2\n"
                                        "1050.0,1200.0,118.0,97.2,74.1,61.0\n"
                                        "1,100.0\t1200.0\t117.5\t96.0\t73.2\t60.8\n");
  EXPECT_EQ(boxesOf(*session_, [&] { testing_support::importXyzDc(*session_, file); }),
            std::vector<std::string>{xyzRefusal(file, 4, "field 1 is 1,000.0" + kThousands)});
  EXPECT_EQ(shell().Database.NumSoundings, soundings);

  // Its rows without the grouping, one of them joined by commas: refused at that row.
  const fs::path mixed = write("MIXED.XYZ", "/AB: 2 4 6 10\n/MN: 0.5 0.5 1 1\nLINE L1\n"
                                            "1000.0\t1200.0\t120.5\t98.1\t75.0\t60.2\n"
                                            "1050.0,1200.0,118.0,97.2,74.1,61.0\n");
  EXPECT_EQ(boxesOf(*session_, [&] { testing_support::importXyzDc(*session_, mixed); }),
            std::vector<std::string>{xyzRefusal(mixed, 5,
                                                "field 1 is 1050.0,1200.0,118.0,97.2,74.1,61.0, fields separated by "
                                                "commas, in a file whose data rows from line 4 on separate their "
                                                "fields by tabs or blanks",
                                                1)});
  EXPECT_EQ(shell().Database.NumSoundings, soundings);

  // A German sheet's grouping in the first field, whose piece before the comma is no number.
  const fs::path german = write("GERMAN.XYZ", "/AB: 2 4 6 10\n/MN: 0.5 0.5 1 1\nLINE L1\n"
                                              "2.076.562,0\t1200,0\t120,5\t98,1\t75,0\t60,2\n"
                                              "2.076.612,0\t1200,0\t118,0\t97,2\t74,1\t61,0\n");
  EXPECT_EQ(boxesOf(*session_, [&] { testing_support::importXyzDc(*session_, german); }),
            std::vector<std::string>{xyzRefusal(german, 4, "field 1 is 2.076.562,0" + kDecimalComma)});
  EXPECT_EQ(shell().Database.NumSoundings, soundings);
}

TEST(WholeNumbers, TheMarineFemImportRefusesTabRowsOfDecimalCommasAfterCommaRows) {
  const ColumnImportRoute& route = testing_support::routeNamed("marine CSEM");
  ScriptedSession session(testing_support::menuModeArguments(route.mode));
  ASSERT_TRUE(session.start());
  ColumnImportRoute refused = route;
  refused.after = nullptr;
  const fs::path file = session.folder() / "CSEM.DAT";
  testing_support::writeWholeFile(file, "1000,0.2,-40,0.5,0.5,0\r\n2000,0.1,-80,0.5,0.5,0\r\n"
                                        "3000\t0,0667\t-120\t0,5\t0,5\t0\r\n");
  EXPECT_EQ(boxesOf(session, [&] { testing_support::importThrough(session, refused, file); }),
            std::vector<std::string>{columnRefusal(file, 3, "field 2 is 0,0667" + kDecimalComma)});
  EXPECT_TRUE(session.shell().Cancelled);
}

TEST_F(WholeNumbersSession, TheModelAndWellLogImportsRefuseGroupedNumbersAndSayWhyTheyNeedADistanceOrDepthColumn) {
  const int window = openFirstSounding();
  ASSERT_GT(window, 0);
  const std::vector<float> values = testing_support::modelValuesOf(shell().WorkSounding);
  const fs::path model = write("MODEL.TXT", "Survey 2023,line 5\r\n1\t1,042.5\t2.5\r\n2\t20.25\t10\r\n3\t500\r\n");
  EXPECT_EQ(run(testing_support::kImportModel, window, model,
                [](DialogScript& d) {
                  d.whileShown(testing_support::kModelColumnsDialog).type(1045, "2").type(1077, "3")
                      .press(testing_support::kModelThicknessButton).press(kDialogButtonOk);
                }),
            std::vector<std::string>{columnRefusal(model, 2, "field 2 is 1,042.5" + kThousands)});
  EXPECT_EQ(testing_support::modelValuesOf(shell().WorkSounding), values);

  const fs::path log = write("WELL.LOG", "DEPTH RES\r\n0.5\t12.5\r\n1.0\t2,345,678.5\r\n1.5\t13.0\r\n");
  EXPECT_EQ(run(testing_support::kImportWellLogCommand, kRootWindow, log,
                [](DialogScript& d) { testing_support::answerBlockyLogColumns(d); }),
            std::vector<std::string>{columnRefusal(log, 3, "field 2 is 2,345,678.5" + kThousands)});

  // A distance or depth column of 0 (a file of one column of resistivities): OK tells why and
  // leaves the dialog open, which is then cancelled; nothing is read.
  struct NoColumn {
    int command;
    int window;
    int dialog;
    std::vector<std::pair<int, const char*>> columns;  // field, column typed
    std::string box;
  };
  const fs::path column = write("RHO.TXT", "100\r\n20\r\n500\r\n");
  for (const NoColumn& c : {NoColumn{testing_support::kImportModel, window, testing_support::kModelColumnsDialog,
                                     {{1045, "1"}, {1077, "0"}}, "The column of the distance must be 1 or more"},
                            NoColumn{testing_support::kImportWellLogCommand, kRootWindow,
                                     testing_support::kWellLogColumnsDialog, {{1077, "0"}, {1045, "1"}, {1389, "0"}},
                                     "The column of the depth must be 1 or more"}}) {
    EXPECT_EQ(run(c.command, c.window, column,
                  [&](DialogScript& d) {
                    DialogScript& answers = d.whileShown(c.dialog);
                    for (const auto& [field, typed] : c.columns) answers.type(field, typed);
                    answers.press(kDialogButtonOk);
                    d.whileShown(c.dialog).press(kDialogButtonCancel);
                  }),
              std::vector<std::string>{c.box});
    EXPECT_EQ(testing_support::modelValuesOf(shell().WorkSounding), values);
    EXPECT_EQ(shell().WellLog.SampleCount, 0);
  }
}

}  // namespace whole_numbers
}  // namespace
}  // namespace orva
