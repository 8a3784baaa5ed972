// A save that fails, in each of the three binary file commands (sounding, well-log and database
// file): the user is always told, the old file (or whatever holds its name) stays, no work file is
// left, and the command reports the failure.

#include "data/database_file.h"
#include "data/sounding_file_commands.h"
#include "data/well_log_file.h"
#include "tests/data/database_file_fixture.h"
#include "tests/data/sounding_file_fixtures.h"
#include "tests/data/well_log_fixtures.h"
#include "tests/support/scoped_file_size_limit.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

// Saves something named "X" with the command "SAVE" into the current folder; the cancel flag.
struct SaveCommand {
  std::string name;
  std::string file;  // the file the save writes
  std::function<bool()> save;
};
void PrintTo(const SaveCommand& row, std::ostream* out) { *out << row.name; }

bool saveSounding() {
  testing_support::SoundingImage image;
  testing_support::makeFixture(testing_support::Fixture::DcWithShifts, image);
  image.sounding.SoundingName = "X";
  bool cancel = false;
  WindowlessView view;
  SoundingFileDialog(view, image.sounding, image.twin, image.dataFrames, image.modelFrames, image.controls, "SAVE",
                     image.modelOnData, cancel);
  return cancel;
}

bool saveWellLog() {
  WellLogRecord log;
  WellLogFrames frames{};
  testing_support::makeWellLog(log, frames, 10, true);
  log.Name = "X";
  bool cancel = false;
  WindowlessView view;
  WellLogFile(view, log, frames, "SAVE", cancel);
  return cancel;
}

bool saveDatabase() { return testing_support::saveDatabaseNamed("X", {"A"}); }

class FailedSave : public ::testing::TestWithParam<SaveCommand> {
 protected:
  void SetUp() override { fs::current_path(folder_.path()); }
  void TearDown() override { fs::current_path(startFolder_); }

  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes_.shown()) texts.push_back(box.text);
    return texts;
  }
  std::size_t entriesHere() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_.path()), {}));
  }

  fs::path startFolder_ = fs::current_path();
  testing_support::TemporaryFolder folder_;
  MessageBoxScript boxes_;
};

TEST_P(FailedSave, OverAFolderOfTheFilesNameIsRefusedAtOnceSayingItIsAFolder) {
  fs::create_directory(GetParam().file);  // no file can take its place: nothing is written
  EXPECT_TRUE(GetParam().save());
  EXPECT_EQ(shownTexts(),
            std::vector<std::string>{"CANNOT OPEN FILE: " + GetParam().file + "\r\nIT IS A FOLDER, NOT A FILE"});
  EXPECT_TRUE(fs::is_directory(GetParam().file));
  EXPECT_EQ(entriesHere(), 1u) << "no work file is left";
}

TEST_P(FailedSave, AtItsFirstByteNamesTheFileInTheWriteErrorMessage) {
  testing_support::writeWholeFile(GetParam().file, "previous file");
  {
    const testing_support::ScopedFileSizeLimit fullDisk(0);
    EXPECT_TRUE(GetParam().save());
  }
  // The magic word's transfer was refused at byte 0: why in the system's words alone (no bare
  // shortfall), and what that leaves.
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"WRITE ERROR IN FILE " + GetParam().file +
                                                   " AT BYTE        0: File too large.\r\n" +
                                                   GetParam().file +
                                                   " was not written; a file of that name already there is kept as it "
                                                   "was."});
  EXPECT_EQ(testing_support::fileContent(GetParam().file), "previous file");
  EXPECT_EQ(entriesHere(), 1u) << "no work file is left";
}

INSTANTIATE_TEST_SUITE_P(FileCommands, FailedSave,
                         ::testing::Values(SaveCommand{"SoundingFile", "X.OVR", saveSounding},
                                           SaveCommand{"WellLogFile", "X.WLX", saveWellLog},
                                           SaveCommand{"DatabaseFile", "X.OVP", saveDatabase}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace orva
