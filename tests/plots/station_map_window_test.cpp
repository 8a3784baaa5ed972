// The station map in the root window: the page fit, the redraw and its caption, the crosshair and
// the profile highlight in exclusive-or, the cursor readout, the map reached from the database
// routines, and bad input (no soundings, one point, coordinates of 1e7 m, feet, missing ones).

#include "base/fixed_format.h"
#include "data/data_type.h"
#include "data/document_view.h"
#include "plots/map/map_cursor_readout.h"
#include "plots/map/map_page.h"
#include "plots/map/station_map_window.h"
#include "tests/plots/map_fixture.h"
#include "tests/support/recording_device.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/graphics/units.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/pen_plotter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::addMapProfile;
using testing_support::addStation;
using testing_support::MapDocument;
using testing_support::RecordingDevices;
using testing_support::stationOf;

// Runs the station map in a root window and checks the frame, the pixels, the caption, the status
// bar and the cursor. A test opens the window, adds stations, and lets AutoScaleMap set the data
// ranges and fit the page to the client area; RedrawMapWindow then draws with that frame, fitting
// the page again. The window must therefore be open before the scaling. Readout and highlight
// tests turn map coordinates into page inches with the fitted frame. Plotter, clip window and
// hardcopy state are shared by the whole process, so the fixture resets them around each test.
constexpr int kWhite = 0xFFFFFF;
// The page fit works in single precision: its sizes may pass their bounds by a few ulps.
constexpr float kFitTolerance = 1e-4f;

class StationMapWindow : public ::testing::Test {
 protected:
  // The pen position and clip window outlive a test, so both start from their defaults here;
  // otherwise the result could depend on the order of the tests.
  void SetUp() override {
    WErrorMode(0);
    penPlotter() = PenPlotterState{};
    libraryClipWindow() = LibraryClipWindow{};
  }
  void TearDown() override {
    WindowShutdown();
    graphicsState().hardcopyOpen = 0;
    hardcopyOptions() = HardcopyOptions{};
    hardcopyState() = HardcopyState{};
  }

  // The status bar needs its three parts before a readout: the first takes the easting, the second
  // the northing and the third the item under the pointer.
  static void openRoot(int width, int height) {
    WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, width, height);
    const int widths[] = {150, 150, -1};  // pixels
    WindowStatusParts(3, widths, nullptr, 1);
  }
  static std::string caption() { return windowSlot(kRootWindow).native->title(); }
  static std::string status(int part) { return windowSlot(kRootWindow).native->statusText(part); }

  // Every pixel of the root window's image.
  static std::vector<int> image() { return testing_support::windowPixels(kRootWindow); }

  // Pole-pole stations (no outline) at the points given.
  void addStations(const std::vector<std::pair<float, float>>& points) {
    // The names count from S1 in the order given, which in a fresh database matches the sounding
    // numbers. The readout test relies on this when it expects sounding 2 to be called S2.
    int k = 0;
    for (const auto& [e, n] : points) addStation(document_.database, stationOf(kPolePoleArray, e, n), "S" + std::to_string(++k));
  }

  MapDocument document_;
};

TEST_F(StationMapWindow, ThePageFitDrawsBothAxesAtOneScaleWithinTheMapArea) {
  struct Row {
    const char* name;
    int width, height;                            // client pixels
    std::vector<std::pair<float, float>> corners;  // stations
  };
  const Row rows[] = {
      {"a window twice as wide as high", 800, 400, {{0, 0}, {1000, 800}}},
      {"a tall survey in a wide window", 600, 400, {{0, 0}, {500, 3000}}},
      {"a wide survey in a square window", 400, 400, {{0, 0}, {4000, 1000}}},
      {"a wide survey in a wide window", 800, 400, {{0, 0}, {4000, 1000}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row has its own document and window, so no ranges or window size carry over; the
    // shutdown at the end of the loop makes room for the next size.
    MapDocument document;
    openRoot(row.width, row.height);
    int k = 0;
    for (const auto& [e, n] : row.corners) addStation(document.database, stationOf(kPolePoleArray, e, n), std::to_string(++k));
    PlotFrame& f = document.mapFrame;
    AutoScaleMap(document.database, f);
    // The 10 x 8 inch page covers the client area: pixels per inch differ on the two axes.
    const float w = static_cast<float>(WindowQuery(1)) / 10.0f;
    const float h = static_cast<float>(WindowQuery(2)) / 8.0f;
    // Map units per inch divided by pixels per inch. In a client area of 800 x 400 pixels an inch
    // is 80 pixels across but 50 up, so a length drawn 1 inch wide must be 1.6 inches high to look
    // the same.
    const float unitsPerPixelX = (f.XStep / f.XInchesPerUnit) / w;
    const float unitsPerPixelY = (f.YStep / f.YInchesPerUnit) / h;
    EXPECT_NEAR(unitsPerPixelX / unitsPerPixelY, 1.0f, 1e-5f) << "one scale on both axes, in pixels";
    const float mapWidth = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
    const float mapHeight = static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
    // The 0.01 inch is the clip margin beyond the last division; it has to fit inside the 8.5 x 6
    // inch map area too.
    EXPECT_LE(mapWidth + 0.01f, 8.5f + kFitTolerance);
    EXPECT_LE(mapHeight + 0.01f, 6.0f + kFitTolerance);
    // A map 3 inches wide starts at 6.5. One wider than 8.25 inches would start left of 1.25, so
    // there the lower bound takes over and the right side passes 9.5.
    EXPECT_FLOAT_EQ(f.XOrigin, std::fmax(9.5f - mapWidth, 1.25f)) << "against the right edge, 1.25 in at least";
    EXPECT_EQ(f.YOrigin, 1.25f);
    EXPECT_FLOAT_EQ(f.ClipHighX, mapWidth + 0.01f);
    EXPECT_FLOAT_EQ(f.ClipHighY, mapHeight + 0.01f);
    EXPECT_TRUE(isTrue(f.AnnotateBottom) && isTrue(f.AnnotateLeft) && !isTrue(f.AnnotateTop) && !isTrue(f.AnnotateRight));
    WindowShutdown();
  }
}

TEST_F(StationMapWindow, ATallMapSitsAtTheRightAndAWideOneStartsAt125) {
  openRoot(800, 400);
  addStations({{0, 0}, {500, 3000}});
  AutoScaleMap(document_.database, document_.mapFrame);
  const PlotFrame& tall = document_.mapFrame;
  const float tallWidth = static_cast<float>(tall.XDivisions) * tall.XInchesPerUnit;
  // The width limit makes sure the survey really exercises the right-aligned case: below 4 inches
  // the origin lies beyond 5.5, far from the lower bound of 1.25.
  EXPECT_LT(tallWidth, 4.0f) << "a tall map";
  EXPECT_FLOAT_EQ(tall.XOrigin + tallWidth, 9.5f) << "its right side at 9.5 in";
  MapDocument wide;
  addStation(wide.database, stationOf(kPolePoleArray, 0, 0), "A");
  addStation(wide.database, stationOf(kPolePoleArray, 4000, 1000), "B");
  AutoScaleMap(wide.database, wide.mapFrame);
  EXPECT_EQ(wide.mapFrame.XOrigin, 1.25f) << "the widest map, 1.25 in at least";
}

TEST_F(StationMapWindow, AnEmptyDatabaseChangesNeitherTheFrameNorTheCaptionButTheWindowIsCleared) {
  openRoot(500, 400);
  WindowTitle("Before");
  // A coloured patch over the pixel checked at the end: it can be white again only if the redraw
  // clears the window even without soundings.
  IGrClearToColour(0, 0, 20, 20, 0x0000FF);
  PlotFrame& f = document_.mapFrame;
  // Odd values in the frame make an unwanted fit visible, since an empty database must leave the
  // frame as it was.
  f.XOrigin = 3.0f;
  f.XStep = 7.0f;
  const PlotFrame before = f;
  AutoScaleMap(document_.database, f);
  RedrawMapWindow(document_.database, f);
  EXPECT_EQ(std::memcmp(&before, &f, sizeof(PlotFrame)), 0);
  EXPECT_EQ(caption(), "Before");
  EXPECT_EQ(windowCanvas(kRootWindow)->pixel(10, 10), kWhite);
}

TEST_F(StationMapWindow, TheRedrawFitsTheMapToTheWindowAndNamesTheDatabaseInTheCaption) {
  openRoot(500, 400);
  addStations({{0, 0}, {1000, 800}});
  document_.database.DatabaseName = "Lake survey";
  AutoScaleMap(document_.database, document_.mapFrame);
  // Kept as a copy because the redraw changes the frame in place. The wider window alters the
  // pixels per inch across, so the inches per division must change while the start of the axis
  // stays.
  const PlotFrame fitted = document_.mapFrame;
  WindowChildSettings(800, 400);  // the user widens the window: the redraw fits again
  RedrawMapWindow(document_.database, document_.mapFrame);
  EXPECT_EQ(caption(), "Tavrolen 1-D Sounding Inversion [Lake survey]");
  EXPECT_EQ(document_.mapFrame.XStart, fitted.XStart) << "the data ranges stay";
  EXPECT_NE(document_.mapFrame.XInchesPerUnit, fitted.XInchesPerUnit) << "the page fit is done again";
  const std::vector<int> pixels = image();
  EXPECT_NE(std::count(pixels.begin(), pixels.end(), kWhite), static_cast<long>(pixels.size())) << "drawn";
}

TEST_F(StationMapWindow, TheCrosshairAndTheHighlightVanishWhenDrawnAgain) {
  openRoot(500, 400);
  addStations({{100, 100}, {500, 300}, {900, 700}});
  addMapProfile(document_.database, "P1", 100.0f, 100.0f, 900.0f, 700.0f, {1, 2, 3});
  // The open sounding and profile must be set before the redraw, because the redraw then draws the
  // crosshair and the highlight as part of the map.
  stateCommon().OpenSounding = 2;
  stateCommon().OpenProfile = 1;
  AutoScaleMap(document_.database, document_.mapFrame);
  RedrawMapWindow(document_.database, document_.mapFrame);
  const std::vector<int> map = image();
  PlotFrame& f = document_.mapFrame;

  // Exclusive-or with the same pen twice restores a pixel. The redraw was the first drawing, so
  // this call erases the crosshair and the next one brings it back; the highlight below goes
  // through the same pair.
  DrawCrosshair(500.0f, 300.0f, f);
  EXPECT_NE(image(), map) << "the crosshair was drawn with the map; drawing it again removes it";
  DrawCrosshair(500.0f, 300.0f, f);
  EXPECT_EQ(image(), map);
  MarkMapProfile(document_.database.Profiles(1), f, kWhitePen);
  EXPECT_NE(image(), map) << "the open profile's highlight was drawn with the map";
  MarkMapProfile(document_.database.Profiles(1), f, kWhitePen);
  EXPECT_EQ(image(), map);
  DrawCrosshair(1e6f, -1e6f, f);
  EXPECT_EQ(image(), map) << "a point far outside the map draws no crosshair lines across the page";
}

TEST_F(StationMapWindow, TheCursorReadoutNamesTheItemUnderThePointer) {
  openRoot(500, 400);
  addStations({{100, 100}, {500, 300}, {900, 700}});
  // This becomes sounding 4. Its name is nothing but blanks, so the status text is expected to end
  // right after the colon.
  addStation(document_.database, stationOf(kPolePoleArray, 300.0f, 600.0f), "                        ");
  addMapProfile(document_.database, "P1", 0.0f, 500.0f, 1000.0f, 500.0f, {3});
  addMapProfile(document_.database, "OPEN", 0.0f, 200.0f, 1000.0f, 200.0f, {2});
  stateCommon().OpenProfile = 2;
  PlotFrame& f = document_.mapFrame;
  // The fit comes before the last two stations are added because their places and the pointer
  // offsets are given in page inches. Both lie inside the ranges already set, so the frame is not
  // fitted again.
  AutoScaleMap(document_.database, f);
  const MapPage page(f);
  // MapPage gives offsets from the frame's corner while the readout expects positions on the page,
  // so the origin is added.
  const auto pageX = [&](double e) { return static_cast<float>(static_cast<double>(f.XOrigin) + page.x(e)); };
  const auto pageY = [&](double n) { return static_cast<float>(static_cast<double>(f.YOrigin) + page.y(n)); };
  const double inch = static_cast<double>(f.XStep / f.XInchesPerUnit);  // map units per page inch

  // A station 0.1 inch above the line of P1: a pointer halfway between is 0.05 inch from both.
  const int nearLine = addStation(document_.database, stationOf(kPolePoleArray, 300.0f, static_cast<float>(500 + 0.1 * inch)),
                                  "NEAR LINE");
  // A station on the line of P1: a pointer on it names it; a pointer a fiftieth of an inch along
  // the line from it (about a pixel of this window) and 0.004 inch off the line is nearer the line by
  // the weighing (0.9 x 0.0204 against 1.1 x 0.004).
  const int onLine = addStation(document_.database, stationOf(kPolePoleArray, 800.0f, 500.0f), "ON LINE");

  // The results and the status text are separate expectations: during a rubber band the text still
  // names the profile while the profile number returned is 0.
  struct Row {
    const char* name;
    double e, n;  // the pointer, map units
    bool busy;
    int sounding, profile;
    std::string item;
    int cursor;
  };
  // Halfway between station and line the weighing gives 0.9 x 0.05 = 0.045 against 1.1 x 0.05 =
  // 0.055, so the station wins. On a station that lies on a line both distances are zero, and the
  // station is preferred.
  const Row rows[] = {
      {"on a station", 500, 300, false, 2, 0, "Sounding: S2", kCrossCursor},
      {"as far from a station as from a profile line: the station", 300, 500 + 0.05 * inch, false, nearLine, 0,
       "Sounding: NEAR LINE", kCrossCursor},
      {"on a station on a profile line", 800, 500, false, onLine, 0, "Sounding: ON LINE", kCrossCursor},
      {"a pixel along a profile line from a station on it: the line", 800 + 0.02 * inch, 500 + 0.004 * inch, false, 0,
       1, "Profile: P1", kArrowCursor},
      {"near a profile line", 600, 500 + 0.05 * inch, false, 0, 1, "Profile: P1", kArrowCursor},
      {"near a profile line while a rubber band is dragged", 600, 500 + 0.05 * inch, true, 0, 0, "Profile: P1",
       kArrowCursor},
      {"near the open profile: passed over", 700, 200 + 0.01 * inch, false, 0, 0, "", kArrowCursor},
      {"on a station whose name is blank", 300, 600, false, 4, 0, "Sounding:", kCrossCursor},
      {"far from everything", 800, 100, false, 0, 0, "", kArrowCursor},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // No sounding or profile has the number -7, so a readout that leaves a result unwritten shows
    // up.
    int sounding = -7;
    int profile = -7;
    MapCursorReadout(document_.database, pageX(row.e), pageY(row.n), f, sounding, profile, row.busy);
    EXPECT_EQ(sounding, row.sounding);
    EXPECT_EQ(profile, row.profile);
    EXPECT_EQ(status(3), row.item);
    EXPECT_EQ(windowSlot(kRootWindow).cursorShape, row.cursor);
    // The expected number takes the same way through single-precision page inches as the pointer
    // did, so both are rounded alike before one decimal is printed.
    EXPECT_EQ(status(1), "E: " + formatFixed(page.easting(pageX(row.e)), 10, 1));
    EXPECT_EQ(status(2), "N: " + formatFixed(page.northing(pageY(row.n)), 10, 1));
  }

  // The pointer is put right on S2, where the first row found a sounding, so a result of 0 comes
  // from the two switches and not from the place.
  stateCommon().SelectSoundings = false;
  stateCommon().SelectProfiles = false;
  int sounding = -7;
  int profile = -7;
  MapCursorReadout(document_.database, pageX(500), pageY(300), f, sounding, profile, false);
  EXPECT_EQ(sounding, 0) << "nothing is looked for";
  EXPECT_EQ(profile, 0);
}

TEST_F(StationMapWindow, APointerOutsideTheMapBlanksTheReadoutAndKeepsTheResults) {
  openRoot(500, 400);
  addStations({{100, 100}, {900, 700}});
  PlotFrame& f = document_.mapFrame;
  AutoScaleMap(document_.database, f);
  WindowStatusText(1, "E: old");
  // The preset numbers tell the two cases apart: an ordinary readout outside the map leaves them
  // alone, whereas a busy one sets them to 0.
  int sounding = 4;
  int profile = 5;
  // The frame's corner is at 1.25 inches or more on both axes, so (0.1, 0.1) lies below and to the
  // left of the map.
  MapCursorReadout(document_.database, 0.1f, 0.1f, f, sounding, profile, false);
  EXPECT_EQ(sounding, 4);
  EXPECT_EQ(profile, 5);
  for (int part = 1; part <= 3; ++part) EXPECT_EQ(status(part), "") << part;
  MapCursorReadout(document_.database, 0.1f, 0.1f, f, sounding, profile, true);
  EXPECT_EQ(sounding, 0) << "a busy readout ends with no item";
  EXPECT_EQ(profile, 0);
}

// A view whose map is the station map of the root window.
class MapView : public WindowlessView {
 public:
  // AddSounding reaches the map through the view it is given. These overrides lead to the real map
  // functions, so the test covers the whole way from the database routine to the window.
  void autoScaleMap(SoundingDatabase& database, PlotFrame& mapFrame) override { AutoScaleMap(database, mapFrame); }
  void redrawMap(SoundingDatabase& database, PlotFrame& mapFrame) override { RedrawMapWindow(database, mapFrame); }
};

TEST_F(StationMapWindow, AddingASoundingFitsAndRedrawsTheMapThroughTheView) {
  openRoot(500, 400);
  MapView view;
  SoundingRecord working = stationOf(kSchlumbergerArray, 2000.0f, 3000.0f, 45.0f, {{10.0f, 100.0f}});
  SmoothTwin twin;
  std::array<PlotFrame, 2> dataFrames{};
  std::array<PlotFrame, 2> modelFrames{};
  document_.database.DatabaseName = "New *";
  // Starts at -1 so that the success value 0 must have been written by AddSounding.
  int status = -1;
  AddSounding(view, document_.database, working, twin, dataFrames, modelFrames, document_.mapFrame, status);
  // Without success the checks below would say nothing, so the test ends here. The positive
  // division count then shows the fit, and the caption shows the redraw.
  ASSERT_EQ(status, 0);
  EXPECT_GT(document_.mapFrame.XDivisions, 0);
  EXPECT_EQ(caption(), "Tavrolen 1-D Sounding Inversion [New *]");
}

// A line the screen received, page inches.
struct PageLineEnds {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Where a marker must lie: a thousandth of an inch, far below the inch that single-precision
// offsets would lose on a map of stations metres apart at northings of 1e7 m.
constexpr double kPlaceTolerance = 1e-3;

// Bad input, drawn through recording devices: the markers of the stations that have a place,
// where they belong.
TEST_F(StationMapWindow, BadInputGivesACorrectMapOrAnEmptyFrame) {
  struct Row {
    const char* name;
    std::vector<std::pair<float, float>> stations;
    const char* lengthUnit;
    int markers;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // In single precision the neighbours of 1e7 are a whole metre apart. With stations 10 m apart
  // such a step is a good part of a page inch, so a place computed with that rounding would miss
  // the tolerance. In the row with missing coordinates, three of five stations lack one, which
  // leaves two markers.
  const Row rows[] = {
      {"all at one point", {{500, 500}, {500, 500}, {500, 500}}, "(m)", 3},
      {"northings of 1e7 m, stations 20 m and 10 m apart", {{500000, 10000000}, {500020, 10000010}, {500010, 10000000}},
       "(m)", 3},
      {"in feet", {{0, 0}, {3280.84f, 1640.42f}}, "(feet)", 2},
      {"missing coordinates", {{100, 100}, {1e20f, 100}, {nan, 200}, {300, 1e20f}, {200, 300}}, "(m)", 2},
      {"no usable coordinates at all: an empty frame", {{1e20f, 1e20f}}, "(m)", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MapDocument document;
    openRoot(500, 400);
    int k = 0;
    for (const auto& [e, n] : row.stations) {
      SoundingRecord s = stationOf(kPolePoleArray, e, n);
      s.LengthUnit = row.lengthUnit;
      addStation(document.database, std::move(s), std::to_string(++k));
    }
    // Made inside the loop and before the redraw, so the recording holds the lines of this row
    // alone.
    RecordingDevices devices;
    AutoScaleMap(document.database, document.mapFrame);
    RedrawMapWindow(document.database, document.mapFrame);
    const PlotFrame& f = document.mapFrame;
    const MapPage page(f);
    // Markers: squares of 0.06 inch; each has a side going up its left edge, x - 0.03.
    std::vector<PageLineEnds> upward;
    for (const auto& c : devices.screen.withOpcode(kOpLine)) {
      PageLineEnds l;
      // The recorded lines are in device coordinates; both ends are converted to page inches
      // before any length is compared.
      YYDeviceToUnits(c.params.x[0], c.params.y[0], l.x1, l.y1);
      YYDeviceToUnits(c.params.x[1], c.params.y[1], l.x2, l.y2);
      // The length picks out marker sides and the equal x values keep the upright ones, so
      // horizontal sides are dropped.
      if (std::fabs(std::hypot(l.x2 - l.x1, l.y2 - l.y1) - 0.06f) < 1e-4f && std::fabs(l.x1 - l.x2) < 1e-4f) {
        upward.push_back(l);
      }
    }
    // Stations at one point are not merged: three of them give six upright sides.
    EXPECT_EQ(static_cast<int>(upward.size()), 2 * row.markers) << "two upright sides per marker";
    for (const auto& [e, n] : row.stations) {
      // A station lacking either coordinate has no place to look for; the count above already
      // shows that it got no marker.
      if (!usableMapCoordinate(e) || !usableMapCoordinate(n)) continue;
      const double x = static_cast<double>(f.XOrigin) + page.x(e) - 0.03;
      const double y = static_cast<double>(f.YOrigin) + page.y(n);
      bool found = false;
      for (const PageLineEnds& l : upward) {
        // The mean of the two ends is the marker's middle whichever way the side was drawn, so it
        // can be compared with the station's northing directly.
        found = found || (std::fabs(static_cast<double>(l.x1) - x) < kPlaceTolerance &&
                          std::fabs(static_cast<double>(l.y1 + l.y2) / 2.0 - y) < kPlaceTolerance);
      }
      EXPECT_TRUE(found) << "a marker at station " << e << ", " << n;
    }
    WindowShutdown();
  }
}

}  // namespace
}  // namespace orva
