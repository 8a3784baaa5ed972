// Opening and closing the listing file: a cancelled dialog, a file that cannot be made and a
// write that fails, each with what the user sees and what stays on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "listings/listing_driver.h"
#include "tests/listings/listing_fixtures.h"
#include "tests/support/scoped_file_calls.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

// Takes a listing file through open, print and close while scripts answer the file dialog and
// record the message boxes. One ListingFile carries the state from call to call, and OpenListing
// reports a cancel through its flag. Each case then checks the flag, the boxes and, where it
// matters, the handle or the disk.
TEST(ListingFile, CancelNothingWrittenNoMessage) {
  StandardDialogScript files;
  files.cancelFileDialog();
  MessageBoxScript boxes;
  ListingFile file;
  bool cancel = false;
  OpenListing(file, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(file.handle, -1);
  EXPECT_TRUE(boxes.shown().empty());
  // Closing after a cancelled open is allowed: the handle is still -1, so the call returns false
  // and adds no box.
  EXPECT_FALSE(CloseListing(file));
  EXPECT_TRUE(boxes.shown().empty());
}

TEST(ListingFile, AFileThatCannotBeMadeIsNamed) {
  testing_support::TemporaryFolder folder;
  // The subfolder is never created, so the open fails on the path and not on the file's name.
  const std::string name = (folder.path() / "missing" / "LIST.TXT").string();
  MessageBoxScript boxes;
  ListingFile file;
  EXPECT_TRUE(testing_support::openListingChosen(name, file));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Cannot open file: \r\n\r\n" + name);
  EXPECT_EQ(boxes.shown()[0].title, "Tavrolen Library Message");
}

using ListingFileWrites = testing_support::ListingSettingsTest;

TEST_F(ListingFileWrites, AFailedWriteIsReportedOnceAtTheClose) {
  testing_support::ListedPair pair(kWennerArray, 3, 1, 1);
  MessageBoxScript boxes;
  ListingFile file;
  testing_support::TemporaryFolder folder;
  const std::string name = (folder.path() / "LIST.TXT").string();
  {
    const testing_support::ScopedWriteLimit fullDisk(0, ENOSPC);  // every write fails: no room left
    ASSERT_FALSE(testing_support::openListingChosen(name, file));
    // Three listings go to the failing file, so a box for each failed write would push the count
    // below past one.
    for (int k = 0; k < 3; ++k) PrintListing(file, pair.sounding, pair.twin, true);
    EXPECT_FALSE(CloseListing(file));
  }
  EXPECT_FALSE(std::filesystem::exists(name));
  // Only boxes with exactly this text are counted, each comparison adding 0 or 1.
  int reports = 0;
  for (const MessageBoxRequest& box : boxes.shown()) reports += box.text == "Cannot write file: " + name;
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace orva
