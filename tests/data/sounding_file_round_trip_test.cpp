/*
 * Writes filled soundings to a file, reads them back and compares the two images piece by piece,
 * once for each fixture. Heads and frames are compared through their encoded bytes and arrays
 * through their values. The expected image is adjusted between the write and the comparison,
 * because writing and reading each change a flag on purpose. A separate test holds the memory
 * layout of three record types to the field lists that encode and decode them.
 */
#include "data/sounding_file_reader.h"

#include "data/sounding_arrays.h"
#include "data/sounding_images.h"
#include "tests/data/sounding_file_fixtures.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace orva {
namespace {

using testing_support::Fixture;
using testing_support::SoundingImage;
using testing_support::valuesOf;

// The caller names Bytes, while Record is deduced from the argument. That is why a sounding is
// cast to one of its bases first: the base has to match the field list passed with it.
template <std::size_t Bytes, class Record, class Fields>
std::array<std::byte, Bytes> imageOf(const Record& record, Fields fields) {
  return encodeImage<Bytes>(record, fields);
}

// What the file stores of the smooth model: the head always, the arrays while its response is
// valid.
bool smoothModelStored(const SmoothTwin& twin) { return isTrue(twin.ResponseValid) && twin.NumParams > 0; }

// Serves the layered sounding and the smooth twin alike, both taken as a SoundingRecord. The trace
// text tells which of the two a failure belongs to.
void expectSameModelPart(const SoundingRecord& expected, const SoundingRecord& actual, const char* which) {
  SCOPED_TRACE(which);
  EXPECT_EQ(imageOf<kModelHeadBytes>(static_cast<const ModelHead&>(expected), kModelHeadFields),
            imageOf<kModelHeadBytes>(static_cast<const ModelHead&>(actual), kModelHeadFields));
  EXPECT_EQ(valuesOf(expected.SVOLT), valuesOf(actual.SVOLT));
  forEachArray(kModelParameterArrays, [&](auto member) { EXPECT_EQ(valuesOf(expected.*member), valuesOf(actual.*member)); });
  EXPECT_EQ(valuesOf(expected.RESOLV), valuesOf(actual.RESOLV));
  forEachArray(kEquivalenceArrays, [&](auto member) { EXPECT_EQ(valuesOf(expected.*member), valuesOf(actual.*member)); });
}

void expectSameImage(const SoundingImage& expected, const SoundingImage& actual) {
  const SoundingRecord& s = expected.sounding;
  const SoundingRecord& r = actual.sounding;
  EXPECT_EQ(imageOf<kDataHeadBytes>(static_cast<const SoundingDataHead&>(s), kDataHeadFields),
            imageOf<kDataHeadBytes>(static_cast<const SoundingDataHead&>(r), kDataHeadFields));
  EXPECT_EQ(imageOf<kStatusHeadBytes>(static_cast<const SoundingStatus&>(s), kStatusHeadFields),
            imageOf<kStatusHeadBytes>(static_cast<const SoundingStatus&>(r), kStatusHeadFields));
  EXPECT_EQ(imageOf<kStatusHeadBytes>(static_cast<const SoundingStatus&>(expected.twin), kStatusHeadFields),
            imageOf<kStatusHeadBytes>(static_cast<const SoundingStatus&>(actual.twin), kStatusHeadFields));
  // The two sweep work arrays are not stored: both sides hold them zero.
  forEachArray(kSoundingDataArrays, [&](auto member) { EXPECT_EQ(valuesOf(s.*member), valuesOf(r.*member)); });
  expectSameModelPart(s, r, "layered model");
  // This looks at the written twin after the write, which sets NumParams to 0 for an invalid
  // smooth model. The reader must then deliver a count of 0 too, and the arrays are not compared.
  if (smoothModelStored(expected.twin)) {
    expectSameModelPart(expected.twin, actual.twin, "smooth model");
  } else {
    EXPECT_EQ(actual.twin.NumParams, 0);
  }
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(imageOf<kPlotFrameBytes>(expected.dataFrames[k], kPlotFrameFields),
              imageOf<kPlotFrameBytes>(actual.dataFrames[k], kPlotFrameFields));
    EXPECT_EQ(imageOf<kPlotFrameBytes>(expected.modelFrames[k], kPlotFrameFields),
              imageOf<kPlotFrameBytes>(actual.modelFrames[k], kPlotFrameFields));
  }
  EXPECT_EQ(expected.controls, actual.controls);
  EXPECT_EQ(expected.modelOnData, actual.modelOnData);
}

class SoundingRoundTrip : public ::testing::TestWithParam<Fixture> {};

TEST_P(SoundingRoundTrip, ReadsBackAnEqualPairWhoseTwinSharesTheData) {
  testing_support::TemporaryFolder folder;
  MessageBoxScript boxes;
  SoundingImage written;
  testing_support::makeFixture(GetParam(), written);
  const auto file = folder.path() / "trip.OVR";
  Name24 lastFile;
  // A successful write sets InStep in the sounding itself, so the value that went into the file
  // has to be taken before the call.
  const Logical inStepWhenWritten = written.sounding.InStep;
  ASSERT_TRUE(testing_support::writeImageFile(file, written, lastFile));
  written.sounding.InStep = inStepWhenWritten;  // the file holds the flag of the moment it was written

  SoundingImage read;
  // The name and the failure flag start with values the reader has to replace, so a reader that
  // leaves them untouched fails the test.
  Name24 nameOut("BEFORE");
  bool failed = true;
  testing_support::readImageFile(file, read, nameOut, failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(nameOut, written.sounding.SoundingName);
  written.sounding.UseMask = kTrue;  // the reader uses masks whatever the file says
  expectSameImage(written, read);
  // With no points there is no storage to share, so such a fixture is exempt from this check.
  EXPECT_TRUE(read.twin.VOLTS.sharesStorageWith(read.sounding.VOLTS) || read.sounding.NumPoints == 0);
  EXPECT_EQ(static_cast<const SoundingDataHead&>(read.twin).NumPoints, read.sounding.NumPoints);
}

// The records the reader takes straight into memory: their image, field by field, is their own
// bytes, so that a field moved in the record (or in its field list) cannot shift what is read.
template <std::size_t Bytes, class Record, class Fields>
void expectImageIsMemory(Fields fields) {
  static_assert(kImageIsMemory<Record>);
  std::array<std::byte, Bytes> bytes{};
  for (std::size_t i = 0; i < Bytes; ++i) bytes[i] = static_cast<std::byte>(i * 7 + 1);  // no two words alike
  Record record{};
  std::memcpy(&record, bytes.data(), Bytes);
  // Encoding and decoding with the same list would hide two swapped fields, since the second step
  // undoes the first. Comparing each direction with the raw bytes shows the swap.
  EXPECT_EQ(imageOf<Bytes>(record, fields), bytes);
  Record decoded{};
  decodeImage(bytes, decoded, fields);
  EXPECT_EQ(std::memcmp(&decoded, bytes.data(), Bytes), 0);
}

TEST(SoundingImages, RecordsReadStraightIntoMemoryAreLaidOutAsTheirImages) {
  expectImageIsMemory<kDataHeadBytes, SoundingDataHead>(kDataHeadFields);
  expectImageIsMemory<kModelHeadBytes, ModelHead>(kModelHeadFields);
  expectImageIsMemory<kPlotFrameBytes, PlotFrame>(kPlotFrameFields);
}

// Each fixture becomes a test of its own, with the fixture's name as suffix; GoogleTest needs
// these names to be unique.
INSTANTIATE_TEST_SUITE_P(SoundingFile, SoundingRoundTrip, ::testing::ValuesIn(testing_support::kAllFixtures),
                         [](const auto& row) { return testing_support::fixtureName(row.param); });

}  // namespace
}  // namespace orva
