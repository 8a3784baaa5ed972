// EditSBTEM driven as a person drives it: the borehole and magnetic-field dialogs, "> RhoA" against
// its closed form and its refusals, the log-scale rule, the field unit, the current and the error
// bars stored by OK.

#include "tests/dialogs/data_entry_em_fixture.h"

#include "dialogs/dataentry/edit_sb_tem.h"
#include "platform/qt/native_grid.h"

#include <cmath>

namespace orva {
namespace {

using testing_support::EmDataEntryTest;

constexpr int kBoreholeDialog = 258;
constexpr int kFieldDialog = 277;
constexpr int kSbGrid = 1348;
constexpr int kToRhoAButton = 1412;
constexpr int kAskRealValue = 1398;
constexpr int kStepOnButton = 1344;
constexpr int kNanoTeslaButton = 1541;

// Works like the other entry tests: a script is queued, sbTem() runs the dialog to its end, then
// the sounding and the messages are checked. The dialog memory and the last source current are
// shared between runs, so SetUp clears both.
class EditSbTemTest : public EmDataEntryTest {
 protected:
  void SetUp() override {
    EmDataEntryTest::SetUp();
    editSbTemMemory() = DataEntryMemory{};
    lastSourceCurrent() = 0.0f;
    grid_ = kSbGrid;
  }
  static bool sbTem(SoundingRecord& s) {
    bool cancel = true;
    EditSBTEM(s, cancel);
    return !cancel;
  }
  // A borehole sounding: receiver at (0, 0) and 100 m deep, electrodes at east 100 and 200.
  static SoundingRecord borehole(std::string_view unit) {
    // The voltages are 1 and 2, so after a conversion the stored values are the factor itself and
    // twice the factor. The second abscissa is 0 and unused by these tests.
    SoundingRecord s = soundingWith(kSurfaceBoreholeEz, {{1e-3f, 0, 1}, {1e-2f, 0, 2}}, 2, 1);
    s.LengthUnit.assign(unit);
    s.RxDepth = 100.0f;
    s.TxEasting1 = 100.0f;
    s.TxEasting2 = 200.0f;
    return s;
  }
};

TEST_F(EditSbTemTest, TheTypeChoosesTheBoreholeOrTheFieldDialog) {
  // The two groups are told apart by their fields: the magnetic-field dialog has a current field,
  // the borehole dialog a receiver depth.
  const std::pair<std::string_view, int> cases[] = {{kSurfaceBoreholeEz, kBoreholeDialog},
                                                    {kSurfaceBoreholeHz, kBoreholeDialog},
                                                    {kVerticalHFieldTEM, kFieldDialog},
                                                    {kHorizontalHFieldTEM, kFieldDialog}};
  for (const auto& [type, dialog] : cases) {
    SCOPED_TRACE(std::string(type));
    SoundingRecord s = emptySounding(type, 1, 2);
    DialogScript script;
    script.whileShown(dialog).press(kDialogButtonCancel);
    EXPECT_FALSE(sbTem(s));
    ASSERT_EQ(script.shown().size(), 1u);
    const DialogScript::Shown& shown = script.shown()[0];
    EXPECT_EQ(shown.texts.count(1383), dialog == kFieldDialog ? 1u : 0u) << "the current field";
    EXPECT_EQ(shown.texts.count(1519), dialog == kBoreholeDialog ? 1u : 0u) << "the receiver depth field";
    EXPECT_EQ(shown.texts.count(1034), 0u) << "no azimuth";
  }
}

TEST_F(EditSbTemTest, CancelAfterEditsLeavesTheSoundingAsItWas) {
  SoundingRecord s = borehole("(meters)");
  const std::string before = image(s);
  DialogScript script;
  // Changes a grid cell, a text field and the source mode, so each of the three ways to edit is
  // seen to be dropped by Cancel.
  script.whileShown(kBoreholeDialog).cell(kSbGrid, 3, 1, "9").type(1519, "5").press(kStepOnButton).press(kDialogButtonCancel);
  EXPECT_FALSE(sbTem(s));
  EXPECT_EQ(image(s), before);
}

TEST_F(EditSbTemTest, RhoAMultipliesTheVoltagesByTheClosedForm) {
  const double r1 = 100.0, r2 = 200.0, z = 100.0, current = 10.0;
  // With r1^3 = 1e6 and r2^3 = 8e6 this is 2 * pi * 8e12 / (7e6 * 100 * 10), about 7180.8.
  const double metres = 2.0 * 3.14159265358979 * std::pow(r1, 3) * std::pow(r2, 3) / ((std::pow(r2, 3) - std::pow(r1, 3)) * z * current);
  ASSERT_NEAR(metres, 7180.8, 0.05);
  // The formula has six lengths above the line and four below, so the factor goes with length
  // squared: in feet it is multiplied by 0.3048 twice, giving about 667.1.
  const std::pair<std::string_view, double> cases[] = {{"(meters)", metres}, {"(feet)", metres * 0.3048 * 0.3048}};
  for (const auto& [unit, factor] : cases) {
    SCOPED_TRACE(std::string(unit));
    SoundingRecord s = borehole(unit);
    DialogScript script;
    script.whileShown(kBoreholeDialog).press(kToRhoAButton).press(kDialogButtonOk);
    // "> RhoA" asks for the source current in a second dialog. The answer is kept for the next
    // question, as checked at the end.
    script.next().type(kAskRealValue, "10").press(kDialogButtonOk);
    ASSERT_TRUE(sbTem(s));
    EXPECT_TRUE(told_.empty());
    EXPECT_NEAR(s.VOLTS(1, 1), factor, 2e-6 * factor);
    EXPECT_NEAR(s.VOLTS(2, 1), 2 * factor, 4e-6 * factor);
    EXPECT_EQ(lastSourceCurrent(), 10.0f);
  }
}

TEST_F(EditSbTemTest, RhoARefusesADepthOrCurrentOfZeroAndAReceiverAsFarFromBothElectrodes) {
  struct Case {
    std::string name;
    float depth;
    float east2;
    std::string current;
    std::string told;
  };
  // Each case would make the divisor (r2^3 - r1^3) * depth * current zero. In the last, electrodes
  // at east 100 and -100 are both 100 away, so the cubes cancel.
  const Case cases[] = {
      {"a current of 0", 100, 200, "0", "Rx Depth and source current must be greater than 0"},
      {"a depth of 0", 0, 200, "10", "Rx Depth and source current must be greater than 0"},
      {"as far from both", 100, -100, "10", "The receiver is as far from both electrodes: no apparent resistivity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told_.clear();
    SoundingRecord s = borehole("(meters)");
    s.RxDepth = c.depth;
    s.TxEasting2 = c.east2;
    DialogScript script;
    script.whileShown(kBoreholeDialog).press(kToRhoAButton).press(kDialogButtonOk);
    script.next().type(kAskRealValue, c.current).press(kDialogButtonOk);
    // The refusal concerns the conversion alone: the dialog stays usable and OK stores the
    // voltages unconverted.
    ASSERT_TRUE(sbTem(s));
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0].text, c.told);
    EXPECT_EQ(column(s.VOLTS, 1, 2), (std::vector<float>{1, 2})) << "the column as it was";
    EXPECT_TRUE(std::isfinite(s.VOLTS(1, 1)));
  }
}

TEST_F(EditSbTemTest, TheLogScaleIsKeptWhenPresentElseFollowsTheSource) {
  struct Case {
    std::string name;
    bool hasLogScale;
    bool stepOn;
    bool logScale;
  };
  // A sounding that has no flag yet gets a log scale for step off and a linear one for step on.
  // The third case has a linear flag and step off, where the source rule would give log, so it
  // shows that a present flag wins.
  const Case cases[] = {{"new, step off", false, false, true},
                        {"new, step on", false, true, false},
                        {"existing linear, step off", true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundingRecord s = emptySounding(kSurfaceBoreholeHz, 1, 2);
    if (c.hasLogScale) {
      s.LOGDAT(1) = kFalse;
    } else {
      // An empty array means that no flag is present, which differs from a present flag that is
      // false.
      s.LOGDAT = RecordArray<Logical>{};
    }
    DialogScript script;
    DialogScript& answer = script.whileShown(kBoreholeDialog).cell(kSbGrid, 2, 1, "0.001").cell(kSbGrid, 3, 1, "5");
    if (c.stepOn) answer.press(kStepOnButton);
    answer.press(kDialogButtonOk);
    ASSERT_TRUE(sbTem(s));
    EXPECT_EQ(isTrue(s.LOGDAT(1)), c.logScale);
    EXPECT_EQ(s.SourceMode.str(), c.stepOn ? "STEP ON" : "STEP OFF");
  }
}

TEST_F(EditSbTemTest, TheFieldDialogStoresItsUnitCurrentAndErrorBars) {
  SoundingRecord s = emptySounding(kVerticalHFieldTEM, 1, 2);
  s.DataUnit.assign("Amp/M");
  // From column 2 on, a line fills the time, the value, a blank column and the error. The second
  // line ends without an error, which is accepted and stored as 0, whereas the magnetotelluric
  // dialog refuses a cleared error.
  platform::setClipboardText("1e-4\t2.5e-3\t\t1e-4\r\n1e-3\t4e-4\t\t\r\n");
  DialogScript script;
  script.whileShown(kFieldDialog).paste(kSbGrid, 2, 1).press(kNanoTeslaButton).type(1383, "12.5").press(kDialogButtonOk);
  ASSERT_TRUE(sbTem(s));
  EXPECT_TRUE(told_.empty());
  // Recorded before the nanotesla button is pressed, so it shows the unit the sounding came with.
  EXPECT_EQ(script.shown().at(0).checks.at(1540), 1) << "H Amp/m for Amp/M data";
  // view() gives the field with its trailing blanks, ten characters in all, so the padding is
  // compared too.
  EXPECT_EQ(s.DataUnit.view(), "nT        ");
  EXPECT_EQ(s.AMPS(1), 12.5f);
  EXPECT_EQ(column(s.VOLTS, 1, 2), (std::vector<float>{2.5e-3f, 4e-4f}));
  EXPECT_EQ(column(s.UVOLTS, 1, 2), (std::vector<float>{1e-4f, 0})) << "the error bars kept, an empty one 0";
  EXPECT_EQ(s.NumAbscissae, 2);
}

}  // namespace
}  // namespace orva
