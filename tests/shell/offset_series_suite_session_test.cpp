// The model suite of a marine TEM offset series, in the marine menus (--marine) with the dialogs
// answered by script: inline E, broadside E and crossline H series typed in by File > New >
// Sounding > Marine TEM Data as a "Spacing Sounding (Geometric)" (offsets 300, 600, 1200 and 2400 m
// at 1 s, a source 250 m long), and the joint E/H series merged from an inline E and a crossline H
// one. Calculate > Model Suite, three members varying the top layer's resistivity (the second at the
// model's own), computes every member at the series' offsets with its source length (the second
// member gives what Calculate > Forward gives at those offsets), its parameters page shows that
// source length, and its window draws the members along the offsets. Generated abscissae are
// offsets too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/no_value.h"
#include "base/diagnostics.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "forward/calc_mtem.h"
#include "shell/core/menu_mode_option.h"
#include "shell/shell.h"
#include "suite/suite_state.h"
#include "tests/plots/plot_trace.h"
#include "tests/shell/merged_eh_sets.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/recording_device.h"
#include "tests/support/script_number_texts.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::offset_series_suite {
namespace {

using testing_support::ScriptedSession;

constexpr int kModelSuiteCommand = 40151;
constexpr int kInlineButton = 1340;
constexpr int kBroadsideButton = 1341;
constexpr int kCrosslineButton = 1502;
constexpr int kSourceLengthField = 1060;  // of the marine TEM entry dialog
constexpr int kSuiteParametersPage = 206;
constexpr int kSuiteBaseModelPage = 207;
constexpr int kSuiteVariationPage = 209;
constexpr int kSuiteAbscissaPage = 211;
constexpr int kWizardNext = 1355;
constexpr int kCurveCountField = 1351;
constexpr int kVaryResistivityButton = 1571;
constexpr int kSuiteSourceLengthField = 1382;
constexpr int kVariationGrid = 1006;
constexpr int kExistingAbscissaButton = 1358;
constexpr int kGenerateAbscissaButton = 1359;
constexpr int kAbscissaCountField = 1361;
constexpr int kAbscissaStartField = 1360;
constexpr int kAbscissaEndField = 1362;
constexpr int kSuiteMembers = 3;
constexpr float kSourceLength = 250.0f;  // m
constexpr float kSharedTime = 1.0f;      // s

const std::vector<float> kOffsets = {300.0f, 600.0f, 1200.0f, 2400.0f};
const std::vector<float> kEValues = {2.75f, 1.9f, 1.125f, 0.8f};
const std::vector<float> kHValues = {2e-3f, 1e-3f, 4e-4f, 1e-4f};

std::string text(float value) { return testing_support::pythonRepr(value); }

class OffsetSeriesSuite : public ::testing::Test {
 protected:
  // A fresh program in the marine menus, with no suite.
  void begin() {
    session_.reset();
    suiteState() = SuiteState{};
    session_ = std::make_unique<ScriptedSession>(std::vector<std::string>{std::string(menuModeOption(MenuMode::Marine))});
    ASSERT_TRUE(session_->start());
  }
  void TearDown() override {
    session_.reset();
    suiteState() = SuiteState{};
  }
  Shell& shell() { return session_->shell(); }
  int window() const { return stateCommon().SoundingWindow; }

  // File > New > Sounding > Marine TEM Data: an offset series of the type at kSharedTime in a sea
  // 100 m deep of 0.3 ohm-m, its source 250 m long.
  void typeIn(int typeButton, const std::string& name, const std::vector<float>& values) {
    DialogScript script;
    testing_support::declineStoringOpenSounding(shell(), script);
    script.whileShown(testing_support::kMarineTemDialog)
        .press(typeButton)
        .press(testing_support::kSpacingSoundingButton)
        .type(testing_support::kSharedTimeField, text(kSharedTime))
        .type(1346, "100")
        .type(1516, "95")
        .type(1519, "100")
        .type(1347, "0.3")
        .press(kDialogButtonOk);
    DialogScript& grid =
        script.whileShown(testing_support::kMarineTemEntryDialog).type(kSourceLengthField, text(kSourceLength));
    for (std::size_t k = 0; k < kOffsets.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      grid.cell(testing_support::kTimeSeriesGrid, 2, row, text(kOffsets[k]))
          .cell(testing_support::kTimeSeriesGrid, 3, row, text(values[k]));
    }
    grid.press(kDialogButtonOk);
    script.next().type(testing_support::kSoundingNameField, name).press(kDialogButtonOk);
    ASSERT_TRUE(session_->choose(testing_support::kNewMarineTem, kRootWindow));
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_->boxTexts());
    ASSERT_EQ(shell().WorkSounding.SoundingMode, 2);
  }

  // The series of the case open in the sounding window: typed in, or joined from an inline E and a
  // crossline H series.
  void open(int typeButton) {
    if (typeButton != 0) {
      typeIn(typeButton, "SERIES", typeButton == kCrosslineButton ? kHValues : kEValues);
      return;
    }
    typeIn(kInlineButton, "E", kEValues);
    typeIn(kCrosslineButton, "H", kHValues);
    ASSERT_TRUE(testing_support::merged_eh::merge(*session_, 1, 2, "JOINT"))
        << ::testing::PrintToString(session_->boxTexts());
    ASSERT_EQ(shell().WorkSounding.DataType.view(), kMarineTEMEHData);
  }

  // Calculate > Model Suite: the model type as the model has it, three members of the top layer's
  // resistivity (half, once and twice the model's), the abscissae as the abscissa page is answered.
  void runSuite(const std::function<void(DialogScript&)>& abscissae) {
    const float rho = shell().WorkSounding.PAR(1);
    DialogScript& script = session_->dialogs;
    script.next().press(kDialogButtonOk);
    script.whileShown(kSuiteParametersPage)
        .type(kCurveCountField, std::to_string(kSuiteMembers))
        .press(kVaryResistivityButton)
        .press(kWizardNext);
    script.whileShown(kSuiteBaseModelPage).press(kWizardNext);
    script.whileShown(kSuiteVariationPage)
        .cell(kVariationGrid, 2, 1, text(rho / 2.0f))
        .cell(kVariationGrid, 2, 2, text(rho))
        .cell(kVariationGrid, 2, 3, text(rho * 2.0f))
        .moveTo(kVariationGrid, 2, 1)
        .press(kWizardNext);
    abscissae(script.whileShown(kSuiteAbscissaPage));
    ASSERT_TRUE(session_->choose(kModelSuiteCommand, window()));
    ASSERT_GT(stateCommon().SuiteWindow, 0);
  }

  // The source length the suite's parameters page showed.
  float shownSourceLength() const {
    for (const DialogScript::Shown& shown : session_->dialogs.shown()) {
      if (shown.dialog == kSuiteParametersPage) return std::stof(shown.texts.at(kSuiteSourceLengthField));
    }
    ADD_FAILURE() << "no parameters page";
    return 0.0f;
  }

  // The texts the suite window draws.
  std::vector<std::string> suiteWindowTexts() {
    testing_support::RecordingDevices devices;
    session_->expose(stateCommon().SuiteWindow);
    std::vector<std::string> texts;
    for (const testing_support::TraceText& t : testing_support::traceTexts(devices.screen)) texts.push_back(t.text);
    return texts;
  }

  std::unique_ptr<ScriptedSession> session_;
};

bool holds(const std::vector<std::string>& texts, const std::string& wanted) {
  return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

TEST_F(OffsetSeriesSuite, EveryMemberIsComputedAtTheOffsetsWithTheSourceLengthAndDrawnAlongThem) {
  const struct {
    const char* name;
    int typeButton;  // 0: the joint E/H series
    bool linearAxis;
  } cases[] = {{"inline E", kInlineButton, true},
               {"broadside E", kBroadsideButton, true},
               {"crossline H", kCrosslineButton, true},
               {"joint E/H", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin();
    open(c.typeButton);
    ASSERT_TRUE(session_->choose(testing_support::kForwardCommand, window()));
    const std::vector<std::string> forwardTold = session_->boxTexts();
    const SoundingRecord forward = shell().WorkSounding;
    const std::size_t shown = session_->boxTexts().size();
    runSuite([](DialogScript& page) { page.press(kExistingAbscissaButton).press(kWizardNext); });

    const SuiteState& suite = suiteState();
    const SoundingRecord& base = suite.SuiteBase;
    EXPECT_EQ(shownSourceLength(), forward.DipoleLength) << "the series' source length";
    EXPECT_EQ(base.DipoleLength, forward.DipoleLength);
    EXPECT_EQ(base.SoundingMode, 2) << "points that differ in range";
    ASSERT_EQ(suite.NSuitePoints, static_cast<int>(kOffsets.size()));
    ASSERT_EQ(suite.computedMembers, kSuiteMembers);
    ASSERT_EQ(suite.NSuiteComps, forward.NumComponents);
    for (int i = 1; i <= suite.NSuitePoints; ++i) {
      EXPECT_EQ(base.TIME(i, 2), kOffsets[static_cast<std::size_t>(i - 1)]) << "offset of point " << i;
      EXPECT_EQ(base.TIME(i, 1), kSharedTime) << "time of point " << i;
      for (int comp = 1; comp <= suite.NSuiteComps; ++comp) {
        EXPECT_EQ(suite.response(i, comp, 2), forward.SVOLT(i, comp))
            << "the member at the model's own resistivity, point " << i << " component " << comp;
      }
    }
    // What Forward told of the series, the suite tells of its members.
    const std::vector<std::string> suiteTold = session_->boxTextsSince(shown);
    for (const std::string& told : forwardTold) EXPECT_TRUE(holds(suiteTold, told)) << told;

    const PlotFrame& frame = suite.frames.data[0];
    EXPECT_EQ(isTrue(frame.XLogarithmic), !c.linearAxis);
    const std::vector<std::string> texts = suiteWindowTexts();
    EXPECT_TRUE(holds(texts, "Spacing(m)")) << ::testing::PrintToString(texts);
    EXPECT_FALSE(holds(texts, "Time(Sec)")) << ::testing::PrintToString(texts);
  }
}

TEST_F(OffsetSeriesSuite, GeneratedAbscissaeAreOffsetsAtTheSeriesTime) {
  begin();
  open(kInlineButton);
  runSuite([](DialogScript& page) {
    page.press(kGenerateAbscissaButton)
        .type(kAbscissaCountField, "4")
        .type(kAbscissaStartField, "500")
        .type(kAbscissaEndField, "4000")
        .press(kWizardNext);
  });
  EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts()[0];
  const SuiteState& suite = suiteState();
  const SoundingRecord& base = suite.SuiteBase;
  ASSERT_EQ(suite.NSuitePoints, 4);
  ASSERT_EQ(suite.computedMembers, kSuiteMembers);
  EXPECT_EQ(base.DipoleLength, kSourceLength);
  // Forward's calculation of the series at the generated offsets.
  SoundingRecord atGenerated = shell().WorkSounding;
  atGenerated.NumPoints = 4;
  for (int i = 1; i <= 4; ++i) {
    const float offset = 500.0f * std::pow(2.0f, static_cast<float>(i - 1));
    EXPECT_NEAR(base.TIME(i, 2), offset, 1e-3f) << "generated offset " << i;
    EXPECT_EQ(base.TIME(i, 1), kSharedTime) << "the series' time at point " << i;
    atGenerated.TIME(i, 2) = base.TIME(i, 2);
  }
  CollectedDiagnostics messages;
  CalcMTEM(atGenerated, SolverContext{messages, settingsCommon().Method, true});
  EXPECT_TRUE(messages.texts().empty());
  for (int i = 1; i <= 4; ++i) {
    EXPECT_LT(std::fabs(suite.response(i, 1, 2)), kInvalidMisfit) << "a value at point " << i;
    EXPECT_EQ(suite.response(i, 1, 2), atGenerated.SVOLT(i, 1)) << "point " << i;
  }
  EXPECT_EQ(isTrue(suite.frames.data[0].XLogarithmic), false) << "an inline series' offsets are linear";
}

}  // namespace
}  // namespace orva::offset_series_suite
