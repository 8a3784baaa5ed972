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
#include "toolkit/window/windows.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace orva
