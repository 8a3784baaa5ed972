// Real drawings with a hardcopy open: the sounding window of MET5 and the station map of the
// example database (examples/EXAMPLES.OVP, as the program reads it), redrawn while a hardcopy is
// open on the recording driver. The hardcopy receives the same lines, fills and texts as the
// screen, at the same places and in the same order.

#include "plots/map/station_map_window.h"
#include "tests/plots/drawing_fixture.h"
#include "tests/plots/map_fixture.h"
#include "tests/support/recording_device.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::MapDocument;
using testing_support::RecordedCommand;
using testing_support::RecordingDevice;
using testing_support::RecordingDevices;

// What one side drew, in the order received: each line and fill with its colour and its place
// (device units), each text with its colour and characters. A text's characters stand where the
// side's own character sizes put them, so their places differ between the sides.
std::vector<std::string> drawingOf(const RecordingDevice& side) {
  static const std::set<int> kDrawingOpcodes = {kOpLine,
                                                kOpEllipseOutline,
                                                kOpEllipseTwoColour,
                                                kOpEllipseSolid,
                                                kOpParallelogramTwoColour,
                                                kOpParallelogramSolid,
                                                kOpRectangleTwoColour,
                                                kOpRectangleSolid,
                                                kOpTriangleTwoColour,
                                                kOpTriangleSolid,
                                                kOpPieTwoColour,
                                                kOpPieSolid,
                                                kOpPolygonTwoColour,
                                                kOpPolygonSolid,
                                                kOpText,
                                                kOpPolyline,
                                                kOpShadedPolygon};
  std::vector<std::string> drawn;
  for (const RecordedCommand& c : side.commands) {
    if (kDrawingOpcodes.count(c.opcode) == 0) continue;
    std::ostringstream item;
    item << c.opcode << " colour " << c.curRgb << "/" << c.curIndex;
    if (c.opcode == kOpText) {
      item << " \"" << c.params.text.str() << "\"";
    } else {
      item << " at";
      for (std::size_t k = 0; k < c.params.x.size(); ++k) item << " " << c.params.x[k] << "," << c.params.y[k];
      for (std::size_t k = 0; k < c.vertexX.size(); ++k) item << " v" << c.vertexX[k] << "," << c.vertexY[k];
    }
    drawn.push_back(item.str());
  }
  return drawn;
}

// Counts of lines, fills and texts, for the message that says the drawing was no empty one.
std::string summaryOf(const std::vector<std::string>& drawn) {
  int lines = 0, texts = 0, others = 0;
  for (const std::string& item : drawn) {
    const int opcode = std::stoi(item);
    lines += opcode == kOpLine || opcode == kOpPolyline ? 1 : 0;
    texts += opcode == kOpText ? 1 : 0;
    others += opcode != kOpLine && opcode != kOpPolyline && opcode != kOpText ? 1 : 0;
  }
  return std::to_string(lines) + " lines, " + std::to_string(others) + " fills, " + std::to_string(texts) + " texts";
}

class HardcopyRedraw : public testing_support::SoundingDrawingTest {
 protected:
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
    SoundingDrawingTest::TearDown();
  }
};

TEST_F(HardcopyRedraw, TheSoundingWindowOfMet5GivesTheHardcopyWhatItGivesTheScreen) {
  const int soundingWindow = window->number();  // the example document starts from a fresh state
  MapDocument examples;
  ASSERT_TRUE(examples.loadExamples());
  stateCommon().SoundingWindow = soundingWindow;
  testing_support::showLayeredViews();
  int met5 = 0;
  for (int k = 1; k <= examples.database.NumSoundings; ++k) {
    if (examples.database.Soundings(k).SoundingName.str() == "MET5") met5 = k;
  }
  ASSERT_NE(met5, 0);
  testing_support::ShownPair pair(examples.database.Soundings(met5));
  startPage();
  devices.openHardcopy();
  ASSERT_EQ(graphicsState().hardcopyOpen, 1);
  devices.clear();
  EXPECT_EQ(pair.redraw(), 0);
  const std::vector<std::string> screen = drawingOf(devices.screen);
  const std::vector<std::string> hardcopy = drawingOf(devices.hardcopy);
  ASSERT_GT(screen.size(), 100U) << summaryOf(screen);
  EXPECT_EQ(hardcopy, screen) << "screen: " << summaryOf(screen) << "; hardcopy: " << summaryOf(hardcopy);
}

class HardcopyMapRedraw : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    WindowOpen(kDefaultWindowFlags, 0, 0, 900, 650, 0, {}, 0, "ORVA");
  }
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
    WindowShutdown();
  }
};

TEST_F(HardcopyMapRedraw, TheStationMapOfTheExampleDatabaseGivesTheHardcopyWhatItGivesTheScreen) {
  MapDocument examples;
  ASSERT_TRUE(examples.loadExamples());
  RecordingDevices devices;
  devices.openHardcopy();
  ASSERT_EQ(graphicsState().hardcopyOpen, 1);
  devices.clear();
  RedrawMapWindow(examples.database, examples.mapFrame);
  const std::vector<std::string> screen = drawingOf(devices.screen);
  const std::vector<std::string> hardcopy = drawingOf(devices.hardcopy);
  ASSERT_GT(screen.size(), 50U) << summaryOf(screen);
  EXPECT_EQ(hardcopy, screen) << "screen: " << summaryOf(screen) << "; hardcopy: " << summaryOf(hardcopy);
}

}  // namespace
}  // namespace orva
