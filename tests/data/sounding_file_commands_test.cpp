/*
 * Drives the save, save-as, open and reload commands of a sounding file through their dialog
 * function, with scripted dialogs and message boxes in place of a user. The fixture moves into a
 * temporary folder and loads a sounding pair; a test then prepares a file or a dialog answer,
 * calls run() with a command word and looks at the folder, the pair, the messages and the cancel
 * flag. The answer must be scripted before run(), because the command asks for it during the call.
 * The commands use relative file names, so the current folder is part of the shared state.
 */
#include "data/sounding_file_commands.h"

#include "data/last_file_name.h"
#include "tests/data/record_edit.h"
#include "tests/data/sounding_file_fixtures.h"
#include "tests/support/recording_view.h"
#include "tests/support/row_name.h"
#include "tests/support/scoped_file_size_limit.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unprivileged_user.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::Fixture;
using testing_support::SoundingImage;

class SoundingFileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    oldFolder_ = fs::current_path();
    // The old folder is recorded before this change, so that TearDown can return to it.
    fs::current_path(folder_.path());
    testing_support::makeFixture(Fixture::DcWithShifts, image_);
  }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so the process has left the temporary folder
    // by the time folder_ goes.
    fs::current_path(oldFolder_);
  }

  // The command reports through cancel_, which is true both when the user cancels and when a file
  // cannot be read or written.
  void run(std::string_view command) {
    SoundingFileDialog(view_, image_.sounding, image_.twin, image_.dataFrames, image_.modelFrames, image_.controls, command,
                       image_.modelOnData, cancel_);
  }

  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes_.shown()) texts.push_back(box.text);
    return texts;
  }

  // The files of the current folder, to see that no work file is left behind.
  std::vector<std::string> filesHere() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The SoundingName stored in a sounding file.
  static std::string storedName(const fs::path& file) {
    const std::string bytes = testing_support::fileContent(file);
    // The name fills the first 24 bytes of the DATAHEAD body and is padded, so it is trimmed
    // before comparison.
    return std::string(trimmedText(testing_support::bodyOfRecord(bytes, "DATAHEAD").substr(0, 24)));
  }

  // Members are destroyed in reverse order, so the folder outlives the members declared after it.
  testing_support::TemporaryFolder folder_;
  fs::path oldFolder_;
  MessageBoxScript boxes_;
  StandardDialogScript dialogs_;
  testing_support::RecordingView view_;
  SoundingImage image_;
  bool cancel_ = false;
};

TEST_F(SoundingFileCommands, SaveWritesTheSoundingsOwnFileInTheCurrentFolderReplacingTheOldOne) {
  image_.sounding.SoundingName = "ABC";
  // The existing file lets the test see a replacement and not merely a new file.
  testing_support::writeWholeFile("ABC.OVR", "old contents");
  run("SAVE");
  EXPECT_FALSE(cancel_);
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(storedName("ABC.OVR"), "ABC");
  EXPECT_EQ(image_.sounding.SoundingName, Name24("ABC"));
  EXPECT_EQ(filesHere(), std::vector<std::string>{"ABC.OVR"}) << "no work file is left";
  EXPECT_EQ(lastFileName(), Name24("ABC"));
  EXPECT_TRUE(dialogs_.shown().empty()) << "Save asks nothing";
}

// One case: the name in the sounding and the single file that saving it must leave in the current
// folder.
struct UnsafeSaveRow {
  std::string name;
  std::string soundingName;
  std::string file;
};

class UnsafeNames : public SoundingFileCommands, public ::testing::WithParamInterface<UnsafeSaveRow> {};

TEST_P(UnsafeNames, BecomeAFileOfTheCurrentFolderOnly) {
  image_.sounding.SoundingName = Name24(GetParam().soundingName);
  run("SAVE");
  EXPECT_FALSE(cancel_);
  // Listing the folder catches both a wrong file name and a file written elsewhere.
  EXPECT_EQ(filesHere(), std::vector<std::string>{GetParam().file});
}

INSTANTIATE_TEST_SUITE_P(SaveOfASounding, UnsafeNames,
                         ::testing::Values(UnsafeSaveRow{"WithASlash", "north/line 2", "north_line 2.OVR"},
                                           UnsafeSaveRow{"LeadingOutOfTheFolder", "../../etc/x", "_._.__etc_x.OVR"},
                                           UnsafeSaveRow{"WithWildcards", "New *?", "New __.OVR"},
                                           UnsafeSaveRow{"WithLeadingBlanks", "   Site 4", "Site 4.OVR"}),
                         testing_support::rowName<UnsafeSaveRow>);

TEST_F(SoundingFileCommands, SaveOfABlankNameAsksForTheFileAndACancelledDialogWritesNothing) {
  // A blank name gives no file name to save under, so SAVE falls back to the dialog.
  image_.sounding.SoundingName = Name24();
  dialogs_.cancelFileDialog();
  run("SAVE");
  EXPECT_TRUE(cancel_);
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].flags, 47);
  EXPECT_TRUE(filesHere().empty());
  EXPECT_TRUE(image_.sounding.SoundingName.isBlank());
}

TEST_F(SoundingFileCommands, SaveAsWritesTheChosenFileInItsFolderAndNamesThePairAfterIt) {
  fs::create_directory(folder_.path() / "other");
  dialogs_.chooseFiles({(folder_.path() / "other" / "NEW.SITE.OVR").string()});
  // The command word is recognised in mixed case and with trailing blanks.
  run("SaveAs    ");
  EXPECT_FALSE(cancel_);
  const fs::path written = folder_.path() / "other" / "NEW.SITE.OVR";
  ASSERT_TRUE(fs::exists(written));
  // The sounding name ends at the first dot, so NEW.SITE.OVR gives NEW, while the file name field
  // keeps the whole name. Finding NEW inside the file shows that the pair was renamed before it
  // was written.
  EXPECT_EQ(storedName(written), "NEW") << "the file holds its own name";
  EXPECT_EQ(image_.sounding.SoundingName, Name24("NEW"));
  EXPECT_EQ(image_.twin.SoundingName, Name24("NEW"));
  EXPECT_EQ(soundingFileNameField().trimmed(), "NEW.SITE.OVR");
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].filter, "ORVA Binary File|*.OVR|");
  EXPECT_EQ(dialogs_.shown()[0].title, "ORVA Binary File");
}

TEST_F(SoundingFileCommands, ANameOfMoreThanTwentyFourCharactersIsCut) {
  // The name has 26 letters, two more than fit, so Y and Z are lost.
  dialogs_.chooseFiles({(folder_.path() / "ABCDEFGHIJKLMNOPQRSTUVWXYZ.OVR").string()});
  run("SAVEAS");
  EXPECT_EQ(image_.sounding.SoundingName, Name24("ABCDEFGHIJKLMNOPQRSTUVWX"));
  EXPECT_EQ(image_.sounding.NumPoints, 12) << "the fields after the name are not touched";
}

TEST_F(SoundingFileCommands, AnotherCommandWordTakesTheSaveAsWayWithoutNamingBeforeTheWrite) {
  dialogs_.chooseFiles({(folder_.path() / "OTHER.OVR").string()});
  run("LOAD");
  EXPECT_FALSE(cancel_);
  // The file still holds the old name while the pair in memory has the new one: for this word the
  // renaming comes after the write.
  EXPECT_EQ(storedName("OTHER.OVR"), "Site 12");
  EXPECT_EQ(image_.sounding.SoundingName, Name24("OTHER"));
}

TEST_F(SoundingFileCommands, OpenReadsTheFileAndNamesThePairAfterTheFileNotItsStoredName) {
  SoundingImage stored;
  testing_support::makeFixture(Fixture::SmoothValid, stored);
  Name24 ignored;
  ASSERT_TRUE(testing_support::writeImageFile(folder_.path() / "FIELD.2.OVR", stored, ignored));
  // The file name differs from the name stored inside it, so the test can tell which of them the
  // pair receives.
  dialogs_.chooseFiles({(folder_.path() / "FIELD.2.OVR").string()});
  run("open");
  EXPECT_FALSE(cancel_);
  EXPECT_EQ(image_.sounding.SoundingName, Name24("FIELD"));
  EXPECT_EQ(image_.twin.SoundingName, Name24("FIELD"));
  // The pair in memory had 12 points, so 15 proves that the file's contents replaced it.
  EXPECT_EQ(image_.sounding.NumPoints, 15);
  EXPECT_EQ(image_.twin.NumLayers, 6);
  EXPECT_TRUE(image_.twin.VOLTS.sharesStorageWith(image_.sounding.VOLTS));
  EXPECT_EQ(image_.modelOnData, kTrue);
  EXPECT_EQ(dialogs_.shown().at(0).flags, 42);
}

TEST_F(SoundingFileCommands, ReloadReadsTheSoundingsOwnFile) {
  image_.sounding.SoundingName = "R1";
  run("SAVE");
  // The value in memory is spoiled after saving, so 100 can come back only from the file.
  image_.sounding.VOLTS(1, 1) = -5.0f;
  run("Reload");
  EXPECT_FALSE(cancel_);
  EXPECT_EQ(image_.sounding.VOLTS(1, 1), 100.0f);
}

TEST_F(SoundingFileCommands, AMissingFileIsNamedAndThePairKeepsItsName) {
  image_.sounding.SoundingName = "GONE";
  run("RELOAD");
  EXPECT_TRUE(cancel_);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"CANNOT FIND FILE: GONE.OVR"});
  EXPECT_EQ(image_.sounding.SoundingName, Name24("GONE"));
}

TEST_F(SoundingFileCommands, AReadOnlyFileIsNotReadAndItsNameIsQuotedTrimmed) {
  image_.sounding.SoundingName = "RO";
  run("SAVE");
  fs::permissions("RO.OVR", testing_support::kReadOnlyForEveryone);
  image_.sounding.VOLTS(1, 1) = -5.0f;
  // A privileged user may open a file in spite of its permissions, so the command runs as an
  // ordinary one. The lambda packs its findings into one string, which is what the checks below
  // use.
  const auto seen = testing_support::seenAsUnprivilegedUser(folder_.path(), [this] {
    run("RELOAD");
    return std::string(cancel_ ? "cancelled" : "done") + "|" + boxes_.shown().at(0).text + "|" +
           std::to_string(image_.sounding.VOLTS(1, 1));
  });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "cancelled|CANNOT OPEN FILE: RO.OVR\r\nFILE IS READ-ONLY!|" + std::to_string(-5.0f));
}

TEST_F(SoundingFileCommands, AFileThatIsNoSoundingLeavesThePairInMemoryUnharmed) {
  // The file has the right magic word and a head record of the usual 440 bytes, so it gets past
  // the first check and fails on its contents. The pair must not have been overwritten by then.
  testing_support::writeWholeFile("BAD.OVR", "ORVA    " + testing_support::makeRecord("DATAHEAD", std::string(440, '\x7f')));
  dialogs_.chooseFiles({(folder_.path() / "BAD.OVR").string()});
  run("OPEN");
  EXPECT_TRUE(cancel_);
  EXPECT_EQ(shownTexts().size(), 1u);
  EXPECT_EQ(image_.sounding.SoundingName, Name24("Site 12"));
  EXPECT_EQ(image_.sounding.NumPoints, 12);
  EXPECT_EQ(image_.sounding.VOLTS(1, 1), 100.0f);
}

TEST_F(SoundingFileCommands, ACancelledDialogChangesNothing) {
  dialogs_.cancelFileDialog();
  run("OPEN");
  EXPECT_TRUE(cancel_);
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(image_.sounding.SoundingName, Name24("Site 12"));
}

TEST_F(SoundingFileCommands, AWriteThatFailsKeepsThePreviousFileAndTheSoundingsState) {
  image_.sounding.SoundingName = "FULL";
  image_.sounding.InStep = kFalse;
  testing_support::writeWholeFile("FULL.OVR", "previous file");
  lastFileName() = "BEFORE";
  {
    // Writes past 100 bytes fail while this object lives. The block ends before the checks, so the
    // limit no longer applies to them.
    const testing_support::ScopedFileSizeLimit fullDisk(100);
    run("SAVE");
  }
  EXPECT_TRUE(cancel_);
  ASSERT_EQ(shownTexts().size(), 1u);
  EXPECT_TRUE(shownTexts()[0].starts_with("WRITE ERROR IN FILE FULL.OVR AT BYTE ")) << shownTexts()[0];
  // The old contents survive because the new file is built as a separate work file and takes the
  // name only after a complete write.
  EXPECT_EQ(testing_support::fileContent("FULL.OVR"), "previous file");
  EXPECT_EQ(filesHere(), std::vector<std::string>{"FULL.OVR"}) << "the work file is removed";
  EXPECT_EQ(image_.sounding.InStep, kFalse);
  // A successful save would have changed the last file name to FULL.
  EXPECT_EQ(lastFileName(), Name24("BEFORE"));
}

}  // namespace
}  // namespace orva
