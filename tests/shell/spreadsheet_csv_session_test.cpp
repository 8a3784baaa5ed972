// Column files as pandas writes them, read through File > Import > ASCII Data File with the dialogs
// answered by script: the names of lines and stations in double quotes hold blanks, commas and
// quotes of their own (QUOTE_NONNUMERIC and QUOTE_ALL), and the column numbers of the DC, FEM, MT
// and TEM dialogs are those the file's heading counts; every value reads to the digit. Files the
// columns cannot be read from (fields separated by semicolons, with decimal commas or points;
// decimal commas in quotes) are refused naming the first line of data and why.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/pandas_files.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::kErrorsField;
using testing_support::kErrorsInPercent;

constexpr int kImportMt = 40064;  // File > Import > ASCII Data File > MT/CSMT Data

// Where a column of the file is stored in the sounding: TIME, VOLTS or UVOLTS, at this column.
enum class Store { Time, Volts, Errors };
struct Stored {
  Store array;
  int column;
};

// One family of data: its import command, the dialogs answered, and per column of the file after
// the name and the station the heading, where the value goes, and the values of four readings as
// pandas writes them (Python's shortest decimal, which reads back as the same float).
struct Family {
  const char* name;
  int command;
  std::function<void(DialogScript&)> answers;
  std::vector<std::string> headings;
  std::vector<Stored> stored;
  std::vector<std::vector<std::string>> values;
};

// The names of the readings: blanks, commas and a quote of their own.
const std::vector<std::string> kNames = {"Line 1", "Line 4, S01", "Line 4 S02", "Profile \"A\", 3"};

const Family kFamilies[] = {
    {"DC resistivity, Schlumberger",
     testing_support::kImportDc,
     [](DialogScript& d) {
       d.next().press(testing_support::kSchlumbergerButton).press(testing_support::kResistivityOnlyButton).press(kDialogButtonOk);
       // The issue's own columns: AB/2 3, MN 4, rho 5, err 6.
       d.whileShown(testing_support::kColumnsDialog)
           .type(1044, "3").type(1068, "4").type(1045, "5").type(kErrorsField, "6").type(testing_support::kMasksField, "0")
           .press(kErrorsInPercent).press(kDialogButtonOk);
     },
     {"AB/2", "MN", "rho", "err"},
     {{Store::Time, 1}, {Store::Time, 2}, {Store::Volts, 1}, {Store::Errors, 1}},
     {{"1.0", "0.5", "79.58", "1.59"}, {"1.5", "0.5", "81.25", "1.62"}, {"2.5", "0.5", "90.125", "2.5"},
      {"4.0", "1.0", "103.7", "3.125"}}},
    {"frequency EM, horizontal coplanar",
     testing_support::kImportFem,
     [](DialogScript& d) {
       d.whileShown(128).press(1056).press(1120).press(1335).press(1127).type(1125, "50").type(1126, "0").press(kDialogButtonOk);
       d.whileShown(131)
           .type(1133, "3").type(1134, "4").type(1135, "5").type(kErrorsField, "6").type(testing_support::kMasksField, "0")
           .press(testing_support::kErrorsInDataUnit).press(kDialogButtonOk);
     },
     {"f", "inphase", "quad", "err ip", "err q"},
     {{Store::Time, 1}, {Store::Volts, 1}, {Store::Volts, 2}, {Store::Errors, 1}, {Store::Errors, 2}},
     {{"110.0", "-12.25", "3.5", "5.0", "2.5"}, {"440.0", "-3.125", "8.75", "4.5", "3.0"},
      {"1760.0", "6.5", "15.5", "4.0", "3.5"}, {"7040.0", "21.75", "19.25", "3.0", "4.0"}}},
    {"magnetotellurics",
     kImportMt,
     [](DialogScript& d) {
       d.whileShown(257).press(1503).press(kDialogButtonOk);
       d.whileShown(testing_support::kMtColumnsDialog)
           .type(1133, "3").type(1169, "4").type(1168, "5").type(1170, "6").type(1171, "7").type(testing_support::kMasksField, "0")
           .press(kDialogButtonOk);
     },
     {"freq", "rho", "phase", "rho err", "phase err"},
     {{Store::Time, 1}, {Store::Volts, 1}, {Store::Volts, 2}, {Store::Errors, 1}, {Store::Errors, 2}},
     {{"1000.0", "95.5", "47.25", "5.0", "1.5"}, {"100.0", "120.75", "52.5", "4.0", "1.25"},
      {"10.0", "210.125", "55.75", "6.5", "2.0"}, {"1.0", "330.5", "49.5", "8.0", "2.5"}}},
    {"TEM, coincident loop",
     testing_support::kImportTem,
     [](DialogScript& d) {
       d.next().press(testing_support::kCoincidentLoopButton).press(testing_support::kVoltsPerAmpButton).press(1337)
           .press(kDialogButtonOk);
       d.whileShown(testing_support::kTemColumnsDialog)
           .type(1222, "3").type(1223, "4").type(kErrorsField, "5").type(testing_support::kMasksField, "0")
           .press(kErrorsInPercent).press(kDialogButtonOk);
       d.whileShown(testing_support::kLoopEntryDialog).type(1227, "50").type(1228, "50").press(kDialogButtonOk);
     },
     {"time", "voltage", "err"},
     {{Store::Time, 1}, {Store::Volts, 1}, {Store::Errors, 1}},
     {{"0.0125", "0.0003125", "2.5"}, {"0.05", "2.25e-05", "3.0"}, {"0.2", "1.5e-06", "4.5"},
      {"0.8", "7.5e-08", "8.0"}}},
};

// A Python list of the readings: name, station, then the family's values.
std::string pythonRows(const Family& f) {
  std::string rows = "[";
  for (std::size_t r = 0; r < kNames.size(); ++r) {
    rows += "['" + kNames[r] + "', " + std::to_string(101 + r);
    for (const std::string& value : f.values[r]) rows += ", " + value;
    rows += "],";
  }
  return rows + "]";
}

std::string pythonHeadings(const Family& f) {
  std::string headings = "['line', 'station'";
  for (const std::string& h : f.headings) headings += ", '" + h + "'";
  return headings + "]";
}

// pandas' DataFrame of the family's readings written to the file by to_csv with the arguments given.
void writeFamily(const Family& f, const fs::path& file, const std::string& arguments) {
  testing_support::writeWithPandas(file, "pd.DataFrame(" + pythonRows(f) + ", columns=" + pythonHeadings(f) +
                                             ").to_csv(path, index=False, " + arguments + ")\n");
}

float storedValue(const SoundingRecord& s, const Stored& where, int point) {
  switch (where.array) {
    case Store::Time: return s.TIME(point, where.column);
    case Store::Volts: return s.VOLTS(point, where.column);
    case Store::Errors: return s.UVOLTS(point, where.column);
  }
  return 0.0f;
}

class SpreadsheetCsvSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
  }

  // Runs the family's import on the file, the question about the sounding read before answered No.
  void import(const Family& f, const fs::path& file) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    if (stateCommon().OpenSounding > 0 && !isTrue(shell().WorkSounding.InStep)) script.next().press(testing_support::kNo);
    f.answers(script);
    session_->command(f.command, kRootWindow);
  }

  Shell& shell() { return session_->shell(); }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(SpreadsheetCsvSession, QuotedNamesKeepTheColumnsOfTheHeadingAndEveryValueReadsToTheDigit) {
  for (const std::string quoting : {"QUOTE_NONNUMERIC", "QUOTE_ALL"}) {
    for (const Family& f : kFamilies) {
      SCOPED_TRACE(std::string(f.name) + ", " + quoting);
      const fs::path file = session_->folder() / "FIELD_BOOK.CSV";
      writeFamily(f, file, "quoting=csv." + quoting);
      const std::size_t boxes = session_->boxTexts().size();
      import(f, file);
      ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
      EXPECT_EQ(session_->boxTexts().size(), boxes) << session_->boxTexts().back();
      const SoundingRecord& s = shell().WorkSounding;
      ASSERT_EQ(s.NumPoints, static_cast<int>(kNames.size()));
      for (int j = 1; j <= s.NumPoints; ++j) {
        const std::vector<std::string>& row = f.values[static_cast<std::size_t>(j - 1)];
        for (std::size_t c = 0; c < f.stored.size(); ++c) {
          EXPECT_EQ(storedValue(s, f.stored[c], j), std::stof(row[c])) << f.headings[c] << ", point " << j;
        }
      }
    }
  }
}

TEST_F(SpreadsheetCsvSession, ASpreadsheetsSemicolonsAndDecimalCommasAreToldWithTheFirstLineOfData) {
  struct Case {
    const char* name;
    std::string arguments;  // of to_csv
    std::string reason;
  };
  const Case cases[] = {
      {"semicolons and decimal commas", "sep=';', decimal=','",
       "line 2: the fields are separated by semicolons, not by blanks, tabs or commas"},
      {"semicolons and points", "sep=';'", "line 2: the fields are separated by semicolons, not by blanks, tabs or commas"},
      // The first name, "Line 1", unquoted: two words.
      {"decimal commas in quotes", "decimal=','", "line 2, word 4: a number written with a decimal comma, not a point"},
  };
  const Family& dc = kFamilies[0];
  const int soundings = shell().Database.NumSoundings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = session_->folder() / "EXCEL.CSV";
    writeFamily(dc, file, c.arguments);
    const std::size_t boxes = session_->boxTexts().size();
    import(dc, file);
    EXPECT_TRUE(shell().Cancelled);
    ASSERT_EQ(session_->boxTexts().size(), boxes + 1);
    EXPECT_EQ(session_->boxTexts().back(), "No data found in file: EXCEL.CSV\rFirst line not read: " + c.reason);
    EXPECT_EQ(shell().Database.NumSoundings, soundings);
  }
}

}  // namespace
}  // namespace orva
