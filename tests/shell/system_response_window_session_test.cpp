// File > Import > System Response (40181) from the sounding window of MET1, as a person takes it:
// a two-column file of a ramp turn-off (times in milliseconds up to 10 ms, the unit the land TEM
// solver reads) read with the columns the dialog offers, the processing window opened large enough
// for its caption with its time axis labelled in the file's milliseconds under "Time (ms)", Process
// > Flip and File > OK; then View > System Response shows the kept response inside its axes, and
// again after File > OK of that window closed it. A short pulse (0 to 0.02 ms, its peak at
// 0.005 ms) is drawn with its peak where the labels of both windows' time axes put 0.005.

#include <gtest/gtest.h>

#include "data/state_common.h"
#include "platform/qt/input_simulation.h"
#include "tests/plots/plot_trace.h"
#include "tests/plots/sysresp/system_window_fixture.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/recording_device.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "toolkit/graphics/device.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

constexpr int kImportSystem = 40181;
constexpr int kViewSystemResponse = 40187;
constexpr int kSystemColumnsDialog = 235;
constexpr int kTimeColumnField = 1428;
constexpr int kResponseColumnField = 1429;
constexpr int kProcessingOk = 40186;
constexpr int kFlip = 40196;
constexpr int kViewWindowOk = 40075;
constexpr int kSamples = 50;

// 50 samples 0.2 ms apart (milliseconds in the file): a current ramp's turn-off seen through a
// low-pass, positive throughout.
void writeRampFile(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  for (int i = 1; i <= kSamples; ++i) {
    const double t = 0.2 * i;
    const double v = t <= 3.0 ? 1.0 - std::exp(-t / 0.5) : (1.0 - std::exp(-6.0)) * std::exp(-(t - 3.0) / 0.5);
    char line[64];
    std::snprintf(line, sizeof line, "%12.6e %12.6e\r\n", t, v);
    out << line;
  }
}

class SystemResponseWindowSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession(testing_support::kMet1);
    ASSERT_NE(session_, nullptr);
    ASSERT_GT(sounding(), 0);
    writeRampFile(session_->folder() / "RAMP.TXT");
  }
  Shell& shell() { return session_->shell(); }
  static int sounding() { return stateCommon().SoundingWindow; }

  // The import from the sounding window; the columns dialog answered by OK alone, the processing
  // window by the steps given.
  void import(std::function<bool(platform::NativeWindow&)> steps, const std::string& file = "RAMP.TXT") {
    session_->dialogs.whileShown(kSystemColumnsDialog).press(kDialogButtonOk);
    testing_support::whenSystemWindowShows(std::move(steps));
    StandardDialogScript files;
    files.chooseFiles({(session_->folder() / file).string()});
    session_->command(kImportSystem, sounding());
  }

  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(SystemResponseWindowSession, TheColumnsDialogOffersTimeAndResponseColumnsThatItAccepts) {
  import([](platform::NativeWindow& w) { return platform::simulateToolbarClick(w, kProcessingOk); });
  ASSERT_FALSE(session_->dialogs.shown().empty());
  EXPECT_EQ(session_->dialogs.shown()[0].texts.at(kTimeColumnField), "1");
  EXPECT_EQ(session_->dialogs.shown()[0].texts.at(kResponseColumnField), "2");
  EXPECT_TRUE(session_->boxTexts().empty()) << ::testing::PrintToString(session_->boxTexts());
  EXPECT_EQ(shell().WorkSounding.NumSystem, kSamples);
}

// The texts drawn in the window, each without blanks, in the order drawn.
std::vector<std::string> textsDrawnIn(const testing_support::RecordingDevice& screen, int window) {
  std::vector<std::string> texts;
  for (const testing_support::RecordedCommand& c : screen.withOpcode(kOpText)) {
    if (c.destNumber != window) continue;
    std::string text(c.params.text.view().substr(0, static_cast<std::size_t>(std::max(c.params.ix[0], 0))));
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    texts.push_back(text);
  }
  return texts;
}

bool drawn(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(SystemResponseWindowSession, TheProcessingWindowOpensLargeWithItsTimesInMillisecondsUnderTimeInMs) {
  int window = 0;
  int width = 0;
  int height = 0;
  testing_support::RecordingDevices devices;
  import([&](platform::NativeWindow& w) {
    window = stateCommon().SystemWindow;
    width = w.clientWidth();
    height = w.clientHeight();
    return platform::simulateToolbarClick(w, kProcessingOk);
  });
  ASSERT_GT(window, 0);
  // Never opened before, it takes 0.6 of the screen each way as the suite and well log do, not the
  // least size of 200 pixels, which cut its caption.
  EXPECT_GE(width, WScreenQuery(1) / 2);
  EXPECT_GE(height, WScreenQuery(2) / 3);
  const std::vector<std::string> texts = textsDrawnIn(devices.screen, window);
  ASSERT_TRUE(drawn(texts, "Time(ms)"));
  // 0.2 .. 10 ms on a scale of 0 to 10 ms in steps of 2 (the text of a label may come in pieces).
  std::string all;
  for (const std::string& text : texts) all += text + "|";
  std::string joined = all;
  std::erase(joined, '|');
  EXPECT_NE(joined.find("0246810"), std::string::npos) << all;
  for (const char* seconds : {"2m", "m|", "0.01"}) EXPECT_EQ(all.find(seconds), std::string::npos) << all;
}

// 41 samples 0.0005 ms apart from 0 (milliseconds in the file): a pulse t exp(1 - t / 0.005)
// from 0 to its peak at 0.005 ms and down again.
constexpr double kPulsePeak = 0.005;  // ms
void writePulseFile(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  for (int i = 0; i <= 40; ++i) {
    const double t = 0.0005 * i;
    char line[64];
    std::snprintf(line, sizeof line, "%10.4f %12.6e\r\n", t, t / kPulsePeak * std::exp(1.0 - t / kPulsePeak));
    out << line;
  }
}

// The time the window's bottom axis gives the highest point of the drawn curve: the lowest row of
// upright numbers labels that axis, each number centred on a major tick (a vertical stroke of
// 0.09 to 0.2 in hanging from the axis just above the row), and the peak's position is read
// between the two leftmost labelled ticks (the last label may be cut at the window's edge). The
// window may have drawn itself more than once. NaN when the drawing holds no curve or fewer than
// two labelled ticks.
double drawnPeakTime(const testing_support::RecordingDevice& screen, int window) {
  using testing_support::pageOf;
  using testing_support::TracePoint;
  constexpr int kCurvePen = 5;  // "Cyan"
  std::vector<TracePoint> curve;
  std::vector<std::pair<TracePoint, TracePoint>> strokes;
  std::vector<std::pair<TracePoint, double>> labels;  // where each number starts, its value
  for (const testing_support::RecordedCommand& c : screen.commands) {
    if (c.destNumber != window) continue;
    if (c.opcode == kOpLine) {
      const TracePoint from = pageOf(c.params.x[0], c.params.y[0]);
      const TracePoint to = pageOf(c.params.x[1], c.params.y[1]);
      if (c.curIndex == kCurvePen) {
        curve.push_back(from);
        curve.push_back(to);
      } else if (std::fabs(from.x - to.x) < 1e-3f) {
        strokes.emplace_back(from, to);
      }
    }
    if (c.opcode != kOpText || c.textAngle != 0.0f) continue;
    const std::string text(c.params.text.view().substr(0, static_cast<std::size_t>(std::max(c.params.ix[0], 0))));
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (!text.empty() && *end == '\0') labels.emplace_back(pageOf(c.params.x[0], c.params.y[0]), value);
  }
  if (curve.empty() || labels.empty()) return std::nan("");
  const auto below = [](TracePoint a, TracePoint b) { return a.y < b.y; };
  const TracePoint peak = *std::max_element(curve.begin(), curve.end(), below);
  const float row = std::min_element(labels.begin(), labels.end(), [&](const auto& a, const auto& b) {
                      return below(a.first, b.first);
                    })->first.y;
  std::vector<float> ticks;
  for (const auto& [from, to] : strokes) {
    const float top = std::max(from.y, to.y);
    const float bottom = std::min(from.y, to.y);
    if (top - bottom > 0.09f && top - bottom < 0.2f && bottom > row && top < row + 0.5f) ticks.push_back(from.x);
  }
  std::vector<std::pair<float, double>> labelled;
  for (const auto& [at, value] : labels) {
    if (std::fabs(at.y - row) > 0.01f || ticks.empty()) continue;
    // The tick nearest the number's middle, taken a quarter inch right of its start (ticks stand
    // two inches apart).
    const float x = at.x;
    const float tick = *std::min_element(ticks.begin(), ticks.end(), [x](float a, float b) {
      return std::fabs(a - x - 0.25f) < std::fabs(b - x - 0.25f);
    });
    labelled.emplace_back(tick, value);
  }
  std::sort(labelled.begin(), labelled.end());
  labelled.erase(std::unique(labelled.begin(), labelled.end()), labelled.end());
  if (labelled.size() < 2 || labelled[0].first == labelled[1].first) return std::nan("");
  const auto [x0, v0] = labelled[0];
  const auto [x1, v1] = labelled[1];
  return v0 + (v1 - v0) * static_cast<double>((peak.x - x0) / (x1 - x0));
}

TEST_F(SystemResponseWindowSession, APulsesPeakStandsAtItsFileTimeOnTheTimeAxisOfBothWindows) {
  writePulseFile(session_->folder() / "PULSE.TXT");
  int window = 0;
  double processingPeak = 0.0;
  {
    testing_support::RecordingDevices devices;
    import(
        [&](platform::NativeWindow& w) {
          window = stateCommon().SystemWindow;
          processingPeak = drawnPeakTime(devices.screen, window);
          return platform::simulateToolbarClick(w, kProcessingOk);
        },
        "PULSE.TXT");
    EXPECT_TRUE(drawn(textsDrawnIn(devices.screen, window), "Time(ms)"));
  }
  ASSERT_GT(window, 0);
  ASSERT_EQ(shell().WorkSounding.NumSystem, 41);
  // Within half a sample of the file's peak.
  EXPECT_NEAR(processingPeak, kPulsePeak, 0.00025) << "the processing window";

  testing_support::RecordingDevices devices;
  ASSERT_TRUE(session_->choose(kViewSystemResponse, sounding()));
  const int view = stateCommon().SystemWindow;
  ASSERT_GT(view, 0);
  EXPECT_TRUE(drawn(textsDrawnIn(devices.screen, view), "Time(ms)"));
  EXPECT_NEAR(drawnPeakTime(devices.screen, view), kPulsePeak, 0.00025) << "the view window";
}

// The frame's range each way holds the response's values and is no more than twice their span.
void expectAxesFit(const PlotFrame& frame, const SoundingData& data) {
  const auto values = data.SYSTEM.values().first(static_cast<std::size_t>(data.NumSystem));
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const float top = frame.YStart + frame.YStep * static_cast<float>(frame.YDivisions);
  EXPECT_LE(frame.YStart, *low);
  EXPECT_GE(top, *high);
  EXPECT_LE(top - frame.YStart, 2.0f * (*high - std::min(*low, 0.0f))) << frame.YStart << " .. " << top;
}

TEST_F(SystemResponseWindowSession, AFlippedResponseKeptByOkIsShownWithinItsAxesAndStaysAfterItsWindowCloses) {
  int stage = 0;
  import([&stage](platform::NativeWindow& w) {
    if (stage++ == 0) return !platform::simulateMenuChoice(w, kFlip);  // Process > Flip, then File > OK
    return platform::simulateMenuChoice(w, kProcessingOk);
  });
  SoundingRecord& s = shell().WorkSounding;
  ASSERT_EQ(s.NumSystem, kSamples);
  EXPECT_GT(s.SYSTEM(10), 0.0f) << "flipped, then divided by its (negative) area";

  ASSERT_TRUE(session_->choose(kViewSystemResponse, sounding()));
  EXPECT_TRUE(session_->boxTexts().empty()) << ::testing::PrintToString(session_->boxTexts());
  const int view = stateCommon().SystemWindow;
  ASSERT_GT(view, 0);
  expectAxesFit(shell().SystemFrame, s);

  ASSERT_TRUE(session_->choose(kViewWindowOk, view));
  EXPECT_LE(stateCommon().SystemWindow, 0);
  ASSERT_TRUE(session_->choose(kViewSystemResponse, sounding()));
  EXPECT_TRUE(session_->boxTexts().empty()) << ::testing::PrintToString(session_->boxTexts());
  EXPECT_GT(stateCommon().SystemWindow, 0);
  EXPECT_EQ(s.NumSystem, kSamples);
  expectAxesFit(shell().SystemFrame, s);
}

}  // namespace
}  // namespace orva
