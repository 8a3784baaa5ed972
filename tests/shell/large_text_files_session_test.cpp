// Large text files read through the menus, each in a fresh process whose address space may grow by
// little more than the same import of a small file takes (tests/support/bounded_address_space.h):
// File > Import > XYZ Data File > Frequency EM Data with a line of 298 MB and with a survey behind
// 128 MB of lines it passes over, and the TEM data entry's Open of a time-base file with a line of
// 298 MB. Each reader holds a line at a time, never the file: the survey is imported, an over-long
// line refused naming it (the XYZ reader held the whole file, 419 MB for a file of 300 MB, and a
// file of 600 MB under a limit of 1 GiB ended the program in std::bad_alloc).

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/state_common.h"
#include "dialogs/dataentry/entry_frame.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/xyz_import_script.h"
#include "tests/support/bounded_address_space.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReadFile = "ORVA_TEST_READ_FILE";
constexpr const char* kReadRoute = "ORVA_TEST_READ_ROUTE";  // "XYZ" or "time base"
constexpr int kExampleMet1 = 4;                             // the example database's coincident-loop sounding

// What the program said, or, when it said nothing, what the database holds.
std::string outcome(testing_support::ScriptedSession& session) {
  const std::vector<std::string> texts = session.boxTexts();
  if (!texts.empty()) return texts.front();
  const SoundingDatabase& database = session.shell().Database;
  return std::to_string(database.NumSoundings) + " soundings in " + std::to_string(database.NumProfiles) +
         " profiles";
}

// The file read by the route: imported as a MaxMin survey into a new database, or opened as the
// time base of the example's coincident-loop sounding in Edit > Data (then cancelled).
std::string readByRoute(std::string_view route, const fs::path& file) {
  if (route == "XYZ") {
    testing_support::ScriptedSession session;
    if (!session.start()) return "no start";
    testing_support::importMaxMinSurvey(session, file);
    return outcome(session);
  }
  const std::unique_ptr<testing_support::ScriptedSession> session = testing_support::startExampleSession(kExampleMet1);
  if (session == nullptr) return "no start";
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  script.whileShown(testing_support::kLoopEntryDialog).press(kOpenGeometryButton).press(kDialogButtonCancel);
  session->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
  return outcome(*session);
}

TEST(LargeTextFilesInFreshProcess, DISABLED_ReadsTheFile) {
  const char* file = std::getenv(kReadFile);
  const char* route = std::getenv(kReadRoute);
  ASSERT_TRUE(file != nullptr && route != nullptr);
  testing_support::reportRunInBoundedAddressSpace([&] { return readByRoute(route, file); });
}

testing_support::FreshProcess reading(std::string_view route, const fs::path& file) {
  testing_support::FreshProcess process;
  process.variables = {{kReadFile, file.string()}, {kReadRoute, std::string(route)}};
  return process;
}

// The head of a MaxMin survey: the coil separation and ten frequencies.
const std::string kSurveyHead = "/COIL SEPARATION:50.0 METRES\r\n/FREQUENCIES: 110, 220, 440, 880, 1760, 3520, "
                                "7040, 14080, 28160, 56320 Hz\r\n";

// Two lines of five stations each, ten in-phase and quadrature pairs a station.
std::string surveyLines() {
  std::string text;
  for (int line = 1; line <= 2; ++line) {
    text += "LINE    L" + std::to_string(100 * line) + "\r\n";
    for (int station = 0; station < 5; ++station) {
      text += std::to_string(100 * line) + "\t" + std::to_string(10 * station);
      char pair[32];
      for (int f = 0; f < 10; ++f) {
        std::snprintf(pair, sizeof pair, "\t%.2f\t%.2f", 4.98 - 0.5 * f + 0.01 * station, 3.03 + 0.7 * f);
        text += pair;
      }
      text += "\r\n";
    }
  }
  return text;
}

// The file: its head, then `lines` lines of a 998-character listing the reader passes over (a
// record before the first LINE record is no data), then its tail.
void writeSurveyFile(const fs::path& file, const std::string& head, int lines, const std::string& tail) {
  std::ofstream out(file, std::ios::binary);
  out << head;
  const std::string listing = "FIDUCIAL " + std::string(989, '7') + "\r\n";
  for (int k = 0; k < lines; ++k) out << listing;
  out << tail;
}

constexpr std::uintmax_t kLineBytes = 298'000'000;

// A file whose last line is a 298 MB run of NULs (a recording without line breaks, a binary),
// stored as a hole.
void writeWithOverLongLine(const fs::path& file, const std::string& head) {
  testing_support::writeWholeFile(file, head);
  fs::resize_file(file, kLineBytes);
}

TEST(LargeTextFiles, AreReadALineAtATimeThroughTheMenus) {
  const testing_support::TemporaryFolder folder;
  const std::string caseName = "LargeTextFilesInFreshProcess.DISABLED_ReadsTheFile";
  const auto read = [&](std::string_view route, const fs::path& small, const fs::path& big, rlim_t margin) {
    return testing_support::messageWithinMemoryOfASmallRun(caseName, reading(route, small), reading(route, big),
                                                           margin);
  };
  {
    SCOPED_TRACE("a survey behind 128 MB of lines passed over: imported in 64 MiB more than without them");
    const fs::path small = folder.path() / "SMALL.XYZ";
    const fs::path big = folder.path() / "BIG.XYZ";
    writeSurveyFile(small, kSurveyHead, 0, surveyLines());
    writeSurveyFile(big, kSurveyHead, 128'000, surveyLines());
    EXPECT_EQ(read("XYZ", small, big, rlim_t{64} << 20), "10 soundings in 2 profiles");
  }
  {
    SCOPED_TRACE("a survey line of 298 MB: refused, naming the line, in 128 MiB more than a small file takes");
    const fs::path small = folder.path() / "SHORT.XYZ";
    const fs::path big = folder.path() / "LONG.XYZ";
    testing_support::writeWholeFile(small, kSurveyHead + "x\r\n");
    writeWithOverLongLine(big, kSurveyHead);
    EXPECT_EQ(read("XYZ", small, big, rlim_t{128} << 20),
              "READ ERROR OR BAD DATA IN FILE " + big.string() +
                  " LINE:    3\r\nThe record is longer than 1024 characters.\r\n0 stations were read before it; "
                  "the import adds none.");
  }
  {
    SCOPED_TRACE("a time-base line of 298 MB: refused, naming the line, in 128 MiB more than a small file takes");
    const fs::path small = folder.path() / "SHORT.TIM";
    const fs::path big = folder.path() / "LONG.TIM";
    testing_support::writeWholeFile(small, "      0.010000\r\n      0.020000\r\n");
    writeWithOverLongLine(big, "");
    EXPECT_EQ(read("time base", small, big, rlim_t{128} << 20),
              "LINE 1 OF " + big.string() + ": the line is longer than 16777216 characters");
  }
}

}  // namespace
}  // namespace orva
