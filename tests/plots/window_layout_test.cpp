// The layout of the sounding, profile and map windows at every size from their default up, on Qt's
// offscreen platform: every title and label is drawn whole inside the window and none runs over
// another or over the axis numbers (each text's box as the screen drew it,
// tests/support/drawn_text_boxes.h). The soundings: the example database's DC (Mawlamyine 1) and
// TEM (MET1) soundings and an MT sounding over twelve decades of frequency; the profiles: the
// example database's Metzabok and Myanmar lines as they open; the map of the example database.
// ORVA_LAYOUT_KEEP names a folder that keeps a PNG of every window checked.

#include "data/data_type.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "forward/calc_mt.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/profile_window.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/plots/map_fixture.h"
#include "tests/plots/shown_example_sounding.h"
#include "tests/support/collecting_context.h"
#include "tests/support/drawn_text_boxes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/pictures/area_saving.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/pen_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::DrawnText;
using testing_support::DrawnTextBoxes;
using testing_support::describe;

struct WindowSize {
  int width, height;  // client area, pixels
};

// The sounding window opens at 720 x 520; the profile window's panes were seen run together at
// 700 x 420 and 800 x 600; larger sizes to a wide screen. On a screen of 1024 x 768 the profile
// and root windows open smaller: the profile window's client area about 450 x 240, the root
// window's about 460 x 330.
constexpr WindowSize kSoundingSizes[] = {{720, 520}, {800, 600}, {1024, 768}, {1600, 1000}};
constexpr WindowSize kProfileSizes[] = {{450, 240}, {700, 420}, {800, 600}, {1024, 768}, {1600, 1000}};
constexpr WindowSize kMapSizes[] = {{460, 330}, {720, 520}, {800, 600}, {1024, 768}, {1600, 1000}};

// Every text inside the window, as long as its font's own word (never letter-spaced) and clear of
// every other; the window saved when ORVA_LAYOUT_KEEP names a folder.
void expectClearLayout(const std::vector<DrawnText>& texts, int window, const std::string& name) {
  const platform::Canvas& canvas = *windowCanvas(window);
  const int width = canvas.width(), height = canvas.height();
  if (const char* keep = std::getenv("ORVA_LAYOUT_KEEP")) {
    IGrSelect(kDestWindow, window);
    int error = 0, detail = 0;
    YYPngEncode(kSavePng, 0, 0, width - 1, height - 1, error, detail,
                (std::filesystem::path(keep) / (name + ".png")).string());
  }
  ASSERT_FALSE(texts.empty()) << name;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const DrawnText& a = texts[i];
    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= width && a.bottom <= height)
        << name << ": " << describe(a) << " leaves the window of " << width << " x " << height;
    EXPECT_LE(a.length(), a.fontWidth + testing_support::kDrawnLengthRounding)
        << name << ": " << describe(a) << " is spaced wider than its font's " << a.fontWidth << " pixels";
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(testing_support::textsOverlap(a, texts[j])) << name << ": " << describe(a) << " runs over " << describe(texts[j]);
    }
  }
}

std::string sizeName(const WindowSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

class WindowLayout : public ::testing::Test {
 protected:
  void SetUp() override { WErrorMode(0); }
  void TearDown() override {
    WindowShutdown();
    penPlotter() = PenPlotterState{};  // the next window defines the pens' colours again
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }
};

// An MT sounding over 1e-4 .. 1e8 Hz, four frequencies a decade, its data the response of its model.
SoundingRecord twelveDecadeMtSounding() {
  std::vector<float> frequencies;
  for (int i = 32; i >= -16; --i) frequencies.push_back(static_cast<float>(std::pow(10.0, 0.25 * i)));
  SoundingRecord s = testing_support::makeMtSounding(
      {.type = kMagnetotelluricData, .frequencies = frequencies, .rho = {100.0f, 10.0f, 1000.0f}, .thickness = {500.0f, 2000.0f}});
  const testing_support::CollectingContext context;
  CalcMT(s, context);
  for (int i = 1; i <= s.NumPoints; ++i) {
    s.VOLTS(i, 1) = s.SVOLT(i, 1);
    s.VOLTS(i, 2) = s.SVOLT(i, 2);
  }
  s.SoundingName.assign("MT 12");
  s.NumGraphs = 2;
  return s;
}

TEST_F(WindowLayout, TheSoundingWindowsLabelsAndTitlesAreWholeAndClearOfEachOther) {
  for (const WindowSize& size : kSoundingSizes) {
    for (const char* name : {"Mawlamyine 1", "MET1"}) {
      DrawnTextBoxes boxes;
      testing_support::ShownExampleSounding shown(size.width, size.height, name);
      ASSERT_EQ(shown.status(), 0) << name;
      expectClearLayout(boxes.texts, stateCommon().SoundingWindow, std::string("sounding_") + name + "_" + sizeName(size));
    }
    testing_support::SoundingWindow window(size.width, size.height);
    testing_support::showLayeredViews();
    testing_support::ShownPair pair(twelveDecadeMtSounding());
    DrawnTextBoxes boxes;
    ASSERT_EQ(pair.redraw(), 0);
    expectClearLayout(boxes.texts, window.number(), "sounding_MT_12_" + sizeName(size));
  }
}

// Both profiles as they open and with View > Voltage (received voltages over up to ten decades in
// the data pane); every pane keeps an upright title that tells what its axis shows.
TEST_F(WindowLayout, TheProfileWindowsLabelsAndTitlesAreWholeAndClearOfEachOther) {
  for (const WindowSize& size : kProfileSizes) {
    for (const int profile : {1, 2}) {
      for (const bool voltage : {false, true}) {
        testing_support::MapDocument doc;
        ASSERT_TRUE(doc.loadExamples());
        stateCommon().RawDataPlot = voltage;
        ProfileRecord& p = doc.database.Profiles(profile);
        ASSERT_EQ(AllocProfileArrays(p, doc.database), 0);
        ProfileAxisRanges(p);
        WindowOpen(kDefaultWindowFlags, 0, 0, size.width, size.height);
        DrawnTextBoxes boxes;
        DrawProfileWindow(p, 0);
        const std::string name =
            "profile_" + std::string(p.ProfileName.trimmed()) + (voltage ? "_voltage_" : "_") + sizeName(size);
        expectClearLayout(boxes.texts, kRootWindow, name);
        const auto upright = std::count_if(boxes.texts.begin(), boxes.texts.end(), [](const DrawnText& t) {
          return t.angle == 90 && t.text.find('(') != std::string::npos;
        });
        EXPECT_GE(upright, 2) << name << ": a title beside the data pane and one beside the model pane";
        WindowShutdown();
      }
    }
  }
}

// The example database's map, and stations in UTM metres within 600 m (labels of six and seven
// digits).
TEST_F(WindowLayout, TheMapsLabelsAreWholeAndClearOfEachOther) {
  for (const WindowSize& size : kMapSizes) {
    for (const bool utm : {false, true}) {
      testing_support::MapDocument doc;
      if (utm) {
        for (int k = 0; k < 5; ++k) {
          testing_support::addStation(doc.database,
                                      testing_support::stationOf(kPolePoleArray, 352150.0f + 150.0f * static_cast<float>(k),
                                                                 2145300.0f + 60.0f * static_cast<float>(k)),
                                      "U" + std::to_string(k));
        }
      } else {
        ASSERT_TRUE(doc.loadExamples());
      }
      WindowOpen(kDefaultWindowFlags, 0, 0, size.width, size.height);
      AutoScaleMap(doc.database, doc.mapFrame);
      DrawnTextBoxes boxes;
      RedrawMapWindow(doc.database, doc.mapFrame);
      expectClearLayout(boxes.texts, kRootWindow, std::string(utm ? "map_utm_" : "map_") + sizeName(size));
      // The screen leaves out the characters of a text that would pass the window's edge: a cut
      // label is one of fewer digits (eastings of six, northings of seven).
      for (const DrawnText& t : boxes.texts) {
        if (utm && !t.text.empty() && t.text.find_first_not_of("0123456789") == std::string::npos) {
          EXPECT_GE(t.text.size(), 6u) << sizeName(size) << ": \"" << t.text << "\" is cut";
        }
      }
      WindowShutdown();
    }
  }
}

}  // namespace
}  // namespace orva
