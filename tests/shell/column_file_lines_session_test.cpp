// Column files as other programs write them, read through File > Import > ASCII Data File > DC
// Resistivity Data with the dialogs answered by script: numpy's savetxt lines (fifteen %.18e
// words, column 12 past character 256), spreadsheet fields in double quotes, old Mac line ends
// (a return alone); and a file of one line of 298 MB, which the EDI reader of the command line
// and the column reader refuse naming the line, under a memory limit far below the line's size.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/dc_import_script.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/bounded_address_space.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::DcAnswers;
using testing_support::importDc;
using testing_support::kWennerButton;

// The readings every file of the table gives: the Wenner spacing a (m) and the apparent resistivity
// (ohm-m).
struct Reading {
  float spacing;
  float resistivity;
};
const std::vector<Reading> kReadings = {{1.5f, 101.2f}, {2.5f, 98.75f}, {4.0f, 87.5f}, {6.5f, 70.25f}};

// numpy.savetxt's default: every value "%.18e", one blank between them; columns 1 and 12 the
// reading, the others its row and column numbers.
std::string numpyFifteenColumns() {
  std::string text;
  for (std::size_t row = 0; row < kReadings.size(); ++row) {
    for (int column = 1; column <= 15; ++column) {
      const double value = column == 1    ? static_cast<double>(kReadings[row].spacing)
                           : column == 12 ? static_cast<double>(kReadings[row].resistivity)
                                          : static_cast<double>(100 * row + column);
      char word[40];
      std::snprintf(word, sizeof word, "%.18e", value);
      text += (column > 1 ? " " : "") + std::string(word);
    }
    text += "\n";
  }
  return text;
}

// csv.QUOTE_ALL and the spreadsheets: every field quoted, the heading too, CR LF.
std::string quotedCsv() {
  std::string text = "\"a\",\"rho\"\r\n";
  for (const Reading& r : kReadings) {
    char line[64];
    std::snprintf(line, sizeof line, "\"%g\",\"%g\"\r\n", static_cast<double>(r.spacing),
                  static_cast<double>(r.resistivity));
    text += line;
  }
  return text;
}

// An old Mac file: a return alone ends each line.
std::string macLines() {
  std::string text = "a rho\r";
  for (const Reading& r : kReadings) {
    char line[64];
    std::snprintf(line, sizeof line, "%g %g\r", static_cast<double>(r.spacing), static_cast<double>(r.resistivity));
    text += line;
  }
  return text;
}

class ColumnFileLines : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
  }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(ColumnFileLines, NumpyQuotedAndOldMacFilesImportTheirReadings) {
  struct Case {
    const char* name;
    std::string text;
    int resistivityColumn;
  };
  const Case cases[] = {
      {"numpy %.18e, columns 1 and 12", numpyFifteenColumns(), 12},
      {"quoted fields", quotedCsv(), 2},
      {"old Mac line ends", macLines(), 2},
  };
  Shell& shell = session_->shell();
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = session_->folder() / "LINE.TXT";
    testing_support::writeWholeFile(file, c.text);
    importDc(*session_, file,
             {.arrayButton = kWennerButton,
              .voltCurrent = false,
              .resistivity = c.resistivityColumn,
              .saveChanges = first ? 0 : testing_support::kNo});  // the sounding read before: not kept
    first = false;
    EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
    ASSERT_FALSE(shell.Cancelled) << ::testing::PrintToString(session_->boxTexts());
    const SoundingRecord& s = shell.WorkSounding;
    ASSERT_EQ(s.NumPoints, static_cast<int>(kReadings.size()));
    for (int k = 1; k <= s.NumPoints; ++k) {
      EXPECT_EQ(s.TIME(k, 1), kReadings[static_cast<std::size_t>(k - 1)].spacing) << k;
      EXPECT_EQ(s.VOLTS(k, 1), kReadings[static_cast<std::size_t>(k - 1)].resistivity) << k;
    }
  }
}

// The first message of the import of the file: named on the command line, or read by DC
// Resistivity Data into the example database.
std::string messageOfImport(bool commandLine, const fs::path& file) {
  std::unique_ptr<testing_support::ScriptedSession> session;
  if (!commandLine) {
    session = testing_support::startExampleSession();
    if (session == nullptr) return std::string("no start");
    importDc(*session, file, {.arrayButton = kWennerButton, .voltCurrent = false, .resistivity = 2});
  } else {
    session = std::make_unique<testing_support::ScriptedSession>(std::vector<std::string>{file.string()});
    session->start();
  }
  const std::vector<std::string> texts = session->boxTexts();
  return texts.empty() ? std::string("no message") : texts.front();
}

// The import run in a fresh process (tests/support/bounded_address_space.h): the file and the route
// in its environment.
constexpr const char* kImportFile = "ORVA_TEST_IMPORT_FILE";
constexpr const char* kImportRoute = "ORVA_TEST_IMPORT_ROUTE";  // "command line" or "DC"

TEST(OverLongLinesInFreshProcess, DISABLED_ImportsTheFile) {
  const char* file = std::getenv(kImportFile);
  const char* route = std::getenv(kImportRoute);
  ASSERT_TRUE(file != nullptr && route != nullptr);
  testing_support::reportRunInBoundedAddressSpace(
      [&] { return messageOfImport(std::string_view(route) == "command line", file); });
}

// The fresh process that imports the file by the route.
testing_support::FreshProcess importing(bool commandLine, const fs::path& file) {
  testing_support::FreshProcess process;
  process.variables = {{kImportFile, file.string()}, {kImportRoute, commandLine ? "command line" : "DC"}};
  return process;
}

// A file of one line of 298 MB (a recording without line breaks, a binary) refused with its line
// named, by the EDI reader of the command line and by the column reader, while the program may
// take no more than 128 MiB beyond what the same import of a small file takes: the line is never
// held whole (it took 535 MiB and ended the program in std::bad_alloc).
TEST(OverLongLines, AreRefusedNamingTheLineInBoundedMemory) {
  constexpr std::uintmax_t kLineBytes = 298'000'000;
  constexpr rlim_t kMargin = rlim_t{128} << 20;
  struct Route {
    const char* name;
    const char* file;
    std::string head;
    bool commandLine;  // the file named on the command line, else imported into the example database
    std::string message;
  };
  const Route routes[] = {
      {"the EDI reader of the command line", "BIG.EDI", ">HEAD\n", true,
       "LINE 2 OF BIG.EDI: the line is longer than 16777216 characters"},
      {"DC Resistivity Data", "BIG.TXT", "a rho\n1 100\n", false,
       "Line 3 of BIG.TXT: the line is longer than 16777216 characters. Nothing was imported."},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    const testing_support::TemporaryFolder folder;
    const fs::path small = folder.path() / ("SMALL" + fs::path(route.file).extension().string());
    testing_support::writeWholeFile(small, route.head + "x\n");
    const fs::path big = folder.path() / route.file;
    testing_support::writeWholeFile(big, route.head);
    fs::resize_file(big, kLineBytes);  // NULs, stored as a hole
    EXPECT_EQ(testing_support::messageWithinMemoryOfASmallRun("OverLongLinesInFreshProcess.DISABLED_ImportsTheFile",
                                                              importing(route.commandLine, small),
                                                              importing(route.commandLine, big), kMargin),
              route.message);
  }
}

}  // namespace
}  // namespace orva
