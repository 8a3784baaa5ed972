// Batch > Start Batch Process with Smooth Model Inversion over every sounding of the example
// database (real field data), chosen in the root window's menu with its dialogs answered by script;
// then each sounding opened in the sounding window, and Batch Print. The sounding window and
// every printed plot page (the PDF drawn by pdftoppm) show each sounding's smooth model in the
// model pane: the pixels of its pen where each layer's run lies, as a smooth model estimated in the
// sounding window is drawn.

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/grey_image.h"
#include "tests/support/vector_readers.h"
#include "tests/support/window_image.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/window_table.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kBatchPrint = 40138;
constexpr int kSmoothView = 40019;
constexpr int kSmoothChoice = 1317;        // "Smooth Model Inversion:  Process:" of the run options
constexpr int kSmoothStartDialog = 187;    // the smooth starting model
constexpr int kSmoothLayerCount = 1294;
constexpr int kSmoothLayers = 20;          // as the geophysicist chose
constexpr int kWindowWidth = 800;          // the sounding window, pixels (80 to the page inch)
constexpr int kWindowHeight = 640;
constexpr int kPrintDotsPerInch = 150;     // pdftoppm's drawing of a printed page
constexpr int kShortestRun = 4;            // pixels: a shorter layer's run is not looked for
constexpr int kNearby = 3;                 // pixels around the run's middle that may show its pen
constexpr int kChannelTolerance = 40;      // a printed line's edge blends with the white paper

// A picture of the plotting page: its pixels (r + 256 g + 65536 b) and where a page point lies.
struct PagePicture {
  int width = 0;
  int height = 0;
  std::function<int(int, int)> rgb;
  std::function<int(float)> column;  // page inches from the left
  std::function<int(float)> row;     // page inches from the bottom
};

bool closeTo(int rgb, int wanted) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(((rgb >> shift) & 0xFF) - ((wanted >> shift) & 0xFF)) > kChannelTolerance) return false;
  }
  return true;
}

// How the smooth model of the twin shows in the model frame: the layers whose vertical run is long
// enough to look for, and those of them whose run shows the pen's colour at its middle.
struct LayersShown {
  int lookedFor = 0;
  int seen = 0;
};

LayersShown smoothLayersShown(const PagePicture& picture, const PlotFrame& frame, const SmoothTwin& twin, int penRgb) {
  if (!isTrue(frame.YLogarithmic)) return {};  // the example's depth axes are logarithmic
  const int nl = twin.NumLayers;
  const float top = static_cast<float>(std::pow(10.0, frame.YDecadeOrMinor));
  const float bottom = static_cast<float>(std::pow(10.0, frame.YDecadeOrMinor + frame.YDivisions));
  LayersShown shown;
  float upper = 0.0f;  // the layer's top depth
  for (int i = 1; i <= nl; ++i) {
    const float boundary = i < nl ? twin.PAR(nl + i) : bottom;
    const float lower = i < nl && !isTrue(twin.UseDepths) && i > 1 ? upper + boundary : boundary;
    const float from = std::clamp(upper, top, bottom);
    const float to = std::clamp(lower, top, bottom);
    upper = lower;
    const int rowFrom = picture.row(frame.YOrigin + DataToPaperY(from, frame));
    const int rowTo = picture.row(frame.YOrigin + DataToPaperY(to, frame));
    if (rowTo - rowFrom < kShortestRun) continue;
    ++shown.lookedFor;
    const int x = picture.column(frame.XOrigin + DataToPaperX(twin.PAR(i), frame));
    const int y = (rowFrom + rowTo) / 2;
    bool seen = false;
    for (int dx = -kNearby; dx <= kNearby && !seen; ++dx) {
      for (int dy = -kNearby; dy <= kNearby && !seen; ++dy) {
        const int px = x + dx;
        const int py = y + dy;
        seen = px >= 0 && py >= 0 && px < picture.width && py < picture.height && closeTo(picture.rgb(px, py), penRgb);
      }
    }
    if (seen) ++shown.seen;
  }
  return shown;
}

class BatchSmoothModel : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = startExampleSession();
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(shell().Database.NumSoundings, 7);
    session().dialogs.next().choose(kSmoothChoice, kAllSoundingsItem).press(kDialogButtonOk);
    session().dialogs.whileShown(kSmoothStartDialog)
        .type(kSmoothLayerCount, std::to_string(kSmoothLayers))
        .press(kDialogButtonOk);
    session().closeProfileWindow();
    ASSERT_TRUE(session().choose(kStartBatchProcess, kRootWindow));
    for (int k = 1; k <= shell().Database.NumSoundings; ++k) {
      ASSERT_EQ(shell().Database.Twins(k).NumLayers, kSmoothLayers) << k;
      ASSERT_TRUE(isTrue(shell().Database.Twins(k).ResponseValid)) << k;
    }
  }
  Shell& shell() { return session_->shell(); }
  ScriptedSession& session() { return *session_; }

  // Opens database sounding k in the sounding window, as a click on its station in the map does.
  void openSounding(int k) {
    stateCommon().OpenSounding = k;
    shell().ShowDatabaseSounding(false, true);
    shell().HandleWaitingMessages();
  }

  std::unique_ptr<ScriptedSession> session_;
};

TEST_F(BatchSmoothModel, EverySoundingsWindowDrawsItsSmoothModelInTheModelPane) {
  for (int k = 1; k <= shell().Database.NumSoundings; ++k) {
    SCOPED_TRACE(shell().Database.Soundings(k).SoundingName.str());
    openSounding(k);
    const int window = stateCommon().SoundingWindow;
    ASSERT_GT(window, 0);
    windowSlot(window).native->place(0, 0, kWindowWidth, kWindowHeight);
    session().resize(window);
    const auto state = windowSlot(window).menu->state(kSmoothView);
    EXPECT_TRUE(state.has_value() && state->checked) << "View > Smooth is ticked";
    EXPECT_NE(windowSlot(window).native->statusText(4).find(" 20 Smooth Layers"), std::string::npos);
    const PlotFrame& frame = shell().ModelFrames[0];
    const SmoothTwin& twin = shell().WorkTwin;
    EXPECT_LT(std::pow(10.0, frame.YDecadeOrMinor), twin.PAR(twin.NumLayers + 1))
        << "the depth axis reaches above the smooth model's first boundary";
    const std::vector<int> pixels = windowImage(window);
    const PagePicture picture{
        kWindowWidth, kWindowHeight,
        [&](int x, int y) { return pixels[static_cast<std::size_t>(y * kWindowWidth + x)]; },
        [](float x) { return static_cast<int>(std::lround(x / kPageWidth * kWindowWidth - 0.5f)); },
        [](float y) { return static_cast<int>(std::lround((1.0f - y / kPageHeight) * kWindowHeight - 0.5f)); }};
    const LayersShown shown =
        smoothLayersShown(picture, frame, twin, paletteTables().Palette[static_cast<std::size_t>(settingsCommon().KSMOO)]);
    EXPECT_GE(shown.lookedFor, 5);
    EXPECT_EQ(shown.seen, shown.lookedFor) << "each layer of the smooth model is drawn where it lies";
  }
}

TEST_F(BatchSmoothModel, EveryPlotPageOfBatchPrintDrawsTheSmoothModelInTheModelPane) {
  SettingsCommon& settings = settingsCommon();
  settings.LPGRAPH = true;
  settings.LPDATA = settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  session().dialogs.next().press(kDialogButtonOk);  // Print Selection
  session().dialogs.next().press(kDialogButtonOk);  // Batch Print Selection: every part, every group
  session().dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kBatchPrint, kRootWindow));
  ASSERT_FALSE(printedPdfFile().empty());
  const fs::path pdf = session().folder() / printedPdfFile();
  // The plotting page is stretched over the page set-up's width and height from its shifts (points).
  const float scale = static_cast<float>(kPrintDotsPerInch) / 72.0f;
  const auto column = [&](float x) {
    return static_cast<int>((static_cast<float>(settings.IPRXSHIFT) + x / kPageWidth * static_cast<float>(settings.IPRWIDTH)) * scale);
  };
  const auto row = [&](float y) {
    return static_cast<int>(
        (static_cast<float>(settings.IPRYSHIFT) + (1.0f - y / kPageHeight) * static_cast<float>(settings.IPRHEIGHT)) * scale);
  };
  for (int k = 1; k <= shell().Database.NumSoundings; ++k) {
    SCOPED_TRACE(shell().Database.Soundings(k).SoundingName.str());
    const std::string page = std::to_string(k);
    const ToolRun run = runTool("pdftoppm -r " + std::to_string(kPrintDotsPerInch) + " -f " + page + " -l " + page +
                                    " -singlefile " + quoted(pdf) + " " + quoted(session().folder() / "page"),
                                session().folder());
    ASSERT_EQ(run.status, 0) << run.err;
    const ColourPage drawn = readPpm(session().folder() / "page.ppm");
    ASSERT_GT(drawn.width, 0);
    const PagePicture picture{drawn.width, drawn.height, [&](int x, int y) { return drawn.rgb(x, y); }, column, row};
    openSounding(k);  // the window draws the page's frames from the same stored ones, with their scales
    const LayersShown shown = smoothLayersShown(picture, shell().ModelFrames[0], shell().WorkTwin,
                                                paletteTables().Palette[static_cast<std::size_t>(settings.KSMOO)]);
    EXPECT_GE(shown.lookedFor, 5);
    EXPECT_EQ(shown.seen, shown.lookedFor) << "each layer of the smooth model is printed where it lies";
  }
}

}  // namespace
}  // namespace orva
