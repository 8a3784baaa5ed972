/*
 * Checks that soundings stored in older or otherwise unusual record layouts still load with
 * sensible values. Most tests take the bytes our writer makes of a fixture, swap, shorten, insert
 * or remove a record by its eight-character name, and read the result through the harness into
 * image_. Where the values matter rather than the layout, the fixture image is edited before it is
 * written. Expected numbers largely come from the fixtures, so a result that differs from the
 * stored value shows what the reader defaulted or corrected. The coil soundings also go through
 * the shared StateCommon, which is preset before the read.
 */
#include "data/sounding_file_reader.h"
#include "data/state_common.h"
#include "tests/data/sounding_file_reader_harness.h"
#include "tests/data/sounding_header_offsets.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::bodyOfRecord;
using testing_support::Fixture;
using testing_support::insertBefore;
using testing_support::kDataUnitAt;
using testing_support::kNumLayersAt;
using testing_support::kNumParamsAt;
using testing_support::kPropsPerLayerAt;
using testing_support::kSeaDepthAt;
using testing_support::makeRecord;
using testing_support::removeRecord;
using testing_support::replaceRecord;
using testing_support::valuesOf;
using testing_support::withWord;

constexpr std::size_t kShortFrameBytes = 144;  // frames of 36 words
// Eight four-byte words; the model head is cut here to imitate the old layout.
constexpr std::size_t kOldModelHeadBytes = 32;

class OlderLayouts : public testing_support::SoundingReaderHarness {};

TEST_F(OlderLayouts, TheOlderMagicWordReadsExactlyLikeTheCurrentOne) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  read(bytes);
  // Copied out now, because the second read goes into the same image_.
  const std::vector<float> current = valuesOf(image_.sounding.VOLTS);
  // The replacement is also eight bytes long, so the records behind the magic word keep their
  // positions.
  bytes.replace(0, 8, "OVRes   ");
  read(bytes);
  EXPECT_FALSE(failed_);
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(valuesOf(image_.sounding.VOLTS), current);
  EXPECT_EQ(nameOut_, Name24("Site 12"));
}

TEST_F(OlderLayouts, AFileThatBeginsWithAMainHeadRecordGivesOneNoticeAndReadsTheRecordsAfterIt) {
  const std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  // substr(8) drops the magic word, so the file starts directly with the unknown record. Nothing
  // has been read before it, hence NOTHING in the notice.
  read(makeRecord("MAINHEAD", std::string(12, 'x')) + bytes.substr(8));
  EXPECT_FALSE(failed_);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"DON'T KNOW HOW TO READ MAINHEAD LAST SUCCESSFUL READ WAS NOTHING"});
  EXPECT_EQ(image_.sounding.NumShifts, 3);
}

TEST_F(OlderLayouts, SingleFrameAxesRecordsFillFrameOneAndLeaveFrameTwo) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  bytes = replaceRecord(bytes, "DATAAXS1", makeRecord("DATAAXES", bodyOfRecord(bytes, "DATAAXS1")));
  bytes = replaceRecord(bytes, "MODLAXS1", makeRecord("MODLAXES", bodyOfRecord(bytes, "MODLAXS1")));
  bytes = removeRecord(removeRecord(bytes, "DATAAXS2"), "MODLAXS2");
  // These marks survive only if the reader leaves the second frames alone: readImageFile nullifies
  // the sounding and its twin before a read, but not the frames.
  image_.dataFrames[1].XOrigin = 9.5f;
  image_.modelFrames[1].XOrigin = 8.5f;
  read(bytes);
  EXPECT_FALSE(failed_);
  EXPECT_EQ(image_.dataFrames[0].XOrigin, 1.0f);
  // fillFrames numbers the origins through both pairs: data frames 1 and 2, then model frames 3
  // and 4.
  EXPECT_EQ(image_.modelFrames[0].XOrigin, 3.0f);
  EXPECT_EQ(image_.dataFrames[1].XOrigin, 9.5f);
  EXPECT_EQ(image_.modelFrames[1].XOrigin, 8.5f);
}

TEST_F(OlderLayouts, AFrameOfThirtySixWordsLeavesTheLastWordZero) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  bytes = replaceRecord(bytes, "DATAAXS1", makeRecord("DATAAXS1", bodyOfRecord(bytes, "DATAAXS1").substr(0, kShortFrameBytes)));
  read(bytes);
  EXPECT_FALSE(failed_);
  // The fixture stored kTrue here, but the word lies beyond the 144 bytes kept. XDivisions lies
  // within them, and the second frame's record is still whole.
  EXPECT_EQ(image_.dataFrames[0].AnnotateTop, kFalse);
  EXPECT_EQ(image_.dataFrames[0].XDivisions, 4);
  EXPECT_EQ(image_.dataFrames[1].AnnotateTop, kTrue);
}

TEST_F(OlderLayouts, AShortDataHeadKeepsTheDefaultsOfTheFieldsItLacks) {
  std::string bytes = fixtureBytes(Fixture::TemWithSystemResponses);
  // The sea depth is set to 77 so that it can be told from the transmitter depth of 3.5 in the
  // fixture. With the head cut to 200 bytes, TxDepth must come out as 77, taken from the sea
  // depth.
  const std::string head = withWord(bodyOfRecord(bytes, "DATAHEAD"), kSeaDepthAt, 77.0f);
  bytes = replaceRecord(bytes, "DATAHEAD", makeRecord("DATAHEAD", head.substr(0, 200)));
  read(bytes);
  EXPECT_FALSE(failed_);
  const SoundingRecord& s = image_.sounding;
  EXPECT_EQ(s.TxDepth, 77.0f);
  // The fixture stored TRAPEZOID, so IMPULSE is the default and not a value from the file.
  EXPECT_EQ(s.Waveform, Text16("IMPULSE"));
  EXPECT_EQ(s.NumGraphs, 1);
  // The fixture has 6 and 4 system response values; without their counts in the head the arrays
  // stay unallocated.
  EXPECT_EQ(s.NumSystem, 0);
  EXPECT_EQ(s.NumSystemH, 0);
  EXPECT_FALSE(s.SYSTEM.isAllocated());
  EXPECT_FALSE(s.TSYSTEMH.isAllocated());
  EXPECT_EQ(s.UseMask, kTrue);
  EXPECT_EQ(s.ShiftMode, 1);
  EXPECT_EQ(s.ShiftSwitch, 2);
  EXPECT_EQ(s.NumPoints, 20) << "the records after the short head are read";
  EXPECT_EQ(s.VOLTS(1, 1), 100.0f);
}

TEST_F(OlderLayouts, ALongerDataHeadIsReadUpToItsSizeAndTheRestSkipped) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  // The reader has to step over the 60 surplus bytes by the record's size; otherwise the z bytes
  // would be taken for the start of the next record.
  bytes = replaceRecord(bytes, "DATAHEAD", makeRecord("DATAHEAD", bodyOfRecord(bytes, "DATAHEAD") + std::string(60, 'z')));
  read(bytes);
  EXPECT_FALSE(failed_);
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(image_.sounding.NumShifts, 3);
}

// One unit text as put into the head (stored) and as expected in the sounding (read).
struct UnitRow {
  std::string name;
  std::string stored;
  std::string read;
};

class DataUnits : public OlderLayouts, public ::testing::WithParamInterface<UnitRow> {};

TEST_P(DataUnits, OfOlderFilesGainTheirParentheses) {
  std::string bytes = fixtureBytes(Fixture::TemWithSystemResponses);
  std::string head = bodyOfRecord(bytes, "DATAHEAD");
  // Text10 gives the text the field's fixed width, so the fields after it stay in place.
  head.replace(kDataUnitAt, 10, Text10(GetParam().stored).view());
  read(replaceRecord(bytes, "DATAHEAD", makeRecord("DATAHEAD", head)));
  EXPECT_EQ(image_.sounding.DataUnit, Text10(GetParam().read));
  // The correction reaches the sounding only; the twin's own head still holds the stored text.
  EXPECT_EQ(static_cast<const SoundingDataHead&>(image_.twin).DataUnit, Text10(GetParam().stored))
      << "the twin keeps the text it was given";
}

// Besides gaining parentheses, ** turns into ^: nV/m**2 becomes (nV/m^2). The longest result,
// (nV/A-m^2), fills the ten characters exactly, and a unit already in parentheses is not wrapped
// again.
INSTANTIATE_TEST_SUITE_P(SoundingReader, DataUnits,
                         ::testing::Values(UnitRow{"MicroVoltsPerAmp", "uV/Amp", "(uV/Amp)"},
                                           UnitRow{"NanoVoltsPerAmpSquareMetre", "nV/A-m^2", "(nV/A-m^2)"},
                                           UnitRow{"PowerWithStars", "nV/m**2", "(nV/m^2)"},
                                           UnitRow{"PowerWithCaret", "nV/m^2", "(nV/m^2)"},
                                           UnitRow{"NanoTeslaPerSecond", "nT/sec", "(nT/sec)"},
                                           UnitRow{"AlreadyInParentheses", "(uV/Amp)", "(uV/Amp)"}),
                         testing_support::rowName<UnitRow>);

struct RatioRow {
  std::string name;
  float stored;
  float read;
};

class ImprovementRatios : public OlderLayouts, public ::testing::WithParamInterface<RatioRow> {};

TEST_P(ImprovementRatios, AtOrBelowPointNineBecomePointNineEight) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  // The ratio is the first word of the record, so offset 0 replaces it and leaves the iteration
  // limit of 12 as it was.
  const std::string controls = withWord(bodyOfRecord(bytes, "INVRTPAR"), 0, GetParam().stored);
  read(replaceRecord(bytes, "INVRTPAR", makeRecord("INVRTPAR", controls)));
  EXPECT_EQ(image_.controls.ImprovementRatio, GetParam().read);
  EXPECT_EQ(image_.controls.MaxIterations, 12);
}

// 0.9 itself is still replaced, so the bound is inclusive; 0.95 lies above it and passes
// unchanged.
INSTANTIATE_TEST_SUITE_P(SoundingReader, ImprovementRatios,
                         ::testing::Values(RatioRow{"PointNine", 0.9f, 0.98f}, RatioRow{"Zero", 0.0f, 0.98f},
                                           RatioRow{"PointNineFive", 0.95f, 0.95f}),
                         testing_support::rowName<RatioRow>);

TEST_F(OlderLayouts, AThirtyTwoByteModelHeadOfAMultiComponentSchlumbergerSoundingIsRepaired) {
  std::string bytes = fixtureBytes(Fixture::EquivalenceWithCurves);  // Schlumberger, 2 components
  const std::string model = bodyOfRecord(bytes, "MODLHEAD").substr(0, kOldModelHeadBytes);
  read(replaceRecord(bytes, "MODLHEAD", makeRecord("MODLHEAD", model)));
  EXPECT_FALSE(failed_);
  const SoundingRecord& s = image_.sounding;
  // The repair must arrive at what setModel gave the fixture: one property per layer, and a
  // ModelInt2 equal to the 3 layers.
  EXPECT_EQ(s.ModelWord, 1);
  EXPECT_EQ(s.ModelInt2, s.NumLayers);
  EXPECT_EQ(s.ModelInt1, 0);
}

TEST_F(OlderLayouts, TheLayerCountIsCappedByTheParameterCount) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  std::string model = bodyOfRecord(bytes, "MODLHEAD");
  model = withWord(withWord(withWord(model, kNumLayersAt, 5), kPropsPerLayerAt, 1), kNumParamsAt, 7);
  read(replaceRecord(bytes, "MODLHEAD", makeRecord("MODLHEAD", model)));
  // With one property, n layers need n + n - 1 parameters. Seven parameters therefore allow 4
  // layers, while the stored 5 would need 9.
  EXPECT_EQ(image_.sounding.NumLayers, 4);
  EXPECT_EQ(image_.sounding.PAR.size(), 7);
}

TEST_F(OlderLayouts, SoftLimitsThatExcludeTheirValueOrAreNotPositiveAreDroppedAtTheEnd) {
  testing_support::SoundingImage image;
  testing_support::makeFixture(Fixture::DcWithShifts, image);
  SoundingRecord& s = image.sounding;
  s.LMTP(1) = kTrue;
  // PAR(1) is 10 and PARU(1) is 20, so the value becomes 60 and falls outside its limits. Both
  // limits and the LMTP flag must then come back cleared.
  s.PAR(1) = 3.0f * s.PARU(1);  // above its upper limit
  s.LMTP(2) = kFalse;
  // A lower limit of zero drops the upper limit too, even though LMTP(2) is not set.
  s.PARD(2) = 0.0f;             // no lower limit
  s.LMTP(3) = kTrue;            // inside its limits: kept
  read(testing_support::imageBytes(folder_.path() / "limits.OVR", image));
  const SoundingRecord& r = image_.sounding;
  EXPECT_EQ(r.PARU(1), 0.0f);
  EXPECT_EQ(r.PARD(1), 0.0f);
  EXPECT_EQ(r.LMTP(1), kFalse);
  EXPECT_EQ(r.PARU(2), 0.0f);
  EXPECT_EQ(r.LMTP(3), kTrue);
  EXPECT_EQ(r.PARU(3), s.PARU(3));
}

TEST_F(OlderLayouts, ASmoothModelOfOneLayerHasNoValidResponse) {
  std::string bytes = fixtureBytes(Fixture::SmoothValid);
  // Only the layer count changes; the record still says that the response is valid, and the reader
  // has to overrule it.
  const std::string smooth = withWord(bodyOfRecord(bytes, "SMOOMODL"), kNumLayersAt, 1);
  read(replaceRecord(bytes, "SMOOMODL", makeRecord("SMOOMODL", smooth)));
  EXPECT_FALSE(failed_);
  EXPECT_EQ(image_.twin.ResponseValid, kFalse);
}

TEST_F(OlderLayouts, AShiftRecordOfSixteenBytesGivesTwoShifts) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  const std::string body = bodyOfRecord(bytes, "SHIFTS  ");
  // The fixture's body is three indices (4, 8, 12) followed by three factors (1.5, 1.625, 1.75).
  // Bytes 0 to 7 and 12 to 19 keep the first two of both. At eight bytes a shift, 16 bytes make 2
  // shifts, which must win over the 3 in the data head.
  const std::string twoShifts = body.substr(0, 8) + body.substr(12, 8);  // two indices, two factors
  read(replaceRecord(bytes, "SHIFTS  ", makeRecord("SHIFTS  ", twoShifts)));
  EXPECT_EQ(image_.sounding.NumShifts, 2);
  ASSERT_EQ(image_.sounding.SHIFTS.size(), 2);
  EXPECT_EQ(image_.sounding.SHIFTS(2), 8);
  EXPECT_EQ(image_.sounding.SHIFTS2(1), 1.5f);
  EXPECT_EQ(static_cast<const SoundingData&>(image_.twin).NumShifts, 2) << "the twin sees the shifts";
}

TEST_F(OlderLayouts, ARecordThatSizesItsOwnArrayTakesOneElementPerFourBytes) {
  std::string bytes = fixtureBytes(Fixture::EquivalenceWithoutCurves);
  // 20 bytes make 5 elements, although the model has 3 layers: the record's size decides, not the
  // layer count.
  read(replaceRecord(bytes, "S%ZNMIN ", makeRecord("S%ZNMIN ", std::string(20, '\0'))));
  EXPECT_EQ(image_.sounding.ZNMIN.size(), 5);
}

// One coil sounding by its number of abscissae, with the height expected in the shared state
// afterwards.
struct FemRow {
  std::string name;
  int abscissae;
  float height;
};

class FemGeometry : public OlderLayouts, public ::testing::WithParamInterface<FemRow> {};

TEST_P(FemGeometry, IsTakenFromTheFirstAbscissaeOfACoilSounding) {
  testing_support::SoundingImage image;
  testing_support::makeFixture(Fixture::DcWithShifts, image);
  SoundingRecord& s = image.sounding;
  s.DataType = "Vertical Coplanar   ";
  s.NumAbscissae = GetParam().abscissae;
  // The fixture allocated two abscissa columns; the array must match the new count before a third
  // is set.
  s.TIME.allocate(s.NumPoints, s.NumAbscissae);
  s.TIME(1, 1) = 880.0f;
  s.TIME(1, 2) = 10.0f;
  if (s.NumAbscissae > 2) s.TIME(1, 3) = 1.5f;
  StateCommon& state = stateCommon();
  // Marks that differ from the file's values, so that an update can be told from a value left
  // alone. With two abscissae there is no height to take, and the 3 must remain.
  state.LastFemFrequency = 1.0f;
  state.LastFemSpacing = 2.0f;
  state.LastFemHeight = 3.0f;
  read(testing_support::imageBytes(folder_.path() / "fem.OVR", image));
  EXPECT_EQ(state.LastFemFrequency, 880.0f);
  EXPECT_EQ(state.LastFemSpacing, 10.0f);
  EXPECT_EQ(state.LastFemHeight, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(SoundingReader, FemGeometry,
                         ::testing::Values(FemRow{"ThreeAbscissaeSetTheHeight", 3, 1.5f},
                                           FemRow{"TwoAbscissaeKeepTheHeight", 2, 3.0f}),
                         testing_support::rowName<FemRow>);

TEST_F(OlderLayouts, VoltageRecordOfASoundingWithoutVoltagesAndCurrentsIsAnUnknownRecord) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  // 48 bytes would be one value for each of the 12 points, so the record is refused for its kind
  // of sounding and not for its size.
  read(insertBefore(bytes, "LMASK   ", makeRecord("VOLTAGE ", std::string(48, '\0'))));
  EXPECT_FALSE(failed_);
  // The unknown name appears with its padding to eight characters, hence the two blanks after
  // VOLTAGE, while the last name read is trimmed.
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"DON'T KNOW HOW TO READ VOLTAGE  LAST SUCCESSFUL READ WAS SHIFTS"});
}

TEST_F(OlderLayouts, ANewerDataHeadIsSkippedWithItsDefaultsSetAndTheReadingGoesOn) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  // The last argument gives the record version 2 with an unchanged body, so the version alone
  // causes the skip.
  read(replaceRecord(bytes, "DATAHEAD", makeRecord("DATAHEAD", bodyOfRecord(bytes, "DATAHEAD"), 2)));
  EXPECT_FALSE(failed_);
  // Only the first notice is compared, so later ones do not matter here.
  EXPECT_EQ(shownTexts().front(), "SKIPPING NEW VERSION: DATAHEAD");
  // The default, not the 3.5 that the skipped head holds.
  EXPECT_EQ(image_.sounding.TxDepth, 1e20f);
  EXPECT_EQ(image_.sounding.ShiftSwitch, 2);
  EXPECT_FALSE(image_.sounding.VOLTS.isAllocated()) << "no header sized the data arrays";
}

}  // namespace
}  // namespace orva
