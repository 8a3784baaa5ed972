// The machinery of the sections: colour numbers, colour order and classes, the pseudosection grid
// against hand-computed interpolations, and the range of the soundings' pseudo-depths.

#include "data/data_type.h"
#include "data/state_common.h"
#include "plots/profile/pseudosection_grid.h"
#include "plots/profile/section_colours.h"
#include "tests/plots/profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orva {
namespace {

using testing_support::linearDcSounding;
using testing_support::soundingOf;

// Checks how section values become colours and how soundings along a profile are interpolated onto
// a pseudosection grid. The colour tests work on logarithms from the small helper here, whose
// 1e-20 keeps a zero value finite at -20. The grid tests build a 1-based list of soundings, let
// PseudosectionGrid fill a flat vector and read cells back by column and row. They reset the
// global StateCommon first, so that switches left by another test cannot alter the result.
float logOf(float v) { return std::log10(std::fabs(v) + 1e-20f); }

TEST(SectionColours, ResistivitiesGetTheirColourNumbersOverTheLogarithmicDefaultRange) {
  const float zmin = logOf(0.1f);
  const float zmax = logOf(1000.0f);
  struct Row {
    float ohmMetres;
    bool reversed, pinned;
    int colour;
  };
  // In logarithms the range is -1 to 3. Below it a pinned value takes colour 16, but 255 when
  // reversed, because the reversal also swaps the end at which a value saturates. The result -1
  // stands for no colour.
  const Row rows[] = {
      {10.0f, false, true, 136},   // 16 + NINT(2 x 239 / 4): the half rounds up
      {10.0f, true, true, 135},    // 255 - 120
      {0.1f, false, false, 16},    {1000.0f, false, false, 255},
      {5000.0f, false, false, -1}, // beyond the range: white
      {5000.0f, false, true, 255}, // or saturated
      {0.01f, false, true, 16},    {0.01f, true, true, 255},   {0.01f, true, false, -1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(sectionColour(logOf(row.ohmMetres), zmin, zmax, row.reversed, row.pinned), row.colour)
        << row.ohmMetres << " reversed " << row.reversed << " pinned " << row.pinned;
  }
  // Pinning is on in both checks, so they show that neither a NaN nor an empty range, whose width
  // of 0 would be a divisor, is saturated to an end colour.
  EXPECT_EQ(sectionColour(std::nanf(""), zmin, zmax, false, true), -1);
  EXPECT_EQ(sectionColour(1.0f, 2.0f, 2.0f, false, true), -1) << "a range of no size colours nothing";
}

TEST(SectionColours, ConductivitiesRunReversedUnlessTheSequenceIsReversed) {
  stateCommon() = StateCommon{};
  EXPECT_TRUE(sectionColoursReversed(kEmConductivityData));
  EXPECT_FALSE(sectionColoursReversed(kSchlumbergerArray));
  stateCommon().LREDTOBLUE = true;
  EXPECT_FALSE(sectionColoursReversed(kEmConductivityData));
  EXPECT_TRUE(sectionColoursReversed(kSchlumbergerArray));
  stateCommon() = StateCommon{};
}

TEST(SectionColours, TheClassesFollowTheColourRangeWhateverItSpans) {
  for (const auto& [zmin, zmax] : {std::pair{-1.0f, 3.0f}, std::pair{0.0f, 90.0f}, std::pair{0.1f, 1000.0f}}) {
    const auto bounds = sectionClassBounds(zmin, zmax);
    EXPECT_FLOAT_EQ(bounds.front(), zmin + (zmax - zmin) / 20.0f);
    EXPECT_FLOAT_EQ(bounds.back(), zmax);
    for (std::size_t k = 1; k < bounds.size(); ++k) EXPECT_LT(bounds[k - 1], bounds[k]);
    // Class 1 is centred at 0.025 of the range: 0.025 x 239 = 5.975 rounds to 6. Class 20 at 0.975
    // gives 233, hence 249. Only the share of the range counts, so three unlike ranges give the
    // same colours.
    EXPECT_EQ(sectionClassColour(1, zmin, zmax, false, true), 16 + 6) << "the middle of the first band";
    EXPECT_EQ(sectionClassColour(20, zmin, zmax, false, true), 255 - 6);
  }
}

// Stations' soundings as a profile holds them.
RecordList<SoundingRecord> listOf(std::vector<SoundingRecord> soundings) {
  RecordList<SoundingRecord> list;
  EXPECT_TRUE(list.allocate(static_cast<int>(soundings.size())));
  for (std::size_t i = 0; i < soundings.size(); ++i) list(static_cast<int>(i + 1)) = std::move(soundings[i]);
  return list;
}

// The value at column j, row r of a grid of nx columns.
float cell(const std::vector<float>& grid, int nx, int j, int r) {
  // Rows follow one another and both indices count from 1: with nx = 11, column 3 of row 2 is
  // element 13.
  return grid[static_cast<std::size_t>((r - 1) * nx + (j - 1))];
}

TEST(PseudosectionGrid, EachCellIsTheStationValuesInterpolatedAtItsPlace) {
  stateCommon() = StateCommon{};
  // Apparent resistivities a * spacing, a = 1 at 0 m and 3 at 100 m: every cell is (1 + x / 50) y.
  RecordList<SoundingRecord> soundings = listOf({linearDcSounding(0, 0, 1.0f), linearDcSounding(100, 0, 3.0f)});
  const std::vector<float> distances = {0.0f, 100.0f};
  constexpr int nx = 11;
  constexpr int ny = 5;
  const float ratio = std::sqrt(10.0f);  // rows at 1, 3.16, 10, 31.6, 100 m
  std::vector<float> grid(nx * ny, 0.0f);
  PseudosectionGrid(grid, soundings, 1, distances, 2, 0.0f, 1.0f, 10.0f, ratio, nx, ny);
  for (int r = 1; r <= ny; ++r) {
    const float y = std::pow(ratio, static_cast<float>(r - 1));
    for (int j = 1; j <= nx; ++j) {
      const float x = 10.0f * static_cast<float>(j - 1);
      // Here r counts from the smallest pseudo-depth while the grid stores the largest first, so
      // the 1 m row is grid row 5. At x = 50 and y = 10 the cell must be 2 x 10 = 20. The
      // tolerance is relative because the values span 1 to 300.
      EXPECT_NEAR(cell(grid, nx, j, ny + 1 - r), (1.0f + x / 50.0f) * y, 1e-4f * (1.0f + x / 50.0f) * y)
          << "row " << r << " (the largest pseudo-depth in grid row 1), column " << j;
    }
  }
}

TEST(PseudosectionGrid, AStationThatStopsShortHoldsItsLastValueAndOneWithoutSweepsHasNone) {
  stateCommon() = StateCommon{};
  SoundingRecord shortStation = soundingOf(kSchlumbergerArray, {{1.0f, 10.0f}}, {{5.0f, 50.0f}});
  shortStation.NumSweeps = 1;
  shortStation.NSET.allocate(1);
  shortStation.NSET(1) = 2;
  shortStation.NumPoints = 9;  // counts beyond its arrays are read as far as they hold
  RecordList<SoundingRecord> one = listOf({std::move(shortStation)});
  std::vector<float> grid(2 * 3, 0.0f);
  PseudosectionGrid(grid, one, 1, std::vector<float>{0.0f}, 1, 0.0f, 1.0f, 1.0f, 10.0f, 2, 3);
  EXPECT_FLOAT_EQ(cell(grid, 2, 1, 1), 50.0f) << "at 100 m the last value, at 10 m";
  EXPECT_FLOAT_EQ(cell(grid, 2, 2, 3), 5.0f);

  SoundingRecord noSweeps = soundingOf(kSchlumbergerArray, {{1.0f, 10.0f}}, {{5.0f, 50.0f}});
  RecordList<SoundingRecord> none = listOf({std::move(noSweeps)});
  // The grid still holds the first half's results, so finding 1e20 in each cell shows that it was
  // written as having no value.
  PseudosectionGrid(grid, none, 1, std::vector<float>{0.0f}, 1, 0.0f, 1.0f, 1.0f, 10.0f, 2, 3);
  for (const float v : grid) EXPECT_FLOAT_EQ(v, 1e20f);
}

TEST(PseudosectionGrid, MtRowsStartAtTheLowestFrequency) {
  stateCommon() = StateCommon{};
  SoundingRecord mt = soundingOf(kMagnetotelluricData, {{1000.0f, 100.0f, 10.0f, 1.0f}}, {{40.0f, 30.0f, 20.0f, 10.0f}});
  mt.NumSweeps = 1;
  mt.NSET.allocate(1);
  mt.NSET(1) = 4;
  RecordList<SoundingRecord> one = listOf({std::move(mt)});
  std::vector<float> grid(2 * 4, 0.0f);
  PseudosectionGrid(grid, one, 1, std::vector<float>{0.0f}, 1, 0.0f, 1.0f, 1.0f, 10.0f, 2, 4);
  // Row 1 must hold 10, the value at 1 Hz, and row 4 the 40 of 1000 Hz. As low frequencies reach
  // deeper, the deep end is again in grid row 1.
  for (int r = 1; r <= 4; ++r) EXPECT_FLOAT_EQ(cell(grid, 2, 1, r), 10.0f * static_cast<float>(r)) << r;
}

TEST(SectionValueRange, PseudoDepthsAreWidenedAndSameAbscissaeRecognised) {
  SoundingRecord ems = soundingOf(kEmConductivityData, {{30000.0f}, {1.0f}, {0.0f}}, {{10.0f}});
  RecordList<SoundingRecord> list =
      listOf({linearDcSounding(0, 0, 1.0f), linearDcSounding(1, 0, 2.0f), std::move(ems)});
  // The range is widened from what is passed in, so it starts inside out, with the low end above
  // the data and the high end below.
  float lo = 1e20f;
  float hi = 0.0f;
  int first = 0;
  bool same = true;
  SectionValueRange(list, 2, lo, hi, first, same);
  EXPECT_FLOAT_EQ(lo, 1.0f);
  EXPECT_FLOAT_EQ(hi, 100.0f);
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(same);
  SectionValueRange(list, 3, lo, hi, first, same);
  EXPECT_FALSE(same) << "another data type";
  RecordList<SoundingRecord> alone = listOf({soundingOf(kEmConductivityData, {{30000.0f}, {1.0f}, {0.0f}}, {{10.0f}})});
  // Seeded afresh, since a low end of 1 left from the calls above could not rise to 1.2638.
  lo = 1e20f;
  hi = 0.0f;
  SectionValueRange(alone, 1, lo, hi, first, same);
  EXPECT_NEAR(lo, 1.2638f, 1e-3f) << "the vertical dipoles' penetration of a 1 m spacing on the ground";
}

}  // namespace
}  // namespace orva
