// Lines of data that a column import cannot read, in files as a spreadsheet, a script or a field
// book gives them, each imported through File > Import of the root window (or, for a model, of the
// sounding window) on a copy of the example database, the dialogs answered by script and the
// question about the lines not read answered both ways:
// - a line of data before the first row read (a grouped number in quotes, points between the
//   thousands, an empty comma field, a no-break space or a letter O in a number) is named in the
//   question as the lines after it are, on the DC, station-location, model and well-log imports:
//   OK imports the other rows, Cancel nothing; a file of nothing else is refused naming its first
//   line; titles and headings pass without a word;
// - a number grouped with a blank (1 108.4) is never read as two numbers, the first stored;
// - a grouped number with a word after it in its field of a comma file (1,042.5 ohm-m) is never
//   read split at its commas;
// - a remark column that the import does not read may hold commas and grouped numbers: every row
//   is read, without a word.
// What each import stored is compared with the numbers of the rows it should have read.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/blocky_well_log.h"
#include "tests/shell/dc_import_script.h"
#include "tests/shell/flat_model_values.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace data_lines {  // its own names beside the other tests' in one unity file

namespace fs = std::filesystem;

using testing_support::ScriptedSession;
using Words = std::vector<std::string>;
using Readings = std::vector<std::vector<float>>;  // per row read, the values of the columns read

constexpr int kFirstExampleSoundings = 7;  // the example database's soundings

// A column import as a person runs it, with a file of rows it reads.
struct ImportRoute {
  const char* name;
  const char* file;
  Words heading;             // the names of the columns
  std::vector<Words> rows;   // the rows, each a line; fewer words than the heading where the import allows
  int faultColumn;           // the column (from 1) that the cases write otherwise
  std::vector<int> columns;  // the columns read, in the order stored() gives their values
  std::function<void(ScriptedSession&)> prepare;  // before the import (nullptr: nothing)
  std::function<void(ScriptedSession&, const fs::path&)> run;
  std::function<Readings(ScriptedSession&)> stored;  // what the import put in; as before when it put nothing
  std::function<std::vector<std::string>(int rows)> quietBoxes;  // the boxes of an import of every row
};

void PrintTo(const ImportRoute& route, std::ostream* out) { *out << route.name; }

// The values of the columns read that a row holds.
std::vector<float> valuesOf(const ImportRoute& route, const Words& row) {
  std::vector<float> values;
  for (const int column : route.columns) {
    if (column > static_cast<int>(row.size())) continue;
    const std::string& word = row[static_cast<std::size_t>(column - 1)];
    float value = 0.0f;
    std::from_chars(word.data(), word.data() + word.size(), value);
    values.push_back(value);
  }
  return values;
}

// What the route should store of its rows from `from` (from 0) on.
Readings meantFrom(const ImportRoute& route, std::size_t from) {
  Readings meant;
  for (std::size_t r = from; r < route.rows.size(); ++r) meant.push_back(valuesOf(route, route.rows[r]));
  return meant;
}

std::string joined(const Words& words, const std::string& separator) {
  std::string text;
  for (std::size_t k = 0; k < words.size(); ++k) text += (k > 0 ? separator : "") + words[k];
  return text + "\r\n";
}

// The heading and the rows joined by the separator, each row changed by `change` (its index from 0).
std::string fileText(const ImportRoute& route, const std::string& separator,
                     const std::function<void(std::size_t, Words&)>& change = nullptr) {
  std::string text = joined(route.heading, separator);
  for (std::size_t r = 0; r < route.rows.size(); ++r) {
    Words row = route.rows[r];
    if (change) change(r, row);
    text += joined(row, separator);
  }
  return text;
}

// The soundings of the example database whose names are single words, as a station file names them.
const Words kStations = {"MET1", "MET5", "MET10", "MET20"};

std::string stationCounts(int assigned) {
  char text[96];
  std::snprintf(text, sizeof text, "%5d Values assigned, %5d Values not assigned, %5d Duplicates, %5d Not Matched",
                assigned, kFirstExampleSoundings - assigned, 0, 0);
  return text;
}

// File > Import > ASCII Data File > DC Resistivity Data, Schlumberger: AB/2, MN and the apparent
// resistivity from columns 1 to 3.
ImportRoute dcRoute() {
  return {"DC", "DC.TXT", {"ab2", "mn", "rho", "err"},
          {{"1.5", "0.5", "1043.87", "4.2"}, {"3", "0.5", "1011.5", "3.9"}, {"6", "1", "987.25", "4.1"},
           {"12", "1", "1120.5", "4"}},
          3, {1, 2, 3}, nullptr,
          [](ScriptedSession& s, const fs::path& file) {
            testing_support::importDc(s, file, {.voltCurrent = false, .spacing = 1, .resistivity = 3, .mn = 2});
          },
          [](ScriptedSession& s) {
            Readings points;
            const SoundingDatabase& database = s.shell().Database;
            if (database.NumSoundings <= kFirstExampleSoundings) return points;
            const SoundingRecord& added = database.Soundings(kFirstExampleSoundings + 1);
            for (int k = 1; k <= added.NumPoints; ++k) {
              points.push_back({added.TIME(k, 1), added.TIME(k, 2), added.VOLTS(k, 1)});
            }
            return points;
          },
          [](int) { return std::vector<std::string>{}; }};
}

// The same import, Wenner: the spacing a and the apparent resistivity from columns 1 and 2.
ImportRoute dcWennerRoute() {
  ImportRoute route = dcRoute();
  route.name = "DC Wenner";
  route.columns = {1, 2};
  route.run = [](ScriptedSession& s, const fs::path& file) {
    testing_support::importDc(s, file,
                              {.arrayButton = testing_support::kWennerButton, .voltCurrent = false, .resistivity = 2});
  };
  route.stored = [](ScriptedSession& s) {
    Readings points;
    const SoundingDatabase& database = s.shell().Database;
    if (database.NumSoundings <= kFirstExampleSoundings) return points;
    const SoundingRecord& added = database.Soundings(kFirstExampleSoundings + 1);
    for (int k = 1; k <= added.NumPoints; ++k) points.push_back({added.TIME(k, 1), added.VOLTS(k, 1)});
    return points;
  };
  return route;
}

// File > Import > Station locations, the dialog's columns as they are (name, easting, northing,
// elevation); every sounding's position 0 before, so that what the import stored stands out.
ImportRoute stationRoute() {
  return {"station locations", "STATIONS.TXT", {"name", "e", "n", "z"},
          {{kStations[0], "604300.5", "5734100.25", "412.5"}, {kStations[1], "604310.5", "5734110.25", "413.5"},
           {kStations[2], "604320.75", "5734120.5", "414.25"}, {kStations[3], "604330", "5734130.75", "415"}},
          2, {2, 3, 4},
          [](ScriptedSession& s) {
            SoundingDatabase& database = s.shell().Database;
            for (int k = 1; k <= database.NumSoundings; ++k) {
              database.Soundings(k).Easting = database.Soundings(k).Northing = database.Soundings(k).Elevation = 0.0f;
            }
          },
          [](ScriptedSession& s, const fs::path& file) {
            StandardDialogScript files;
            files.chooseFiles({file.string()});
            DialogScript script;
            script.whileShown(testing_support::kStationColumnsDialog).press(kDialogButtonOk);
            s.command(testing_support::kImportStations, kRootWindow);
          },
          [](ScriptedSession& s) {
            Readings positions;
            const SoundingDatabase& database = s.shell().Database;
            for (int k = 1; k <= database.NumSoundings; ++k) {
              const SoundingRecord& r = database.Soundings(k);
              if (r.Easting != 0.0f || r.Northing != 0.0f || r.Elevation != 0.0f) {
                positions.push_back({r.Easting, r.Northing, r.Elevation});
              }
            }
            return positions;
          },
          [](int rows) { return std::vector<std::string>{stationCounts(rows)}; }};
}

// File > Import > ASCII Model File of the sounding window of the first sounding: the layer's
// resistivity in column 2, its thickness in column 3, the half-space a line without one.
ImportRoute modelRoute() {
  return {"model", "MODEL.TXT", {"layer", "rho", "thick"},
          {{"1", "60.5", "1.5"}, {"2", "20.25", "10"}, {"3", "500", "25.5"}, {"4", "200"}},
          2, {2, 3},
          [](ScriptedSession& s) {
            stateCommon().OpenSounding = 1;
            s.shell().ShowDatabaseSounding(true, true);
          },
          [](ScriptedSession& s, const fs::path& file) {
            StandardDialogScript files;
            files.chooseFiles({file.string()});
            DialogScript script;
            script.whileShown(testing_support::kModelColumnsDialog)
                .type(1045, "2")
                .type(1077, "3")
                .press(testing_support::kModelThicknessButton)
                .press(kDialogButtonOk);
            s.command(testing_support::kImportModel, stateCommon().SoundingWindow);
          },
          [](ScriptedSession& s) {
            const std::vector<float> values = testing_support::modelValuesOf(s.shell().WorkSounding);
            const std::vector<float> thicknesses = testing_support::modelThicknessesOf(s.shell().WorkSounding);
            Readings layers;
            for (std::size_t k = 0; k < values.size(); ++k) {
              layers.push_back({values[k]});
              if (k < thicknesses.size()) layers.back().push_back(thicknesses[k]);
            }
            return layers;
          },
          [](int) { return std::vector<std::string>{}; }};
}

// File > Import > Well Log File: depth in column 1, resistivity in 2 (a gamma count in 3, not read).
ImportRoute wellLogRoute() {
  return {"well log", "WELL.LOG", {"depth", "rho", "gamma"},
          {{"0.5", "12.5", "40"}, {"1", "13.25", "41"}, {"1.5", "100.5", "38"}, {"2", "99.75", "39"}},
          2, {1, 2}, nullptr,
          [](ScriptedSession& s, const fs::path& file) {
            StandardDialogScript files;
            files.chooseFiles({file.string()});
            DialogScript script;
            testing_support::answerBlockyLogColumns(script);
            s.command(testing_support::kImportWellLogCommand, kRootWindow);
          },
          [](ScriptedSession& s) {
            Readings samples;
            const WellLogRecord& log = s.shell().WellLog;
            for (int k = 1; k <= log.SampleCount; ++k) samples.push_back({log.DEPTH(k), log.RHO(k)});
            return samples;
          },
          [](int) { return std::vector<std::string>{}; }};
}

// What one import did: the boxes it showed and what was stored before and after it.
struct Seen {
  std::vector<MessageBoxRequest> boxes;
  Readings before, after;
  std::string firstText() const { return boxes.empty() ? std::string("(no box)") : boxes.front().text; }
  bool asked() const { return !boxes.empty() && boxes.front().buttons == kButtonsOkCancel; }
};

// The route's import of the text, in a session of its own on the example database; the first box
// that asks is answered `answer`.
Seen importOnce(const ImportRoute& route, const std::string& text, int answer) {
  Seen seen;
  std::unique_ptr<ScriptedSession> session = testing_support::startExampleSession();
  if (session == nullptr) {
    ADD_FAILURE() << "the program did not start";
    return seen;
  }
  if (route.prepare) route.prepare(*session);
  seen.before = route.stored(*session);
  const fs::path file = session->folder() / route.file;
  testing_support::writeWholeFile(file, text);
  session->boxes.answer(answer);
  route.run(*session, file);
  seen.boxes = session->boxes.shown();
  seen.after = route.stored(*session);
  return seen;
}

// The line numbers a text names ("line 3, word 2: ...", "Line 3 of DC.TXT: ...").
std::set<int> linesNamed(const std::string& text) {
  static const std::regex kLine("[Ll]ine ([0-9]+)");
  std::set<int> lines;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), kLine); m != std::sregex_iterator(); ++m) {
    lines.insert(std::stoi((*m)[1].str()));
  }
  return lines;
}

const std::vector<ImportRoute>& sharedEngineRoutes() {
  static const std::vector<ImportRoute> routes = {dcRoute(), stationRoute(), modelRoute(), wellLogRoute()};
  return routes;
}

class DataLines : public ::testing::TestWithParam<ImportRoute> {};

// A file that means what it says: every row read, titles and headings passed over without a word.
TEST_P(DataLines, TitlesAndHeadingsPassWithoutAWordAndEveryRowIsRead) {
  const ImportRoute& route = GetParam();
  struct File {
    const char* name;
    std::string separator;
    std::string title;  // a line above the heading, or none
  };
  const File files[] = {
      {"tabs", "\t", ""},
      {"blanks", " ", ""},
      {"commas", ",", ""},
      {"tabs under a title", "\t", "Survey 2023, line 5\r\n"},
      {"blanks under a title", " ", "Survey 2023, line 5\r\n"},
      {"commas under a title", ",", "Survey 2023, line 5\r\n"},
  };
  for (const File& f : files) {
    SCOPED_TRACE(f.name);
    const Seen seen = importOnce(route, f.title + fileText(route, f.separator), kAnswerOk);
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : seen.boxes) texts.push_back(box.text);
    EXPECT_EQ(texts, route.quietBoxes(static_cast<int>(route.rows.size())));
    EXPECT_EQ(seen.after, meantFrom(route, 0));
  }
}

// A line of data before the first row read is put in the question as the lines after it are (the
// heading never): OK imports the other rows, Cancel nothing; a file of such lines alone is refused
// naming the first.
TEST_P(DataLines, ALineOfDataBeforeTheFirstRowIsNamedInTheQuestionAndCancelImportsNothing) {
  const ImportRoute& route = GetParam();
  struct Fault {
    const char* name;
    std::string separator;
    std::string word;  // written in the route's fault column of the first rows
    std::size_t rows;  // how many
  };
  const Fault faults[] = {
      {"a grouped number in quotes in a comma file", ",", "\"1,043.87\"", 2},
      {"points between the thousands", " ", "1.234.567", 1},
      {"an empty field in a comma file", ",", "", 1},
      {"a Latin-1 no-break space between the thousands", "\t", "14\xA0" "3", 1},
      {"a UTF-8 no-break space between the thousands", "\t", "14\xC2\xA0" "3", 1},
      {"a letter O for a zero", "\t", "14O3", 1},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    const std::string text = fileText(route, f.separator, [&](std::size_t r, Words& row) {
      if (r < f.rows) row[static_cast<std::size_t>(route.faultColumn - 1)] = f.word;
    });
    std::set<int> faulty;
    for (std::size_t r = 0; r < f.rows; ++r) faulty.insert(static_cast<int>(r) + 2);  // below the heading
    for (const int answer : {kAnswerOk, kAnswerCancel}) {
      SCOPED_TRACE(answer == kAnswerOk ? "OK" : "Cancel");
      const Seen seen = importOnce(route, text, answer);
      EXPECT_TRUE(seen.asked()) << seen.firstText();
      EXPECT_EQ(linesNamed(seen.firstText()), faulty) << seen.firstText();
      EXPECT_EQ(seen.after, answer == kAnswerOk ? meantFrom(route, f.rows) : seen.before);
    }
  }

  // Every row so written: nothing to import, the first line of data named (below a title that holds
  // numbers too).
  const std::string rows = fileText(route, "\t", [&](std::size_t, Words& row) {
    const auto column = static_cast<std::size_t>(route.faultColumn);
    if (row.size() >= column) row[column - 1] = "14O3";
  });
  for (const std::string& title : {std::string(), std::string("Survey 2023, line 5\r\n")}) {
    SCOPED_TRACE(title.empty() ? "no title" : "a title");
    const Seen seen = importOnce(route, title + rows, kAnswerOk);
    EXPECT_FALSE(seen.asked());
    const std::string first = "First line not read: line " + std::string(title.empty() ? "2" : "3");
    EXPECT_NE(seen.firstText().find(first), std::string::npos) << seen.firstText();
    EXPECT_EQ(seen.after, seen.before);
  }
}

// A remark column past the columns read, with commas and grouped numbers in a tab file, is no
// reason to refuse it.
TEST_P(DataLines, ARemarkColumnThatIsNotReadMayHoldCommasAndGroupedNumbers) {
  const ImportRoute& route = GetParam();
  struct Remark {
    const char* text;
    std::size_t row;  // the row that holds it (from 0)
  };
  const Remark remarks[] = {
      {"Regen, 2,5 mm", 0},
      {"Regen, 2,5 mm", 2},
      {"stake 1,000 m N of road", 0},
      {"stake 1,000 m N of road", 2},
  };
  ImportRoute withRemarks = route;
  withRemarks.heading.push_back("remark");
  for (const Remark& m : remarks) {
    SCOPED_TRACE(std::string(m.text) + " in row " + std::to_string(m.row + 1));
    const std::string text = fileText(withRemarks, "\t", [&](std::size_t r, Words& row) {
      if (row.size() == route.heading.size()) row.push_back(r == m.row ? m.text : "dry");
    });
    const Seen seen = importOnce(route, text, kAnswerOk);
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : seen.boxes) texts.push_back(box.text);
    EXPECT_EQ(texts, route.quietBoxes(static_cast<int>(route.rows.size())));
    EXPECT_EQ(seen.after, meantFrom(route, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(ColumnImports, DataLines, ::testing::ValuesIn(sharedEngineRoutes()),
                         [](const ::testing::TestParamInfo<ImportRoute>& route) {
                           std::string name = route.param.name;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

// A title with a comma above comma rows and no heading: no heading of two names, which would refuse
// the rows whose first fields could make one number with a comma (3,1 and 120).
TEST(DataLinesDc, ATitleWithACommaAboveCommaRowsIsNoHeading) {
  const Seen seen = importOnce(dcRoute(), "Lake Tahoe, Nevada\r\n1.5,0.5,120.5\r\n3,1,110\r\n6,1,98.25\r\n", kAnswerOk);
  EXPECT_TRUE(seen.boxes.empty()) << seen.firstText();
  EXPECT_EQ(seen.after, (Readings{{1.5f, 0.5f, 120.5f}, {3.0f, 1.0f, 110.0f}, {6.0f, 1.0f, 98.25f}}));
}

// A file whose lines hold a number the DC import must not read split, and what it should read of
// the others when it reads them.
struct SplitNumberFile {
  const char* name;
  std::string text;
  int line;          // the line of the number
  Readings others;   // the other rows' readings
  bool wenner = false;
};

// The number is named with its line before anything is imported (in the question, or in a refusal
// of the file) and never stored in pieces: OK at the question imports the other rows, Cancel
// nothing. phrase: what the box must say of it (empty: anything).
void expectNeverSplit(const SplitNumberFile& f, const std::string& phrase) {
  const ImportRoute route = f.wenner ? dcWennerRoute() : dcRoute();
  for (const int answer : {kAnswerOk, kAnswerCancel}) {
    SCOPED_TRACE(answer == kAnswerOk ? "OK" : "Cancel");
    const Seen seen = importOnce(route, f.text, answer);
    EXPECT_TRUE(linesNamed(seen.firstText()).contains(f.line)) << seen.firstText();
    if (!phrase.empty()) {
      EXPECT_NE(seen.firstText().find(phrase), std::string::npos) << seen.firstText();
    }
    EXPECT_EQ(seen.after, seen.asked() && answer == kAnswerOk ? f.others : seen.before);
  }
}

TEST(DataLinesDc, ANumberGroupedWithABlankIsNeverReadAsTwoNumbers) {
  const SplitNumberFile files[] = {
      {"tabs, later rows", "ab2\tmn\trho\terr\r\n1.5\t0.5\t98.5\t4.2\r\n3\t0.5\t1 108.4\t3.9\r\n6\t1\t1 043.87\t4.1\r\n"
       "12\t1\t870.25\t4\r\n",
       3, {{1.5f, 0.5f, 98.5f}, {12.0f, 1.0f, 870.25f}}},
      {"tabs, the first row",
       "ab2\tmn\trho\terr\r\n1.5\t0.5\t1 108.4\t4.2\r\n3\t0.5\t98.5\t3.9\r\n6\t1\t870.25\t4.1\r\n",
       2, {{3.0f, 0.5f, 98.5f}, {6.0f, 1.0f, 870.25f}}},
      {"blanks, a row of five words among rows of four",
       "10 1 120.5 40.1\r\n31.6 1 1 108.4 38.7947\r\n100 1 98.5 40\r\n", 2,
       {{10.0f, 1.0f, 120.5f}, {100.0f, 1.0f, 98.5f}}},
      {"blanks, the first row", "3.16 1 1 108.4 38.7947\r\n10 1 120.5 40.1\r\n31.6 1 98.5 40\r\n", 1,
       {{10.0f, 1.0f, 120.5f}, {31.6f, 1.0f, 98.5f}}},
      {"blanks, a comma at the end of the other rows",
       "10 1 120.5 40.1,\r\n31.6 1 1 108.4 38.7947\r\n100 1 98.5 40,\r\n", 2,
       {{10.0f, 1.0f, 120.5f}, {100.0f, 1.0f, 98.5f}}},
      {"commas, a later row", "ab2,mn,rho\r\n1.5,0.5,120.5\r\n3,0.5,1 108.4\r\n6,1,98.25\r\n", 3,
       {{1.5f, 0.5f, 120.5f}, {6.0f, 1.0f, 98.25f}}},
      {"commas and blanks, every row", "ab2, mn, rho\r\n1.5, 0.5, 1 108.4\r\n3, 0.5, 1 043.87\r\n", 2, {}},
  };
  for (const SplitNumberFile& f : files) {
    SCOPED_TRACE(f.name);
    expectNeverSplit(f, "blank between its thousands");
  }
}

TEST(DataLinesDc, AGroupedNumberWithAWordAfterItInACommaFileIsNeverReadSplit) {
  const auto underHeading = [](const std::string& row) {
    return "ab2,mn,rho\r\n1.5,0.5,120.5\r\n" + row + "\r\n6,1,98.25\r\n12,1,87.5\r\n";
  };
  const Readings others = {{1.5f, 0.5f, 120.5f}, {6.0f, 1.0f, 98.25f}, {12.0f, 1.0f, 87.5f}};
  const SplitNumberFile files[] = {
      {"a unit after it", underHeading("3,0.5,1,042.5 ohm-m"), 3, others},
      {"a star after it", underHeading("3,0.5,1,042.5 *"), 3, others},
      {"two separators, a star after it", underHeading("3,0.5,2,345,678.5 *"), 3, others},
      {"after comma rows, a blank and points between the thousands after it",
       "10,120.5\r\n15,118.25\r\n20,735.935 -5.443.200,\r\n30,99.5\r\n", 3,
       {{10.0f, 120.5f}, {15.0f, 118.25f}, {30.0f, 99.5f}}, true},
  };
  for (const SplitNumberFile& f : files) {
    SCOPED_TRACE(f.name);
    expectNeverSplit(f, "");
  }
}

}  // namespace data_lines
}  // namespace
}  // namespace orva
