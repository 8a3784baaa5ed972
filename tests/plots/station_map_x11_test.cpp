// The station map in a real root window on an X server, photographed (tests/support/x_server.h):
// the example database made from the field data (examples/EXAMPLES.OVP) as the program reads it,
// then a survey built here with every kind of outline (electrode lines, loops, a circle, a
// grounded wire, a transmitter wire, source corners), two profiles, the open profile highlighted,
// the crosshair on the open sounding and the major grid. Skipped where Xvfb is not installed.

#include "data/data_type.h"
#include "plots/map/station_map_window.h"
#include "tests/plots/map_fixture.h"
#include "tests/support/x_server.h"
#include "toolkit/core/error_report.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::addMapProfile;
using testing_support::addStation;
using testing_support::MapDocument;
using testing_support::setCorners;
using testing_support::stationOf;

// The folder where the child half writes its screenshots; set only in the child's environment.
constexpr const char* kMapScreenshotVariable = "ORVA_X11_STATION_MAP_SCREENSHOTS";
constexpr const char* kExamplesScreenshot = "station_map_examples.png";
constexpr const char* kSurveyScreenshot = "station_map_survey.png";
constexpr int kX11MapWidth = 1000;
constexpr int kX11MapHeight = 700;
constexpr int kX11White = 0xFFFFFF;

TEST(StationMapOnX11, TheMapsOfTheExampleDatabaseAndOfASurveyArePhotographed) {
  testing_support::expectScreenshotsFromXServer("StationMapOnX11.TheMapsOfTheExampleDatabaseAndOfASurveyArePhotographed",
                                                kMapScreenshotVariable, {kExamplesScreenshot, kSurveyScreenshot});
}

// A survey of 2 km by 1.5 km: a Schlumberger line of five soundings, a line of central-loop
// soundings, a fixed loop with its receivers, a circular loop, a grounded wire, a CSMT station
// with its transmitter wire and a segmented-wire source.
void buildSurvey(SoundingDatabase& database) {
  std::vector<int> schlumberger;
  for (int k = 0; k < 5; ++k) {
    const float e = 431000.0f + 300.0f * static_cast<float>(k);
    schlumberger.push_back(addStation(database, stationOf(kSchlumbergerArray, e, 6512200.0f + 40.0f * static_cast<float>(k), 80.0f,
                                                          {{1.5f, 10.0f, 60.0f, 100.0f}}),
                                      "VES" + std::to_string(k + 1)));
  }
  std::vector<int> loops;
  for (int k = 0; k < 4; ++k) {
    SoundingRecord s = stationOf(kCentralLoopTEM, 431200.0f + 250.0f * static_cast<float>(k), 6512900.0f, 30.0f);
    s.LoopSizeX = s.LoopSizeY = 100.0f;
    loops.push_back(addStation(database, std::move(s), "TEM" + std::to_string(k + 1)));
  }
  for (int k = 0; k < 3; ++k) {
    SoundingRecord s = stationOf(kFixedLoopTEM, 432300.0f + 80.0f * static_cast<float>(k), 6513300.0f);
    s.LoopSizeX = 400.0f;
    s.LoopSizeY = 300.0f;
    s.RxX = 80.0f * static_cast<float>(k) - 80.0f;
    s.RxY = 0.0f;
    addStation(database, std::move(s), "FL" + std::to_string(k + 1));
  }
  SoundingRecord circle = stationOf(kCircularLoopHz, 431300.0f, 6513400.0f);
  circle.LoopSizeX = 250.0f;
  addStation(database, std::move(circle), "CIRCLE");
  SoundingRecord wire = stationOf(kGroundedWireTEM, 430900.0f, 6512700.0f, 0.0f);
  wire.LoopSizeX = 500.0f;
  wire.RxX = 300.0f;
  addStation(database, std::move(wire), "GW1");
  SoundingRecord csmt = stationOf(kControlledSourceMT, 432000.0f, 6512500.0f);
  csmt.TxEasting1 = 432600.0f;
  csmt.TxNorthing1 = 6511900.0f;
  csmt.TxEasting2 = 432900.0f;
  csmt.TxNorthing2 = 6512400.0f;
  addStation(database, std::move(csmt), "CSMT1");
  SoundingRecord segmented = stationOf(kSegmentedWireTEM, 430800.0f, 6513300.0f);
  setCorners(segmented, {{430600.0f, 6513100.0f}, {430700.0f, 6513500.0f}, {431000.0f, 6513550.0f}}, false);
  addStation(database, std::move(segmented), "SEG1");

  addMapProfile(database, "VES LINE", 431000.0f, 6512200.0f, 432200.0f, 6512360.0f, schlumberger);
  addMapProfile(database, "TEM LINE", 431150.0f, 6512850.0f, 432000.0f, 6512850.0f, loops);
  database.DatabaseName = "Generated survey";
}

// True when the root window's image holds other pixels than white.
bool somethingDrawn() {
  const platform::Canvas& image = *windowCanvas(kRootWindow);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kX11White) return true;
    }
  }
  return false;
}

// The child half: the two maps drawn into the root window, each photographed; ends the process with
// 0 when all went as expected, else the number of the step that failed.
int drawAndPhotograph(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, kX11MapWidth, kX11MapHeight, 0, {}, 0, "ORVA station map");
  if (!windowIsOpen(kRootWindow)) return 2;
  {
    MapDocument examples;
    if (!examples.loadExamples()) return 3;
    RedrawMapWindow(examples.database, examples.mapFrame);
    testing_support::letTheServerPaint();
    if (!somethingDrawn()) return 4;
    if (!testing_support::photograph(folder / kExamplesScreenshot)) return 5;
  }
  MapDocument survey;
  buildSurvey(survey.database);
  stateCommon().OpenSounding = 3;
  stateCommon().OpenProfile = 2;
  stateCommon().LGRIDJMP = true;
  AutoScaleMap(survey.database, survey.mapFrame);
  RedrawMapWindow(survey.database, survey.mapFrame);
  testing_support::letTheServerPaint();
  if (!somethingDrawn()) return 6;
  if (!testing_support::photograph(folder / kSurveyScreenshot)) return 7;
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kMapChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kMapScreenshotVariable, drawAndPhotograph));

// At a device pixel ratio of 2 (Qt's scale factor) the survey's map in a root window of half the
// size, which fills the same screen pixels.
constexpr const char* kMapHiDpiScreenshotVariable = "ORVA_X11_STATION_MAP_HIDPI_SCREENSHOTS";
constexpr const char* kMapHiDpiScreenshot = "station_map_survey_ratio2.png";

TEST(StationMapOnX11, TheSurveysMapIsPhotographedAtADevicePixelRatioOfTwo) {
  testing_support::expectScreenshotsFromXServer("StationMapOnX11.TheSurveysMapIsPhotographedAtADevicePixelRatioOfTwo",
                                                kMapHiDpiScreenshotVariable, {kMapHiDpiScreenshot},
                                                testing_support::kLeastScreenshotBytes, {"QT_SCALE_FACTOR=2"});
}

int drawAndPhotographAtRatioTwo(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, kX11MapWidth / 2, kX11MapHeight / 2, 0, {}, 0, "ORVA station map");
  if (!windowIsOpen(kRootWindow)) return 2;
  MapDocument survey;
  buildSurvey(survey.database);
  stateCommon().OpenProfile = 2;
  AutoScaleMap(survey.database, survey.mapFrame);
  RedrawMapWindow(survey.database, survey.mapFrame);
  testing_support::letTheServerPaint();
  if (!somethingDrawn()) return 3;
  if (!testing_support::photograph(folder / kMapHiDpiScreenshot)) return 4;
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kMapHiDpiChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kMapHiDpiScreenshotVariable, drawAndPhotographAtRatioTwo));

}  // namespace
}  // namespace orva
