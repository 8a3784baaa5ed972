// File > Import > System Response (40181) from the sounding window of MET1, as a person takes it:
// a two-column file of a ramp turn-off (times in seconds up to 10 ms) read with the columns the
// dialog offers, the processing window opened large enough for its caption with its time axis in
// milliseconds under "Time (ms)", Process > Flip and File > OK; then View > System Response shows
// the kept response inside its axes, and again after File > OK of that window closed it.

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
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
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

// 50 samples 0.2 ms apart (seconds in the file): a current ramp's turn-off seen through a
// low-pass, positive throughout.
void writeRampFile(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  for (int i = 1; i <= kSamples; ++i) {
    const double t = 2e-4 * i;
    const double v = t <= 3e-3 ? 1.0 - std::exp(-t / 5e-4) : (1.0 - std::exp(-6.0)) * std::exp(-(t - 3e-3) / 5e-4);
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
  void import(std::function<bool(platform::NativeWindow&)> steps) {
    session_->dialogs.whileShown(kSystemColumnsDialog).press(kDialogButtonOk);
    testing_support::whenSystemWindowShows(std::move(steps));
    StandardDialogScript files;
    files.chooseFiles({(session_->folder() / "RAMP.TXT").string()});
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
  EXPECT_TRUE(all.find("0|2|4|6|8|10|") != std::string::npos || all.find("0|2|4|6|8|1|0|") != std::string::npos) << all;
  for (const char* seconds : {"2m", "m|", "0.01"}) EXPECT_EQ(all.find(seconds), std::string::npos) << all;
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
