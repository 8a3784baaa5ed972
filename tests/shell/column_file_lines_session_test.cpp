// Column files as other programs write them, read through File > Import > ASCII Data File > DC
// Resistivity Data with the dialogs answered by script: numpy's savetxt lines (fifteen %.18e
// words, column 12 past character 256), spreadsheet fields in double quotes, old Mac line ends
// (a return alone); and a file of one line of 298 MB, which the EDI reader of the command line
// and the column reader refuse naming the line, under a memory limit far below the line's size.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/dc_import_script.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/fresh_test_process.h"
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

// The bytes of the address space the process holds now (VmSize).
rlim_t addressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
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

// The import run in a fresh process (tests/support/fresh_test_process.h): the file, the route and
// the address space it may add (none: no limit) in its environment.
constexpr const char* kImportFile = "ORVA_TEST_IMPORT_FILE";
constexpr const char* kImportRoute = "ORVA_TEST_IMPORT_ROUTE";  // "command line" or "DC"
constexpr const char* kMoreMemory = "ORVA_TEST_MORE_MEMORY";     // bytes

// Reports the first message of the import and how much the address space grew (MiB), after a
// line feed; "std::bad_alloc" when memory was refused.
TEST(OverLongLinesInFreshProcess, DISABLED_ImportsTheFile) {
  const char* file = std::getenv(kImportFile);
  const char* route = std::getenv(kImportRoute);
  const char* more = std::getenv(kMoreMemory);
  ASSERT_TRUE(file != nullptr && route != nullptr);
  const rlim_t before = addressSpaceInUse();
  if (more != nullptr) {
    const rlimit limit{before + std::stoull(more), RLIM_INFINITY};
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
  }
  std::string seen;
  try {
    seen = messageOfImport(std::string_view(route) == "command line", file);
    seen += "\n" + std::to_string((addressSpaceInUse() - before) >> 20);
  } catch (const std::bad_alloc&) {
    seen = "std::bad_alloc";
  }
  testing_support::reportToCaller(seen);
}

// What the import of the file reported in a fresh process whose address space may grow by at most
// moreMemory (none: no limit): the message, and how much it grew (MiB) when it ended well.
std::string importedInFreshProcess(bool commandLine, const fs::path& file, std::optional<rlim_t> moreMemory) {
  testing_support::FreshProcess process;
  process.variables = {{kImportFile, file.string()}, {kImportRoute, commandLine ? "command line" : "DC"}};
  if (moreMemory) process.variables.emplace_back(kMoreMemory, std::to_string(*moreMemory));
  const testing_support::FreshProcessEnd end = testing_support::runCaseInFreshProcess(
      "OverLongLinesInFreshProcess.DISABLED_ImportsTheFile", process, std::chrono::minutes(2));
  if (end.timedOut) return "killed at the time limit";
  return end.report.value_or("no report: wait status " + std::to_string(end.waitStatus));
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
    const fs::path file = folder.path() / route.file;
    // The memory the import of a small file takes (the windows, the threads, the database).
    testing_support::writeWholeFile(file, route.head + "x\n");
    const std::string small = importedInFreshProcess(route.commandLine, file, std::nullopt);
    const std::size_t feed = small.rfind('\n');
    ASSERT_NE(feed, std::string::npos) << small;
    const rlim_t grown = rlim_t{std::stoull(small.substr(feed + 1))} << 20;

    testing_support::writeWholeFile(file, route.head);
    fs::resize_file(file, kLineBytes);  // NULs, stored as a hole
    const std::string big = importedInFreshProcess(route.commandLine, file, grown + kMargin);
    EXPECT_EQ(big.substr(0, big.rfind('\n')), route.message);
  }
}

}  // namespace
}  // namespace orva
