// How the settings file's failures reach the user: through the toolkit's error reporter, under the
// failing routine's name and code, with the system's text; a work file that cannot be made is
// passed over silently.
#include "data/settings_file.h"
#include "data/settings_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/row_name.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scoped_file_size_limit.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedFileSizeLimit;
using testing_support::ScopedFolder;
using testing_support::ScopedWorkingFolder;
using testing_support::writeWholeFile;

// A program "orva" under root/prog, a home folder root/home with its per-user settings folder.
struct Places {
  explicit Places(const ScopedFolder& root)
      : places{root / "prog/orva", root / "home", root / "home/.config/Tavrolen"},
        settingsFile(places.userSettingsFolder + "/ORVA.INI") {
    // Only the folders are made here; the settings file itself does not exist until a row writes
    // it or puts something in its place.
    fs::create_directories(root / "prog");
    fs::create_directories(places.userSettingsFolder);
  }
  // Writes default settings with SettingsWritable switched on, so that what differs between the
  // rows is the obstacle each one sets up first.
  void writeSettings() const {
    StateCommon state;
    state.SettingsWritable = true;
    writeSettingsAt(places, SettingsCommon{}, state, Name24{});
  }

  // Must stay declared before settingsFile, whose initializer reads places.userSettingsFolder:
  // members are initialized in the order of declaration.
  SettingsPlaces places;
  std::string settingsFile;
};

struct ReportRow {
  std::string name;
  // A plain function pointer, so the lambdas in the table can capture nothing and get the test's
  // folder as their argument.
  void (*provoke)(const ScopedFolder& root);  // makes the failure happen
  std::string expected;                        // the report lines on standard output
};
// GoogleTest finds this by its name and prints the row's name in failure messages instead of the
// bytes of the struct.
void PrintTo(const ReportRow& row, std::ostream* out) { *out << row.name; }

class SettingsFailureReport : public ::testing::TestWithParam<ReportRow> {
 protected:
  // The old mode is read in the initializer, before the body switches reports to standard output,
  // where the test can capture them. The destructor puts it back, so the mode does not leak into
  // later tests.
  SettingsFailureReport() : savedMode_(toolkitErrors().errorMode) { WErrorMode(kErrorModeStandardOutput); }
  ~SettingsFailureReport() override { WErrorMode(savedMode_); }

 private:
  int savedMode_;
};

TEST_P(SettingsFailureReport, ShowsTheFailingRoutinesReport) {
  const ReportRow& row = GetParam();
  ScopedFolder root;
  // Capturing starts after the folder is made, and the whole text is compared, so a second report
  // or a stray line fails the row too.
  testing::internal::CaptureStdout();
  row.provoke(root);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), row.expected);
}

const ReportRow kReportRows[] = {
    {"ASettingsFolderThatCannotBeMadeIsReportedByIOsDirMakeAndNothingElse",
     [](const ScopedFolder& root) {
       // A regular file stands where the parent folder "config" is needed, so "config/Tavrolen"
       // cannot be made. The places are built by hand because Places would create its settings
       // folder.
       writeWholeFile(root / "config", "a file where the folder should be");
       StateCommon state;
       state.SettingsWritable = true;
       writeSettingsAt(SettingsPlaces{root / "orva", root.path(), root / "config/Tavrolen"}, SettingsCommon{}, state,
                       Name24{});
     },
     "Routine:IOsDirMake Error=  13:Operating system error: File exists\n"},
    {"AWorkFileThatCannotBeMadeIsPassedOverSilently",
     [](const ScopedFolder& root) {
       const Places places(root);
       // A folder under the work file's own name keeps a file of that name from being opened for
       // writing.
       fs::create_directory(workFileName(places.settingsFile));
       places.writeSettings();
     },
     ""},
    {"AWriteThatFailsIsReportedByIFileWriteChar",
     [](const ScopedFolder& root) {
       constexpr rlim_t kRoomForPartOfTheFile = 512;  // the whole file is several kilobytes
       const Places places(root);
       // The limit comes after the folders are made and lasts until the lambda returns, so it is
       // in force for the whole write.
       ScopedFileSizeLimit full(kRoomForPartOfTheFile);
       places.writeSettings();
     },
     "Routine:IFileWriteChar Error=   2:Error reading/writing file or device: File too large\n"},
    {"AFailedRenameIsReportedByTheFileReplacement",
     [](const ScopedFolder& root) {
       const Places places(root);
       // The subfolder makes the target a folder that is not empty; the work file is written in
       // full and only the last step, the rename, fails.
       fs::create_directories(places.settingsFile + "/occupied");  // a folder that rename cannot replace
       places.writeSettings();
     },
     "Internal routine:YYFileReplace Error=   2:Error reading/writing file or device: Is a directory\n"},
    {"AWorkingDirectoryWithoutANameIsReportedByIOsDirNameAndTheFileIsStillWritten",
     [](const ScopedFolder& root) {
       const Places places(root);
       fs::create_directory(root / "removed");
       // The process has to enter the folder before it is removed; then its working directory
       // exists without a path, and asking for its name fails.
       ScopedWorkingFolder keep(root / "removed");
       fs::remove(root / "removed");
       places.writeSettings();
       EXPECT_TRUE(fs::is_regular_file(places.settingsFile));
     },
     "Routine:IOsDirName Error=  13:Operating system error: No such file or directory\n"},
    {"ALastDirThatCannotBeEnteredIsReportedByIOsDirChange",
     [](const ScopedFolder& root) {
       SettingsCommon settings;
       StateCommon state;
       Name24 lastFile;
       // The folder "gone" is never made, so changing to it fails while the line is read. No
       // settings file is needed, since the reader takes any stream.
       std::istringstream lines("[Directories]\r\nLastDir=" + (root / "gone") + "\r\n");
       readSettingsLines(lines, SettingsRecords{settings, state}, lastFile);
     },
     "Routine:IOsDirChange Error=  13:Operating system error: No such file or directory\n"},
};

INSTANTIATE_TEST_SUITE_P(Rows, SettingsFailureReport, ::testing::ValuesIn(kReportRows),
                         testing_support::rowName<ReportRow>);

}  // namespace
}  // namespace orva
