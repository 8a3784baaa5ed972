// The file dialog as the file commands call it, answered by a script: queued answers in order,
// cancellation when none is queued, and the current folder left at the chosen file's folder when
// asked.

#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

using testing_support::TemporaryFolder;

constexpr int kOpenFlags = 42;  // the open dialog of the file commands (bits 1, 3 and 5)

class FileChooseScript : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::current_path(startFolder_); }
  std::filesystem::path startFolder_ = std::filesystem::current_path();
  StandardDialogScript script_;
};

TEST_F(FileChooseScript, AnUnansweredDialogIsCancelledAndLeavesTheField) {
  FixedText<256> name("KEEP");
  WFileChoose("ORVA Binary File|*.OVP|", kOpenFlags, name, "ORVA Binary File");
  EXPECT_EQ(WDialogInfo(4), 0);
  EXPECT_EQ(name.trimmed(), "KEEP");
  ASSERT_EQ(script_.shown().size(), 1u);
  EXPECT_EQ(script_.shown()[0].flags, kOpenFlags);
  EXPECT_EQ(script_.shown()[0].title, "ORVA Binary File");
}

TEST_F(FileChooseScript, QueuedAnswersAreGivenInOrderAndTheChosenFolderBecomesCurrent) {
  TemporaryFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string chosen = (folder.path() / "AREA1.OVP").string();
  script_.cancelFileDialog();
  script_.chooseFiles({chosen});

  FixedText<256> name;
  WFileChoose("ORVA Binary File|*.OVP|", kOpenFlags, name, "ORVA Binary File");
  EXPECT_EQ(WDialogInfo(4), 0);
  EXPECT_TRUE(name.isBlank());

  WFileChoose("ORVA Binary File|*.OVP|", kOpenFlags, name, "ORVA Binary File");
  EXPECT_EQ(WDialogInfo(4), 1);
  EXPECT_EQ(name.trimmed(), chosen);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.path()));
}

TEST_F(FileChooseScript, WithoutTheFolderBitTheCurrentFolderStays) {
  TemporaryFolder folder;
  script_.chooseFiles({(folder.path() / "X.OVP").string()});
  FixedText<256> name;
  WFileChoose("ORVA Binary File|*.OVP|", kOpenFlags & ~kFileChangeFolder, name, "ORVA Binary File");
  EXPECT_EQ(WDialogInfo(4), 1);
  EXPECT_EQ(std::filesystem::current_path(), startFolder_);
}

}  // namespace
}  // namespace orva
