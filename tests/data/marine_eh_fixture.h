#pragma once
// Marine TEM soundings of the inline E, crossline H and other series for the joint E/H tests: n
// points at times 0.01 s apart from a first time, an offset in the second abscissa column (or one
// column only), values from a base, every third point masked, a three-layer model of its own.

#include "data/model_record.h"
#include "data/sounding_database.h"
#include "data/sounding_pair.h"
#include "tests/dialogs/model_record_fixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orva::testing_support {

struct MarineSeries {
  std::string_view type;
  std::string_view name;
  int points = 20;
  float firstTime = 0.01f;  // s
  float offset = 1000.0f;   // m; the second abscissa column, none when 0
  float base = 1.0f;        // VOLTS(i, 1) = base * i
  float firstLayer = 1.0f;  // the model's first resistivity, ohm-m
};

inline SoundingRecord marineSounding(const MarineSeries& series) {
  SoundingRecord s;
  s.SoundingName.assign(series.name);
  s.DataType.assign(series.type);
  s.SourceMode.assign("STEP OFF");
  s.NumPoints = series.points;
  s.NumComponents = 1;
  s.NumSweeps = 1;
  s.NumAbscissae = series.offset > 0.0f ? 2 : 1;
  s.Easting = 500.0f;
  int status = 0;
  AllocDataArrays(s, s.NumAbscissae, 1, status);
  EXPECT_EQ(status, 0);
  for (int i = 1; i <= series.points; ++i) {
    s.TIME(i, 1) = series.firstTime + 0.01f * static_cast<float>(i - 1);
    if (s.NumAbscissae == 2) s.TIME(i, 2) = series.offset;
    s.VOLTS(i, 1) = series.base * static_cast<float>(i);
    s.LMASK(i, 1) = toLogical(i % 3 == 0);
  }
  EXPECT_EQ(PutModel(s, modelRecordOf(1, {series.firstLayer, 1.0f, 10.0f, 100.0f, 200.0f})), 0);
  return s;
}

// Appends the sounding to the database as its last pair.
inline void appendSounding(SoundingDatabase& database, const SoundingRecord& sounding) {
  int status = 0;
  GrowDatabase(database, 1, status);
  ASSERT_EQ(status, 0);
  const int k = database.NumSoundings;
  database.Soundings(k) = sounding;
  database.SoundingNames(k) = sounding.SoundingName;
  shareSoundingData(database.Twins(k), database.Soundings(k));
}

}  // namespace orva::testing_support
