// The hardcopy's output file, written by the recording driver (a text record per opcode): names as
// given, whole and never cut; an existing file replaced only by a complete output; a failed write
// reported once and the old file kept; outputs that cannot be made reported under the routine that
// started them, the hardcopy then closed and the drawing going on to the screen.

#include "tests/support/scoped_file_calls.h"
#include "tests/support/scoped_file_size_limit.h"
#include "tests/support/unprivileged_user.h"
#include "tests/toolkit/hardcopy/hardcopy_fixture.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/hardcopy/plot_file.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::fileContent;
using testing_support::HardcopyTest;
using testing_support::seenAsUnprivilegedUser;
using testing_support::ScopedFileSizeLimit;
using testing_support::writeWholeFile;

// Sets the hardcopy on the recording driver with opcode writing switched on, so that what lands on
// disk can be compared with what the driver received. Tests open an output with IGrHardCopy and a
// name, draw, and end it with IGrHardCopy("S"); one works the slot routines directly instead.
// Several then list the test folder to see which names were left behind.
class PlotFile : public HardcopyTest {
 protected:
  // The flag is set after the base fixture's set-up, so that set-up cannot undo it.
  void SetUp() override {
    HardcopyTest::SetUp();
    driver().writesOpcodes = true;
  }

  // The names of the folder's entries, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting lets ElementsAre compare the names as a
    // sequence.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(PlotFile, NamesAreTakenWholeWithOnlyTheirTrailingBlanksDropped) {
  const std::filesystem::path deep = folder.path() / std::string(200, 'd');
  std::filesystem::create_directory(deep);
  struct Row {
    std::string given;
    std::filesystem::path written;
  };
  // The long row spreads its length over a folder of 200 characters and a file name of 104,
  // because common file systems refuse a single path part above 255 bytes.
  const Row rows[] = {
      {inFolder("with inner blanks.rec"), folder.path() / "with inner blanks.rec"},
      {inFolder("trailing.rec") + "    ", folder.path() / "trailing.rec"},
      {(deep / (std::string(100, 'f') + ".rec")).string(), deep / (std::string(100, 'f') + ".rec")},  // beyond 260
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.written.string());
    // Drops what the previous row recorded, so that the comparison below concerns this row's
    // output alone.
    devices.clear();
    IGrHardCopy(row.given);
    IGrLineDraw(0.1F, 0.1F, 0.9F, 0.9F);
    IGrHardCopy("S");
    EXPECT_EQ(lastError(), 0);
    ASSERT_TRUE(std::filesystem::exists(row.written));
    EXPECT_EQ(fileContent(row.written), recordsFromBegin());
  }
}

TEST_F(PlotFile, AnExistingFileIsReplacedByTheCompleteOutputAndNoWorkFileStays) {
  const std::string target = inFolder("plot.rec");
  // The old text is long on purpose: if the new bytes were merely written over its start, its tail
  // would survive and the comparison of the whole content would fail.
  writeWholeFile(target, "an old plot of many more bytes than the new one will have, surely");
  IGrHardCopy(target);
  EXPECT_EQ(fileContent(target).substr(0, 6), "an old") << "the old file stands while the new one is written";
  IGrHardCopy("S");
  EXPECT_EQ(fileContent(target), recordsFromBegin());
  // The whole folder is listed, so a work file under any name would show up as a second entry.
  EXPECT_THAT(entries(), ElementsAre("plot.rec"));
}

TEST_F(PlotFile, RecordsEndWithCarriageReturnAndLineFeedAndBytesGoAsTheyAre) {
  // The slot routines are called without IGrHardCopy, so the test itself supplies the output name
  // and the routine name used in reports.
  hardcopyState().OutputFileName = inFolder("records.bin");
  setRoutineName("IGrHardCopy");
  YYPlotFileOpen(kPlotFileSlot);
  ASSERT_EQ(outputFailed(), 0);
  int handle = -1;
  YYPlotFileHandle(kPlotFileSlot, handle);
  EXPECT_GE(handle, 0);
  // The count decides what is written, not the text's length: 0 gives a bare line end, 3 gives abc
  // and a line end.
  YYPROU(kPlotFileSlot, "ignored", 0);
  YYPROU(kPlotFileSlot, "abcdef", 3);
  // The carriage return in third place must get no line feed after it, and the fourth byte lies
  // past the count of 3.
  const std::byte raw[] = {std::byte{0}, std::byte{0xE9}, std::byte{13}, std::byte{0xFF}};
  YYPlotBytes(kPlotFileSlot, raw, 3);
  YYPlotFileClose(kPlotFileSlot);
  YYPlotFileHandle(kPlotFileSlot, handle);
  EXPECT_EQ(handle, -1);
  // The length 10 is 2 + 5 + 3 bytes; without it the expected string would stop at the embedded
  // zero byte.
  EXPECT_EQ(fileContent(inFolder("records.bin")), std::string("\r\nabc\r\n\0\xE9\r", 10));
  EXPECT_EQ(lastError(), 0);
}

TEST_F(PlotFile, AFullDiskIsReportedOnceUnderYYPROUAndTheHardcopyStaysOpen) {
  // Opening still works and writing fails, which is why the report names YYPROU with error 2 and
  // not the opening's error 1.
  const testing_support::ScopedWriteLimit fullDisk(0, ENOSPC);
  const std::vector<std::string> reports = reportsOf([&] {
    IGrHardCopy(inFolder("full.rec"));
    for (int k = 0; k < 5; ++k) IGrLineDraw(0.1F, 0.1F * static_cast<float>(k), 0.9F, 0.9F);
  });
  EXPECT_THAT(reports,
              ElementsAre("Internal routine:YYPROU Error=   2:Error reading/writing file or device: No space left on device"));
  EXPECT_EQ(outputFailed(), -1);
  EXPECT_EQ(state().hardcopyOpen, 1);
  EXPECT_EQ(driver().withOpcode(kOpLine).size(), 5U) << "the driver goes on receiving the drawing";
  EXPECT_THAT(reportsOf([] { IGrHardCopy("S"); }), IsEmpty());
}

TEST_F(PlotFile, AWriteThatFailsLeavesTheOldFileAsItWas) {
  const std::string target = inFolder("kept.rec");
  const std::string old = "the plot before";
  writeWholeFile(target, old);
  // Declared outside the block so that the size limit is lifted before the checks below run.
  std::vector<std::string> reports;
  {
    // Room for the start's records and a few lines (the captured report is a file too).
    const ScopedFileSizeLimit full(200);  // bytes
    reports = reportsOf([&] {
      IGrHardCopy(target);
      // The closing call lies in the same capture as the lines, so one report has to cover the
      // failed writes and the end of the output.
      for (int k = 0; k < 30; ++k) IGrLineDraw(0.1F, 0.05F * static_cast<float>(k), 0.9F, 0.9F);
      IGrHardCopy("S");
    });
  }
  EXPECT_THAT(reports, ElementsAre("Internal routine:YYPROU Error=   2:Error reading/writing file or device: File too large"));
  EXPECT_EQ(fileContent(target), old);
  EXPECT_THAT(entries(), ElementsAre("kept.rec")) << "the failed work file is gone";
}

TEST_F(PlotFile, AnOutputThatCannotBeMadeIsReportedAndTheDrawingGoesOnToTheScreen) {
  writeWholeFile(inFolder("a file"), "");
  struct Row {
    const char* name;
    std::string output;
    std::string reason;
  };
  // An empty reason leaves only the report's fixed part to be checked. The third path runs through
  // the ordinary file created above.
  const Row rows[] = {
      {"a blank name (the driver has no default)", "", ""},
      {"a folder that does not exist", inFolder("missing/plot.rec"), ": No such file or directory"},
      {"a file in place of a folder", inFolder("a file/plot.rec"), ": Not a directory"},
      {"a name beyond the system's path limit", inFolder(std::string(PATH_MAX, 'n')), ": File name too long"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    devices.clear();
    const std::vector<std::string> reports = reportsOf([&] { IGrHardCopy(row.output); });
    ASSERT_EQ(reports.size(), 1U);
    // The fixed part is 59 characters long, so the system's reason starts at index 59.
    EXPECT_EQ(reports[0].substr(0, 59), "Routine:IGrHardCopy Error=   1:Error opening file or device");
    if (!row.reason.empty()) {
      EXPECT_EQ(reports[0].substr(59), row.reason);
    }
    EXPECT_EQ(state().hardcopyOpen, 0);
    EXPECT_EQ(outputFailed(), -1);
    EXPECT_THAT(driver().opcodes(), ElementsAre(1, 18)) << "no start sequence after a failed begin";
    // Clears opcodes 1 and 18 of the failed begin, so that the lists below hold just what the line
    // causes.
    devices.clear();
    IGrLineDraw(0.1F, 0.1F, 0.9F, 0.9F);
    EXPECT_THAT(devices.screen.opcodes(), ElementsAre(2));
    EXPECT_THAT(driver().opcodes(), IsEmpty());
  }
  EXPECT_THAT(entries(), ElementsAre("a file")) << "no file made, none under a shortened name";
}

TEST_F(PlotFile, AFolderTheUserMayNotWriteIsReportedWithTheSystemsReason) {
  const std::filesystem::path locked = folder.path() / "locked";
  std::filesystem::create_directory(locked);
  // Read and execute stay on so that the folder can be entered and listed; with write off for
  // everyone, only making a file in it fails.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  // The superuser is not held back by these permission bits, so the attempt is made as an
  // unprivileged user. The callback folds the report and the open flag into one string for a
  // single comparison.
  const auto seen = seenAsUnprivilegedUser(folder.path(), [&] {
    const std::vector<std::string> reports = reportsOf([&] { IGrHardCopy((locked / "plot.rec").string()); });
    return (reports.empty() ? std::string("no report") : reports[0]) + " | open " + std::to_string(state().hardcopyOpen);
  });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "Routine:IGrHardCopy Error=   1:Error opening file or device: Permission denied | open 0");
  EXPECT_TRUE(std::filesystem::is_empty(locked));
}

}  // namespace
}  // namespace orva
