// Files as spreadsheets, scripts and users write them, each read through the program's own loop
// (File > Import > ... through the command table, the dialogs answered by script): every one either
// reads each number exactly as the file means it or is refused naming its line, its field and why.
// - Files that pandas writes with to_csv (tabs, blanks, commas and semicolons; decimal point or
//   comma; numbers written with commas between their thousands) on every column import.
// - Files that LibreOffice writes from a sheet in an English or a German number format
//   (tests/fixtures/spreadsheet_files, made by make_spreadsheet_files.py beside this file) through
//   DC Resistivity Data.
// - Files written by hand: a model table with a label column and a half-space without thickness, a
//   DC file with a blank before some commas, an MT file whose first frequency is 10,000, and XYZ
//   surveys with coordinates grouped by commas or separated by them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
#include "tests/shell/xyz_import_script.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/text_fields.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::ColumnImportRoute;
using testing_support::ScriptedSession;

const std::string kBetweenTabsOrBlanks = ", in a line whose fields are separated by tabs or blanks";

// The data of the sounding read: its abscissae, values, errors and masks, point by point.
std::vector<float> readingsOf(const SoundingRecord& s) {
  std::vector<float> all;
  const int components = s.NumComponents + (isTrue(s.VoltCurrent) ? 2 : 0);
  for (int i = 1; i <= s.NumPoints; ++i) {
    for (int j = 1; j <= s.NumAbscissae; ++j) all.push_back(s.TIME(i, j));
    for (int c = 1; c <= components; ++c) {
      all.push_back(s.VOLTS(i, c));
      all.push_back(s.UVOLTS(i, c));
      all.push_back(static_cast<float>(s.LMASK(i, c)));
    }
  }
  return all;
}

// The first line of the file (from 1) holding a comma and the first of its fields, cut at sep,
// that does: the refusal a column import says of it, the field's form told as the file shows it.
std::string columnRefusal(const fs::path& file, char sep) {
  std::istringstream lines(testing_support::fileContent(file));
  std::string text;
  for (int line = 1; std::getline(lines, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream fields(text);
    int field = 0;
    for (std::string word; std::getline(fields, word, sep);) {
      ++field;
      if (word.find(',') == std::string::npos) continue;
      return "Line " + std::to_string(line) + " of " + file.filename().string() + ": field " + std::to_string(field) +
             " is " + word + ", a number written with " + std::string(commaNumberWords(commaNumberKind(word))) +
             kBetweenTabsOrBlanks + ". Nothing was imported.";
    }
  }
  return {};  // no comma: the file reads
}

// What a file of the table does: read as the reference reads, or refused with the box given.
struct Outcome {
  bool read = false;
  std::string box;
};

// Imports the file through the route; the outcome seen.
Outcome importedThrough(ScriptedSession& session, const ColumnImportRoute& route, const fs::path& file,
                        std::vector<float>& readings) {
  const std::size_t boxes = session.boxTexts().size();
  testing_support::importThrough(session, route, file);
  const std::vector<std::string> told = session.boxTexts();
  Outcome seen{!session.shell().Cancelled, told.size() > boxes ? told.back() : std::string()};
  readings = seen.read ? readingsOf(session.shell().WorkSounding) : std::vector<float>{};
  return seen;
}

TEST(SeparatorFiles, EveryColumnImportReadsEachPandasFileAsItMeansOrRefusesItNamingLineFieldAndWhy) {
  struct Variant {
    const char* name;
    std::string arguments;  // of to_csv
    char sep;
    bool semicolons;  // refused as a file of semicolons
    bool allReals = false;  // every column written as reals
  };
  const std::string grouped = "float_format='{:,.3f}'.format";
  const std::string plain = "float_format='%.3f'";
  const Variant variants[] = {
      {"tabs", "sep='\\t', " + plain, '\t', false},
      {"blanks", "sep=' ', " + plain, ' ', false},
      {"commas", "sep=',', " + plain, ',', false},
      {"tabs, decimal commas", "sep='\\t', decimal=',', " + plain, '\t', false},
      {"blanks, decimal commas", "sep=' ', decimal=','", ' ', false},
      {"tabs, thousands", "sep='\\t', " + grouped, '\t', false},
      {"blanks, thousands", "sep=' ', " + grouped, ' ', false},
      {"tabs, thousands, every column reals", "sep='\\t', " + grouped, '\t', false, true},
      {"semicolons", "sep=';', " + plain, ';', true},
      {"semicolons, decimal commas", "sep=';', decimal=','", ';', true},
  };
  for (const ColumnImportRoute& route : testing_support::columnImportRoutes()) {
    SCOPED_TRACE(std::string(route.name));
    ScriptedSession session(testing_support::menuModeArguments(route.mode));
    ASSERT_TRUE(session.start());
    ColumnImportRoute refused = route;
    refused.after = nullptr;  // the file is not read: nothing is shown after it
    // The readings as the file means them: blank-separated, to three decimals; then each variant.
    const fs::path reference = session.folder() / "REFERENCE.TXT";
    std::vector<testing_support::RoutePandasFile> files = {{reference, "sep=' ', " + plain}};
    for (const Variant& v : variants) {
      files.push_back({session.folder() / ("READINGS" + std::to_string(files.size()) + ".TXT"), v.arguments, v.allReals});
    }
    testing_support::writeRouteWithPandas(route, files);
    std::vector<float> meant;
    ASSERT_TRUE(importedThrough(session, route, reference, meant).read);
    ASSERT_EQ(session.shell().WorkSounding.NumPoints, testing_support::kRoutePoints);
    for (std::size_t k = 0; k < std::size(variants); ++k) {
      const Variant& v = variants[k];
      SCOPED_TRACE(v.name);
      const fs::path& file = files[k + 1].file;
      const std::string refusal = v.sep == ';' || v.sep == ',' ? std::string() : columnRefusal(file, v.sep);
      std::vector<float> readings;
      const Outcome seen = importedThrough(session, refusal.empty() && !v.semicolons ? route : refused, file, readings);
      if (v.semicolons) {
        // (Each member says "No data found" in its own words.)
        EXPECT_FALSE(seen.read);
        EXPECT_TRUE(seen.box.starts_with("No data found") &&
                    seen.box.ends_with("\rFirst line not read: line 2: the fields are separated by semicolons, not by "
                                       "blanks, tabs or commas"))
            << seen.box;
      } else if (!refusal.empty()) {
        EXPECT_FALSE(seen.read);
        EXPECT_EQ(seen.box, refusal);
      } else {
        EXPECT_TRUE(seen.read) << seen.box;
        EXPECT_EQ(readings, meant);
      }
    }
  }
}

TEST(SeparatorFiles, DcImportReadsEachLibreOfficeFileAsItMeansOrRefusesItNamingLineFieldAndWhy) {
  const fs::path folder = fs::absolute("fixtures/spreadsheet_files");
  const ColumnImportRoute& route = testing_support::columnImportRoutes().front();  // DC Schlumberger
  ASSERT_EQ(route.name, "DC Schlumberger");
  ScriptedSession session(testing_support::menuModeArguments(route.mode));
  ASSERT_TRUE(session.start());
  const auto refusal = [](const char* file, const char* field) {
    return "Line 2 of " + std::string(file) + ": " + field + kBetweenTabsOrBlanks + ". Nothing was imported.";
  };
  struct File {
    const char* name;
    std::string box;  // empty: read
  };
  const File files[] = {
      {"dc_english_plain_tabs.txt", ""},
      {"dc_english_plain_commas.csv", ""},
      {"dc_english_grouped_tabs.txt",
       refusal("dc_english_grouped_tabs.txt", "field 3 is 1,042.394, a number written with a thousands separator")},
      {"dc_english_grouped_commas.csv",
       "No data found in file: dc_english_grouped_commas.csv\rFirst line not read: line 2, word 3: a number written "
       "with a thousands separator"},
      {"dc_german_grouped_tabs.txt",
       refusal("dc_german_grouped_tabs.txt",
               "field 1 is 1,500, a number written with a thousands separator or a decimal comma")},
      {"dc_german_plain_tabs.txt",
       refusal("dc_german_plain_tabs.txt",
               "field 1 is 1,500, a number written with a thousands separator or a decimal comma")},
      {"dc_german_plain_semicolons.csv",
       "No data found in file: dc_german_plain_semicolons.csv\rFirst line not read: line 2: the fields are "
       "separated by semicolons, not by blanks, tabs or commas"},
  };
  const std::vector<float> rho = {1042.394f, 2310.5f, 1998.25f, 1500.0f, 12045.75f, 5860.125f};
  for (const File& f : files) {
    SCOPED_TRACE(f.name);
    ColumnImportRoute through = route;
    if (!f.box.empty()) through.after = nullptr;
    std::vector<float> readings;
    const Outcome seen = importedThrough(session, through, folder / f.name, readings);
    EXPECT_EQ(seen.box, f.box);
    EXPECT_EQ(seen.read, f.box.empty());
    if (!seen.read) continue;
    const SoundingRecord& s = session.shell().WorkSounding;
    ASSERT_EQ(s.NumPoints, 6);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(s.TIME(i, 1), 1.5f * static_cast<float>(1 << (i - 1))) << i;
      EXPECT_EQ(s.VOLTS(i, 1), rho[static_cast<std::size_t>(i - 1)]) << i;
    }
  }
}

TEST(SeparatorFiles, HandWrittenColumnFilesAreReadAsTheirSeparatorsMeanOrRefused) {
  const std::vector<ColumnImportRoute>& routes = testing_support::columnImportRoutes();
  ScriptedSession session(testing_support::menuModeArguments(MenuMode::Land));
  ASSERT_TRUE(session.start());

  // A blank before some commas: AB/2, rho, MN/2, error and mask, 3,100 in line 2 a field of its own.
  ColumnImportRoute dc = routes.front();
  dc.columns = {{1044, "1"}, {1045, "2"}, {1068, "3"}, {testing_support::kErrorsField, "4"},
                {testing_support::kMasksField, "5"}};
  const fs::path blanks = session.folder() / "BLANKS.CSV";
  testing_support::writeWholeFile(blanks,
                                  "1.5,117 ,0.5 ,5 ,0\n3,100 ,0.5 ,5 ,0\n6,151 ,1 ,5 ,0\n12,168 ,1 ,5 ,0\n");
  std::vector<float> readings;
  Outcome seen = importedThrough(session, dc, blanks, readings);
  ASSERT_TRUE(seen.read) << seen.box;
  const SoundingRecord& s = session.shell().WorkSounding;
  ASSERT_EQ(s.NumPoints, 4);
  EXPECT_EQ(s.TIME(2, 1), 3.0f);
  EXPECT_EQ(s.VOLTS(2, 1), 100.0f);
  EXPECT_EQ(s.VOLTS(3, 1), 151.0f);

  // The same readings between blanks with 3,100 written for 3100: refused at line 2.
  ColumnImportRoute refused = dc;
  refused.after = nullptr;
  const fs::path grouped = session.folder() / "GROUPED.TXT";
  testing_support::writeWholeFile(grouped, "1.5 117 0.5 5 0\n3 3,100 0.5 5 0\n");
  seen = importedThrough(session, refused, grouped, readings);
  EXPECT_FALSE(seen.read);
  EXPECT_EQ(seen.box, "Line 2 of GROUPED.TXT: field 2 is 3,100, a number written with a thousands separator or a "
                      "decimal comma" + kBetweenTabsOrBlanks + ". Nothing was imported.");

  // An MT file whose first frequency is 10,000.
  const ColumnImportRoute& mt = routes[6];
  ASSERT_EQ(mt.name, "MT");
  ScriptedSession mtSession(testing_support::menuModeArguments(mt.mode));
  ASSERT_TRUE(mtSession.start());
  ColumnImportRoute mtRefused = mt;
  mtRefused.after = nullptr;
  const fs::path frequencies = mtSession.folder() / "MT.TXT";
  std::string text = "10,000 110 46 2.5 2.5 0 0\r\n";
  for (int i = 1; i <= testing_support::kRoutePoints; ++i) text += mt.row(i, 2.5f, false);
  testing_support::writeWholeFile(frequencies, text);
  seen = importedThrough(mtSession, mtRefused, frequencies, readings);
  EXPECT_FALSE(seen.read);
  EXPECT_EQ(seen.box, "Line 1 of MT.TXT: field 1 is 10,000, a number written with a thousands separator or a "
                      "decimal comma" + kBetweenTabsOrBlanks + ". Nothing was imported.");
}

TEST(SeparatorFiles, AModelTableWithALabelColumnAndAHalfSpaceWithoutThicknessIsRead) {
  std::unique_ptr<ScriptedSession> session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  Shell& shell = session->shell();
  stateCommon().OpenSounding = 1;
  shell.ShowDatabaseSounding(true, true);
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  const fs::path model = session->folder() / "model_labels.csv";
  testing_support::writeWholeFile(model, "Layer 1,60.5,1.5\nLayer 2,20.25,10\nLayer 3,500,25.5\nLayer 4,200\n");
  StandardDialogScript files;
  files.chooseFiles({model.string()});
  DialogScript script;
  script.whileShown(testing_support::kModelColumnsDialog)
      .type(1045, "3")
      .type(1077, "4")
      .press(testing_support::kModelThicknessButton)
      .press(kDialogButtonOk);
  const std::size_t boxes = session->boxTexts().size();
  session->command(testing_support::kImportModel, window);
  EXPECT_FALSE(shell.Cancelled);
  EXPECT_EQ(session->boxTexts().size(), boxes) << session->boxTexts().back();
  EXPECT_EQ(testing_support::modelValuesOf(shell.WorkSounding), (std::vector<float>{60.5f, 20.25f, 500.0f, 200.0f}));
  const std::vector<float> thicknesses = testing_support::modelThicknessesOf(shell.WorkSounding);
  ASSERT_GE(thicknesses.size(), 3u);
  EXPECT_EQ(std::vector<float>(thicknesses.begin(), thicknesses.begin() + 3), (std::vector<float>{1.5f, 10.0f, 25.5f}));
}

TEST(SeparatorFiles, XyzSurveysWithCoordinatesGroupedByCommasAreRefusedAndCommaSeparatedOnesRead) {
  const fs::path maxMin = fs::absolute("fixtures/samples/example.xyz");  // before the session enters its folder
  std::unique_ptr<ScriptedSession> session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  Shell& shell = session->shell();
  std::istringstream sample(testing_support::fileContent(maxMin));
  std::string head;
  std::vector<std::vector<std::string>> rows;  // the first six data rows, their words
  for (std::string line; std::getline(sample, line) && rows.size() < 6;) {
    if (rows.empty() && (line.empty() || !std::isdigit(static_cast<unsigned char>(line.front())))) {
      head += line + "\n";
      continue;
    }
    std::istringstream words(line);
    rows.emplace_back();
    for (std::string w; words >> w;) rows.back().push_back(w);
  }
  ASSERT_EQ(rows.size(), 6u);
  const auto fileOf = [&](const char* name, const std::function<std::string(int, std::size_t, const std::string&)>& word,
                          const std::function<std::string(int, std::size_t)>& sep) {
    std::string text = head;
    for (int r = 0; r < 6; ++r) {
      const std::vector<std::string>& w = rows[static_cast<std::size_t>(r)];
      for (std::size_t k = 0; k < w.size(); ++k) text += (k > 0 ? sep(r, k) : "") + word(r, k, w[k]);
      text += "\n";
    }
    const fs::path file = session->folder() / name;
    testing_support::writeWholeFile(file, text);
    return file;
  };
  const int soundings = shell.Database.NumSoundings;
  // Easting 604,300.00 and northing 5,734,100.25 plus ten metres a station, between tabs.
  const auto position = [](int r, std::size_t k, const std::string& w) {
    if (k == 0) return "604," + std::to_string(300 + 10 * r) + ".00";
    return k == 1 ? std::string("5,734,100.25") : w;
  };
  const fs::path grouped = fileOf("GROUPED.XYZ", position, [](int, std::size_t) { return std::string("\t"); });
  std::size_t boxes = session->boxTexts().size();
  testing_support::importMaxMinSurvey(*session, grouped);
  EXPECT_TRUE(shell.Cancelled);
  const std::vector<std::string> told = session->boxTexts();
  EXPECT_EQ(std::vector<std::string>(told.begin() + static_cast<std::ptrdiff_t>(boxes), told.end()),
            std::vector<std::string>{"READ ERROR OR BAD DATA IN FILE " + grouped.string() + " LINE:    5\r\nField 1 is "
                                     "604,300.00, a number written with a thousands separator" + kBetweenTabsOrBlanks +
                                     ".\r\n0 stations were read before it; the import adds none."});
  EXPECT_EQ(shell.Database.NumSoundings, soundings);

  // Commas between the fields, a blank after the first two fields of the second row: 3,100 there is
  // easting 3 and northing 100.
  const auto plainPosition = [](int r, std::size_t k, const std::string& w) {
    if (r == 1 && k == 0) return std::string("3");
    return r == 1 && k == 1 ? std::string("100 ") : w;
  };
  const fs::path commas = fileOf("COMMAS.XYZ", plainPosition, [](int, std::size_t) { return std::string(","); });
  boxes = session->boxTexts().size();
  testing_support::importMaxMinSurvey(*session, commas);
  EXPECT_FALSE(shell.Cancelled);
  ASSERT_EQ(session->boxTexts().size(), boxes) << session->boxTexts().back();
  ASSERT_GT(shell.Database.NumSoundings, soundings);
  bool found = false;
  for (int n = soundings + 1; n <= shell.Database.NumSoundings; ++n) {
    const SoundingRecord& s = shell.Database.Soundings(n);
    found = found || (s.Easting == 3.0f && s.Northing == 100.0f);
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace orva
