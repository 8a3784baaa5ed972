/*
 * Feeds damaged sounding files to the reader and checks how the reading ends. The tests take the
 * bytes of a good fixture file, change a record, a header word or the length, and pass the result
 * to read(); the harness then holds the failure flag, the messages, the name out and the image.
 * Damage falls into three groups: some ends the reading with one message, some is skipped over,
 * and some leaves counts that must be cut down to the arrays behind them. The last suite cuts the
 * fixtures at every possible length.
 */
#include "data/sounding_file_reader.h"
#include "data/sounding_pair.h"
#include "tests/data/sounding_file_reader_harness.h"
#include "tests/data/sounding_header_offsets.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::bodyOfRecord;
using testing_support::Fixture;
using testing_support::insertBefore;
using testing_support::makeRecord;
using testing_support::makeRecordClaiming;
using testing_support::kNumCornersAt;
using testing_support::kNumLayersAt;
using testing_support::kNumParamsAt;
using testing_support::kNumPointsAt;
using testing_support::kNumShiftsAt;
using testing_support::kPropsPerLayerAt;
using testing_support::replaceRecord;
using testing_support::withWord;

// The count is a valid positive 32-bit number, so a sign check does not stop it. It has to be
// refused by comparing it with what the file can hold.
constexpr std::int32_t kHugeCount = 100000000;  // far more elements than any test file has bytes

class BadSoundingInput : public testing_support::SoundingReaderHarness {};

// Bad input that ends the reading: one clear message, the failure flag, and the name out kept.
struct FailingRow {
  // The edit receives the bytes of a good file and returns the damaged ones. Only the start of the
  // message is compared, because the byte position after it depends on the fixture.
  std::string name;
  std::function<std::string(const std::string&)> edit;
  std::string messageStart;
};

class FailingInput : public BadSoundingInput, public ::testing::WithParamInterface<FailingRow> {};

TEST_P(FailingInput, EndsTheReadingWithOneMessageAndTheFailureFlag) {
  // This fixture holds equivalence records and curves as well as the basic ones, so the edits
  // below find the tags they look for.
  read(GetParam().edit(fixtureBytes(Fixture::EquivalenceWithCurves)));
  EXPECT_TRUE(failed_);
  EXPECT_EQ(failureMessages(), 1);
  // back() on an empty list is undefined, so the test stops here if no message was shown.
  ASSERT_FALSE(shownTexts().empty());
  EXPECT_TRUE(shownTexts().back().starts_with(GetParam().messageStart)) << shownTexts().back();
  // The harness name still holds its preset text, which shows that a failed reading does not write
  // the name out.
  EXPECT_EQ(nameOut_, Name24("UNTOUCHED"));
}

// Takes the body of the record, overwrites the 32-bit word at byte offset "at" and builds the
// record again. The body keeps its length, so the records after it stay where they were and just
// the changed count is tested.
std::string withDataHeadWord(const std::string& bytes, std::size_t at, std::int32_t value) {
  return replaceRecord(bytes, "DATAHEAD", makeRecord("DATAHEAD", withWord(bodyOfRecord(bytes, "DATAHEAD"), at, value)));
}

// Does the same for the model head, whose counts size the parameter arrays.
std::string withModelHeadWord(const std::string& bytes, std::size_t at, std::int32_t value) {
  return replaceRecord(bytes, "MODLHEAD", makeRecord("MODLHEAD", withWord(bodyOfRecord(bytes, "MODLHEAD"), at, value)));
}

INSTANTIATE_TEST_SUITE_P(
    SoundingReader, FailingInput,
    ::testing::Values(
        FailingRow{"EmptyFile", [](const std::string&) { return std::string(); },
                   "READ ERROR OR END OF FILE AT BYTE        0\r\nWHILE READING"},
        FailingRow{"WrongMagicWord",
                   [](const std::string& b) { return "WELLLOGX" + b.substr(8); },
                   "File is not Tavrolen Resistivity file: \r\n"},
        FailingRow{"NegativeBodyLength",
                   [](const std::string& b) {
                     // The header claims -40 bytes with no body behind it. A reader that added
                     // this length to its position would step backwards and could read the same
                     // records again without end.
                     return insertBefore(b, "VOLTS   ", makeRecordClaiming("VOLTS   ", "", -40));
                   },
                   "READ ERROR OR END OF FILE AT BYTE"},
        FailingRow{"BodyLongerThanTheFile",
                   [](const std::string& b) {
                     // The claimed length of 1 << 30 is 1073741824 bytes, while just the end
                     // record follows. The length must be checked against the file before it is
                     // used.
                     return insertBefore(b, "ENDFILE ", makeRecordClaiming("S%ZNMIN ", "", 1 << 30));
                   },
                   "READ ERROR OR END OF FILE AT BYTE"},
        FailingRow{"PointCountBeyondTheFile",
                   [](const std::string& b) { return withDataHeadWord(b, kNumPointsAt, kHugeCount); },
                   "UNABLE TO ALLOCATE ARRAYS AT BYTE"},
        FailingRow{"CornerCountBeyondTheFile",
                   [](const std::string& b) { return withDataHeadWord(b, kNumCornersAt, kHugeCount); },
                   "UNABLE TO ALLOCATE ARRAYS AT BYTE"},
        FailingRow{"ShiftCountBeyondTheFile",
                   [](const std::string& b) { return withDataHeadWord(b, kNumShiftsAt, kHugeCount); },
                   "UNABLE TO ALLOCATE ARRAYS AT BYTE"},
        FailingRow{"SmoothLayerCountBeyondTheFile",
                   [](const std::string& b) {
                     // The smooth model has a head record of its own, with the layer count at the
                     // same offset as in MODLHEAD, so its count needs the same check.
                     return replaceRecord(b, "SMOOMODL",
                                          makeRecord("SMOOMODL", withWord(bodyOfRecord(b, "SMOOMODL"), kNumLayersAt,
                                                                          kHugeCount)));
                   },
                   "UNABLE TO ALLOCATE ARRAYS AT BYTE"},
        FailingRow{"NegativePropertyCount",
                   [](const std::string& b) { return withModelHeadWord(b, kPropsPerLayerAt, -1); },
                   "UNABLE TO ALLOCATE ARRAYS AT BYTE"},
        FailingRow{"ParameterCountBeyondTheFile",
                   [](const std::string& b) { return withModelHeadWord(b, kNumParamsAt, kHugeCount); },
                   "UNABLE TO ALLOCATE ARRAYS AT BYTE"},
        FailingRow{"SecondDataHead",
                   [](const std::string& b) {
                     // By the time LOGDAT is reached, the first head has already sized the data
                     // arrays. A second head would size them again, and this is reported as an
                     // allocation failure.
                     return insertBefore(b, "LOGDAT  ", makeRecord("DATAHEAD", bodyOfRecord(b, "DATAHEAD")));
                   },
                   "UNABLE TO ALLOCATE ARRAYS AT BYTE"},
        FailingRow{"NoEndRecord", [](const std::string& b) { return b.substr(0, b.size() - 20); },
                   "READ ERROR OR END OF FILE AT BYTE"}),
    testing_support::rowName<FailingRow>);

TEST_F(BadSoundingInput, ASecondDataHeadNamesItselfInTheAllocationMessage) {
  const std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  const std::string edited = insertBefore(bytes, "LOGDAT  ", makeRecord("DATAHEAD", bodyOfRecord(bytes, "DATAHEAD")));
  read(edited);
  // The inserted record starts where LOGDAT stood. Its 20-byte header and 440-byte body put the
  // reader 460 bytes further when the allocation fails.
  const auto position = bytes.find("LOGDAT  ") + 20 + 440;  // after the second head's body
  // The position is right-aligned in 8 columns: 1234 would be preceded by 4 blanks.
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"UNABLE TO ALLOCATE ARRAYS AT BYTE " +
                                                   std::string(8 - std::to_string(position).size(), ' ') +
                                                   std::to_string(position) + "\r\nWHILE READING DATAHEAD"});
}

TEST_F(BadSoundingInput, AFileThatEndsAfterACompleteRecordNamesThatRecordAtTheFileLength) {
  std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  // The end record is a bare 20-byte header, so this cut leaves the record before it complete.
  bytes.resize(bytes.size() - 20);  // without the end record
  read(bytes);
  // No further header could be read, so the message keeps the tag of the last record, S%RESOLV,
  // and gives the file length as the position.
  const std::string position = std::to_string(bytes.size());
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"READ ERROR OR END OF FILE AT BYTE " +
                                                   std::string(8 - position.size(), ' ') + position +
                                                   "\r\nWHILE READING S%RESOLV"});
}

TEST_F(BadSoundingInput, TheNotASoundingMessageNamesTheFile) {
  // The first 8 bytes are the magic word. The 40 bytes after it keep the file long enough that the
  // wrong word is reported and not an early end of file.
  read("NOTAFILE" + std::string(40, '\0'));
  ASSERT_EQ(shownTexts().size(), 1u);
  EXPECT_EQ(shownTexts()[0], "File is not Tavrolen Resistivity file: \r\n" + readFile().string());
}

// Bad input that the reader gets over: no failure, nothing read past a destination, and the
// records after it still found.
struct SurvivedRow {
  std::string name;
  std::function<std::string(const std::string&)> edit;
};

class SurvivedInput : public BadSoundingInput, public ::testing::WithParamInterface<SurvivedRow> {};

TEST_P(SurvivedInput, IsReadWhereItFitsAndTheRecordsAfterItAreFound) {
  // The edits of these rows disturb one record and leave the others intact, so the name and the
  // last records must come out as in the good file.
  read(GetParam().edit(fixtureBytes(Fixture::EquivalenceWithCurves)));
  EXPECT_FALSE(failed_);
  EXPECT_EQ(failureMessages(), 0);
  EXPECT_EQ(nameOut_, Name24("Site 12"));
  EXPECT_EQ(image_.sounding.ZNMAX.size(), 3) << "the last records were read";
}

// Appends filler to a body and builds the record again at its new length. The extra bytes are not
// zero, so they would be noticed in a field they spilled into, and the reader must skip them to
// find the next header.
std::string longer(const std::string& bytes, std::string_view tag, std::size_t extra) {
  return replaceRecord(bytes, tag, makeRecord(tag, bodyOfRecord(bytes, tag) + std::string(extra, '\x7f')));
}

INSTANTIATE_TEST_SUITE_P(
    SoundingReader, SurvivedInput,
    ::testing::Values(
        SurvivedRow{"LongerInversionControls", [](const std::string& b) { return longer(b, "INVRTPAR", 20); }},
        SurvivedRow{"LongerModelOnDataSwitch", [](const std::string& b) { return longer(b, "MODONDAT", 8); }},
        SurvivedRow{"LongerFrame", [](const std::string& b) { return longer(b, "DATAAXS1", 52); }},
        SurvivedRow{"LongerArray", [](const std::string& b) { return longer(b, "VOLTS   ", 400); }},
        SurvivedRow{"LongerStatusHead", [](const std::string& b) { return longer(b, "LAYRHEAD", 4); }},
        SurvivedRow{"ArrayBeforeItsHeader",
                    [](const std::string& b) {
                      // No head has been read yet, so VOLTS has no size and no storage. The 64
                      // bytes must be passed over, not stored.
                      return insertBefore(b, "DATAHEAD", makeRecord("VOLTS   ", std::string(64, '\x41')));
                    }},
        SurvivedRow{"SmoothArrayWithoutSmoothModel",
                    [](const std::string& b) {
                      // This fixture has no smooth model, so the twin's PAR has nowhere to put
                      // these values.
                      return insertBefore(b, "ENDFILE ", makeRecord("SM%M%PAR", std::string(64, '\x41')));
                    }},
        SurvivedRow{"ShiftsNotAMultipleOfEight",
                    [](const std::string& b) {
                      // 21 bytes make two whole groups of 8 and leave 5 over, which must not start
                      // a third shift.
                      return insertBefore(b, "LMASK   ", makeRecord("SHIFTS  ", std::string(21, '\0')));
                    }},
        SurvivedRow{"SystemResponseLongerThanItsCount",
                    [](const std::string& b) {
                      // 36 bytes hold nine 4-byte values, more than the count in the data head
                      // provides for.
                      return insertBefore(b, "LMASK   ", makeRecord("TSYSTEM ", std::string(36, '\0')));
                    }},
        SurvivedRow{"UnknownRecordWithControlCharacters",
                    [](const std::string& b) {
                      // The tag is still 8 characters long, three of them control characters, so
                      // the header keeps its normal size and just the name is strange.
                      return insertBefore(b, "LMASK   ", makeRecord(std::string("AB\x01\x02XY\tZ"), "body"));
                    }}),
    testing_support::rowName<SurvivedRow>);

// Counts and result flags that the arrays of their own records do not back: the file reads, the
// counts are held to those arrays, and a copy of the pair written back is no larger than the file
// (a count beyond its arrays would make the copy allocate, and the writer write, that many).
struct UnbackedRow {
  // One case: the fixture to start from, the edit that takes the support from a count or flag, and
  // a test of the image that tells whether the reader corrected it.
  std::string name;
  Fixture fixture;
  std::function<std::string(const std::string&)> edit;
  std::function<bool(const testing_support::SoundingImage&)> heldToArrays;
};
// GoogleTest finds this function by argument-dependent lookup and prints the row's name. Without
// it the bytes of the struct would be printed.
void PrintTo(const UnbackedRow& row, std::ostream* out) { *out << row.name; }

class UnbackedCounts : public BadSoundingInput, public ::testing::WithParamInterface<UnbackedRow> {};

TEST_P(UnbackedCounts, AreHeldToTheirArraysSoACopyWrittenBackIsNoLargerThanTheFile) {
  const std::string edited = GetParam().edit(fixtureBytes(GetParam().fixture));
  read(edited);
  ASSERT_FALSE(failed_);
  EXPECT_TRUE(GetParam().heldToArrays(image_));

  // The copy starts nullified because CopySounding sizes its arrays from the counts of the image.
  // A count that was not cut down would therefore appear as a larger file.
  testing_support::SoundingImage copy;
  NullifySounding(copy.sounding, copy.twin);
  ASSERT_EQ(CopySounding(copy.sounding, copy.twin, image_.sounding, image_.twin), 0);
  Name24 lastFile;
  ASSERT_TRUE(testing_support::writeImageFile(folder_.path() / "copy.OVR", copy, lastFile));
  // The edited file is the upper limit, since the pair can hold no more data than was read from
  // it.
  EXPECT_LE(std::filesystem::file_size(folder_.path() / "copy.OVR"), edited.size());
}

std::string withoutRecord(const std::string& bytes, std::string_view tag) {
  return testing_support::removeRecord(bytes, tag);
}

INSTANTIATE_TEST_SUITE_P(
    SoundingReader, UnbackedCounts,
    ::testing::Values(
        UnbackedRow{"CornerCountBeyondItsCorners", Fixture::SegmentedWireWithCorners,
                    [](const std::string& b) { return withDataHeadWord(b, kNumCornersAt, 400); },
                    [](const auto& image) { return image.sounding.NumCorners == 5; }},
        UnbackedRow{"ShiftCountWithoutItsShifts", Fixture::DcWithShifts,
                    [](const std::string& b) { return withoutRecord(b, "SHIFTS  "); },
                    [](const auto& image) { return image.sounding.NumShifts == 0; }},
        UnbackedRow{"ResolutionWithoutItsMatrix", Fixture::DcWithShifts,
                    [](const std::string& b) { return withoutRecord(b, "S%RESOLV"); },
                    [](const auto& image) { return !isTrue(image.sounding.ResolutionPresent); }},
        UnbackedRow{"EquivalenceWithoutItsMatrix", Fixture::EquivalenceWithoutCurves,
                    [](const std::string& b) { return withoutRecord(b, "S%EQUIVA"); },
                    [](const auto& image) { return !isTrue(image.sounding.EquivalencePresent); }},
        UnbackedRow{"EquivalenceRecordsBeforeTheModelHead", Fixture::EquivalenceWithCurves,
                    [](const std::string& b) {  // sized while the sounding had no parameters yet
                      // Each pass takes one record out and puts it straight before MODLHEAD.
                      // S%EQUIVA goes first and S%ECURVE after it, so the two keep their order and
                      // both come before the parameter count is known.
                      std::string moved = b;
                      for (const std::string_view tag : {"S%EQUIVA", "S%ECURVE"}) {
                        moved = insertBefore(withoutRecord(moved, tag), "MODLHEAD",
                                             makeRecord(tag, bodyOfRecord(moved, tag)));
                      }
                      return moved;
                    },
                    [](const auto& image) {
                      // Clearing the flag is not enough: the curves were sized with a count of
                      // zero parameters, so they must be released as well.
                      return !isTrue(image.sounding.EquivalencePresent) && !image.sounding.ECURVE.isAllocated();
                    }},
        UnbackedRow{"SmoothEquivalenceWithoutItsMatrix", Fixture::SmoothValid,
                    [](const std::string& b) { return withoutRecord(b, "SM%EQUVA"); },
                    [](const auto& image) { return !isTrue(image.twin.EquivalencePresent); }}),
    testing_support::rowName<UnbackedRow>);

TEST_F(BadSoundingInput, ABodyLongerThanItsArrayFillsTheArrayAndNothingBeyond) {
  const std::string bytes = fixtureBytes(Fixture::DcWithShifts);
  // 400 extra bytes are room for 100 more 4-byte values, while PAR has 5. Its fifth value must be
  // the fixture's 10.5 and not filler.
  read(longer(bytes, "S%M%PAR ", 400));
  ASSERT_EQ(image_.sounding.PAR.size(), 5);
  EXPECT_EQ(image_.sounding.PAR(5), 10.5f);
  EXPECT_EQ(image_.sounding.PARU(1), 20.0f) << "the next record was read from its own header";
}

TEST_F(BadSoundingInput, AShortSystemResponseRecordIsReadUpToItsLength) {
  std::string bytes = fixtureBytes(Fixture::TemWithSystemResponses);
  // 8 bytes are two 4-byte values. TSYSTEM(2) is thus the last one read, and TSYSTEM(3) keeps the
  // 0 from its allocation.
  const std::string shortBody = bodyOfRecord(bytes, "TSYSTEM ").substr(0, 8);
  read(replaceRecord(bytes, "TSYSTEM ", makeRecord("TSYSTEM ", shortBody)));
  EXPECT_FALSE(failed_);
  EXPECT_EQ(image_.sounding.TSYSTEM(2), 1e-6f + 1.0f / 8.0f);
  EXPECT_EQ(image_.sounding.TSYSTEM(3), 0.0f);
  // Fixture values rise by 1/8 per element, so element 6 has 5/8 added to its base. A reader that
  // took the full count from the short record would have run into this one.
  EXPECT_EQ(image_.sounding.SYSTEM(6), 0.1f + 5.0f / 8.0f) << "the next record starts at its own header";
}

// Every truncation point of every fixture: a clean failure with exactly one message, never a
// crash, a hang or a read past the data; the whole file reads without a message.
class Truncations : public BadSoundingInput, public ::testing::WithParamInterface<Fixture> {};

TEST_P(Truncations, EveryCutGivesOneFailureMessageAndTheWholeFileNone) {
  const std::string bytes = fixtureBytes(GetParam());
  ASSERT_FALSE(bytes.empty());
  testing_support::writeWholeFile(readFile(), bytes);
  // The decrement inside the condition makes cut run from the full size down to 0 without the
  // unsigned value wrapping. Going downwards is required: enlarging a file again would fill it
  // with zero bytes and not bring back the data.
  for (std::size_t cut = bytes.size() + 1; cut-- > 0;) {
    // A new script for each cut keeps the messages of one reading apart from those of the others.
    MessageBoxScript boxes;
    std::filesystem::resize_file(readFile(), cut);  // cut shorter step by step: no file is rewritten
    readAgain();
    // A cut inside the arrays may already show in the header's counts: the file cannot hold
    // them, which is the allocation message instead of the read error.
    int failures = 0;
    for (const auto& box : boxes.shown()) {
      failures += box.text.starts_with("READ ERROR") || box.text.starts_with("UNABLE TO ALLOCATE") ? 1 : 0;
    }
    // Only the full length may succeed. Even one missing byte breaks the end record.
    const bool whole = cut == bytes.size();
    ASSERT_EQ(failed_, !whole) << "cut at " << cut;
    ASSERT_EQ(failures, whole ? 0 : 1) << "cut at " << cut;
    // The total must equal the failure count, so a message of some other kind also fails the test.
    ASSERT_EQ(boxes.shown().size(), static_cast<std::size_t>(failures)) << "cut at " << cut;
  }
}

// Runs the cuts over the whole list of fixtures and names the cases after them.
INSTANTIATE_TEST_SUITE_P(SoundingReader, Truncations, ::testing::ValuesIn(testing_support::kAllFixtures),
                         [](const auto& row) { return testing_support::fixtureName(row.param); });

}  // namespace
}  // namespace orva
