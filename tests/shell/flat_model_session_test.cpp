// The flat model, well-log and station files through the program's own loop on the example
// database, the dialogs answered by script: the seven fitted models written by File > Export >
// ASCII Model File, parsed by python3 on its own and read back by File > Import > ASCII Model File
// with the same fit; the equivalent models written after an analysis; the lakes' station files
// placing the TEM soundings; a borehole log read, saved as a well-log file and reloaded, and its
// layers read back as an anisotropic model.

#include "base/logical.h"
#include "data/model_record.h"
#include "data/state_common.h"
#include "formats/flat/flat_model_files.h"
#include "formats/flat/flat_stations.h"
#include "inversion/calc_forward.h"
#include "inversion/equivalence_analysis.h"
#include "inversion/forward_routine_table.h"
#include "shell/shell.h"
#include "tests/shell/flat_model_values.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/collecting_context.h"
#include "data/profile_file.h"
#include "tests/support/example_database.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::expectWithinF131;
using testing_support::f131Tolerance;
using testing_support::modelThicknessesOf;
using testing_support::modelValuesOf;

constexpr int kFlatSessionFileOpen = 40028;
constexpr int kFlatSessionFileSaveAs = 40021;
constexpr int kFlatSessionImportAnisotropicModel = 40170;
constexpr int kFlatSessionExportModel = 40049;
constexpr int kFlatSessionImportWellLog = 40074;
constexpr int kFlatSessionOpenWellLog = 40268;
constexpr int kFlatSessionLogDialog = 157;

// The layer values and thicknesses of a model file as python3 reads it, on its own: the words of
// every line after the two heading lines, the half-space line the one with 2 or 3 words.
std::vector<std::vector<double>> parsedByPython(const fs::path& file, int p) {
  const std::string script =
      "import sys\n"
      "p = int(sys.argv[2])\n"
      "rows = [l.split() for l in open(sys.argv[1], newline='').read().split('\\r\\n')[2:] if l.strip()]\n"
      "values = [r[1] for r in rows] + ([r[2] for r in rows] if p == 2 else [])\n"
      "print(' '.join(values))\n"
      "print(' '.join(r[1 + p] for r in rows if len(r) > 1 + p))\n";
  const fs::path scriptFile = file.parent_path() / "parse_model.py";
  std::ofstream(scriptFile) << script;
  const std::string command = "/usr/bin/python3 " + scriptFile.string() + " " + file.string() + " " + std::to_string(p);
  FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string out;
  if (pipe != nullptr) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  std::vector<std::vector<double>> lines;
  std::istringstream text(out);
  for (std::string line; std::getline(text, line);) {
    std::istringstream words(line);
    std::vector<double> numbers;
    for (double v = 0.0; words >> v;) numbers.push_back(v);
    lines.push_back(numbers);
  }
  return lines;
}

class FlatModelSession : public ::testing::Test {
 protected:
  void start() {
    session_ = std::make_unique<testing_support::ScriptedSession>(std::vector<std::string>{"EXAMPLES.OVP"});
    fs::copy_file(examples_, session_->folder() / "EXAMPLES.OVP");
    ASSERT_TRUE(session_->start());
    ASSERT_EQ(shell().Database.NumSoundings, 7);
  }
  void open(int k) {
    stateCommon().OpenSounding = k;
    shell().ShowDatabaseSounding(true, true);
    ASSERT_GT(stateCommon().SoundingWindow, 0);
    shell().HandleWaitingMessages();
  }
  Shell& shell() { return session_->shell(); }
  fs::path folder() { return session_->folder(); }
  void command(int id, int window, const fs::path& file) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    session_->command(id, window);
  }
  // The same with the station dialog answered OK, by a script of its own for each command.
  void importStations(const fs::path& file) {
    DialogScript script;
    script.whileShown(testing_support::kStationColumnsDialog).press(kDialogButtonOk);
    command(testing_support::kImportStations, kRootWindow, file);
  }

  // Found from the test's working folder before a session moves to its own.
  const fs::path samples_ = fs::absolute("fixtures/samples");
  const fs::path examples_ = testing_support::exampleDatabaseFile();
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

// Import > ASCII Model File in the map and profile windows asks first, in the words the program
// has always used (the question's missing blank its own); Cancel reads no file and changes nothing.
TEST_F(FlatModelSession, AModelForEverySoundingIsAskedAboutFirst) {
  constexpr int kQuestionText = 1117;
  start();
  struct Row {
    int window;
    const char* question;
  };
  const Row rows[] = {
      {kRootWindow,
       "This will replace the layered model in EVERY sounding of thedatabase with the model you just imported"},
      {stateCommon().ProfileWindow,
       "This will replace the layered model in EVERY sounding of theprofile with the model you just imported"},
  };
  const bool saved = shell().Database.Saved;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.window);
    StandardDialogScript files;
    DialogScript script;
    script.next().press(kDialogButtonCancel);
    ASSERT_TRUE(session_->choose(testing_support::kImportModel, row.window));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].texts.at(kQuestionText), row.question);
    EXPECT_TRUE(files.shown().empty());
  }
  EXPECT_EQ(shell().Database.Saved, saved);
}

TEST_F(FlatModelSession, TheSevenFittedModelsComeBackWithTheirFit) {
  for (int k = 1; k <= 7; ++k) {
    start();
    open(k);
    SoundingRecord& s = shell().WorkSounding;
    SCOPED_TRACE(s.SoundingName.str());
    const int window = stateCommon().SoundingWindow;
    session_->command(testing_support::kForwardCommand, window);
    const float fit = s.MisfitPercent;
    const SoundingRecord fitted = s;
    const fs::path file = folder() / ("MODEL" + std::to_string(k) + ".MDL");
    command(kFlatSessionExportModel, window, file);
    ASSERT_TRUE(fs::exists(file)) << ::testing::PrintToString(session_->boxTexts());

    const std::vector<std::vector<double>> parsed = parsedByPython(file, s.PropsPerLayer);
    ASSERT_EQ(parsed.size(), 2u);
    expectWithinF131({parsed[0].begin(), parsed[0].end()}, modelValuesOf(fitted));
    expectWithinF131({parsed[1].begin(), parsed[1].end()}, modelThicknessesOf(fitted));

    DialogScript& columns = session_->dialogs.whileShown(testing_support::kModelColumnsDialog);
    columns.type(1045, "2").type(1077, s.PropsPerLayer == 2 ? "4" : "3").press(testing_support::kModelThicknessButton);
    if (s.PropsPerLayer == 2) columns.type(1134, "3");
    columns.press(kDialogButtonOk);
    command(testing_support::kImportModel, window, file);
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
    EXPECT_EQ(s.NumLayers, fitted.NumLayers);
    EXPECT_FALSE(isTrue(s.ResponseValid));
    expectWithinF131(modelValuesOf(s), modelValuesOf(fitted));
    expectWithinF131(modelThicknessesOf(s), modelThicknessesOf(fitted));
    session_->command(testing_support::kForwardCommand, window);
    EXPECT_NEAR(s.MisfitPercent, fit, 0.1f);
    EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
    session_.reset();
  }
}

TEST_F(FlatModelSession, TheEquivalentModelsOfAnAnalysisAreWrittenBlockByBlock) {
  start();
  open(1);
  SoundingRecord& s = shell().WorkSounding;
  session_->command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  ASSERT_TRUE(isTrue(s.ResolutionPresent));
  EquivalenceObserver observer;
  testing_support::CollectingContext context;
  AnalyzeEquivalence(s, ForwardSolverFor(s), context, observer);
  ASSERT_TRUE(isTrue(s.EquivalencePresent)) << s.NumParams << " " << s.RESOLV.size();
  const fs::path file = folder() / "EQUIV.MDL";
  {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    ExportModelFiles(s);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const int np = s.NumParams;
  const int perBlock = 2 + s.NumLayers;
  ASSERT_EQ(static_cast<int>(lines.size()), 2 * np * perBlock);
  for (int k = 1; k <= 2 * np; ++k) {
    const std::string& heading = lines[static_cast<std::size_t>((k - 1) * perBlock)];
    EXPECT_NE(heading.find(" SET:" + std::string(5 - std::to_string(k).size(), ' ') + std::to_string(k)), std::string::npos);
    // The first layer's value of model k.
    std::istringstream first(lines[static_cast<std::size_t>((k - 1) * perBlock + 2)]);
    int layer = 0;
    float value = 0.0f;
    first >> layer >> value;
    EXPECT_EQ(layer, 1);
    EXPECT_NEAR(value, s.EQUIVA(k, 1), f131Tolerance(s.EQUIVA(k, 1))) << "model " << k;
  }
}

// Metres east and north of MET1, as the example database's TEM soundings were placed.
std::pair<double, double> metresFromMet1(double latitude, double longitude) {
  constexpr double kEarthRadius = 6371000.0;
  constexpr double kMet1Latitude = 17.130381;
  constexpr double kMet1Longitude = -91.634037;
  const double toRadians = std::numbers::pi / 180.0;
  return {kEarthRadius * std::cos(kMet1Latitude * toRadians) * (longitude - kMet1Longitude) * toRadians,
          kEarthRadius * (latitude - kMet1Latitude) * toRadians};
}

// The lake's coordinate file with latitude and longitude turned into metres, every row and its
// separators (CR LF, tabs, the double tab of MET18) kept.
void writeInMetres(const fs::path& from, const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  std::string line;
  for (bool heading = true; std::getline(in, line); heading = false) {
    if (heading) {
      out << line << "\n";
      continue;
    }
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
      fields.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    fields.push_back(line.substr(start));
    std::vector<std::size_t> numbers;
    for (std::size_t i = 1; i < fields.size(); ++i) {
      if (!fields[i].empty()) numbers.push_back(i);
    }
    const auto [east, north] = metresFromMet1(std::stod(fields[numbers[0]]), std::stod(fields[numbers[1]]));
    std::ostringstream e;
    std::ostringstream n;
    e.precision(10);
    n.precision(10);
    e << east;
    n << north;
    fields[numbers[0]] = e.str();
    fields[numbers[1]] = n.str();
    for (std::size_t i = 0; i < fields.size(); ++i) out << (i > 0 ? "\t" : "") << fields[i];
    out << "\n";
  }
}

TEST_F(FlatModelSession, TheLakesStationFilesPlaceTheTemSoundings) {
  start();
  SoundingDatabase places;
  PlotFrame frame;
  bool cancel = false;
  ASSERT_EQ(allocateProfileStorage(places), 0);
  InversionControls controls;
  WindowlessView view;
  ProfileFileIO(view, places, frame, controls, "LOAD      ", examples_.string(), cancel);
  ASSERT_FALSE(cancel);
  SoundingDatabase& database = shell().Database;
  for (int k = 1; k <= 7; ++k) database.Soundings(k).Easting += 500.0f;
  const fs::path metres = folder() / "MET_METRES.TXT";
  writeInMetres(samples_ / "MET_TEM_coordinates.txt", metres);
  const std::string text = testing_support::fileContent(metres);
  ASSERT_NE(text.find("MET18\t"), std::string::npos);
  ASSERT_NE(text.find("\t\t"), std::string::npos);  // the double tab kept
  ASSERT_NE(text.find("\r\n"), std::string::npos);

  importStations(metres);
  ASSERT_FALSE(shell().Cancelled);
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"    4 Values assigned,     3 Values not assigned,     0 Duplicates,    21 Not Matched"});
  int met = 0;
  for (int k = 1; k <= 7; ++k) {
    const SoundingRecord& s = database.Soundings(k);
    if (!s.SoundingName.trimmed().starts_with("MET")) {
      EXPECT_EQ(s.Easting, places.Soundings(k).Easting + 500.0f);
      continue;
    }
    ++met;
    EXPECT_NEAR(s.Easting, places.Soundings(k).Easting, 0.1f) << s.SoundingName.str();
    EXPECT_NEAR(s.Northing, places.Soundings(k).Northing, 0.1f) << s.SoundingName.str();
  }
  EXPECT_EQ(met, 4);

  // The other lake's file, as it is, names none of them.
  std::vector<float> before;
  for (int k = 1; k <= 7; ++k) before.push_back(database.Soundings(k).Easting);
  importStations(samples_ / "TZI_TEM_coordinates.txt");
  EXPECT_EQ(session_->boxTexts().back(), "    0 Values assigned,     7 Values not assigned,     0 Duplicates,    73 Not Matched");
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(database.Soundings(k).Easting, before[static_cast<std::size_t>(k - 1)]);

  // Exported and read back: the same places for the soundings whose names are single words; a
  // name with a blank shifts its line's words (its line is not matched, or dropped and asked about).
  {
    StandardDialogScript files;
    files.chooseFiles({(folder() / "STATIONS.DAT").string()});
    ExportStations(database);
  }
  std::vector<std::array<float, 3>> exported;
  for (int k = 1; k <= 7; ++k) {
    SoundingRecord& s = database.Soundings(k);
    exported.push_back({s.Easting, s.Northing, s.Elevation});
    s.Easting = s.Northing = s.Elevation = -1.0f;
  }
  session_->boxes.answer(kAnswerOk);
  importStations(folder() / "STATIONS.DAT");
  const std::vector<std::string> boxes = session_->boxTexts();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[boxes.size() - 2], "Lines not read from STATIONS.DAT:\r\nline 4, word 2: not a number\r\nImport the other 6 rows?");
  EXPECT_EQ(boxes.back(), "    4 Values assigned,     3 Values not assigned,     0 Duplicates,     2 Not Matched");
  for (int k = 1; k <= 7; ++k) {
    const SoundingRecord& s = database.Soundings(k);
    if (s.SoundingName.trimmed().find(' ') != std::string_view::npos) {
      EXPECT_EQ(s.Easting, -1.0f) << s.SoundingName.str();
      continue;
    }
    const auto& e = exported[static_cast<std::size_t>(k - 1)];
    EXPECT_NEAR(s.Easting, e[0], 0.05f) << s.SoundingName.str();
    EXPECT_NEAR(s.Northing, e[1], 0.05f) << s.SoundingName.str();
    EXPECT_NEAR(s.Elevation, e[2], 0.05f) << s.SoundingName.str();
  }
}

// A log in feet recorded upward, its depths in thousands of feet: three beds of 100, 20 and 300
// ohm-ft with vertical resistivities twice as high, a sample every foot from 1 to 60 ft.
std::string upwardLog() {
  std::ostringstream text;
  text << "DEPTH(KFT)  RES   RESV\n";
  for (int d = 60; d >= 1; --d) {
    const int rho = d <= 20 ? 100 : d <= 40 ? 20 : 300;
    text << d / 1000.0 << "  " << rho << "  " << 2 * rho << "\n";
  }
  return text.str();
}

TEST_F(FlatModelSession, ABoreholeLogIsReadSavedReloadedAndItsLayersReadBack) {
  start();
  const fs::path logFile = folder() / "BH7.LOG";
  std::ofstream(logFile, std::ios::binary) << upwardLog();
  session_->dialogs.whileShown(kFlatSessionLogDialog)
      .type(1077, "1")
      .type(1045, "2")
      .type(1389, "3")
      .press(1199)
      .press(1128)
      .press(kDialogButtonOk);
  command(kFlatSessionImportWellLog, kRootWindow, logFile);
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  const int window = stateCommon().WellLogWindow;
  ASSERT_GT(window, 0);
  WellLogRecord& log = shell().WellLog;
  ASSERT_EQ(log.SampleCount, 60);
  EXPECT_NEAR(log.DEPTH(1), 1.0f, 1e-4f);
  EXPECT_NEAR(log.DEPTH(60), 60.0f, 1e-3f);
  EXPECT_EQ(log.LengthUnit.view(), "(feet)    ");
  for (int i = 2; i <= 60; ++i) EXPECT_GT(log.SCUM(i), log.SCUM(i - 1)) << i;

  // Saved as a well-log file and opened again: the same log.
  const WellLogRecord read = log;
  command(kFlatSessionFileSaveAs, window, folder() / "BH7.WLX");
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  log = WellLogRecord{};
  command(kFlatSessionFileOpen, window, folder() / "BH7.WLX");
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  ASSERT_EQ(log.SampleCount, read.SampleCount);
  for (const auto member : {&WellLogRecord::DEPTH, &WellLogRecord::RHO, &WellLogRecord::RHOV, &WellLogRecord::SCUM,
                            &WellLogRecord::RCUM}) {
    EXPECT_EQ((log.*member).values().size(), (read.*member).values().size());
    EXPECT_TRUE(std::equal((log.*member).values().begin(), (log.*member).values().end(), (read.*member).values().begin()));
  }
  EXPECT_EQ(log.Name.trimmed(), "BH7");
  // File > Open Well Log of the root window reads it too.
  log = WellLogRecord{};
  command(kFlatSessionOpenWellLog, kRootWindow, folder() / "BH7.WLX");
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  EXPECT_EQ(log.SampleCount, read.SampleCount);
  EXPECT_TRUE(std::equal(log.SCUM.values().begin(), log.SCUM.values().end(), read.SCUM.values().begin()));

  // Its layers at the beds' bases, written and read back as an anisotropic model.
  log.BoundaryCount = 4;
  log.IBOUND(1) = 1;
  log.IBOUND(2) = 20;
  log.IBOUND(3) = 40;
  log.IBOUND(4) = 60;
  command(kFlatSessionExportModel, window, folder() / "BH7.MDL");
  ASSERT_TRUE(fs::exists(folder() / "BH7.MDL")) << ::testing::PrintToString(session_->boxTexts());
  open(1);
  session_->dialogs.whileShown(testing_support::kModelColumnsDialog)
      .type(1045, "2")
      .type(1134, "3")
      .type(1077, "4")
      .press(testing_support::kModelThicknessButton)
      .press(kDialogButtonOk);
  command(kFlatSessionImportAnisotropicModel, stateCommon().SoundingWindow, folder() / "BH7.MDL");
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
  const SoundingRecord& s = shell().WorkSounding;
  EXPECT_EQ(s.NumLayers, 3);
  EXPECT_EQ(s.PropsPerLayer, 2);
  const std::vector<float> par(s.PAR.values().begin(), s.PAR.values().end());
  const std::vector<float> expected = {100, 20, 300, 200, 40, 600, 20, 20};
  ASSERT_EQ(par.size(), expected.size());
  for (std::size_t i = 0; i < par.size(); ++i) EXPECT_NEAR(par[i], expected[i], 0.005f) << i;
}

}  // namespace
}  // namespace orva
