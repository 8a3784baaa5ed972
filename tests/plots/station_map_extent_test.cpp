// The station map's data ranges (StationMapExtent): stations, the outlines of most types, the
// margins and the limits on thin and elongated maps.

#include "plots/map/station_map_extent.h"
#include "tests/plots/map_fixture.h"
#include "tests/util/penplot/nice_scale_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orva {
namespace {

using testing_support::addStation;
using testing_support::MapDocument;
using testing_support::niceScaleOf;
using testing_support::Scale;
using testing_support::setCorners;
using testing_support::stationOf;

void expectAxes(const PlotFrame& f, const Scale& x, const Scale& y) {
  EXPECT_EQ(f.XOrigin, 1.25f);
  EXPECT_EQ(f.YOrigin, 1.25f);
  EXPECT_FALSE(isTrue(f.XLogarithmic));
  EXPECT_FALSE(isTrue(f.YLogarithmic));
  EXPECT_FLOAT_EQ(f.XStart, x.start);
  EXPECT_FLOAT_EQ(f.XStep, x.step);
  EXPECT_EQ(f.XDivisions, x.count);
  EXPECT_EQ(f.XDecadeOrMinor, x.minor);
  EXPECT_FLOAT_EQ(f.YStart, y.start);
  EXPECT_FLOAT_EQ(f.YStep, y.step);
  EXPECT_EQ(f.YDivisions, y.count);
  EXPECT_EQ(f.YDecadeOrMinor, y.minor);
}

TEST(StationMapExtent, StationsWithoutOutlineAtOnePointGiveTheStationPlusMinusOne) {
  for (const int stations : {1, 3}) {
    SCOPED_TRACE(stations);
    MapDocument document;
    for (int k = 0; k < stations; ++k) addStation(document.database, stationOf(kPolePoleArray, 1000.0f, 2000.0f), "S");
    StationMapExtent(document.database, document.mapFrame);
    expectAxes(document.mapFrame, niceScaleOf(999.0f, 1001.0f), niceScaleOf(1999.0f, 2001.0f));
  }
}

TEST(StationMapExtent, MarginsOfOnePercentAndTheOutlinesOfLoopsAndCircles) {
  // A fixed loop 100 m east-west by 50 m north-south whose receiver sits 10 m east and 5 m north
  // of its centre, at the station (1000, 2000): the loop spans 940..1040 by 1970..2020. A circular
  // loop of 40 m at (1200, 2000) with the receiver 20 m off along the azimuth (0: north) has its
  // centre at (1200, 1980) and covers 1160..1240 by 1940..2020.
  MapDocument document;
  SoundingRecord loop = stationOf(kFixedLoopTEM, 1000.0f, 2000.0f);
  loop.LoopSizeX = 100.0f;
  loop.LoopSizeY = 50.0f;
  loop.RxX = 10.0f;
  loop.RxY = 5.0f;
  addStation(document.database, std::move(loop), "LOOP");
  SoundingRecord circle = stationOf(kCircularLoopHz, 1200.0f, 2000.0f);
  circle.LoopSizeX = 40.0f;
  circle.RxX = 20.0f;
  addStation(document.database, std::move(circle), "CIRCLE");
  StationMapExtent(document.database, document.mapFrame);
  // Easting 940..1240 (margin 3), northing 1940..2020 (margin 0.8).
  expectAxes(document.mapFrame, niceScaleOf(937.0f, 1243.0f), niceScaleOf(1939.2f, 2020.8f));
}

TEST(StationMapExtent, CentralLoopsHaveTheirReceiverAtTheCentreAndTheRecordIsLeftAsItIs) {
  MapDocument document;
  SoundingRecord loop = stationOf(kCentralLoopTEM, 1000.0f, 2000.0f);
  loop.LoopSizeX = 100.0f;
  loop.LoopSizeY = 100.0f;
  loop.RxX = 30.0f;
  loop.RxY = -20.0f;
  const int k = addStation(document.database, std::move(loop), "CENTRAL");
  StationMapExtent(document.database, document.mapFrame);
  expectAxes(document.mapFrame, niceScaleOf(949.0f, 1051.0f), niceScaleOf(1949.0f, 2051.0f));
  EXPECT_EQ(document.database.Soundings(k).RxX, 30.0f) << "the receiver the user entered stays";
  EXPECT_EQ(document.database.Soundings(k).RxY, -20.0f);
}

TEST(StationMapExtent, ThinAndElongatedMapsAreWidenedAcross) {
  // A Schlumberger line of AB/2 up to 100 m laid east-west at (0, 0): easting -100..100 and
  // northing about 0. The thin map gets five margins (2 m) across on each side, and then, being
  // more than 5:1, an across range of half its length (204 m / 2) about its middle.
  MapDocument document;
  addStation(document.database, stationOf(kSchlumbergerArray, 0.0f, 0.0f, 90.0f, {{10.0f, 100.0f, 50.0f}}), "VES");
  StationMapExtent(document.database, document.mapFrame);
  const PlotFrame& f = document.mapFrame;
  EXPECT_FLOAT_EQ(f.XStart, niceScaleOf(-102.0f, 102.0f).start);
  EXPECT_EQ(f.XDivisions, niceScaleOf(-102.0f, 102.0f).count);
  const Scale across = niceScaleOf(-51.0f, 51.0f);
  EXPECT_NEAR(f.YStart, across.start, 1e-3f);
  EXPECT_EQ(f.YDivisions, across.count);
}

TEST(StationMapExtent, SourcesCountWhileTheSourceIsShownAndCornersAlways) {
  struct Row {
    const char* name;
    bool sourceShown;
    Scale east;
  };
  // A CSMT station at (0, 0) with its transmitter wire from (5000, -50) to (5000, 50), and a
  // segmented-wire station at (0, 0) whose corners reach east to 300.
  const Row rows[] = {
      {"source shown: the transmitter wire counts", true, niceScaleOf(-50.0f, 5050.0f)},
      {"source hidden: only the corners", false, niceScaleOf(-3.0f, 303.0f)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MapDocument document;
    settingsCommon().LVSource = row.sourceShown;
    SoundingRecord csmt = stationOf(kControlledSourceMT, 0.0f, 0.0f);
    csmt.TxEasting1 = csmt.TxEasting2 = 5000.0f;
    csmt.TxNorthing1 = -50.0f;
    csmt.TxNorthing2 = 50.0f;
    addStation(document.database, std::move(csmt), "CSMT");
    SoundingRecord segments = stationOf(kSegmentedWireTEM, 0.0f, 0.0f);
    setCorners(segments, {{0.0f, -100.0f}, {300.0f, -100.0f}, {300.0f, 100.0f}}, true);
    addStation(document.database, std::move(segments), "WIRE");
    StationMapExtent(document.database, document.mapFrame);
    EXPECT_FLOAT_EQ(document.mapFrame.XStart, row.east.start);
    EXPECT_FLOAT_EQ(document.mapFrame.XStep, row.east.step);
  }
}

TEST(StationMapExtent, StationsWithMissingCoordinatesAreLeftOut) {
  MapDocument document;
  addStation(document.database, stationOf(kPolePoleArray, 1000.0f, 2000.0f), "GOOD");
  addStation(document.database, stationOf(kPolePoleArray, 1e20f, 2000.0f), "NO EASTING");
  addStation(document.database, stationOf(kPolePoleArray, 3000.0f, std::numeric_limits<float>::quiet_NaN()), "NAN");
  SoundingRecord wire = stationOf(kSchlumbergerArray, 1e20f, 1e20f, 0.0f, {{500.0f}});
  addStation(document.database, std::move(wire), "NO STATION, AN OUTLINE");
  StationMapExtent(document.database, document.mapFrame);
  expectAxes(document.mapFrame, niceScaleOf(999.0f, 1001.0f), niceScaleOf(1999.0f, 2001.0f));
}

TEST(StationMapExtent, NoUsableStationGivesTheScaleOfZeroToOne) {
  MapDocument document;
  addStation(document.database, stationOf(kPolePoleArray, std::numeric_limits<float>::infinity(), 0.0f), "INF");
  StationMapExtent(document.database, document.mapFrame);
  expectAxes(document.mapFrame, niceScaleOf(0.0f, 1.0f), niceScaleOf(0.0f, 1.0f));
}

}  // namespace
}  // namespace orva
