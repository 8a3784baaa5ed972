/*
 * Writes soundings to a temporary file and checks the bytes: which records appear, in which order,
 * how long they are and where single fields lie. A test fills an image from a fixture, changes a
 * few fields, writes it and looks up records by their eight-character tags in a listing of the
 * file. Further tests cover what a write does to the image in memory and to the last file name,
 * both when it succeeds and when it fails.
 */
#include "data/sounding_file_writer.h"

#include "data/last_file_name.h"
#include "tests/data/sounding_file_fixtures.h"
#include "tests/support/row_name.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "tools/ovr_dump/record_listing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::Fixture;
using testing_support::SoundingImage;
using tools::listRecords;

// Tags keep the blanks that pad them to eight characters and come in file order, so a comparison
// with a whole list also checks the order.
std::vector<std::string> tagsOf(const std::string& bytes) {
  std::vector<std::string> tags;
  for (const auto& r : listRecords(bytes).records) tags.push_back(r.tag);
  return tags;
}

// The result points into the listing, so the listing must be a named object that outlives it. When
// a tag occurs twice the first record is returned.
const tools::ListedRecord* findRecord(const tools::RecordListing& listing, std::string_view tag) {
  for (const auto& r : listing.records) {
    if (r.tag == tag) return &r;
  }
  return nullptr;
}

// The body of the record with the tag (empty when there is none).
std::string bodyOf(const std::string& bytes, std::string_view tag) {
  const auto listing = listRecords(bytes);
  const auto* r = findRecord(listing, tag);
  if (r == nullptr) return {};
  // A record starts at its offset with a 20-byte header, and its length counts the body alone.
  return bytes.substr(static_cast<std::size_t>(r->offset) + 20, static_cast<std::size_t>(r->length));
}

// T has to be a four-byte type, as exactly four bytes are copied. Nothing checks the range, so the
// body must hold at least offset + 4 bytes. A Logical is read as std::int32_t, where true shows as
// -1.
template <class T>
T wordAt(const std::string& body, std::size_t offset) {
  T value{};
  std::memcpy(&value, body.data() + offset, 4);
  return value;
}

// The message box script lives as long as the test, so a box raised by any write in it is
// recorded. The image is passed to write() as non-const because a write changes flags and counts
// in it.
class SoundingWriterTest : public ::testing::Test {
 protected:
  std::string write(SoundingImage& image) { return testing_support::imageBytes(folder_.path() / "w.OVR", image); }
  void make(Fixture which) { testing_support::makeFixture(which, image_); }

  testing_support::TemporaryFolder folder_;
  SoundingImage image_;
  MessageBoxScript boxes_;
};

TEST_F(SoundingWriterTest, AllZeroSoundingGivesThirtyOneRecordsInTableOrderAnd1836Bytes) {
  make(Fixture::AllZero);
  const std::string bytes = write(image_);
  // The sum is 8 bytes of file mark, 31 headers of 20 bytes (620) and the bodies: 440 for the data
  // head, 2 x 36 for the status heads, 2 x 44 for the model heads, 4 x 148 for the frames, 12 for
  // INVRTPAR and 4 for MODONDAT. The array records add only their headers.
  EXPECT_EQ(bytes.size(), 1836u);
  EXPECT_EQ(bytes.substr(0, 8), "ORVA    ");
  const std::vector<std::string> expected = {
      "DATAHEAD", "LAYRHEAD", "SMOOHEAD", "MODLHEAD", "SMOOMODL", "MODONDAT", "INVRTPAR", "DATAAXS1",
      "DATAAXS2", "MODLAXS1", "MODLAXS2", "LOGDAT  ", "KCALC   ", "NSET    ", "AMPS    ", "NTURNS  ",
      "RAMP    ", "FREQ    ", "AREA    ", "TSHIFT  ", "TIME    ", "VOLTS   ", "LMASK   ", "UVOLTS  ",
      "S%SVOLT ", "S%M%PAR ", "S%M%PARU", "S%M%PARD", "S%M%LMTP", "S%M%LFIX", "ENDFILE "};
  EXPECT_EQ(tagsOf(bytes), expected);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(SoundingWriterTest, NegativeCountsCountAsZeroAlsoInProductsOfTwo) {
  make(Fixture::EquivalenceWithCurves);
  // The counts must be raised to zero before they are multiplied: -3 points times -2 components
  // would otherwise give 6 values, or 24 bytes, for VOLTS. The records are still expected in the
  // file, with an empty body.
  image_.sounding.NumPoints = -3;  // with -2 components and -4 abscissae: positive products
  image_.sounding.NumComponents = -2;
  image_.sounding.NumAbscissae = -4;
  image_.sounding.NumParams = -5;
  const auto listing = listRecords(write(image_));
  for (const std::string_view tag : {"TIME    ", "VOLTS   ", "S%SVOLT ", "S%ECURVE", "S%EQUIVA"}) {
    const auto* r = findRecord(listing, tag);
    ASSERT_NE(r, nullptr) << tag;
    EXPECT_EQ(r->length, 0) << tag;
  }
}

TEST_F(SoundingWriterTest, EveryRecordHasIndexZeroAndVersionOneButTheSecondModelFrameVersionTwo) {
  make(Fixture::SmoothValid);
  const auto listing = listRecords(write(image_));
  // The listing must have gone through the file without a problem, or the loop below would judge
  // only part of the records.
  ASSERT_TRUE(listing.problem.empty()) << listing.problem;
  for (const auto& r : listing.records) {
    EXPECT_EQ(r.index, 0) << r.tag;
    EXPECT_EQ(r.version, r.tag == "MODLAXS2" ? 2 : 1) << r.tag;
  }
  EXPECT_EQ(listing.records.back().tag, "ENDFILE ");
  EXPECT_EQ(listing.records.back().length, 0);
}

TEST_F(SoundingWriterTest, DataHeadPlacesItsFieldsAtTheirByteOffsets) {
  make(Fixture::TemWithSystemResponses);
  SoundingRecord& s = image_.sounding;
  s.NumShifts = 0;
  // The type of this fixture is not a segmented wire, so a corner count of 7 goes into the head
  // without any corner records being written.
  s.NumCorners = 7;
  s.KbElevation = 44.5f;
  s.HOffset = 9.25f;
  s.DataSpare1 = 0;
  const std::string body = bodyOf(write(image_), "DATAHEAD");
  ASSERT_EQ(body.size(), 440u);
  EXPECT_EQ(body.substr(0, 24), "Site 12                 ");
  EXPECT_EQ(body.substr(24, 20), "Central Loop TEM    ");
  EXPECT_EQ(wordAt<std::int32_t>(body, 64), 1);   // NumComponents
  EXPECT_EQ(wordAt<std::int32_t>(body, 68), 20);  // NumPoints
  EXPECT_EQ(wordAt<float>(body, 100), 512345.5f);  // Easting
  EXPECT_EQ(wordAt<std::int32_t>(body, 176), -1);  // UseMask
  EXPECT_EQ(body.substr(184, 10), "(ohm-m)   ");
  // Text fields are padded with blanks to their full width and need not start on a word boundary:
  // 274 is not a multiple of 4, and the 10 characters end at 284, where the next word begins.
  EXPECT_EQ(body.substr(274, 10), "(uV/Amp)  ");
  EXPECT_EQ(wordAt<std::int32_t>(body, 284), 20240517);  // Date
  EXPECT_EQ(body.substr(292, 16), "STEP OFF        ");
  EXPECT_EQ(wordAt<std::int32_t>(body, 332), 1);  // ShiftMode
  EXPECT_EQ(wordAt<std::int32_t>(body, 336), 2);  // ShiftSwitch
  EXPECT_EQ(wordAt<float>(body, 344), 44.5f);     // KbElevation
  EXPECT_EQ(wordAt<std::int32_t>(body, 348), 6);  // NumSystem
  EXPECT_EQ(wordAt<float>(body, 360), 0.01f);     // OnTime
  EXPECT_EQ(wordAt<std::int32_t>(body, 368), -1);  // WaveformPresent
  EXPECT_EQ(wordAt<float>(body, 388), 3.5f);      // TxDepth
  EXPECT_EQ(wordAt<std::int32_t>(body, 396), 4);  // NumSystemH
  EXPECT_EQ(wordAt<float>(body, 404), 9.25f);     // HOffset
  EXPECT_EQ(body.substr(408, 16), "TRAPEZOID       ");
  EXPECT_EQ(wordAt<std::int32_t>(body, 424), 7);  // NumCorners
}

// These bodies consist of four-byte words, so word n lies at byte 4 x (n - 1). In a frame, word 21
// is at 80 and word 37 at 144, the last of its 148 bytes beginning there.
TEST_F(SoundingWriterTest, StatusAndModelHeadsPlaceTheirFieldsAtTheirByteOffsets) {
  make(Fixture::DcWithShifts);
  image_.sounding.WeightMisfit = kTrue;
  image_.sounding.ModelWord = 5;
  const std::string bytes = write(image_);
  const std::string status = bodyOf(bytes, "LAYRHEAD");
  ASSERT_EQ(status.size(), 36u);
  EXPECT_EQ(wordAt<float>(status, 0), 3.25f);
  EXPECT_EQ(wordAt<std::int32_t>(status, 16), -1);  // ResponseValid
  EXPECT_EQ(wordAt<std::int32_t>(status, 20), -1);  // ResolutionPresent
  EXPECT_EQ(wordAt<std::int32_t>(status, 32), -1);  // WeightMisfit
  const std::string model = bodyOf(bytes, "MODLHEAD");
  ASSERT_EQ(model.size(), 44u);
  EXPECT_EQ(wordAt<std::int32_t>(model, 0), 3);  // NumLayers
  EXPECT_EQ(wordAt<std::int32_t>(model, 8), 5);  // NumParams
  EXPECT_EQ(wordAt<float>(model, 12), 0.25f);    // ModelReal1
  EXPECT_EQ(wordAt<std::int32_t>(model, 40), 5);  // ModelWord
  const std::string controls = bodyOf(bytes, "INVRTPAR");
  ASSERT_EQ(controls.size(), 12u);
  EXPECT_EQ(wordAt<float>(controls, 0), 0.95f);
  EXPECT_EQ(wordAt<std::int32_t>(controls, 8), 12);
  // DATAAXS2 holds the second data frame, so a writer that mixed up the two frames would fail on
  // XOrigin.
  const std::string frame = bodyOf(bytes, "DATAAXS2");
  ASSERT_EQ(frame.size(), 148u);
  EXPECT_EQ(wordAt<float>(frame, 0), 2.0f);           // XOrigin of the second data frame
  EXPECT_EQ(wordAt<std::int32_t>(frame, 80), 4);      // XDivisions, word 21
  EXPECT_EQ(wordAt<std::int32_t>(frame, 144), -1);    // AnnotateTop, word 37
}

TEST_F(SoundingWriterTest, VoltageAndCurrentRecordsCarryTheSecondAndThirdColumnOfVolts) {
  make(Fixture::VoltageCurrent);
  const std::string bytes = write(image_);
  const std::string voltage = bodyOf(bytes, "VOLTAGE ");
  const std::string current = bodyOf(bytes, "CURRENT ");
  ASSERT_EQ(voltage.size(), 40u);
  ASSERT_EQ(current.size(), 40u);
  for (int i = 1; i <= 10; ++i) {
    // VOLTS counts its rows from 1 and the body its bytes from 0: point 1 is at byte 0 and point
    // 10 at byte 36, which fills the 40 bytes.
    const auto at = static_cast<std::size_t>(4 * (i - 1));
    EXPECT_EQ(wordAt<float>(voltage, at), image_.sounding.VOLTS(i, 2)) << i;
    EXPECT_EQ(wordAt<float>(current, at), image_.sounding.VOLTS(i, 3)) << i;
  }
  EXPECT_EQ(bodyOf(bytes, "VOLTS   ").size(), 40u);
}

TEST_F(SoundingWriterTest, ThreeShiftsGiveATwentyFourByteBodyWithThePointIndicesFirst) {
  make(Fixture::DcWithShifts);
  const std::string body = bodyOf(write(image_), "SHIFTS  ");
  // Three point indices take bytes 0 to 11 and three real values bytes 12 to 23. The two groups
  // follow each other and are not interleaved, so the first value is at 12.
  ASSERT_EQ(body.size(), 24u);
  EXPECT_EQ(wordAt<std::int32_t>(body, 0), 4);
  EXPECT_EQ(wordAt<std::int32_t>(body, 8), 12);
  EXPECT_EQ(wordAt<float>(body, 12), 1.5f);
}

TEST_F(SoundingWriterTest, EquivalenceWithoutCurvesWritesItsResultsButNoCurveRecord) {
  make(Fixture::EquivalenceWithoutCurves);
  const auto tags = tagsOf(write(image_));
  for (const char* tag : {"S%EQUIVA", "S%PARMIN", "S%PARMAX", "S%ERER  ", "S%ZNMIN ", "S%ZNMAX "}) {
    EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
  }
  // The record is left out altogether here, unlike the case of negative counts above, where
  // S%ECURVE is present with length 0.
  EXPECT_EQ(std::find(tags.begin(), tags.end(), "S%ECURVE"), tags.end());
}

TEST_F(SoundingWriterTest, AnInvalidSmoothModelIsDroppedFromFileAndTwin) {
  make(Fixture::SmoothInvalid);
  const std::string bytes = write(image_);
  // Offset 8 of a model head is NumParams. The head stays in the file with a count of 0, while the
  // SM% array records disappear.
  EXPECT_EQ(wordAt<std::int32_t>(bodyOf(bytes, "SMOOMODL"), 8), 0);
  for (const auto& tag : tagsOf(bytes)) EXPECT_NE(tag.substr(0, 3), "SM%") << tag;
  // This has to be checked after the write, because the write itself clears the count in the
  // caller's twin.
  EXPECT_EQ(image_.twin.NumParams, 0);
}

TEST_F(SoundingWriterTest, AValidSmoothModelWithoutEquivalenceWritesItsModelAndResolutionOnly) {
  make(Fixture::SmoothValid);
  image_.twin.EquivalencePresent = kFalse;
  const auto tags = tagsOf(write(image_));
  const std::vector<std::string> smooth = {"SM%SVOLT", "SM%M%PAR", "SM%M%PRU", "SM%M%PRD",
                                           "SM%M%LMT", "SM%M%LFX", "SM%RESLV"};
  std::vector<std::string> written;
  for (const auto& tag : tags) {
    if (tag.substr(0, 3) == "SM%") written.push_back(tag);
  }
  // Comparing the whole filtered list proves the order as well, and that no equivalence record of
  // the smooth model slipped in.
  EXPECT_EQ(written, smooth);
}

// One case for the corner records. The type is given with its padding to 20 characters, and
// written tells whether both ECORNER and NCORNER are expected.
struct CornerRow {
  std::string name;
  std::string type;
  int corners;
  bool written;
};

// The base fixture is already a GoogleTest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CornerRecords : public SoundingWriterTest, public ::testing::WithParamInterface<CornerRow> {};

TEST_P(CornerRecords, AreWrittenOnlyForSegmentedWiresWithCorners) {
  make(Fixture::SegmentedWireWithCorners);
  image_.sounding.DataType = DataTypeName(GetParam().type);
  image_.sounding.NumCorners = GetParam().corners;
  const auto tags = tagsOf(write(image_));
  const bool east = std::find(tags.begin(), tags.end(), "ECORNER ") != tags.end();
  const bool north = std::find(tags.begin(), tags.end(), "NCORNER ") != tags.end();
  EXPECT_EQ(east, GetParam().written);
  EXPECT_EQ(north, GetParam().written);
}

// Both segmented wire types are covered. The last two rows each break one condition, the corner
// count or the type, to show that both are needed.
INSTANTIATE_TEST_SUITE_P(
    SoundingWriter, CornerRecords,
    ::testing::Values(CornerRow{"SegmentedWireTemWithCorners", "Segmented Wire TEM  ", 5, true},
                      CornerRow{"SegmentedWireLotemWithCorners", "Segmented Wire LOTEM", 5, true},
                      CornerRow{"SegmentedWireWithoutCorners", "Segmented Wire TEM  ", 0, false},
                      CornerRow{"OtherTypeWithCorners", "Grounded Wire TEM   ", 5, false}),
    testing_support::rowName<CornerRow>);

TEST_F(SoundingWriterTest, ASuccessfulWriteSetsTheSoundingInStepAndTheLastFileName) {
  make(Fixture::DcWithShifts);
  image_.sounding.InStep = kFalse;
  image_.twin.InStep = kFalse;
  Name24 lastFile("OLD");
  ASSERT_TRUE(testing_support::writeImageFile(folder_.path() / "a.OVR", image_, lastFile));
  EXPECT_TRUE(isTrue(image_.sounding.InStep));
  EXPECT_FALSE(isTrue(image_.twin.InStep));
  // The name kept is that of the sounding, not of the file a.OVR.
  EXPECT_EQ(lastFile, Name24("Site 12"));
}

TEST_F(SoundingWriterTest, AFailedWriteShowsOneMessageAndLeavesInStepAndTheLastFileName) {
  make(Fixture::DcWithShifts);
  image_.sounding.InStep = kFalse;
  const auto file = folder_.path() / "readonly.OVR";
  testing_support::writeWholeFile(file, "existing");
  // The file has to exist to be opened for reading. The record writer is called directly here
  // because the test needs this read-only handle, on which the very first write fails; hence byte
  // 0 in the message.
  const std::int32_t handle = OpenBinaryRead(file.string());  // no write can succeed on it
  ASSERT_GE(handle, 0);
  Name24 lastFile("OLD");
  const bool written = WriteSoundingRecord(handle, image_.sounding, image_.twin, image_.dataFrames, image_.modelFrames,
                                           image_.controls, image_.modelOnData, "readonly.OVR  ", lastFile);
  // Closing comes before the checks, since a failing ASSERT leaves the function at once and would
  // keep the file open.
  CloseBinaryFile(handle);
  EXPECT_FALSE(written);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  // The name was passed with two trailing blanks, and the message shows it without them. The
  // middle of the text is the system's wording for a handle that does not allow the operation.
  EXPECT_EQ(boxes_.shown()[0].text,
            "WRITE ERROR IN FILE readonly.OVR AT BYTE        0: Bad file descriptor.\r\nreadonly.OVR was "
            "not written; a file of that name already there is kept as it was.");
  EXPECT_FALSE(isTrue(image_.sounding.InStep));
  EXPECT_EQ(lastFile, Name24("OLD"));
}

}  // namespace
}  // namespace orva
