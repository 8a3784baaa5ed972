// The station map's content: the outline of every data type, the stations inside the clip
// window, the profiles, the axes in metres or kilometres and the titles.

#include "data/data_type.h"
#include "plots/map/map_page.h"
#include "plots/map/station_map_drawing.h"
#include "plots/map/station_outlines.h"
#include "tests/plots/map_fixture.h"
#include "tests/util/penplot/plotter_fixture.h"
#include "util/penplot/frame_transforms.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing_support::addMapProfile;
using testing_support::addStation;
using testing_support::MapDocument;
using testing_support::PageLine;
using testing_support::PlotterTest;
using testing_support::setCorners;
using testing_support::stationOf;

// Draws parts of the station map through a recording plotter and checks the lines and texts that
// come out. A test builds a frame with mapFrameOf, makes records with known geometry, calls
// drawStationOutline, DrawProfileLine or the whole DrawStationMap, and then reads the record back.
// Lines are turned from page inches into map coordinates with the same frame, so expectations are
// written in metres and matched within a small tolerance. The first two calls need the pen moved
// to the frame's origin beforehand, and tests that draw repeatedly clear the recording between
// drawings.
constexpr double kDegreesPerRadian = 57.293;  // the map's conversion of azimuths
constexpr double kMetreTolerance = 0.05;      // a thousandth of a page inch at 100 m per inch
// The station's place is kept twice: as double for the expected geometry and as float for the
// records, so the expectations add no rounding of their own.
constexpr double kStationE = 400.0;
constexpr double kStationN = 300.0;
constexpr float kStationEast = 400.0f;
constexpr float kStationNorth = 300.0f;

// A map frame at (1.25, 1.25): 0..800 m east in 8 inches, 0..600 m north in 6 inches.
PlotFrame mapFrameOf(float step = 100.0f) {
  // One inch per division and a step of 100 give 100 m per page inch. With a step of 1000 the same
  // 8 x 6 inch map covers 8 by 6 km.
  PlotFrame f;
  f.XOrigin = 1.25f;
  f.YOrigin = 1.25f;
  f.XInchesPerUnit = 1.0f;
  f.YInchesPerUnit = 1.0f;
  f.XDivisions = 8;
  f.YDivisions = 6;
  f.XStep = step;
  f.YStep = step;
  f.XDecadeOrMinor = 5;
  f.YDecadeOrMinor = 5;
  f.AnnotateBottom = kTrue;
  f.AnnotateLeft = kTrue;
  SetPlotScales(f);
  return f;
}

struct MapSegment {
  double e1, n1, e2, n2;
};

// The order of the two ends carries no meaning: a line drawn from B to A matches one expected from
// A to B. Each coordinate must agree by itself.
bool sameSegment(const MapSegment& a, const MapSegment& b) {
  const auto near = [](double u, double v) { return std::fabs(u - v) < kMetreTolerance; };
  return (near(a.e1, b.e1) && near(a.n1, b.n1) && near(a.e2, b.e2) && near(a.n2, b.n2)) ||
         (near(a.e1, b.e2) && near(a.n1, b.n2) && near(a.e2, b.e1) && near(a.n2, b.n1));
}

// The segments of a rectangle whose sides (length along, length across) follow the unit vectors
// u = (c, s) and v = (-s, c), centred so that the point (rx, ry) in those axes is the station.
std::vector<MapSegment> rectangleAround(double c, double s, double along, double across, double rx, double ry) {
  // Steps back from the station by rx along u and ry along v to reach the centre. With c = 1, s =
  // 0, rx = 10 and ry = 5 the centre is (390, 295), and a 100 by 50 rectangle covers 340..440 east
  // and 270..320 north.
  const double ec = kStationE - rx * c + ry * s;
  const double nc = kStationN - rx * s - ry * c;
  const auto corner = [&](double a, double b) {
    return std::pair<double, double>{ec + a * c - b * s, nc + a * s + b * c};
  };
  // The corners go round in order, so joining neighbours gives the sides and the last segment
  // closes the figure; another order would produce diagonals.
  const auto p1 = corner(along / 2, across / 2);
  const auto p2 = corner(-along / 2, across / 2);
  const auto p3 = corner(-along / 2, -across / 2);
  const auto p4 = corner(along / 2, -across / 2);
  return {{p1.first, p1.second, p2.first, p2.second},
          {p2.first, p2.second, p3.first, p3.second},
          {p3.first, p3.second, p4.first, p4.second},
          {p4.first, p4.second, p1.first, p1.second}};
}

// The sine comes first here, unlike in rectangleAround. The line runs along (s, c), so azimuth 0
// points north, and r is half its length: r = 50 at azimuth 0 gives (400, 350) to (400, 250).
std::vector<MapSegment> lineThroughStation(double s, double c, double r) {
  return {{kStationE + s * r, kStationN + c * r, kStationE - s * r, kStationN - c * r}};
}

class StationMapDrawing : public PlotterTest {
 protected:
  // The lines drawn, as map segments of the frame.
  std::vector<MapSegment> segments(const PlotFrame& f) const {
    // Pass the frame as it stands after drawing: the way back from inches to metres is right only
    // with the scales the lines were drawn with.
    std::vector<MapSegment> found;
    const MapPage page(f);
    for (const PageLine& l : lines()) {
      found.push_back({page.easting(l.from.x), page.northing(l.from.y), page.easting(l.to.x), page.northing(l.to.y)});
    }
    return found;
  }
  // Markers drawn: squares of 0.06 inch, four lines each.
  int markers() const {
    // Counts lines as long as a marker's side and divides by four. A side shortened by clipping is
    // not counted, and an incomplete set of four is dropped: seven sides give one marker.
    int sides = 0;
    for (const PageLine& l : lines()) {
      sides += std::fabs(std::hypot(l.to.x - l.from.x, l.to.y - l.from.y) - 2 * kStationMarker) < 1e-4f ? 1 : 0;
    }
    return sides / 4;
  }
  MapDocument document_;
};

TEST_F(StationMapDrawing, EachDataTypeShowsItsOutlineTurnedByItsAzimuth) {
  struct Row {
    const char* name;
    std::function<SoundingRecord(float azimuth)> sounding;
    std::function<std::vector<MapSegment>(double s, double c)> expected;
  };
  // The columns are captured by copy because the default argument is a temporary that is gone when
  // the row is used. The type is kept as a view, so its text must outlive the rows.
  const auto at = [](std::string_view type, const testing_support::Columns& columns = {}) {
    return [type, columns](float azimuth) { return stationOf(type, kStationEast, kStationNorth, azimuth, columns); };
  };
  // The expected half lengths follow from n = 2, held in DipoleLength, and the largest column
  // value, 10: (2 + 1) x 10 = 30 and (2 + 0.75) x 10 = 27.5.
  const auto withDipole = [](std::string_view type) {
    return [type](float azimuth) {
      SoundingRecord s = stationOf(type, kStationEast, kStationNorth, azimuth, {{5.0f, 10.0f}});
      s.DipoleLength = 2.0f;
      return s;
    };
  };
  // The fixed loop, the central loop and the grounded wire share these sizes and this receiver
  // offset, so their different outlines come from the data type alone.
  const auto loop = [](std::string_view type) {
    return [type](float azimuth) {
      SoundingRecord s = stationOf(type, kStationEast, kStationNorth, azimuth);
      s.LoopSizeX = 100.0f;
      s.LoopSizeY = 50.0f;
      s.RxX = 10.0f;
      s.RxY = 5.0f;
      return s;
    };
  };
  const auto line = [](double r) { return [r](double s, double c) { return lineThroughStation(s, c, r); }; };
  // Lengths given to line() are halves, measured from the station to one end. The largest
  // Schlumberger spacing stands in the middle of its column, so taking the first or last value
  // would fail. For the coils the second column counts: 40, not 2000.
  const Row rows[] = {
      {"Schlumberger: the largest AB/2", at(kSchlumbergerArray, {{5.0f, 50.0f, 20.0f}}), line(50)},
      {"Wenner: 1.5 times the spacing", at(kWennerArray, {{10.0f, 20.0f}}), line(30)},
      {"polar dipole: half the spacing", at(kPolarDipoleArray, {{40.0f}}), line(20)},
      {"dipole-dipole: (n + 1) dipoles", withDipole(kDipoleDipoleArray), line(30)},
      {"pole-dipole: (n + 0.75) dipoles", withDipole(kPoleDipoleArray), line(27.5)},
      {"sea-bed dipole-dipole", withDipole(kSeaBedDipoleDipole), line(30)},
      {"horizontal coplanar coils: the largest spacing", at(kHorizontalCoplanar, {{1000.0f, 2000.0f}, {10.0f, 40.0f}}),
       line(40)},
      {"vertical coaxial coils", at(kVerticalCoaxial, {{1000.0f}, {25.0f}}), line(25)},
      {"EM conductivity: the largest spacing", at(kEmConductivityData, {{1.0f, 1.0f}, {10.0f, 20.0f}}), line(20)},
      {"MT: one metre", at(kMagnetotelluricData, {{100.0f}}), line(1)},
      {"marine TEM: one metre whatever the offsets", at(kMarineTEMInlineE, {{1.0f}, {500.0f}}), line(1)},
      {"pole-pole: the marker only", at(kPolePoleArray, {{100.0f}}), [](double, double) { return std::vector<MapSegment>{}; }},
      {"a fixed loop around its receiver", loop(kFixedLoopTEM),
       [](double s, double c) { return rectangleAround(c, s, 100, 50, 10, 5); }},
      {"a central loop around the station whatever the record's receiver", loop(kCentralLoopTEM),
       [](double s, double c) { return rectangleAround(c, s, 100, 50, 0, 0); }},
      {"a controlled-source MT transmitter wire",
       [](float azimuth) {
         // The wire's ends are map coordinates of their own, so neither the station's place nor
         // its azimuth may move the line.
         SoundingRecord s = stationOf(kControlledSourceMT, kStationEast, kStationNorth, azimuth);
         s.TxEasting1 = 100.0f;
         s.TxNorthing1 = 50.0f;
         s.TxEasting2 = 200.0f;
         s.TxNorthing2 = 150.0f;
         return s;
       },
       [](double, double) { return std::vector<MapSegment>{{100, 50, 200, 150}}; }},
      {"a grounded wire along the azimuth, offset by the receiver", loop(kGroundedWireTEM),
       [](double s, double c) {
         // The centre lies 10 m back along the azimuth and 5 m to the left of it. At azimuth 0
         // that is (395, 290), and half of the 100 m size on either side gives a wire from 240 to
         // 340 north.
         const double ec = kStationE - s * 10 - c * 5;
         const double nc = kStationN - c * 10 + s * 5;
         return std::vector<MapSegment>{{ec + s * 50, nc + c * 50, ec - s * 50, nc - c * 50}};
       }},
      {"segments through the corners, closed",
       [](float azimuth) {
         // Three corners give three segments when closed, the last one leading back to (100, 100);
         // the open wire below has two.
         SoundingRecord s = stationOf(kSegmentedWireTEM, kStationEast, kStationNorth, azimuth);
         setCorners(s, {{100, 100}, {300, 100}, {300, 200}}, true);
         return s;
       },
       [](double, double) { return std::vector<MapSegment>{{100, 100, 300, 100}, {300, 100, 300, 200}, {300, 200, 100, 100}}; }},
      {"segments through the corners, open",
       [](float azimuth) {
         SoundingRecord s = stationOf(kSegmentedWireLOTEM, kStationEast, kStationNorth, azimuth);
         setCorners(s, {{100, 100}, {300, 100}, {300, 200}}, false);
         return s;
       },
       [](double, double) { return std::vector<MapSegment>{{100, 100, 300, 100}, {300, 100, 300, 200}}; }},
  };
  // At azimuth 0 the sine vanishes, so a wrong sign on it would go unnoticed; 30 degrees makes
  // sine and cosine differ and both count.
  for (const float azimuth : {0.0f, 30.0f}) {
    const double s = std::sin(static_cast<double>(azimuth) / kDegreesPerRadian);
    const double c = std::cos(static_cast<double>(azimuth) / kDegreesPerRadian);
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " at azimuth " + std::to_string(azimuth));
      PlotFrame f = mapFrameOf();
      // The outline is drawn here without DrawStationMap, so the test itself puts the plot origin
      // at the frame's corner. Clearing comes afterwards, leaving just the outline of this row in
      // the recording.
      PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
      devices.clear();
      drawStationOutline(row.sounding(azimuth), MapPage(f), true, f);
      const std::vector<MapSegment> drawn = segments(f);
      const std::vector<MapSegment> expected = row.expected(s, c);
      // The equal count is what catches surplus lines, since the loop below only looks for the
      // expected segments among those drawn.
      ASSERT_EQ(drawn.size(), expected.size());
      for (const MapSegment& e : expected) {
        bool found = false;
        for (const MapSegment& d : drawn) found = found || sameSegment(d, e);
        EXPECT_TRUE(found) << "(" << e.e1 << ", " << e.n1 << ") to (" << e.e2 << ", " << e.n2 << ")";
      }
    }
  }
}

TEST_F(StationMapDrawing, TheCircularLoopIsACircleOfItsDiameterAroundItsOffsetCentre) {
  PlotFrame f = mapFrameOf();
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
  SoundingRecord circle = stationOf(kCircularLoopHz, kStationEast, kStationNorth, 30.0f);
  // The size is a diameter, hence the radius of 20 m below. The centre lies 10 m back along the
  // azimuth of 30 degrees, at about (395, 291.3).
  circle.LoopSizeX = 40.0f;
  circle.RxX = 10.0f;
  for (const bool sourceShown : {true, false}) {
    devices.clear();
    drawStationOutline(circle, MapPage(f), sourceShown, f);
    const std::vector<MapSegment> drawn = segments(f);
    // Four quarters of kCircleQuarterPoints points share their end points, so each quarter adds
    // one segment fewer than it has points.
    ASSERT_EQ(drawn.size(), 4u * (kCircleQuarterPoints - 1)) << "drawn whatever the source switch";
    const double s = std::sin(30.0 / kDegreesPerRadian);
    const double c = std::cos(30.0 / kDegreesPerRadian);
    const double ec = kStationE - s * 10;
    const double nc = kStationN - c * 10;
    for (const MapSegment& d : drawn) EXPECT_NEAR(std::hypot(d.e1 - ec, d.n1 - nc), 20.0, kMetreTolerance);
  }
}

TEST_F(StationMapDrawing, SourcesAreLeftOutWhileTheSourceIsHidden) {
  PlotFrame f = mapFrameOf();
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
  SoundingRecord loop = stationOf(kCoincidentLoopTEM, kStationEast, kStationNorth);
  loop.LoopSizeX = loop.LoopSizeY = 50.0f;
  SoundingRecord csmt = stationOf(kControlledSourceMT, kStationEast, kStationNorth);
  csmt.TxEasting2 = 100.0f;
  SoundingRecord wire = stationOf(kSegmentedWireTEM, kStationEast, kStationNorth);
  setCorners(wire, {{100, 100}, {300, 100}}, false);
  for (const SoundingRecord* source : {&loop, &csmt, &wire}) {
    // Nothing is cleared between the three sources, so the single check after the loop covers them
    // all.
    drawStationOutline(*source, MapPage(f), false, f);
  }
  EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(StationMapDrawing, StationsOnTheClipWindowAreDrawnAndThoseJustOutsideAreLeftOutWithTheirOutlines) {
  // The clip window runs from -0.001 to 8.001 inches: -0.1 m to 800.1 m east.
  addStation(document_.database, stationOf(kSchlumbergerArray, 800.1f, 300.0f, 90.0f, {{50.0f}}), "ON THE RIGHT EDGE");
  addStation(document_.database, stationOf(kSchlumbergerArray, -0.1f, 300.0f, 0.0f, {{50.0f}}), "ON THE LEFT EDGE");
  addStation(document_.database, stationOf(kSchlumbergerArray, 800.2f, 100.0f, 90.0f, {{50.0f}}), "JUST OUTSIDE");
  PlotFrame& f = document_.mapFrame = mapFrameOf();
  DrawStationMap(document_.database, f);
  // Two markers need eight sides of full length, so markers centred on the clip edge are expected
  // whole although half of each lies beyond it.
  EXPECT_EQ(markers(), 2);
  int outlines = 0;
  for (const MapSegment& s : segments(f)) {
    const bool eastWest = std::fabs(s.n1 - s.n2) < kMetreTolerance && std::fabs(std::fabs(s.e1 - s.e2) - 100.0) < 1.0;
    const bool northSouth = std::fabs(s.e1 - s.e2) < kMetreTolerance && std::fabs(std::fabs(s.n1 - s.n2) - 100.0) < 1.0;
    if (eastWest || northSouth) {
      ++outlines;
      EXPECT_NE(s.n1, 100.0) << "the outline of the station outside is not drawn";
    }
  }
  EXPECT_EQ(outlines, 1) << "the north-south line at the left edge; the east-west one is clipped at the right";
}

TEST_F(StationMapDrawing, AxesInKilometresFromAStepOf1000AndTheTitles) {
  struct Row {
    const char* name;
    float step;
    const char* easting;
    const char* northing;
    const char* secondLabel;
  };
  const Row rows[] = {
      {"metres", 100.0f, "Easting (m)", "Northing (m)", "100"},
      {"kilometres", 1000.0f, "Easting (km)", "Northing (km)", "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    document_.database.DatabaseName = "Lake survey";
    document_.mapFrame = mapFrameOf(row.step);
    // A copy is needed because drawing works on the frame itself, and the kilometre labels must
    // not leave a changed step behind.
    const PlotFrame before = document_.mapFrame;
    devices.clear();
    DrawStationMap(document_.database, document_.mapFrame);
    const std::vector<std::string> drawn = textStrings();
    EXPECT_THAT(drawn, Contains(row.easting));
    EXPECT_THAT(drawn, Contains(row.northing));
    EXPECT_THAT(drawn, Contains("Lake survey"));
    // The order of drawing matters here: the second text is expected to be the label one step
    // along the first axis, 100 in metres or 1000 / 1000 = 1 in kilometres.
    EXPECT_EQ(drawn.at(1), row.secondLabel);
    EXPECT_EQ(document_.mapFrame.XStep, before.XStep) << "the step is put back";
    EXPECT_EQ(document_.mapFrame.YStart, before.YStart);
    EXPECT_FALSE(isTrue(document_.mapFrame.UnbrokenCurves));
    EXPECT_TRUE(isTrue(document_.mapFrame.LimitTicks));
    EXPECT_EQ(document_.mapFrame.TickLengthLimit, 0.1f);
  }
}

TEST_F(StationMapDrawing, TheReportTitleEndsBeforeItsFirstBracket) {
  struct Row {
    const char* title;
    const char* drawn;
  };
  // The blank before the bracket stays in the drawn text. A title that begins with a bracket would
  // be cut to nothing, so it is expected in full.
  const Row rows[] = {{"Prepared for Acme [draft 2]", "Prepared for Acme "}, {"[Internal] review", "[Internal] review"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    stateCommon().ReportTitle = row.title;
    document_.mapFrame = mapFrameOf();
    devices.clear();
    DrawStationMap(document_.database, document_.mapFrame);
    EXPECT_THAT(textStrings(), Contains(row.drawn));
  }
}

TEST_F(StationMapDrawing, AProfileIsItsLineWithTiesFromTheStationsWhoseFootLiesOnIt) {
  addStation(document_.database, stationOf(kPolePoleArray, 200.0f, 100.0f), "TIED");
  // The foot of this station falls at 900 m on a line that ends at 800 m, so it gets no tie
  // although it belongs to the profile.
  addStation(document_.database, stationOf(kPolePoleArray, 900.0f, 50.0f), "BEYOND THE END");
  PlotFrame f = mapFrameOf();
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
  const ProfileRecord& profile = addMapProfile(document_.database, "LINE", 0.0f, 0.0f, 800.0f, 0.0f, {1, 2});
  DrawProfileLine(profile, f);
  const std::vector<MapSegment> drawn = segments(f);
  // One line for the profile and one tie, in that order. The tie runs from the station at (200,
  // 100) to its foot at (200, 0).
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_TRUE(sameSegment(drawn[0], {0, 0, 800, 0}));
  EXPECT_TRUE(sameSegment(drawn[1], {200, 100, 200, 0}));

  devices.clear();
  DrawProfileLine(addMapProfile(document_.database, "EMPTY", 0.0f, 0.0f, 800.0f, 600.0f, {}), f);
  EXPECT_THAT(lines(), IsEmpty()) << "a profile without soundings draws nothing, not even its line";
}

}  // namespace
}  // namespace orva
