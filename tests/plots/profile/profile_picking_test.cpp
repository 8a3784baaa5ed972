// Picking a profile on the station map: the soundings near a drawn line or inside a polygon, their
// order and distances whichever way the line was drawn, the line fitted through them, and the
// example database's Metzabok line picked again from its stations.

#include "data/data_type.h"
#include "data/profiles.h"
#include "plots/map/map_page.h"
#include "plots/map/profile_picking.h"
#include "plots/profile/profile_ranges.h"
#include "tests/plots/profile/profile_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
#include "util/penplot/frame_transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::addStation;
using testing_support::linearDcSounding;
using testing_support::MapDocument;

// What the Profile Line Finish dialog was asked and answered: a name, distances along the line.
struct FinishAnswer {
  int calls = 0;
  int hint = 0;
  bool cancel = false;
  void operator()(Text20& name, const SoundingDatabase&, bool& cancelled, int directionHint) {
    ++calls;
    hint = directionHint;
    name.assign("PICKED");
    stateCommon().StationCoordinateChoice = 3;
    stateCommon().ProfileStartValue = 0.0f;
    cancelled = cancel;
  }
};

// A map frame of 200 m per inch from (0, 0) at page (1, 1), and window units of map points.
PlotFrame mapFrame() {
  PlotFrame f;
  f.XOrigin = f.YOrigin = 1.0f;
  f.XInchesPerUnit = f.YInchesPerUnit = 1.0f;
  f.XStep = f.YStep = 200.0f;
  f.XDivisions = 8;
  f.YDivisions = 5;
  SetPlotScales(f);
  return f;
}

int windowX(const PlotFrame& f, double easting) {
  return static_cast<int>(std::lround((double{f.XOrigin} + MapPage(f).x(easting)) * 1000.0));
}
int windowY(const PlotFrame& f, double northing) {
  return static_cast<int>(std::lround(10000.0 - (double{f.YOrigin} + MapPage(f).y(northing)) * 1250.0));
}

class ProfilePicking : public ::testing::Test {
 protected:
  void SetUp() override { profilePolygon().count = 0; }
  // Picks along the line between the map points; the profile picked (positions' names).
  std::vector<std::string> pickLine(double e1, double n1, double e2, double n2) {
    profile = ProfileRecord{};
    PickProfileLine(windowX(frame, e1), windowY(frame, n1), windowX(frame, e2), windowY(frame, n2), frame, doc.database,
                    profile, cancel, std::ref(answer));
    std::vector<std::string> names;
    for (int i = 1; i <= positionCount(profile); ++i) names.push_back(profile.SoundingNames(i).str());
    return names;
  }

  MapDocument doc;
  testing_support::SoundingWindow window{800, 640};
  PlotFrame frame = mapFrame();
  ProfileRecord profile;
  FinishAnswer answer;
  bool cancel = false;
};

TEST_F(ProfilePicking, ALineDrawnEitherWayPicksTheSameSoundingsInTheSameOrder) {
  addStation(doc.database, linearDcSounding(500.0f, 95.0f, 1.0f), "C");
  addStation(doc.database, linearDcSounding(100.0f, 100.0f, 1.0f), "A");
  addStation(doc.database, linearDcSounding(700.0f, 105.0f, 1.0f), "D");
  addStation(doc.database, linearDcSounding(300.0f, 110.0f, 1.0f), "B");
  addStation(doc.database, linearDcSounding(400.0f, 300.0f, 1.0f), "OFF");
  const std::vector<std::string> order = {"A", "B", "C", "D"};
  for (const bool westward : {false, true}) {
    SCOPED_TRACE(westward ? "east to west" : "west to east");
    const auto names = westward ? pickLine(750, 100, 50, 100) : pickLine(50, 100, 750, 100);
    EXPECT_EQ(names, order);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(answer.hint, 1) << "a flat line offers the easting";
    EXPECT_EQ(profile.ProfileName.str(), "PICKED");
    const float expected[] = {50.0f, 250.0f, 450.0f, 650.0f};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(profile.Distance(i), expected[i - 1], 0.5f) << i;
    EXPECT_EQ(copyCount(profile), 4);
    EXPECT_TRUE(paneModeIs(profile.DataPaneMode, "ZABO"));
    EXPECT_FLOAT_EQ(profile.ZaboLabelHeight, 0.15f);
    EXPECT_LT(profile.LineStartEasting, profile.LineEndEasting) << "the fitted line";
  }
}

TEST_F(ProfilePicking, AStationATenthOfTheLengthAwayIsTakenAndAFootBeyondAnEndIsNot) {
  addStation(doc.database, linearDcSounding(200.0f, 0.0f, 1.0f), "NEAR");
  addStation(doc.database, linearDcSounding(500.0f, 100.0f, 1.0f), "EDGE");
  addStation(doc.database, linearDcSounding(1000.5f, 10.0f, 1.0f), "BEYOND");
  addStation(doc.database, linearDcSounding(600.0f, 100.5f, 1.0f), "FAR");
  EXPECT_EQ(pickLine(0, 0, 1000, 0), (std::vector<std::string>{"NEAR", "EDGE"}));
}

TEST_F(ProfilePicking, TooFewSoundingsOrACancelledDialogBuildNothing) {
  addStation(doc.database, linearDcSounding(200.0f, 0.0f, 1.0f), "ONE");
  EXPECT_TRUE(pickLine(0, 0, 1000, 0).empty());
  EXPECT_TRUE(cancel);
  EXPECT_EQ(answer.calls, 0) << "one sounding near the line: no dialog";
  addStation(doc.database, linearDcSounding(400.0f, 0.0f, 1.0f), "TWO");
  EXPECT_TRUE(pickLine(300, 0, 300, 0).empty()) << "a line of no length takes nothing";
  EXPECT_TRUE(cancel);
  answer.cancel = true;
  EXPECT_TRUE(pickLine(0, 0, 1000, 0).empty());
  EXPECT_TRUE(cancel);
  EXPECT_EQ(answer.calls, 1);
}

TEST_F(ProfilePicking, SoundingsOfTwoTypesMakeAMixedProfile) {
  addStation(doc.database, linearDcSounding(100.0f, 0.0f, 1.0f), "DC");
  SoundingRecord tem = testing_support::landTemSounding(kCentralLoopTEM, {{5.0f, 1.0f, 0.1f}});
  tem.Easting = 300.0f;
  addStation(doc.database, std::move(tem), "TEM");
  EXPECT_EQ(pickLine(0, 0, 1000, 0).size(), 2u);
  EXPECT_EQ(profile.ProfileDataType.view(), kMixedDataType);
  EXPECT_EQ(profile.SoundingFamily(2), kFamilyLandTEM);
}

TEST_F(ProfilePicking, APolygonPicksTheStationsInsideAlongTheirFittedLine) {
  addStation(doc.database, linearDcSounding(300.0f, 700.0f, 1.0f), "N");
  addStation(doc.database, linearDcSounding(300.0f, 100.0f, 1.0f), "S");
  addStation(doc.database, linearDcSounding(300.0f, 400.0f, 1.0f), "M");
  addStation(doc.database, linearDcSounding(900.0f, 400.0f, 1.0f), "OUT");
  const std::pair<double, double> corners[] = {{100, 50}, {500, 50}, {500, 800}};
  for (const auto& [e, n] : corners) addPolygonVertex(1.0f + static_cast<float>(e) / 200.0f, 1.0f + static_cast<float>(n) / 200.0f);
  PickProfilePolyline(windowX(frame, 100), windowY(frame, 800), windowX(frame, 100), windowY(frame, 790), frame,
                      doc.database, profile, cancel, std::ref(answer));
  ASSERT_FALSE(cancel);
  EXPECT_EQ(answer.hint, kPolygonHint);
  ASSERT_EQ(positionCount(profile), 3);
  EXPECT_EQ(profile.SoundingNames(1).str(), "S");
  EXPECT_EQ(profile.SoundingNames(3).str(), "N");
  EXPECT_NEAR(profile.Distance(3), 600.0f, 1e-3f);
  EXPECT_FLOAT_EQ(profile.LineStartEasting, 300.0f) << "the line fitted through the stations";
  EXPECT_FLOAT_EQ(profile.LineEndNorthing, 700.0f);
  EXPECT_EQ(profile.DataKindCode, 1);
  EXPECT_FALSE(isTrue(profile.MixedConductivity));
}

TEST(FitLine, StationsOnALineGiveItsExactEnds) {
  struct Row {
    std::vector<float> e, n;
    float x1, y1, x2, y2;
  };
  const Row rows[] = {
      {{0, 1, 2, 3}, {1, 3, 5, 7}, 0, 1, 3, 7},                  // y = 2x + 1: easting on northing
      {{100, 100, 100}, {500, 0, 1000}, 100, 0, 100, 1000},      // north-south
      {{0, 10, 20}, {5, 5, 5}, 0, 5, 20, 5},                     // east-west: northing on easting
      {{431000, 431500}, {6512000, 6512001}, 431000, 6512000, 431500, 6512001},
  };
  for (const Row& row : rows) {
    float x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    FitLine(row.e, row.n, static_cast<int>(row.e.size()), x1, y1, x2, y2);
    EXPECT_NEAR(x1, row.x1, 1e-3f);
    EXPECT_NEAR(y1, row.y1, 1e-3f);
    EXPECT_NEAR(x2, row.x2, 1e-3f);
    EXPECT_NEAR(y2, row.y2, 1e-3f);
  }
  float x1 = 7, y1 = 7, x2 = 7, y2 = 7;
  FitLine(std::vector<float>{5, 5}, std::vector<float>{5, 5}, 2, x1, y1, x2, y2);
  EXPECT_EQ(x1 + y1 + x2 + y2, 28.0f) << "no spread: the ends are left";
}

TEST(ProfilePolygonVertices, AFullListKeepsItsFirst999AndTheLastPoint) {
  profilePolygon().count = 0;
  for (int k = 1; k <= 1005; ++k) addPolygonVertex(static_cast<float>(k), 0.0f);
  EXPECT_EQ(profilePolygon().count, kMostPolygonVertices);
  EXPECT_EQ(profilePolygon().x[998], 999.0f);
  EXPECT_EQ(profilePolygon().x[999], 1005.0f);
  profilePolygon().count = 0;
}

TEST(RubberBandSegment, ADragLongerThanAFifthOfAnInchTakesAVertex) {
  testing_support::SoundingWindow window{800, 640};
  profilePolygon().count = 0;
  int anchorX = 1000;
  int anchorY = 5000;
  RubberBandSegment(anchorX, anchorY, 1150, 5000);  // 0.15 in
  EXPECT_EQ(anchorX, 1000);
  EXPECT_EQ(profilePolygon().count, 0);
  RubberBandSegment(anchorX, anchorY, 1300, 5000);  // 0.3 in
  EXPECT_EQ(anchorX, 1300);
  ASSERT_EQ(profilePolygon().count, 1);
  EXPECT_FLOAT_EQ(profilePolygon().x[0], 1.0f);
  EXPECT_FLOAT_EQ(profilePolygon().y[0], 4.0f);
  profilePolygon().count = 0;
}

// The example database as it stands: MET10 lies 139 m, 15 % of the line's length, off the line from
// MET1 to MET20 and the DC soundings stand 500 m south of MET1, so a line drawn from MET1 to MET20 (a
// hundredth longer at each end, so that the end stations' feet fall on it) takes MET1, MET5 and
// MET20, ordered from the line's western end (MET20), with the distances of the stored profile
// (measured from MET1) between them.
TEST_F(ProfilePicking, TheMetzabokLineIsPickedAgainFromItsStationsWhicheverEndItStartsAt) {
  ASSERT_TRUE(doc.loadExamples());
  const ProfileRecord& stored = doc.database.Profiles(1);
  ASSERT_EQ(positionCount(stored), 4);
  // The map zoomed onto the lake's stations (the whole map spans two continents).
  float east = 1e30f, west = -1e30f, south = 1e30f, north = -1e30f;
  for (int i = 1; i <= 4; ++i) {
    east = std::min(east, stored.Easting(i));
    west = std::max(west, stored.Easting(i));
    south = std::min(south, stored.Northing(i));
    north = std::max(north, stored.Northing(i));
  }
  const float step = 1.2f * std::max(west - east, north - south) / 6.0f;
  frame.XStart = east - 0.1f * step;
  frame.YStart = south - 0.1f * step;
  frame.XStep = frame.YStep = step;
  SetPlotScales(frame);
  const double e1 = stored.Easting(1), n1 = stored.Northing(1), e4 = stored.Easting(4), n4 = stored.Northing(4);
  const double de = 0.01 * (e4 - e1), dn = 0.01 * (n4 - n1);
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "from MET20" : "from MET1");
    const auto names = backwards ? pickLine(e4 + de, n4 + dn, e1 - de, n1 - dn) : pickLine(e1 - de, n1 - dn, e4 + de, n4 + dn);
    EXPECT_EQ(names, (std::vector<std::string>{"MET20", "MET5", "MET1"}));
    ASSERT_EQ(positionCount(profile), 3);
    EXPECT_EQ(profile.ProfileDataType.view(), kCoincidentLoopTEM);
    EXPECT_EQ(answer.hint, 0) << "a line at 30 degrees offers no coordinate";
    const std::pair<int, int> pickedAndStored[] = {{1, 4}, {2, 2}, {3, 1}};  // MET20, MET5, MET1
    for (const auto& [i, k] : pickedAndStored) {
      EXPECT_EQ(profile.DatabaseIndex(i), stored.DatabaseIndex(k));
      EXPECT_NEAR(profile.Distance(3) - profile.Distance(i), stored.Distance(k), 1.0f) << profile.SoundingNames(i).str();
    }
  }
}

}  // namespace
}  // namespace orva
