// Files that pandas writes in a German or French spreadsheet's manner, read through the program's
// own loop (File > Import > ... through the command table, the dialogs answered by script):
// numbers with decimal commas in a tab- or blank-separated file (to_csv(sep='\t', decimal=',')), on
// every column import (DC, DC/IP, frequency EM, EM conductivity, MT, circular-loop Hz, marine CSEM,
// TEM, marine TEM, surface-to-borehole TEM), the station-location and model imports, the XYZ imports
// and the multi-sounding TEM import, are refused naming the line, the field and why, where a comma
// taken for a separator would cut every number in two; the same readings separated by commas read
// as before. A semicolon-separated station file whose names hold a comma and blanks is told as
// such, and a doubled quote in a quoted station name is one quote, as CSV has it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/column_import_routes.h"
#include "tests/shell/flat_model_values.h"
#include "tests/shell/route_pandas_files.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/xyz_dc_import_script.h"
#include "tests/shell/xyz_import_script.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::ColumnImportRoute;
using testing_support::ScriptedSession;

using testing_support::kImportModel;
using testing_support::kImportMultiSoundingTem;
using testing_support::kImportStations;
using testing_support::kModelColumnsDialog;
using testing_support::kModelThicknessButton;
using testing_support::kMultiTemColumnsDialog;
using testing_support::kStationColumnsDialog;

constexpr int kImportXyzEmConductivity = 40141;
constexpr int kImportXyzTem = 40270;

const std::string kWhy = ", a number written with a decimal comma, in a line whose fields are separated by tabs or blanks";

// The first field of the file's line (from 1) that holds a comma, its fields cut at sep, and the
// refusal a column import says of it.
struct CommaField {
  int field = 0;
  std::string text;
};
CommaField firstCommaField(const fs::path& file, int line, char sep) {
  std::istringstream lines(testing_support::fileContent(file));
  std::string text;
  for (int k = 1; k <= line; ++k) std::getline(lines, text);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  std::istringstream fields(text);
  int field = 0;
  for (std::string word; std::getline(fields, word, sep);) {
    ++field;
    if (word.find(',') != std::string::npos) return {field, word};
  }
  ADD_FAILURE() << "no comma in line " << line << " of " << file;
  return {};
}

std::string columnRefusal(const fs::path& file, int line, char sep) {
  const CommaField f = firstCommaField(file, line, sep);
  return "Line " + std::to_string(line) + " of " + file.filename().string() + ": field " + std::to_string(f.field) +
         " is " + f.text + kWhy + ". Nothing was imported.";
}

std::string xyzRefusal(const fs::path& file, int line, char sep) {
  const CommaField f = firstCommaField(file, line, sep);
  std::string lineText = std::to_string(line);
  lineText.insert(0, 5 - lineText.size(), ' ');
  return "READ ERROR OR BAD DATA IN FILE " + file.string() + " LINE:" + lineText + "\r\nField " +
         std::to_string(f.field) + " is " + f.text + kWhy + ".\r\n0 stations were read before it; the import adds none.";
}

// The route's six readings written by pandas with the separator and decimal mark given.
void writeRouteWithPandas(const ColumnImportRoute& route, const fs::path& file, const std::string& sep,
                          const std::string& decimal) {
  testing_support::writeRouteWithPandas(route, {{file, "sep='" + sep + "', decimal='" + decimal + "'"}});
}

// The surface-to-borehole TEM import, beside the routes of one Flat File Columns dialog each.
ColumnImportRoute boreholeTemRoute() {
  return {"surface-to-borehole TEM", MenuMode::SurfaceToBorehole, 40218,
          [](DialogScript& d) {
            d.whileShown(testing_support::kBoreholeDialog).press(1518).type(1509, "-300").type(1507, "-400").type(1506, "300").type(1510, "400");
            d.type(1520, "-200").type(1521, "700").type(1519, "60").press(kDialogButtonOk);
          },
          275, {{1222, "1"}, {1223, "2"}}, 0, nullptr,
          [](int i, float, bool) { return testing_support::lineOf(1e-5 * testing_support::twoTo(i), 1.5 / i); }};
}

TEST(DecimalCommaFiles, EveryColumnImportRefusesDecimalCommasBetweenTabsOrBlanksAndReadsCommaSeparatedFiles) {
  std::vector<ColumnImportRoute> routes = testing_support::columnImportRoutes();
  routes.push_back(boreholeTemRoute());
  for (const ColumnImportRoute& route : routes) {
    SCOPED_TRACE(std::string(route.name));
    ScriptedSession session(testing_support::menuModeArguments(route.mode));
    ASSERT_TRUE(session.start());
    Shell& shell = session.shell();
    ColumnImportRoute refused = route;
    refused.after = nullptr;  // the file is not read: nothing is shown after it
    for (const char sep : {'\t', ' '}) {
      SCOPED_TRACE(sep == '\t' ? "tabs" : "blanks");
      const fs::path file = session.folder() / "DECIMAL.TXT";
      writeRouteWithPandas(route, file, std::string(1, sep), ",");
      const std::size_t boxes = session.boxTexts().size();
      testing_support::importThrough(session, refused, file);
      EXPECT_TRUE(shell.Cancelled);
      ASSERT_EQ(session.boxTexts().size(), boxes + 1);
      EXPECT_EQ(session.boxTexts().back(), columnRefusal(file, 2, sep));
      EXPECT_EQ(shell.Database.NumSoundings, 0);
    }
    const fs::path commas = session.folder() / "POINTS.CSV";
    writeRouteWithPandas(route, commas, ",", ".");
    const std::size_t boxes = session.boxTexts().size();
    testing_support::importThrough(session, route, commas);
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session.boxTexts());
    EXPECT_EQ(session.boxTexts().size(), boxes) << session.boxTexts().back();
    EXPECT_EQ(shell.WorkSounding.NumPoints, testing_support::kRoutePoints);
  }
}

class DecimalCommaSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
  }

  // The command run from the window on the file, the dialogs answered by the script.
  void run(int command, int window, const fs::path& file, const std::function<void(DialogScript&)>& answers) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    answers(script);
    boxes_ = session_->boxTexts().size();
    session_->command(command, window);
  }
  // The boxes shown by the last command.
  std::vector<std::string> told() const {
    const std::vector<std::string> all = session_->boxTexts();
    return {all.begin() + static_cast<std::ptrdiff_t>(boxes_), all.end()};
  }
  // A file of one station (name, easting, northing and elevation as Python writes them) written by
  // pandas' to_csv with the arguments given, read by File > Import > Station locations with the
  // dialog's columns (name 1, easting 2, northing 3, elevation 4); the file.
  fs::path importStation(const std::string& name, const std::string& station, const std::string& arguments) {
    const fs::path file = folder() / name;
    testing_support::writeWithPandas(file, "pd.DataFrame([[" + station +
                                               "]], columns=['name', 'e', 'n', 'z']).to_csv(path, index=False, " +
                                               arguments + ")\n");
    run(kImportStations, kRootWindow, file,
        [](DialogScript& d) { d.whileShown(kStationColumnsDialog).press(kDialogButtonOk); });
    return file;
  }

  Shell& shell() { return session_->shell(); }
  fs::path folder() const { return session_->folder(); }
  const fs::path samples_ = fs::absolute("fixtures/samples");  // before the session enters its folder
  std::unique_ptr<ScriptedSession> session_;
  std::size_t boxes_ = 0;
};

TEST_F(DecimalCommaSession, StationLocationAndModelFilesWithDecimalCommasBetweenTabsOrBlanksAreRefused) {
  const SoundingRecord met1 = shell().Database.Soundings(testing_support::kMet1);
  ASSERT_EQ(met1.SoundingName.trimmed(), "MET1");
  for (const char sep : {'\t', ' '}) {
    SCOPED_TRACE(sep == '\t' ? "tabs" : "blanks");
    const fs::path stations =
        importStation("STATIONS.TXT", "'MET1', 512345.5, 2345678.25, 12.5", "sep='" + std::string(1, sep) + "', decimal=','");
    EXPECT_TRUE(shell().Cancelled);
    EXPECT_EQ(told(), std::vector<std::string>{columnRefusal(stations, 2, sep)});
    EXPECT_EQ(shell().Database.Soundings(testing_support::kMet1).Easting, met1.Easting);
  }

  stateCommon().OpenSounding = 1;
  shell().ShowDatabaseSounding(true, true);
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  const std::vector<float> values = testing_support::modelValuesOf(shell().WorkSounding);
  const std::vector<float> thicknesses = testing_support::modelThicknessesOf(shell().WorkSounding);
  const fs::path model = folder() / "MODEL.MDL";
  testing_support::writeWithPandas(
      model, "pd.DataFrame([[1, 100.5, 2.5], [2, 20.25, 10.0], [3, 500.0, None]], columns=['layer', 'rho', 'h'])"
             ".to_csv(path, sep='\\t', decimal=',', index=False)\n");
  run(kImportModel, window, model, [](DialogScript& d) {
    d.whileShown(kModelColumnsDialog).type(1045, "2").type(1077, "3").press(kModelThicknessButton).press(
        kDialogButtonOk);
  });
  EXPECT_TRUE(shell().Cancelled);
  EXPECT_EQ(told(), std::vector<std::string>{columnRefusal(model, 2, '\t')});
  EXPECT_EQ(testing_support::modelValuesOf(shell().WorkSounding), values);
  EXPECT_EQ(testing_support::modelThicknessesOf(shell().WorkSounding), thicknesses);
}

TEST_F(DecimalCommaSession, XyzAndMultiSoundingTemFilesWithDecimalCommasAreRefusedAtTheirFirstDataRow) {
  const fs::path& samples = samples_;
  struct Route {
    const char* name;
    const char* file;
    std::string code;  // Python writing it with pandas
    char sep;
    int line;  // the first data row
    std::function<void(ScriptedSession&, const fs::path&)> run;
    bool xyz;  // told as a bad record of an XYZ file, else as a column file's refusal
  };
  const auto columns = [](DialogScript& d) {
    d.type(1275, "1").type(1277, "2").type(1281, "0").type(1280, "0").type(1283, "3").press(kDialogButtonOk);
  };
  const auto run = [&](int command, const std::function<void(DialogScript&)>& answers) {
    return [command, answers](ScriptedSession& s, const fs::path& f) {
      StandardDialogScript files;
      files.chooseFiles({f.string()});
      DialogScript script;
      answers(script);
      s.command(command, kRootWindow);
    };
  };
  const std::string maxMin = (samples / "example.xyz").string();
  const Route routes[] = {
      // The MaxMin survey of the samples: its head, then its rows as pandas writes them.
      {"frequency EM", "MAXMIN.XYZ",
       "head = open('" + maxMin + "').read().splitlines(True)[:4]\n"
       "rows = pd.read_csv('" + maxMin + "', sep='\\t', skiprows=4, header=None)\n"
       "open(path, 'w').write(''.join(head))\n"
       "rows.to_csv(path, mode='a', sep='\\t', decimal=',', header=False, index=False)\n",
       '\t', 5, [](ScriptedSession& s, const fs::path& f) { testing_support::importMaxMinSurvey(s, f); }, true},
      {"DC resistivity", "DC.XYZ",
       "open(path, 'w').write('/AB: 2 4 6 10\\n/MN: 0.5 0.5 1 1\\nLINE L1\\n')\n"
       "pd.DataFrame([[1000.0, 1200.0, 120.5, 98.1, 75.0, 60.2], [1050.0, 1200.0, 118.0, 97.2, 74.1, 61.0]])"
       ".to_csv(path, mode='a', sep=' ', decimal=',', header=False, index=False)\n",
       ' ', 4, [](ScriptedSession& s, const fs::path& f) { testing_support::importXyzDc(s, f); }, true},
      // The conductivity-meter transect of the samples: VCP and HCP at three spacings.
      {"EM conductivity", "TRANSECT.XYZ",
       "open(path, 'w').write('/FREQ: 10000 10000 10000\\n/SPACINGS: 1.48 2.82 4.49\\n/HEIGHTS: 1 1 1\\nLINE T1\\n')\n"
       "t = pd.read_csv('" + (samples / "expl-transect.csv").string() + "')\n"
       "t.iloc[:, [0, 1, 2, 5, 3, 6, 4, 7]].to_csv(path, mode='a', sep='\\t', decimal=',', header=False, "
       "index=False)\n",
       '\t', 5,
       run(kImportXyzEmConductivity,
           [&](DialogScript& d) {
             d.next().press(kDialogButtonOk);  // the components as they are
             columns(d.next());
           }),
       true},
      {"TEM", "TEM.XYZ",
       "open(path, 'w').write('/TIMESSTART: 0.1 0.2 0.4\\n/TIMESEND: 0.2 0.4 0.8\\nLINE 100\\n')\n"
       "pd.DataFrame([[0, 10 * i, 1.5e-3 / (i + 1), 2.5e-4, 3.5e-5] for i in range(3)])"
       ".to_csv(path, mode='a', sep='\\t', decimal=',', header=False, index=False)\n",
       '\t', 4,
       run(kImportXyzTem,
           [&](DialogScript& d) {
             d.next().press(kDialogButtonOk);  // the New Sounding dialog as it is
             columns(d.next());
           }),
       true},
      {"multi-sounding TEM", "LAKES.DAT",
       "pd.DataFrame([[120.5, 340.25, 0, 0, 1e-5 * 2 ** i, 1.5e-3 / (i + 1)] for i in range(4)],"
       " columns=['NORTHING', 'EASTING', 'ELEVATION', 'FREQUENCY', 'TIME', 'VOLTAGE'])"
       ".to_csv(path, sep=' ', decimal=',', index=False)\n",
       ' ', 2,
       run(kImportMultiSoundingTem,
           [](DialogScript& d) {
             d.next().press(testing_support::kCoincidentLoopButton).press(testing_support::kVoltsPerAmpButton);
             d.press(testing_support::kMicrosecondsButton).press(kDialogButtonOk);
             d.whileShown(kMultiTemColumnsDialog)
                 .type(1277, "1").type(1275, "2").type(1281, "3").type(1571, "4").type(1222, "5").type(1223, "6")
                 .type(1574, "1").type(1575, "412.09").type(1227, "20.3").type(1228, "20.3")
                 .press(kDialogButtonOk);
           }),
       false},
  };
  const int soundings = shell().Database.NumSoundings;
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    const fs::path file = folder() / route.file;
    testing_support::writeWithPandas(file, testing_support::kNumberOfWord + route.code);
    boxes_ = session_->boxTexts().size();
    route.run(*session_, file);
    EXPECT_TRUE(shell().Cancelled);
    const std::string refusal =
        route.xyz ? xyzRefusal(file, route.line, route.sep) : columnRefusal(file, route.line, route.sep);
    EXPECT_EQ(told(), std::vector<std::string>{refusal});
    EXPECT_EQ(shell().Database.NumSoundings, soundings);
  }
}

TEST_F(DecimalCommaSession, AStationFileOfSemicolonsIsToldAsSuchAndADoubledQuoteInANameIsOneQuote) {
  const fs::path semicolons = importStation("SEMICOLONS.TXT", "'Ridge, Line 7 S01', 1.5, 1.0, 143.876", "sep=';'");
  ASSERT_EQ(testing_support::fileContent(semicolons), "name;e;n;z\nRidge, Line 7 S01;1.5;1.0;143.876\n");
  EXPECT_TRUE(shell().Cancelled);
  EXPECT_EQ(told(), std::vector<std::string>{"No data found in file: SEMICOLONS.TXT\rFirst line not read: line 2: the "
                                             "fields are separated by semicolons, not by blanks, tabs or commas"});

  // The name as a sounding of the database holds it; pandas doubles its quotes inside the quotes.
  SoundingDatabase& database = shell().Database;
  database.Soundings(2).SoundingName.assign("Stn \"A\"");
  database.SoundingNames(2).assign("Stn \"A\"");
  const fs::path quoted = importStation("QUOTED.CSV", "'Stn \"A\"', 1000.5, 2000.25, 15.0", "sep=','");
  ASSERT_EQ(testing_support::fileContent(quoted), "name,e,n,z\n\"Stn \"\"A\"\"\",1000.5,2000.25,15.0\n");
  EXPECT_FALSE(shell().Cancelled);
  EXPECT_EQ(told(), std::vector<std::string>{
                        "    1 Values assigned,     6 Values not assigned,     0 Duplicates,     0 Not Matched"});
  EXPECT_EQ(database.Soundings(2).Easting, 1000.5f);
  EXPECT_EQ(database.Soundings(2).Northing, 2000.25f);
  EXPECT_EQ(database.Soundings(2).Elevation, 15.0f);
}

}  // namespace
}  // namespace orva
