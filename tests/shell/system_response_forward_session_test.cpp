// Calculate > Forward on MET1 (a coincident-loop TEM sounding of the example database, opened by
// Home in the profile window) with a system response imported through File > Import > System
// Response in its sounding window, the columns taken as the dialog offers them and the processing
// window left by File > OK. A response sampled from time 0 (the issue's: a linear rise to 1 at
// 0.008 ms, then a decay with 0.004 ms, 61 samples to 0.03 ms) and the project's own processed
// response both give a synthetic at every gate after the response and a fit in the status bar, and
// the printed listing holds the synthetic and its difference; a response from before time 0 is told
// at Forward, with what to change. Edit > Clear System Response gives the example's own fit back.
// A coincident loop's gates inside the response are not computed (its step response grows as 1/t
// toward time 0): Forward and Multiple Iterations tell how many and why, leave them out of the fit
// as if they were masked and leave the masks as they were.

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
// MET1's four unmasked gates inside a response to 0.03 ms, told.
const std::string kMet1NoteOfRise =
    "4 gates (0.01744 to 0.0295 ms) lie inside the system response, which lasts to 0.03 ms, and are not computed: a "
    "coincident loop's step response grows as 1/t toward time 0, so a gate inside the response would follow where "
    "its convolution is cut off, not the earth. They take no part in the fit; the masks are unchanged, and the gates "
    "after the response are computed.";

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

  // Calculate > Forward computed a synthetic at every gate after the response (which lasts to
  // `responseEnd` ms), none inside it, and shows its fit; `told`: the one box it showed, if any.
  void expectForwardComputed(double responseEnd, const std::string& told = "") {
    const std::size_t shown = session_->boxTexts().size();
    ASSERT_TRUE(session_->choose(testing_support::kForwardCommand, sounding()));
    EXPECT_EQ(newBoxes(shown), told.empty() ? std::vector<std::string>{} : std::vector<std::string>{told});
    ASSERT_TRUE(isTrue(met1().ResponseValid));
    EXPECT_LT(met1().MisfitPercent, kInvalidMisfit);
    ASSERT_EQ(met1().NumPoints, kMet1Gates);
    for (int i = 1; i <= kMet1Gates; ++i) {
      const float synthetic = met1().SVOLT(i, 1);
      if (double{met1().TIME(i, 1)} <= responseEnd) {
        EXPECT_EQ(synthetic, kMissingValue) << "gate " << i << " inside the response is not computed";
      } else {
        EXPECT_TRUE(std::isfinite(synthetic) && synthetic > 0.0f && synthetic < kMissingValue)
            << "gate " << i << ": " << synthetic;
      }
    }
    EXPECT_NE(fitShown().find("% RMS"), std::string::npos) << fitShown();
  }
  // The boxes shown after the first `shown`.
  std::vector<std::string> newBoxes(std::size_t shown) const {
    const std::vector<std::string> all = session_->boxTexts();
    return {all.begin() + static_cast<std::ptrdiff_t>(shown), all.end()};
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
    double end;        // ms
    std::string told;  // the note of the gates inside the response
  };
  const Row rows[] = {{"from time 0 to 0.03 ms", session_->folder() / "RISE.TXT", kRiseAndDecaySamples, 0.03,
                       kMet1NoteOfRise},
                      {"processed, from 0.04 us to 8 us", processed_, 100, 0.008, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    import(row.file);
    ASSERT_EQ(met1().NumSystem, row.samples);
    expectForwardComputed(row.end, row.told);
    const float withResponse = met1().MisfitPercent;

    ASSERT_TRUE(session_->choose(kForwardClearSystem, sounding()));
    EXPECT_EQ(met1().NumSystem, 0);
    ASSERT_TRUE(session_->choose(testing_support::kForwardCommand, sounding()));
    EXPECT_NE(fitShown().find(" 29.21% RMS"), std::string::npos) << fitShown();
    EXPECT_NE(met1().MisfitPercent, withResponse) << "the response took part";
  }
}

// The synthetic of MET1 with the response imported through the menus, checked at every gate after
// the response by a second computation: the solver's step response of MET1's loop and model without
// a response, tabulated densely and convolved with the imported samples by quadrature in the test. A
// coincident loop's step response grows as 1/t toward time 0 (its thin wire meets its own image in
// the ground), so the convolution cuts it: it is held below a fiftieth of the loop's diffusion time
// mu0 R^2 / (2 rho_1), R the radius of the circle of the loop's area; gates inside the response,
// which that cut would decide, are not computed.
TEST_F(SystemResponseForwardSession, TheSyntheticIsTheStepResponseConvolvedWithTheResponseAtEveryGateAfterIt) {
  writeRiseAndDecay(session_->folder() / "RISE.TXT");
  import(session_->folder() / "RISE.TXT");
  expectForwardComputed(0.03, kMet1NoteOfRise);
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
  int after = 0;
  for (int i = 1; i <= kMet1Gates; ++i) {
    const double t = s.TIME(i, 1);
    if (t <= double{waveform.times.back()}) continue;
    SCOPED_TRACE("gate " + std::to_string(i) + " at " + std::to_string(t) + " ms");
    const double expected = waveform.convolvedAt(t, step);
    EXPECT_NEAR(s.SVOLT(i, 1), expected, 2e-4 * std::fabs(expected));
    ++after;
  }
  EXPECT_EQ(after, kMet1Gates - 7);  // seven gates lie inside the response, three of them masked
}

// MET1 with the 30 us response: its four unmasked gates inside it are left out of Forward's and
// Multiple Iterations' fits, each command tells how many and why once, and the fit of the other
// gates is the fit with those four masked by hand, bit for bit; the masks stay as they were.
TEST_F(SystemResponseForwardSession, GatesInsideTheResponseAreLeftOutAndToldAndTheOthersFitAsIfMasked) {
  writeRiseAndDecay(session_->folder() / "RISE.TXT");
  import(session_->folder() / "RISE.TXT");
  SoundingRecord& s = met1();
  const std::vector<float> start(&s.PAR(1), &s.PAR(1) + s.NumParams);
  const std::vector<Logical> masks(&s.LMASK(1, 1), &s.LMASK(1, 1) + kMet1Gates);
  std::vector<int> inside;
  for (int i = 1; i <= kMet1Gates; ++i) {
    if (s.TIME(i, 1) <= 0.03f && !isTrue(s.LMASK(i, 1))) inside.push_back(i);
  }
  ASSERT_EQ(inside.size(), 4u);
  struct Fit {
    float forwardPercent = 0.0f;
    std::vector<float> forward, model;
    float fittedPercent = 0.0f;
    std::vector<std::string> told;
  };
  // Forward and Multiple Iterations from the start, the four gates masked by hand or not.
  const auto fit = [&](bool maskedByHand) {
    Fit f;
    std::copy(start.begin(), start.end(), &s.PAR(1));
    for (const int i : inside) s.LMASK(i, 1) = toLogical(maskedByHand);
    const std::size_t shown = session_->boxTexts().size();
    EXPECT_TRUE(session_->choose(testing_support::kForwardCommand, sounding()));
    f.forwardPercent = s.MisfitPercent;
    f.forward.assign(&s.SVOLT(1, 1), &s.SVOLT(1, 1) + kMet1Gates);
    EXPECT_TRUE(session_->choose(testing_support::kMultipleIterationsCommand, sounding()));
    f.model.assign(&s.PAR(1), &s.PAR(1) + s.NumParams);
    f.fittedPercent = s.MisfitPercent;
    f.told = newBoxes(shown);
    EXPECT_EQ(std::vector<Logical>(&s.LMASK(1, 1), &s.LMASK(1, 1) + kMet1Gates) == masks, !maskedByHand);
    return f;
  };
  const Fit masked = fit(true);
  const Fit left = fit(false);
  EXPECT_EQ(masked.told, std::vector<std::string>{});
  EXPECT_EQ(left.told, (std::vector<std::string>{kMet1NoteOfRise, kMet1NoteOfRise})) << "once by each command";
  EXPECT_EQ(left.forwardPercent, masked.forwardPercent);
  EXPECT_EQ(left.fittedPercent, masked.fittedPercent);
  EXPECT_EQ(left.model, masked.model);
  EXPECT_NE(left.model, start) << "the inversion moved the model";
  for (int i = 1; i <= kMet1Gates; ++i) {
    const bool leftOut = std::find(inside.begin(), inside.end(), i) != inside.end();
    const auto at = static_cast<std::size_t>(i - 1);
    EXPECT_EQ(left.forward[at], leftOut ? kMissingValue : masked.forward[at]) << "gate " << i;
  }
  EXPECT_NE(fitShown().find("% RMS, "), std::string::npos) << fitShown();
}

TEST_F(SystemResponseForwardSession, ThePrintedListingHoldsTheSyntheticAndItsDifference) {
  writeRiseAndDecay(session_->folder() / "RISE.TXT");
  import(session_->folder() / "RISE.TXT");
  expectForwardComputed(0.03, kMet1NoteOfRise);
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
