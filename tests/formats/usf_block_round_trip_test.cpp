// The block writers and readers together: the writer-made sample file reproduced byte for byte,
// and every family written and read back with every array equal.

#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_block_writers.h"
#include "tests/formats/usf_soundings.h"
#include "tests/formats/usf_text.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::readFirstUsfSounding;
using testing_support::UsfPoint;
using testing_support::usfSounding;
using testing_support::UsfText;
using testing_support::writtenUsf;

// The three soundings of the writer-made sample: a Schlumberger sounding with MN, a central-loop
// TEM sounding of two sweeps (20 and 50 us ramps) and an MT sounding.
std::vector<SoundingRecord> writerMadeSampleSoundings() {
  std::vector<SoundingRecord> soundings;
  // Each point lists its abscissas, then a reading, its error and its mask. The last point is
  // masked, so the sample also covers how a masked reading is written.
  SoundingRecord ves = usfSounding(kSchlumbergerArray, "VES-01",
                                   {{{1.5f, 0.5f}, 120.3f, 5.0f, false},
                                    {{3.0f, 0.5f}, 98.7f, 5.0f, false},
                                    {{6.0f, 0.5f}, 61.2f, 5.0f, true}},
                                   false);
  ves.Azimuth = 45.0f;
  soundings.push_back(std::move(ves));

  SoundingRecord tem = usfSounding(kCentralLoopTEM, "TEM-07",
                                   {{{0.1f}, 1200.0f, 3.0f, false},
                                    {{0.2f}, 310.0f, 3.0f, false},
                                    {{1.0f}, 12.5f, 5.0f, false},
                                    {{2.0f}, 2.1f, 10.0f, true}},
                                   false, 2);
  tem.DataUnit = Text10("(uV/Amp)");
  tem.Date = 20240316;
  tem.Time = 14.25f;
  tem.Easting = 500400.0f;
  tem.Elevation = 350.0f;
  tem.LoopSizeX = tem.LoopSizeY = 100.0f;
  // RAMP is in microseconds in the record and in seconds in the file: 20 here stands as 0.0000200
  // there.
  const float amps[] = {10.0f, 8.0f}, ramps[] = {20.0f, 50.0f}, frequencies[] = {30.0f, 7.5f};
  // The record's accessors count sweeps from 1 and the C arrays from 0, hence k - 1.
  for (int k = 1; k <= 2; ++k) {
    tem.AREA(k) = 100.0f;
    tem.AMPS(k) = amps[k - 1];
    tem.NTURNS(k) = 1;
    tem.RAMP(k) = ramps[k - 1];
    tem.FREQ(k) = frequencies[k - 1];
  }
  // NSET holds the number of a sweep's last point, not how many points it has. Sweep 1 is points 1
  // and 2, and sweep 2 takes points 3 and 4.
  tem.NSET(1) = 2;
  soundings.push_back(std::move(tem));

  // The MT points carry a second reading with its own error and mask after the first, and the
  // closing true goes with that.
  SoundingRecord mt = usfSounding(kMagnetotelluricData, "MT-03",
                                  {{{100.0f}, 85.2f, 4.3f, false, 47.1f, 1.2f, false},
                                   {{10.0f}, 140.6f, 7.0f, false, 52.3f, 1.5f, false},
                                   {{1.0f}, 260.0f, 13.0f, false, 44.0f, 2.0f, false}},
                                  true);
  mt.Date = 20240317;
  mt.Time = 9.0f;
  mt.Easting = 501000.0f;
  mt.Northing = 4101000.0f;
  mt.Elevation = 360.0f;
  mt.SourceMode = Text16("Z-Invariant");
  mt.Statics = 1.0f;
  soundings.push_back(std::move(mt));
  return soundings;
}

TEST(UsfBlockWriters, ReproduceTheWriterMadeSampleByteForByte) {
  const testing_support::TemporaryFolder folder;
  const std::vector<SoundingRecord> soundings = writerMadeSampleSoundings();
  // The order of the pointers is the order of the soundings in the file. The comparison is of
  // whole text, so a change to a sample value, a number format or a line end must be matched in
  // the fixture.
  const std::string written = writtenUsf(folder, {&soundings[0], &soundings[1], &soundings[2]});
  EXPECT_EQ(written, testing_support::fileContent("fixtures/usf/writer_made.USF"));
}

// Every array of the read-back sounding against the written one: F15.7 values to 5e-8 (the values
// here are exact decimals, so they come back as the same floats), TEM's E15.7 to 7 digits.
void expectSameData(const SoundingData& written, const SoundingData& read, bool exponentForm) {
  // The counts are checked first because the loops below index both records by the written counts.
  // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
  ASSERT_EQ(read.NumPoints, written.NumPoints);
  ASSERT_EQ(read.NumComponents, written.NumComponents);
  // Rounding to seven decimals moves a value by at most 5e-8, and the relative part covers the
  // float's own precision: 7040 may differ by about 7.0e-4. In the exponent form the tolerance is
  // purely relative, so 1234.567 may differ by about 6.2e-4.
  const auto near = [exponentForm](float expected) {
    return exponentForm ? std::abs(expected) * 5e-7f : 5e-8f + std::abs(expected) * 1e-7f;
  };
  for (int j = 1; j <= written.NumPoints; ++j) {
    for (int c = 1; c <= written.NumAbscissae; ++c) {
      EXPECT_NEAR(read.TIME(j, c), written.TIME(j, c), near(written.TIME(j, c))) << j << "," << c;
    }
    for (int c = 1; c <= written.NumComponents; ++c) {
      EXPECT_NEAR(read.VOLTS(j, c), written.VOLTS(j, c), near(written.VOLTS(j, c))) << j << "," << c;
      // Errors get 1e-6 more room than readings: in the fixed form an error of 0.25 may come back
      // about 1.08e-6 off.
      EXPECT_NEAR(read.UVOLTS(j, c), written.UVOLTS(j, c), near(written.UVOLTS(j, c)) + 1e-6f) << j << "," << c;
      EXPECT_EQ(read.LMASK(j, c), written.LMASK(j, c)) << j << "," << c;
    }
  }
}

// All values fit in seven decimals, down to 0.0000001, the last place of F15.7. The two masks of a
// point differ in the first two points, so a mask put in the wrong column shows up.
const std::vector<UsfPoint> kTwoReadingPoints = {
    {{440.0f, 10.0f, 1.5f}, 12.25f, 0.5f, false, -3.125f, 0.25f, true},
    {{1760.0f, 20.0f, 2.5f}, 8.5f, 0.75f, true, 4.0625f, 0.5f, false},
    {{7040.0f, 40.0f, 3.5f}, 0.0078125f, 1.0f, false, 0.0000001f, 2.0f, false}};

// The points of kind k: only abscissa k varies; the others are the first point's.
std::vector<UsfPoint> pointsOfKind(int kind) {
  std::vector<UsfPoint> points = kTwoReadingPoints;
  for (UsfPoint& p : points) {
    for (int c = 1; c <= 3; ++c) {
      // Kinds count from 1 and x from 0. For kind 2 the points become 440, 10, 1.5, then 440, 20,
      // 1.5, then 440, 40, 1.5.
      if (c != kind) p.x[static_cast<std::size_t>(c - 1)] = kTwoReadingPoints[0].x[static_cast<std::size_t>(c - 1)];
    }
  }
  return points;
}

// The points with their frequency only (MT, circular-loop Hz).
std::vector<UsfPoint> frequencyPoints() {
  std::vector<UsfPoint> points = kTwoReadingPoints;
  for (UsfPoint& p : points) p.x.resize(1);
  return points;
}

// One case of the round trip. The record is built by a function, so it is made inside the loop
// under that row's trace, and readBackType also decides which of the later checks apply.
struct RoundTripRow {
  const char* name;
  std::function<SoundingRecord()> make;
  std::string_view readBackType;
};

SoundingRecord withKind(SoundingRecord s, int kind) {
  s.SoundingMode = kind;
  return s;
}

// The second point has an error of 0 and an IP reading of 0, and each point masks a different one
// of its two readings.
SoundingRecord dcWithIpAndMn() {
  SoundingRecord s = usfSounding(kSchlumbergerArray, "VES IP", {{{1.5f, 0.5f}, 120.5f, 2.0f, false, 12.25f, 1.5f, true},
                                                                {{25.0f, 5.0f}, 300.0f, 0.0f, true, 0.0f, 3.0f, false}},
                                 true);
  s.IpUnit = Text10("(mSec)");
  return s;
}

SoundingRecord landTemOfThreeSweeps() {
  std::vector<UsfPoint> points;
  // Times run from 0.01 to 0.49 and readings fall from 1234.567 to about 3.6, so the exponent form
  // is used over several magnitudes. The masked point 4 lies inside the middle sweep.
  for (int j = 1; j <= 7; ++j) points.push_back({{0.01f * static_cast<float>(j * j)}, 1234.567f / static_cast<float>(j * j * j), 2.5f * static_cast<float>(j), j == 4});
  SoundingRecord s = usfSounding(kCoincidentLoopTEM, "TEM 3", points, false, 3);
  s.DataType = DataTypeName(kCoincidentLoopTEM);
  s.DataUnit = Text10("(nV/m^2)");
  s.LoopSizeX = s.LoopSizeY = 50.0f;
  // Last points of the sweeps: 1 to 2, 3 to 5 and 6 to 7. The final entry has to equal the number
  // of points made above.
  const int ends[] = {2, 5, 7};
  for (int k = 1; k <= 3; ++k) {
    s.NSET(k) = ends[k - 1];
    // Ramp, shift, current, frequency and turns differ from sweep to sweep, so values read into
    // the wrong sweep cannot pass.
    s.RAMP(k) = 10.0f * static_cast<float>(k);
    s.TSHIFT(k) = 0.005f * static_cast<float>(k);
    s.AMPS(k) = 2.0f * static_cast<float>(k);
    s.AREA(k) = 100.0f;
    s.FREQ(k) = 25.0f / static_cast<float>(k);
    s.NTURNS(k) = k;
  }
  return s;
}

TEST(UsfBlockRoundTrip, EveryFamilyComesBackAsWritten) {
  const RoundTripRow rows[] = {
      {"DC with IP and MN", dcWithIpAndMn, kSchlumbergerArray},
      {"EMS both readings", [] { return withKind(usfSounding(kEmConductivityData, "EMS 1", kTwoReadingPoints, true), 1); },
       kEmConductivityData},
      {"FEM frequency", [] { return withKind(usfSounding(kHorizontalCoplanar, "FEM 1", pointsOfKind(1), true), 1); },
       kHorizontalCoplanar},
      {"FEM spacing", [] { return withKind(usfSounding(kVerticalCoplanar, "FEM 2", pointsOfKind(2), true), 2); },
       kVerticalCoplanar},
      {"FEM height", [] { return withKind(usfSounding(kVerticalCoaxial, "FEM 3", pointsOfKind(3), true), 3); },
       kVerticalCoaxial},
      {"MT", [] { return withKind(usfSounding(kMagnetotelluricData, "MT 1", frequencyPoints(), true), 1); },
       kMagnetotelluricData},
      {"Circular-loop Hz", [] { return withKind(usfSounding(kCircularLoopHz, "CL 1", frequencyPoints(), true), 1); },
       kCircularLoopHz},
      {"Land TEM of three sweeps", landTemOfThreeSweeps, kCoincidentLoopTEM},
  };
  for (const RoundTripRow& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord written = row.make();
    const testing_support::TemporaryFolder folder;
    UsfText text(writtenUsf(folder, {&written}));
    SoundingData read;
    // The reader returns false when it succeeds.
    EXPECT_FALSE(readFirstUsfSounding(text, read));
    EXPECT_TRUE(sameDataType(read.DataType, row.readBackType)) << read.DataType.str();
    // Only the TEM row is written in the exponent form, so this flag picks the tolerance as well
    // as the per-sweep checks below.
    const bool tem = sameDataType(row.readBackType, kCoincidentLoopTEM);
    expectSameData(written, read, tem);
    if (!sameDataType(row.readBackType, kSchlumbergerArray)) {
      EXPECT_EQ(read.SoundingMode, written.SoundingMode);
    }
    if (!tem) continue;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(read.NSET(k), written.NSET(k)) << k;
      EXPECT_FLOAT_EQ(read.RAMP(k), written.RAMP(k)) << k;
      EXPECT_NEAR(read.TSHIFT(k), written.TSHIFT(k), 1e-7f) << k;
      EXPECT_FLOAT_EQ(read.AMPS(k), written.AMPS(k)) << k;
      // The third frequency, 25 / 3, has no exact decimal form. Floats near 8.333 lie about 9.5e-7
      // apart, so this tolerance passes only the same float.
      EXPECT_NEAR(read.FREQ(k), written.FREQ(k), 5e-7f) << k;
      EXPECT_EQ(read.NTURNS(k), written.NTURNS(k)) << k;
    }
  }
}

TEST(UsfBlockRoundTrip, TheKindsOfEmConductivityKeepTheirColumns) {
  for (const int kind : {2, 3}) {
    SCOPED_TRACE(kind);
    // The written record holds nonzero readings in both columns, while the file of kind 2 or 3
    // brings back one. That is why expectSameData cannot be used here; kind 1, with both columns,
    // is a row of the test above.
    SoundingRecord written = withKind(usfSounding(kEmConductivityData, "EMS", kTwoReadingPoints, true), kind);
    const int kept = kind == 2 ? 1 : 2;  // HMD only, VMD only
    const testing_support::TemporaryFolder folder;
    UsfText text(writtenUsf(folder, {&written}));
    SoundingData read;
    EXPECT_FALSE(readFirstUsfSounding(text, read));
    EXPECT_EQ(read.SoundingMode, kind);
    for (int j = 1; j <= 3; ++j) {
      EXPECT_FLOAT_EQ(read.VOLTS(j, kept), written.VOLTS(j, kept));
      EXPECT_FLOAT_EQ(read.UVOLTS(j, kept), written.UVOLTS(j, kept));
      EXPECT_EQ(read.LMASK(j, kept), written.LMASK(j, kept));
      // 3 - kept is the other column: 2 when column 1 is kept, 1 when column 2 is.
      EXPECT_EQ(read.VOLTS(j, 3 - kept), 0.0f);  // the other column stays 0
    }
  }
}

}  // namespace
}  // namespace orva
