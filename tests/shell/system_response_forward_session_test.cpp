// Calculate > Forward on MET1 (a coincident-loop TEM sounding of the example database, opened by
// Home in the profile window) with a system response imported through File > Import > System
// Response in its sounding window, the columns taken as the dialog offers them and the processing
// window left by File > OK. A response sampled from time 0 (the issue's: a linear rise to 1 at
// 0.008 ms, then a decay with 0.004 ms, 61 samples to 0.03 ms) and the project's own processed
// response both give a synthetic at every gate and a fit in the status bar, and the printed listing
// holds the synthetic and its difference; a response from before time 0 is told at Forward, with
// what to change. Edit > Clear System Response gives the example's own fit back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/no_value.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "platform/qt/input_simulation.h"
#include "tests/forward/system_response_convolution.h"
#include "tests/plots/sysresp/system_window_fixture.h"
#include "tests/shell/printed_table_rows.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/rise_and_decay_response.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr int kForwardImportSystem = 40181;
constexpr int kForwardSystemColumns = 235;
constexpr int kForwardProcessingOk = 40186;
constexpr int kForwardClearSystem = 40188;
constexpr int kForwardPrint = 40022;
constexpr int kForwardFitPart = 3;  // the sounding window's status part of the layered fit
constexpr int kMet1Gates = 27;

using testing_support::kRiseAndDecaySamples;
using testing_support::writeRiseAndDecay;

class SystemResponseForwardSession : public ::testing::Test {
 protected:
  void SetUp() override {
    processed_ = std::filesystem::absolute("fixtures/system_response/ramp_lowpass_processed.SYS");
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
    ASSERT_GT(stateCommon().ProfileWindow, 0);
    session_->key(testing_support::kKeyHome, stateCommon().ProfileWindow);
    ASSERT_GT(sounding(), 0);
    ASSERT_EQ(shell().WorkSounding.SoundingName.trimmed(), "MET1");
  }
  Shell& shell() { return session_->shell(); }
  SoundingRecord& met1() { return shell().WorkSounding; }
  static int sounding() { return stateCommon().SoundingWindow; }
  static std::string fitShown() { return windowSlot(sounding()).native->statusText(kForwardFitPart); }

  // File > Import > System Response in the sounding window: the file, the columns as offered, File
  // > OK in the processing window.
  void import(const std::filesystem::path& file) {
    session_->dialogs.whileShown(kForwardSystemColumns).press(kDialogButtonOk);
    testing_support::whenSystemWindowShows(
        [](platform::NativeWindow& w) { return platform::simulateMenuChoice(w, kForwardProcessingOk); });
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    ASSERT_TRUE(session_->choose(kForwardImportSystem, sounding()));
  }

  // Calculate > Forward computed a synthetic at every gate and shows its fit.
  void expectForwardComputed() {
    ASSERT_TRUE(session_->choose(testing_support::kForwardCommand, sounding()));
    EXPECT_TRUE(session_->boxTexts().empty()) << ::testing::PrintToString(session_->boxTexts());
    ASSERT_TRUE(isTrue(met1().ResponseValid));
    EXPECT_LT(met1().MisfitPercent, kInvalidMisfit);
    ASSERT_EQ(met1().NumPoints, kMet1Gates);
    for (int i = 1; i <= kMet1Gates; ++i) {
      EXPECT_TRUE(std::isfinite(met1().SVOLT(i, 1)) && met1().SVOLT(i, 1) > 0.0f && met1().SVOLT(i, 1) < kMissingValue)
          << "gate " << i << ": " << met1().SVOLT(i, 1);
    }
    EXPECT_NE(fitShown().find("% RMS"), std::string::npos) << fitShown();
  }

  std::filesystem::path processed_;  // the project's own processed response (tests/fixtures)
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(SystemResponseForwardSession, AResponseFromTimeZeroAndTheProcessedOneGiveASyntheticAndAFit) {
  writeRiseAndDecay(session_->folder() / "RISE.TXT");
  struct Row {
    std::string name;
    std::filesystem::path file;
    int samples;
  };
  for (const Row& row : {Row{"from time 0 to 0.03 ms", session_->folder() / "RISE.TXT", kRiseAndDecaySamples},
                         Row{"processed, from 0.04 us to 8 us", processed_, 100}}) {
    SCOPED_TRACE(row.name);
    import(row.file);
    ASSERT_EQ(met1().NumSystem, row.samples);
    expectForwardComputed();
    const float withResponse = met1().MisfitPercent;

    ASSERT_TRUE(session_->choose(kForwardClearSystem, sounding()));
    EXPECT_EQ(met1().NumSystem, 0);
    ASSERT_TRUE(session_->choose(testing_support::kForwardCommand, sounding()));
    EXPECT_NE(fitShown().find(" 29.21% RMS"), std::string::npos) << fitShown();
    EXPECT_NE(met1().MisfitPercent, withResponse) << "the response took part";
  }
}

// The synthetic of MET1 with the response imported through the menus, checked at every gate by a
// second computation: the solver's step response of MET1's loop and model without a response,
// tabulated densely and convolved with the imported samples by quadrature in the test. A coincident
// loop's step response grows as 1/t toward time 0 (its thin wire meets its own image in the
// ground), so the convolution cuts it: it is held below a fiftieth of the loop's diffusion time
// mu0 R^2 / (2 rho_1), R the radius of the circle of the loop's area.
TEST_F(SystemResponseForwardSession, TheSyntheticIsTheStepResponseConvolvedWithTheResponseAtEveryGate) {
  writeRiseAndDecay(session_->folder() / "RISE.TXT");
  import(session_->folder() / "RISE.TXT");
  expectForwardComputed();
  const SoundingRecord& s = met1();
  ASSERT_EQ(s.NumSystem, kRiseAndDecaySamples);
  ASSERT_FALSE(isTrue(s.UseDepths));
  ASSERT_FALSE(isTrue(s.TimeFromResponseEnd));
  testing_support::SampledWaveform waveform;
  for (int i = 1; i <= s.NumSystem; ++i) {
    waveform.times.push_back(s.TSYSTEM(i));
    waveform.values.push_back(s.SYSTEM(i));
  }
  testing_support::TemSpec spec{kCoincidentLoopTEM, {}, {}, {}, s.LoopSizeX};
  for (int j = 1; j <= s.NumLayers; ++j) spec.rho.push_back(s.PAR(j));
  for (int j = 1; j < s.NumLayers; ++j) spec.thickness.push_back(s.PAR(s.NumLayers + j));
  const double radiusSquared = double{s.LoopSizeX} * double{s.LoopSizeX} / std::numbers::pi;
  const double heldBelowMs = 1e3 * 0.02 * 2e-7 * std::numbers::pi * radiusSquared / double{s.PAR(1)};
  const testing_support::TabulatedStepResponse step =
      testing_support::solverStepResponse(spec, std::string(s.DataUnit.trimmed()), heldBelowMs);
  for (int i = 1; i <= kMet1Gates; ++i) {
    const double t = s.TIME(i, 1);
    SCOPED_TRACE("gate " + std::to_string(i) + " at " + std::to_string(t) + " ms");
    const double expected = waveform.convolvedAt(t, step);
    const double tolerance = t < double{waveform.times.back()} ? 1e-2 : 2e-4;
    EXPECT_NEAR(s.SVOLT(i, 1), expected, tolerance * std::fabs(expected));
  }
}

TEST_F(SystemResponseForwardSession, ThePrintedListingHoldsTheSyntheticAndItsDifference) {
  writeRiseAndDecay(session_->folder() / "RISE.TXT");
  import(session_->folder() / "RISE.TXT");
  expectForwardComputed();
  SettingsCommon& settings = settingsCommon();
  settings.LPGRAPH = settings.LPDATA = true;
  settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  session_->dialogs.next().press(kDialogButtonOk);  // Print Selection
  session_->dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kForwardPrint, sounding()));
  ASSERT_FALSE(printedPdfFile().empty());
  const testing_support::TableRows rows =
      testing_support::dataRows(testing_support::pdfLines(session_->folder() / printedPdfFile()));
  ASSERT_EQ(static_cast<int>(rows.size()), kMet1Gates);
  for (int i = 1; i <= kMet1Gates; ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    const std::vector<testing_support::RowWord>& row = rows[static_cast<std::size_t>(i - 1)];
    // Time, data, synthetic, difference.
    ASSERT_GE(row.size(), 4u);
    // The listing prints four significant digits (1PE12.3) or five decimals (F12.5): the text
    // holds the synthetic to half its last digit.
    const double synthetic = std::stod(row[2].text);
    const double lastDigit = std::max(1e-3 * std::fabs(double{met1().SVOLT(i, 1)}), 1e-5);
    EXPECT_NEAR(synthetic, met1().SVOLT(i, 1), 0.5 * lastDigit);
  }
}

TEST_F(SystemResponseForwardSession, AResponseFromBeforeTimeZeroIsToldAtForward) {
  writeRiseAndDecay(session_->folder() / "EARLY.TXT", -0.002);
  import(session_->folder() / "EARLY.TXT");
  ASSERT_EQ(met1().NumSystem, kRiseAndDecaySamples);
  ASSERT_TRUE(session_->choose(testing_support::kForwardCommand, sounding()));
  EXPECT_EQ(session_->boxTexts(),
            std::vector<std::string>{"The system response cannot be used: it starts before time 0 (at -0.002 ms). Let "
                                     "its times start at 0 or later (Edit > System Response), or clear it (Edit > "
                                     "Clear System Response)"});
  EXPECT_FALSE(isTrue(met1().ResponseValid));
  EXPECT_EQ(fitShown().find("RMS"), std::string::npos) << fitShown();
}

}  // namespace
}  // namespace orva
