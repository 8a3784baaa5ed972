// A system response from its entry to the solver, as a geophysicist takes it: a transmitter turn-off
// with a linear ramp seen through a receiver low-pass, with noise, 400 samples pasted and typed into
// the entry dialog; processed in the System Response window (truncate, decimate by 2, resample to
// 100 log-spaced samples) with the real prompts answered, saved as a .SYS file that matches its
// golden copy, normalised by OK; then attached to the example sounding MET1, whose land TEM
// response it smooths at the early gates and leaves as it was at the late ones.

#include "dialogs/commands/model_choice_dialogs.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/dataentry/edit_sys_response.h"
#include "forward/calc_tem.h"
#include "platform/qt/native_grid.h"
#include "tests/dialogs/data_entry_tem_fixture.h"
#include "tests/plots/example_sounding.h"
#include "tests/plots/sysresp/system_window_fixture.h"
#include "tests/support/collecting_context.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace orva {
namespace {

constexpr int kFlowSamples = 400;
constexpr double kFlowRamp = 0.003;     // ms: the transmitter current falls linearly to 0 over it
constexpr double kFlowLowPass = 0.0005;  // ms: the receiver's time constant
constexpr double kFlowStep = 0.00002;   // ms between samples
constexpr int kFlowIntegerField = 1167;
constexpr int kFlowResamplePrompt = 244;
constexpr int kFlowResampleCount = 1361;
constexpr int kFlowResampleLogBox = 1370;
constexpr int kFlowSaveAs = 40021;
constexpr int kFlowTruncate = 40195;
constexpr int kFlowDecimate = 40194;
constexpr int kFlowResample = 40197;
constexpr int kFlowOk = 40186;

// The ramp's current derivative through the low-pass (unit height for the ramp's length), and a
// noise of 0.2 % of that height from a fixed sequence.
std::vector<std::pair<double, double>> authoredResponse() {
  std::vector<std::pair<double, double>> samples;
  std::uint32_t seed = 12345;
  for (int i = 1; i <= kFlowSamples; ++i) {
    const double t = kFlowStep * i;
    const double rising = 1.0 - std::exp(-std::min(t, kFlowRamp) / kFlowLowPass);
    const double value = t <= kFlowRamp ? rising : rising * std::exp(-(t - kFlowRamp) / kFlowLowPass);
    seed = seed * 1664525u + 1013904223u;
    const double noise = 0.002 * (static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0);
    samples.emplace_back(t, value + noise);
  }
  return samples;
}

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", v);
  return text;
}

std::string fileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SystemResponseFlowTest : public testing_support::TemEntryTest {
 protected:
  void SetUp() override {
    TemEntryTest::SetUp();
    editSysResponseMemory() = DataEntryMemory{};
    systemProcessingMemory() = SystemProcessingMemory{};
    grid_ = kSysResponseGrid;
    settingsCommon().SystemW = 700;
    stateCommon().SystemH = 560;
  }
  void TearDown() override {
    systemProcessingMemory() = SystemProcessingMemory{};
    TemEntryTest::TearDown();
  }
};

TEST_F(SystemResponseFlowTest, AnAuthoredResponseIsEnteredProcessedSavedAndSmoothsMET1sEarlyGates) {
  // Read first: the file chooser makes the chosen file's folder the current one.
  const std::string golden = fileText("fixtures/system_response/ramp_lowpass_processed.SYS");
  ASSERT_FALSE(golden.empty());
  SoundingRecord met1 = testing_support::exampleSounding("MET1");
  ASSERT_GT(met1.NumPoints, 20);
  SoundingRecord sounding = met1;

  // Entry: 399 samples pasted, the last typed.
  const std::vector<std::pair<double, double>> samples = authoredResponse();
  std::string clipboard;
  for (int i = 0; i < kFlowSamples - 1; ++i) clipboard += number(samples[i].first) + "\t" + number(samples[i].second) + "\r\n";
  platform::setClipboardText(clipboard);
  DialogScript entry;
  entry.whileShown(kSysResponseDialog)
      .paste(kSysResponseGrid, 2, 1)
      .cell(kSysResponseGrid, 2, kFlowSamples, number(samples.back().first))
      .cell(kSysResponseGrid, 3, kFlowSamples, number(samples.back().second))
      .press(kDialogButtonOk);
  bool cancel = true;
  EditSysResponse(sounding, cancel);
  ASSERT_FALSE(cancel);
  ASSERT_EQ(sounding.NumSystem, kFlowSamples);
  EXPECT_FLOAT_EQ(sounding.TSYSTEM(kFlowSamples), static_cast<float>(kFlowStep * kFlowSamples));

  // Processing, with the prompts answered as a person answers them.
  const std::string saved = (folder_.path() / "RAMP.SYS").string();
  StandardDialogScript files;
  files.chooseFiles({saved});
  DialogScript prompts;
  prompts.next().type(kFlowIntegerField, "2").press(kDialogButtonOk);
  prompts.whileShown(kFlowResamplePrompt).type(kFlowResampleCount, "100").press(kFlowResampleLogBox).press(kDialogButtonOk);
  // One command at a time: a prompt's loop takes the events that wait while it is shown.
  testing_support::whenSystemWindowShows([](platform::NativeWindow& w) {
    return platform::simulateMenuChoice(w, kFlowTruncate) && platform::simulateMenuChoice(w, kFlowDecimate);
  });
  testing_support::whenSystemWindowShows([&sounding](platform::NativeWindow& w) {
    return sounding.NumSystem == kFlowSamples / 2 && platform::simulateMenuChoice(w, kFlowResample);
  });
  testing_support::whenSystemWindowShows([&sounding](platform::NativeWindow& w) {
    return sounding.NumSystem == 100 && platform::simulateMenuChoice(w, kFlowSaveAs) &&
           platform::simulateToolbarClick(w, kFlowOk);
  });
  int window = 0;
  PlotFrame frame;
  SystemResponseWindow(sounding, window, "RAMP.SYS", frame, cancel, AskInteger, ResampleDialog);
  ASSERT_FALSE(cancel);
  EXPECT_TRUE(told_.empty());
  ASSERT_EQ(prompts.shown().size(), 2u);
  EXPECT_EQ(prompts.shown()[0].dialog, 136) << "the decimation factor asked";
  ASSERT_EQ(sounding.NumSystem, 100);
  for (int i = 2; i <= 100; ++i) ASSERT_GT(sounding.TSYSTEM(i), sounding.TSYSTEM(i - 1)) << i;
  EXPECT_NEAR(responseArea(sounding.SYSTEM.values(), sounding.TSYSTEM.values(), 100), 1.0, 1e-5);
  EXPECT_EQ(fileText(saved), golden);

  // The solver. A response of unit area delays a smooth decay by its centre time (to first order;
  // the late response of a linear ramp starts at the ramp's middle): counted from there, the gates
  // see the response without it, but for a term of the response's spread over the gate time
  // squared (about 0.5 % at ten ramp lengths), and a smoothed one at the earliest gates.
  double centre = 0.0;
  double lastTime = 0.0;
  double lastMoment = 0.0;
  for (int i = 1; i <= sounding.NumSystem; ++i) {
    const double t = sounding.TSYSTEM(i);
    const double moment = t * static_cast<double>(sounding.SYSTEM(i));
    centre += 0.5 * (t - lastTime) * (moment + lastMoment);
    lastTime = t;
    lastMoment = moment;
  }
  EXPECT_NEAR(centre, 0.5 * kFlowRamp + kFlowLowPass, 0.1 * kFlowRamp) << "the ramp's middle and the filter's delay";
  for (int i = 1; i <= sounding.NumPoints; ++i) sounding.TIME(i, 1) += static_cast<float>(centre);
  testing_support::CollectingContext context;
  CalcTEM(met1, context);
  CalcTEM(sounding, context);
  int late = 0;
  for (int i = 1; i <= met1.NumPoints; ++i) {
    const double plain = met1.SVOLT(i, 1);
    const double filtered = sounding.SVOLT(i, 1);
    ASSERT_TRUE(std::isfinite(filtered)) << i;
    if (static_cast<double>(met1.TIME(i, 1)) > 10.0 * kFlowRamp) {
      EXPECT_NEAR(filtered, plain, 0.01 * std::fabs(plain)) << "gate " << i << " at " << met1.TIME(i, 1) << " ms";
      ++late;
    }
  }
  EXPECT_GT(late, 10);
  EXPECT_GT(std::fabs(static_cast<double>(sounding.SVOLT(1, 1) / met1.SVOLT(1, 1)) - 1.0), 0.01) << "the earliest gate is smoothed";
}

}  // namespace
}  // namespace orva
