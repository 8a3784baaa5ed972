#pragma once
// Soundings for the USF block tests: made from their values, written by the block writers into a
// file and read back by the readers.

#include "data/data_type.h"
#include "data/sounding_record.h"
#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_output.h"
#include "formats/usf/usf_writer_dispatch.h"
#include "tests/formats/usf_text.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace orva::testing_support {

// One data point: abscissae, then two readings (value, error bar, masked).
struct UsfPoint {
  std::vector<float> x;
  float v1 = 0.0f, e1 = 0.0f;
  bool m1 = false;
  float v2 = 0.0f, e2 = 0.0f;
  bool m2 = false;
};

// A sounding of the type with the points (components: 2 when two is set), one sweep unless given.
inline SoundingRecord usfSounding(std::string_view type, std::string_view name, const std::vector<UsfPoint>& points,
                                  bool two, int sweeps = 1) {
  SoundingRecord s;
  s.DataType = DataTypeName(type);
  s.SoundingName = Name24(name);
  s.RhoUnit = Text10("(ohm-m)");
  s.LengthUnit = Text10("(m)");
  s.NumPoints = static_cast<int>(points.size());
  s.NumComponents = two ? 2 : 1;
  s.NumGraphs = s.NumComponents;
  s.NumAbscissae = points.empty() ? 1 : static_cast<int>(points[0].x.size());
  s.NumSweeps = sweeps;
  s.Easting = 500100.0f;
  s.Northing = 4100200.0f;
  s.Elevation = 352.5f;
  s.Date = 20240315;
  s.Time = 10.5f;
  EXPECT_TRUE(s.TIME.allocate(s.NumPoints, s.NumAbscissae) && s.VOLTS.allocate(s.NumPoints, s.NumComponents) &&
              s.UVOLTS.allocate(s.NumPoints, s.NumComponents) && s.LMASK.allocate(s.NumPoints, s.NumComponents) &&
              s.LOGDAT.allocate(s.NumComponents));
  for (auto* array : {&s.AMPS, &s.RAMP, &s.FREQ, &s.AREA, &s.TSHIFT}) EXPECT_TRUE(array->allocate(sweeps));
  EXPECT_TRUE(s.NSET.allocate(sweeps) && s.NTURNS.allocate(sweeps) && s.KCALC.allocate(std::max(2, sweeps)));
  for (int k = 1; k <= sweeps; ++k) s.NSET(k) = s.NumPoints;
  for (int j = 1; j <= s.NumPoints; ++j) {
    const UsfPoint& p = points[static_cast<std::size_t>(j - 1)];
    for (int c = 1; c <= s.NumAbscissae; ++c) s.TIME(j, c) = p.x[static_cast<std::size_t>(c - 1)];
    s.VOLTS(j, 1) = p.v1;
    s.UVOLTS(j, 1) = p.e1;
    s.LMASK(j, 1) = p.m1 ? kTrue : kFalse;
    if (!two) continue;
    s.VOLTS(j, 2) = p.v2;
    s.UVOLTS(j, 2) = p.e2;
    s.LMASK(j, 2) = p.m2 ? kTrue : kFalse;
  }
  return s;
}

// The soundings written into a file of the folder by their block writers; the file's text.
inline std::string writtenUsf(const TemporaryFolder& folder, const std::vector<const SoundingData*>& soundings) {
  const std::string name = (folder.path() / "WRITTEN.USF").string();
  UsfOutput channel;
  EXPECT_TRUE(UsfOpen(channel, name));
  UsfWriteHeader(static_cast<int>(soundings.size()), channel);
  for (const SoundingData* s : soundings) usfBlockWriterFor(s->DataType)(*s, channel);
  EXPECT_TRUE(UsfClose(channel));
  return fileContent(name);
}

// Reads the first sounding of a file's text: its header, then its block by the reader of its type
// (MT with the rotation). The cancel flag of the block reader.
inline bool readFirstUsfSounding(UsfText& text, SoundingData& s, int rotation = kUsfRotationInvariant) {
  int count = 0;
  EXPECT_FALSE(text.readHeader(count));
  EXPECT_FALSE(text.readSounding(s));
  bool cancel = false;
  UsfReadBlock(s, text.channel, text.lineCounter, rotation, cancel);
  return cancel;
}

}  // namespace orva::testing_support
