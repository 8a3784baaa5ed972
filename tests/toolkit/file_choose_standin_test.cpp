// The stand-in file dialog: queued answers in order, cancellation when none is queued, and the
// current folder left at the chosen file's folder when asked.

#include "toolkit/core/file_choose_standin.h"

#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialog_standin.h"
#include "util/fixed_text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

using testing_support::TemporaryFolder;

// Calls WFileChoose with answers queued beforehand and checks the outcome through WDialogInfo(4),
// the name field and the process's current folder. Each call uses up one queued answer, and an
// empty queue counts as a cancel. The queue and the record of shown dialogs are reached through
// free functions and outlive a test, so the fixture clears them before and after each one.
constexpr int kOpenFlags = 42;  // the open dialog of the file commands (bits 1, 3 and 5)

class FileChooseStandIn : public ::testing::Test {
 protected:
  void SetUp() override { clearFileChoices(); }
  void TearDown() override {
    clearFileChoices();
    // The current folder belongs to the whole process, and a test may have left it in a temporary
    // folder whose object is already out of scope.
    std::filesystem::current_path(startFolder_);
  }
  std::filesystem::path startFolder_ = std::filesystem::current_path();
};

TEST_F(FileChooseStandIn, AnUnansweredDialogIsCancelledAndLeavesTheField) {
  FixedText<256> name("KEEP");
  WFileChoose("ORVA Binary File|*.OVP|", kOpenFlags, name, "ORVA Binary File");
  EXPECT_EQ(WDialogInfo(4), 0);
  EXPECT_EQ(name.trimmed(), "KEEP");
  ASSERT_EQ(shownFileChoices().size(), 1u);
  EXPECT_EQ(shownFileChoices()[0].flags, kOpenFlags);
  EXPECT_EQ(shownFileChoices()[0].title, "ORVA Binary File");
}

TEST_F(FileChooseStandIn, QueuedAnswersAreGivenInOrderAndTheChosenFolderBecomesCurrent) {
  TemporaryFolder folder;
  ASSERT_FALSE(folder.path().empty());
  // The file is never created; the answer is taken as a name only.
  const std::string chosen = (folder.path() / "AREA1.OVP").string();
  queueFileChoiceCancel();
  queueFileChoice(chosen);

  FixedText<256> name;
  WFileChoose("ORVA Binary File|*.OVP|", kOpenFlags, name, "ORVA Binary File");
  EXPECT_EQ(WDialogInfo(4), 0);
  EXPECT_TRUE(name.isBlank());

  WFileChoose("ORVA Binary File|*.OVP|", kOpenFlags, name, "ORVA Binary File");
  EXPECT_EQ(WDialogInfo(4), 1);
  EXPECT_EQ(name.trimmed(), chosen);
  // The current folder is reported with links resolved, so the expected path is made canonical
  // before comparing.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.path()));
}

TEST_F(FileChooseStandIn, WithoutTheFolderBitTheCurrentFolderStays) {
  TemporaryFolder folder;
  queueFileChoice((folder.path() / "X.OVP").string());
  FixedText<256> name;
  // Clears just the folder bit and keeps the other flags, so the difference from the test above
  // comes from that bit.
  WFileChoose("ORVA Binary File|*.OVP|", kOpenFlags & ~kFileChooseChangeFolder, name, "ORVA Binary File");
  EXPECT_EQ(WDialogInfo(4), 1);
  EXPECT_EQ(std::filesystem::current_path(), startFolder_);
}

}  // namespace
}  // namespace orva
