/*
 * Writes well logs, reads them back whole, altered or cut short, and compares the log, the frames,
 * the cancel flag and the message boxes. logBytes fills log_ and frames_ and returns the file's
 * bytes; a test may edit them before read stores them in a second file and loads read_ and
 * readFrames_, so written and read state can be compared side by side. The command tests instead
 * run WellLogFile by operation word on log_ itself, inside the temporary folder and with scripted
 * file dialogs.
 */
#include "data/well_log_file.h"

#include "tests/data/record_edit.h"
#include "tests/data/sounding_file_fixtures.h"
#include "tests/data/well_log_fixtures.h"
#include "tests/support/recording_view.h"
#include "tests/support/row_name.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unprivileged_user.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/core/message_box.h"
#include "tools/ovr_dump/record_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::bodyOfRecord;
using testing_support::insertBefore;
using testing_support::makeRecord;
using testing_support::makeRecordClaiming;
using testing_support::replaceRecord;
using testing_support::valuesOf;
using testing_support::withWord;

// Counted from the start of the WELLHEAD body, not of the file or the record; one bad-input row
// overwrites the 32-bit word here.
constexpr std::size_t kSampleCountAt = 24;

class WellLogFileTest : public ::testing::Test {
 protected:
  fs::path file(const char* name) const { return folder_.path() / name; }

  // Refills log_ and frames_ on the way, so afterwards they hold what the returned bytes encode
  // and serve as the expected values.
  std::string logBytes(bool vertical, int samples = 200) {
    testing_support::makeWellLog(log_, frames_, samples, vertical);
    testing_support::writeWellLogFile(file("log.WLX"), log_, frames_);
    return testing_support::fileContent(file("log.WLX"));
  }

  // The result says whether the end record was reached, which is not the same as success: a file
  // without its magic word returns true and still sets cancel_.
  bool read(const std::string& bytes) {
    testing_support::writeWholeFile(file("read.WLX"), bytes);
    return testing_support::readWellLogFile(file("read.WLX"), read_, readFrames_, cancel_);
  }

  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes_.shown()) texts.push_back(box.text);
    return texts;
  }

  testing_support::TemporaryFolder folder_;
  MessageBoxScript boxes_;
  WellLogRecord log_;
  WellLogFrames frames_{};
  WellLogRecord read_;
  WellLogFrames readFrames_{};
  bool cancel_ = false;
};

struct SizeRow {
  std::string name;
  bool vertical;
  std::size_t bytes;
};

class WellLogSizes : public WellLogFileTest, public ::testing::WithParamInterface<SizeRow> {};

// A record is 20 bytes of framing plus its body. The vertical file is 8 bytes of magic word, 70
// for the head, 464 for the axes, five sample arrays of 820, 420 for IBOUND and 20 for the empty
// end record: 5082. IBOUND takes 400 bytes of body because all 100 slots are written, not just the
// two in use.
TEST_P(WellLogSizes, OfTwoHundredSamplesAndAHundredBoundarySlots) {
  const std::string bytes = logBytes(GetParam().vertical);
  EXPECT_EQ(bytes.size(), GetParam().bytes);
  EXPECT_EQ(bytes.substr(0, 8), "WELLLOGX");
  EXPECT_EQ(log_.Saved, kTrue);
  const auto listing = tools::listRecords(bytes);
  EXPECT_TRUE(listing.problem.empty());
  EXPECT_EQ(listing.records.at(0).length, 50);
  EXPECT_EQ(listing.records.at(1).length, 444);
}

// The rows differ by 1640 bytes, which is RHOV and RCUM: two records of 200 four-byte samples and
// 20 bytes of framing each.
INSTANTIATE_TEST_SUITE_P(WellLogFile, WellLogSizes,
                         ::testing::Values(SizeRow{"WithVerticalResistivity", true, 5082},
                                           SizeRow{"WithoutVerticalResistivity", false, 3442}),
                         testing_support::rowName<SizeRow>);

// Tags are eight characters wide, so the expected texts carry their padding blanks. A vertical log
// is needed here, as RHOV and RCUM are written only for one.
TEST_F(WellLogFileTest, RecordsComeInTheirOrder) {
  std::vector<std::string> tags;
  for (const auto& r : tools::listRecords(logBytes(true)).records) tags.push_back(r.tag);
  EXPECT_EQ(tags, (std::vector<std::string>{"WELLHEAD", "WLOGAXES", "DEPTH   ", "RHO     ", "RHOV    ", "RCUM    ",
                                            "SCUM    ", "IBOUND  ", "ENDFILE "}));
}

class WellLogRoundTrip : public WellLogFileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WellLogRoundTrip, ReadsBackTheLogAndItsFramesInTheFormItWasSavedIn) {
  read(logBytes(GetParam()));
  EXPECT_FALSE(cancel_);
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(read_.Name, log_.Name);
  EXPECT_EQ(read_.SampleCount, 200);
  EXPECT_EQ(read_.BoundaryCount, 2);
  EXPECT_EQ(read_.LengthUnit, log_.LengthUnit);
  EXPECT_EQ(valuesOf(read_.DEPTH), valuesOf(log_.DEPTH));
  EXPECT_EQ(valuesOf(read_.RHO), valuesOf(log_.RHO));
  EXPECT_EQ(valuesOf(read_.SCUM), valuesOf(log_.SCUM));
  EXPECT_EQ(valuesOf(read_.IBOUND), valuesOf(log_.IBOUND));
  // A log saved without vertical resistivity must come back with both arrays unallocated, not as
  // arrays of zeros.
  EXPECT_EQ(read_.RHOV.isAllocated(), GetParam());
  EXPECT_EQ(read_.RCUM.isAllocated(), GetParam());
  EXPECT_EQ(valuesOf(read_.RHOV), valuesOf(log_.RHOV));
  EXPECT_EQ(valuesOf(read_.RCUM), valuesOf(log_.RCUM));
  // The fixture gives frame k an XOrigin of 1 + k and 5 + k divisions, so index 2 has 3.0 and
  // index 1 has 6. Distinct values reveal frames that were swapped or read from a shifted
  // position.
  EXPECT_EQ(readFrames_[2].XOrigin, 3.0f);
  EXPECT_EQ(readFrames_[1].YDivisions, 6);
}

INSTANTIATE_TEST_SUITE_P(WellLogFile, WellLogRoundTrip, ::testing::Bool(),
                         [](const auto& row) { return std::string(row.param ? "Vertical" : "Horizontal"); });

// Dropping eight bytes removes just the magic word, so the file opens on the WELLHEAD tag. All
// records are still read up to the end record, but the caller is warned by the message and by
// cancel.
TEST_F(WellLogFileTest, AFileBeginningWithItsHeadRecordIsReadAndStillReported) {
  const std::string bytes = logBytes(false, 20);
  EXPECT_TRUE(read(bytes.substr(8)));
  EXPECT_TRUE(cancel_);
  EXPECT_EQ(shownTexts(),
            std::vector<std::string>{"File is not Tavrolen Well Log file: \r\n" + file("read.WLX").string()});
  EXPECT_EQ(read_.SampleCount, 20);
  EXPECT_EQ(read_.RHO(3), log_.RHO(3));
}

TEST_F(WellLogFileTest, AFileWithoutItsMagicWordIsReadFromItsFirstByteWhateverRecordComesFirst) {
  const std::string records = logBytes(true, 20).substr(8);
  // The axes record is rebuilt from its body and moved ahead of the head, so the first tag in the
  // file is not the head's.
  const std::string axes = makeRecord("WLOGAXES", bodyOfRecord(records, "WLOGAXES"));
  const std::string axesFirst = axes + testing_support::removeRecord(records, "WLOGAXES");
  ASSERT_EQ(axesFirst.substr(0, 8), "WLOGAXES");
  EXPECT_TRUE(read(axesFirst));
  EXPECT_TRUE(cancel_);
  EXPECT_EQ(shownTexts(),
            std::vector<std::string>{"File is not Tavrolen Well Log file: \r\n" + file("read.WLX").string()});
  EXPECT_EQ(read_.SampleCount, 20);
  EXPECT_EQ(valuesOf(read_.DEPTH), valuesOf(log_.DEPTH));
  EXPECT_EQ(valuesOf(read_.RHOV), valuesOf(log_.RHOV));
  EXPECT_EQ(valuesOf(read_.IBOUND), valuesOf(log_.IBOUND));
  EXPECT_EQ(readFrames_[2].XOrigin, frames_[2].XOrigin) << "the axes read before the head";
}

// Bad input: at most one clear message, cancel set, nothing read past what fits.
struct BadLogRow {
  std::string name;
  // Receives the bytes of a valid 30-sample vertical log and returns the damaged file.
  std::function<std::string(const std::string&)> edit;
  // Only the start is compared, because the text goes on with details such as the byte position or
  // the file name.
  std::string messageStart;
};

class BadWellLogInput : public WellLogFileTest, public ::testing::WithParamInterface<BadLogRow> {};

TEST_P(BadWellLogInput, GivesOneMessageAndCancel) {
  EXPECT_FALSE(read(GetParam().edit(logBytes(true, 30))));
  EXPECT_TRUE(cancel_);
  ASSERT_EQ(shownTexts().size(), 1u);
  EXPECT_TRUE(shownTexts()[0].starts_with(GetParam().messageStart)) << shownTexts()[0];
}

// An unrelated word in place of the magic word ends the reading, unlike the files above that begin
// with one of the log's own record tags. NoEndRecord cuts exactly the 20 bytes of the empty end
// record, so every data record is still complete and only the end is missing.
INSTANTIATE_TEST_SUITE_P(
    WellLogFile, BadWellLogInput,
    ::testing::Values(
        BadLogRow{"EmptyFile", [](const std::string&) { return std::string(); }, "READ ERROR OR END OF FILE AT BYTE"},
        BadLogRow{"OtherMagicWord", [](const std::string& b) { return "ORVA    " + b.substr(8); },
                  "File is not Tavrolen Well Log file: "},
        BadLogRow{"NegativeLength",
                  [](const std::string& b) { return insertBefore(b, "RHO     ", makeRecordClaiming("RHO     ", "", -4)); },
                  "READ ERROR OR END OF FILE AT BYTE"},
        BadLogRow{"SampleCountBeyondTheFile",
                  [](const std::string& b) {
                    // 50,000,000 samples of four bytes would claim 200,000,000 bytes for each
                    // array, from a file of 1682 bytes.
                    return replaceRecord(b, "WELLHEAD",
                                         makeRecord("WELLHEAD", withWord(bodyOfRecord(b, "WELLHEAD"), kSampleCountAt,
                                                                         std::int32_t{50000000})));
                  },
                  "UNABLE TO ALLOCATE ARRAYS AT BYTE"},
        BadLogRow{"NoEndRecord", [](const std::string& b) { return b.substr(0, b.size() - 20); },
                  "READ ERROR OR END OF FILE AT BYTE"}),
    testing_support::rowName<BadLogRow>);

TEST_F(WellLogFileTest, BodiesLongerThanTheirDestinationsAndArraysBeforeTheHeadAreReadWhereTheyFit) {
  std::string bytes = logBytes(true, 30);
  // Before the head there is no sample count and so no array for these 400 bytes; the DEPTH record
  // in its usual place must fill the array later.
  bytes = insertBefore(bytes, "WELLHEAD", makeRecord("DEPTH   ", std::string(400, '\x41')));
  bytes = replaceRecord(bytes, "WLOGAXES", makeRecord("WLOGAXES", bodyOfRecord(bytes, "WLOGAXES") + std::string(40, 'x')));
  // The RHO body grows from 120 to 520 bytes. Only the first 120 fit the 30 samples, and the
  // surplus has to be stepped over or the records behind it would be misread.
  bytes = replaceRecord(bytes, "RHO     ", makeRecord("RHO     ", bodyOfRecord(bytes, "RHO     ") + std::string(400, 'x')));
  EXPECT_TRUE(read(bytes));
  EXPECT_FALSE(cancel_);
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(read_.RHO.size(), 30);
  EXPECT_EQ(valuesOf(read_.RHO), valuesOf(log_.RHO));
  EXPECT_EQ(valuesOf(read_.DEPTH), valuesOf(log_.DEPTH)) << "the early DEPTH found no array";
}

TEST_F(WellLogFileTest, EveryCutOfTheFileGivesOneFailureMessage) {
  const std::string bytes = logBytes(true, 12);
  testing_support::writeWholeFile(file("read.WLX"), bytes);
  // The condition tests before it decrements, so the first cut is the full size, the last is 0 and
  // the unsigned counter never goes below zero inside the loop. Going downwards lets one written
  // file be shortened step by step.
  for (std::size_t cut = bytes.size() + 1; cut-- > 0;) {
    // Made anew for each cut, so the box count below belongs to this cut alone.
    MessageBoxScript boxes;
    fs::resize_file(file("read.WLX"), cut);
    const bool complete = testing_support::readWellLogFile(file("read.WLX"), read_, readFrames_, cancel_);
    const bool whole = cut == bytes.size();
    ASSERT_EQ(complete, whole) << "cut at " << cut;
    ASSERT_EQ(cancel_, !whole) << "cut at " << cut;
    ASSERT_EQ(boxes.shown().size(), whole ? 0u : 1u) << "cut at " << cut;
  }
}

class WellLogCommands : public WellLogFileTest {
 protected:
  // The commands work with bare names such as BH-7.WLX, which resolve against the current folder.
  void SetUp() override {
    oldFolder_ = fs::current_path();
    fs::current_path(folder_.path());
  }
  // Runs before the fixture's members are destroyed, so the temporary folder is no longer the
  // current one when it goes away.
  void TearDown() override {
    fs::current_path(oldFolder_);
  }
  void run(std::string_view operation) { WellLogFile(view_, log_, frames_, operation, cancel_); }

  fs::path oldFolder_;
  StandardDialogScript dialogs_;
  testing_support::RecordingView view_;
};

// The wildcard is replaced by an underscore in the file name and in the log's own name alike, so
// the two still agree for a later reload.
TEST_F(WellLogCommands, SaveNeverAsksAlsoForANameWithAWildcard) {
  testing_support::makeWellLog(log_, frames_, 10, false);
  log_.Name = "New *";
  run("SAVE");
  EXPECT_FALSE(cancel_);
  EXPECT_TRUE(dialogs_.shown().empty());
  EXPECT_TRUE(fs::exists("New _.WLX"));
  EXPECT_EQ(log_.Name, Name24("New _"));
}

// The log's name ends at the first dot: DEEP.LOG.WLX gives DEEP, not DEEP.LOG.
TEST_F(WellLogCommands, OpenReadsTheChosenFileAndNamesTheLogAfterIt) {
  testing_support::makeWellLog(log_, frames_, 10, true);
  ASSERT_TRUE(testing_support::writeWellLogFile(file("DEEP.LOG.WLX"), log_, frames_));
  WellLogRecord before = log_;
  log_ = WellLogRecord{};
  dialogs_.chooseFiles({file("DEEP.LOG.WLX").string()});
  run("Open");
  EXPECT_FALSE(cancel_);
  EXPECT_EQ(log_.Name, Name24("DEEP"));
  EXPECT_EQ(valuesOf(log_.RHOV), valuesOf(before.RHOV));
  EXPECT_EQ(dialogs_.shown().at(0).filter, "ORVA Well Log Binary File|*.WLX|");
  EXPECT_EQ(dialogs_.shown().at(0).flags, 42);
}

// Reload takes the file name from the log's name, here BH-7, and asks nothing.
TEST_F(WellLogCommands, ReloadOfAMissingFileNamesItAndKeepsTheLog) {
  testing_support::makeWellLog(log_, frames_, 10, false);
  run("RELOAD");
  EXPECT_TRUE(cancel_);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"CANNOT FIND FILE: BH-7.WLX"});
  EXPECT_EQ(log_.SampleCount, 10);
}

TEST_F(WellLogCommands, AReadOnlyFileIsNotReadAndItsNameIsQuotedTrimmed) {
  testing_support::makeWellLog(log_, frames_, 10, false);
  run("SAVE");
  fs::permissions("BH-7.WLX", testing_support::kReadOnlyForEveryone);
  // The saved file holds 11 for this sample (10 + 1 % 7), so finding -5 afterwards proves that the
  // reload did not read it.
  log_.RHO(1) = -5.0f;
  // Permission bits do not stop a superuser from opening a file, so the reload runs as an
  // unprivileged user. Its outcome is packed into one string, which the helper hands back for
  // comparison.
  const auto seen = testing_support::seenAsUnprivilegedUser(folder_.path(), [this] {
    run("RELOAD");
    return std::string(cancel_ ? "cancelled" : "done") + "|" + boxes_.shown().at(0).text + "|" +
           std::to_string(log_.RHO(1));
  });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "cancelled|CANNOT OPEN FILE: BH-7.WLX\r\nFILE IS READ-ONLY!|" + std::to_string(-5.0f));
}

// The head claims 5000 bytes that the file does not have, so the reading fails after the magic
// word was accepted. The sample count and the arrays in memory must both survive that.
TEST_F(WellLogCommands, ABadFileLeavesTheLogInMemoryUnharmed) {
  testing_support::makeWellLog(log_, frames_, 10, false);
  testing_support::writeWholeFile("BH-7.WLX", "WELLLOGX" + makeRecordClaiming("WELLHEAD", "", 5000));
  run("reload");
  EXPECT_TRUE(cancel_);
  EXPECT_EQ(shownTexts().size(), 1u);
  EXPECT_EQ(log_.SampleCount, 10);
  EXPECT_EQ(log_.RHO.size(), 10);
}

}  // namespace
}  // namespace orva
