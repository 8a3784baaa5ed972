// EditMT driven as a person drives it: the dialog of each type, the pairs and E/H layouts stored by
// OK, the marine frequency column, Normalize and UnNormalize, the F14.6 geometry file and what
// Cancel leaves.

#include "tests/dialogs/data_entry_em_fixture.h"

#include "dialogs/dataentry/edit_mt.h"
#include "platform/qt/native_grid.h"

#include <cmath>

namespace orva {
namespace {

using testing_support::EmDataEntryTest;
using testing_support::ToldAtCell;

constexpr int kMtGrid = 1156;
constexpr int kNormalize = 1442;
constexpr int kUnNormalize = 1443;
// The Controlled "> RhoA" id in the E/H dialog is the same number that the borehole dialog uses;
// here a press must leave the pasted values as they are.
constexpr int kEhRhoAButton = 1412;

// A test queues its steps in a DialogScript, calls mt(), which runs the dialog to its end, and
// then looks at the sounding, at told_ and at what the script recorded. The script has to exist
// before the call, because EditMT returns only once the dialog has closed.
class EditMtTest : public EmDataEntryTest {
 protected:
  void SetUp() override {
    EmDataEntryTest::SetUp();
    // The dialog's memory outlives a test, so it is put back to its defaults here; otherwise one
    // test's entries could show up in the next.
    editMtMemory() = DataEntryMemory{};
    grid_ = kMtGrid;
  }
  static bool mt(SoundingRecord& s) {
    // Starts as true, so the result says "stored" only when EditMT itself clears the flag.
    bool cancel = true;
    EditMT(s, cancel);
    return !cancel;
  }
};

TEST_F(EditMtTest, TheDataTypeChoosesTheDialog) {
  struct Case {
    std::string_view type;
    int dialog;
    std::string caption;
  };
  const Case cases[] = {
      {kCircularLoopHz, 231, "Frequency EM Data Entry/Edit"},
      {kMarineFEMInlineE, 239, "Marine fCSEM Data Entry/Edit"},
      {kMarineFEMBroadsideE, 239, "Marine fCSEM Data Entry/Edit"},
      {kMarineTEMEHData, 279, "Marine TEM E/H Data Entry/Edit"},
      {kControlledSourceMT, 260, "Controlled Source Magnetotelluric Data Entry/Edit"},
      {kMagnetotelluricData, 134, "Magnetotelluric Data Entry/Edit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type));
    SoundingRecord s = emptySounding(c.type, 2, 1);
    DialogScript script;
    script.whileShown(c.dialog).press(kDialogButtonCancel);
    EXPECT_FALSE(mt(s));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, c.caption);
    EXPECT_EQ(script.shown()[0].texts.count(1034), c.dialog == 260 ? 0u : 1u) << "dialog 260 has no azimuth";
  }
}

TEST_F(EditMtTest, PairsAreStoredWithTheirErrorsAsTypedAndTheTextsBlankedOnOk) {
  // With two abscissa columns a row reads frequency, second abscissa, amplitude, phase. The second
  // abscissa is 0 in both rows, so a dialog that followed the selector set below would pick up
  // zeros instead of 100 and 10.
  SoundingRecord s = soundingWith(kMagnetotelluricData, {{100, 0, 10, 45}, {10, 0, 20, 50}}, 2);
  s.SoundingMode = 2;
  s.UVOLTS(1, 1) = 5.25f;
  s.UVOLTS(1, 2) = 2.5f;
  // The tab lets the two runs be told apart: Cancel must keep it, while OK stores a blank in its
  // place.
  s.Reference.assign("REMOTE\tA");
  const std::string before = image(s);
  DialogScript cancel;
  cancel.whileShown(134).cell(kMtGrid, 3, 1, "11").press(kDialogButtonCancel);
  EXPECT_FALSE(mt(s));
  EXPECT_EQ(image(s), before) << "Cancel leaves the selector and the texts as they were";

  DialogScript ok;
  // Cells are given as column, then row. Column 4 holds the amplitude error, 6 the phase and 7 the
  // phase error, so these three edits end in UVOLTS(2, 1), UVOLTS(2, 2) and VOLTS(2, 2). The
  // errors of row 1 are left alone to show that unedited ones survive exactly.
  ok.whileShown(134)
      .cell(kMtGrid, 4, 2, "12.75")
      .cell(kMtGrid, 7, 2, "3.5")
      .cell(kMtGrid, 6, 2, "-45")
      .type(1148, "1.5")
      .press(kDialogButtonOk);
  ASSERT_TRUE(mt(s));
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(ok.shown().at(0).texts.at(1153), "REMOTE A");
  // The recorded texts date from before the script's steps, which is why this field reads 0 here
  // although 1.5 is typed into it and stored.
  EXPECT_EQ(std::stof(ok.shown().at(0).texts.at(1148)), 0.0f);
  EXPECT_EQ(s.SoundingMode, 1);
  EXPECT_EQ(s.NumGraphs, 2);
  EXPECT_EQ(s.NumAbscissae, 1);
  // The amplitude graph is logarithmic and the phase graph linear; a phase may be negative, like
  // the -45 typed above, and has no logarithm then.
  EXPECT_TRUE(isTrue(s.LOGDAT(1)));
  EXPECT_FALSE(isTrue(s.LOGDAT(2)));
  EXPECT_EQ(column(s.TIME, 1, 2), (std::vector<float>{100, 10})) << "TIME column 1, not the old selector's";
  EXPECT_EQ(column(s.UVOLTS, 1, 2), (std::vector<float>{5.25f, 12.75f})) << "errors as typed, not as shown";
  EXPECT_EQ(column(s.UVOLTS, 2, 2), (std::vector<float>{2.5f, 3.5f}));
  EXPECT_EQ(column(s.VOLTS, 2, 2), (std::vector<float>{45, -45}));
  EXPECT_EQ(s.Reference.str(), "REMOTE A");
  EXPECT_EQ(s.Statics, 1.5f);
}

TEST_F(EditMtTest, EmptyAndNonNumericCellsAreToldAtTheirCell) {
  struct Case {
    std::string name;
    std::string clipboard;  // pasted at row 1 when not empty
    ToldAtCell told;
  };
  // The expected position is column, then row. Pasting the heading at column 2, row 1 puts "Freq"
  // in the first cell checked, so the message names (2, 1) and not one of the later words. The
  // empty fourth field falls on column 5, which keeps the phase in column 6.
  const Case cases[] = {
      {"a cleared phase error", "", {"Not all cells contain valid values", 7, 2}},
      {"a spreadsheet's heading line pasted into an empty grid", "Freq\tRho\tErr\t\tPhase\tErr\r\n100\t10\t5\t\t45\t2\r\n",
       {"Not all cells contain valid values", 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told_.clear();
    SoundingRecord s = c.clipboard.empty() ? soundingWith(kMagnetotelluricData, {{100, 10, 45}, {10, 20, 50}}, 1)
                                           : emptySounding(kMagnetotelluricData, 2, 1);
    const std::string before = image(s);
    DialogScript script;
    // whileShown returns the script to add steps to, so the two kinds of case can put a different
    // edit before the same OK.
    DialogScript& answer = script.whileShown(134);
    if (c.clipboard.empty()) {
      answer.cell(kMtGrid, 7, 2, "");
    } else {
      platform::setClipboardText(c.clipboard);
      answer.paste(kMtGrid, 2, 1);
    }
    answer.press(kDialogButtonOk);
    // OK refuses and the dialog stays open; the script then cancels it, hence false and a single
    // message.
    EXPECT_FALSE(mt(s));
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0], c.told);
    EXPECT_EQ(image(s), before);
  }
}

TEST_F(EditMtTest, MarineFrequencyDataKeepTheFrequencyInColumnOneAndTheOffsetsInTwo) {
  SoundingRecord s = emptySounding(kMarineFEMBroadsideE, 2, 2);
  // The last frequency used is shared state that fills the frequency field of a new sounding. It
  // is 0.25 when the dialog opens, and OK replaces it with the typed 0.5.
  stateCommon().LastFemFrequency = 0.25f;
  // The pasted first field is the offset. The frequency comes from its own field and is written to
  // TIME column 1 of both rows, giving 0.5, 0.5 beside 1000, 2000.
  platform::setClipboardText("1000\t1e-11\t5\t\t30\t2\r\n2000\t1e-12\t5\t\t60\t2\r\n");
  DialogScript script;
  script.whileShown(239).paste(kMtGrid, 2, 1).type(1125, "0.5").type(1347, "0.3").press(kDialogButtonOk);
  ASSERT_TRUE(mt(s));
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(std::stof(script.shown().at(0).texts.at(1125)), 0.25f);
  EXPECT_FALSE(script.shown().at(0).enabled.at(1123));
  EXPECT_EQ(s.NumAbscissae, 2);
  // The selector names column 2 because the offsets vary there, while column 1 repeats one
  // frequency.
  EXPECT_EQ(s.SoundingMode, 2);
  EXPECT_EQ(column(s.TIME, 1, 2), (std::vector<float>{0.5f, 0.5f}));
  EXPECT_EQ(column(s.TIME, 2, 2), (std::vector<float>{1000, 2000}));
  EXPECT_EQ(column(s.VOLTS, 1, 2), (std::vector<float>{1e-11f, 1e-12f}));
  EXPECT_EQ(s.SeaResistivity, 0.3f);
  EXPECT_EQ(stateCommon().LastFemFrequency, 0.5f);
}

TEST_F(EditMtTest, EHDataAreOneLinearGraphWithoutErrorsAndRhoADoesNothing) {
  SoundingRecord s = emptySounding(kMarineTEMEHData, 2, 1);
  s.DipoleLength = 100.0f;  // the source and the sea a solver can use
  s.SeaResistivity = 0.3f;
  // This grid has no error columns: from column 2 on, a line fills the time, the first value, a
  // blank column and the second value, so the values sit in columns 3 and 5.
  platform::setClipboardText("0.1\t2.5\t\t3.5\r\n1\t4.5\t\t5.5\r\n");
  DialogScript script;
  script.whileShown(279).paste(kMtGrid, 2, 1).press(kEhRhoAButton).press(1344).press(kDialogButtonOk);
  ASSERT_TRUE(mt(s));
  EXPECT_TRUE(told_.empty());
  // Both value columns belong to one graph here, unlike the amplitude and phase pairs, which count
  // as two.
  EXPECT_EQ(s.NumGraphs, 1);
  EXPECT_FALSE(isTrue(s.LOGDAT(1)) || isTrue(s.LOGDAT(2)));
  EXPECT_EQ(column(s.VOLTS, 1, 2), (std::vector<float>{2.5f, 4.5f}));
  EXPECT_EQ(column(s.VOLTS, 2, 2), (std::vector<float>{3.5f, 5.5f}));
  EXPECT_EQ(column(s.UVOLTS, 1, 2), (std::vector<float>{0, 0}));
  EXPECT_EQ(s.SourceMode.str(), "STEP ON");
}

TEST_F(EditMtTest, NormalizeScalesTheAmplitudesByTheLoopGeometryAndUnNormalizeRestoresThem) {
  struct Case {
    std::string unit;
    float factor;
  };
  // The factor is 4 * RxX^3 / LoopSizeX^2 with lengths in metres. For 100 and 10 metres that is 4
  // * 1000000 / 100 = 40000, so 2e-3 becomes 80. In feet the lengths are 30.48 and 3.048 metres
  // and the factor is about 12192.
  const Case cases[] = {{"(meters)", 40000.0f}, {"(feet)", 4.0f * std::pow(30.48f, 3.0f) / (3.048f * 3.048f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    told_.clear();
    SoundingRecord s = soundingWith(kCircularLoopHz, {{100, 2e-3f, 10}, {1000, 3e-4f, 20}}, 1);
    s.LengthUnit.assign(c.unit);
    s.RxX = 100.0f;
    s.LoopSizeX = 10.0f;
    DialogScript normalize;
    normalize.whileShown(231).press(kNormalize).press(kDialogButtonOk);
    ASSERT_TRUE(mt(s));
    EXPECT_NEAR(s.VOLTS(1, 1), 2e-3f * c.factor, 2e-6f * c.factor);
    EXPECT_NEAR(s.VOLTS(2, 1), 3e-4f * c.factor, 3e-7f * c.factor);
    DialogScript both;
    both.whileShown(231).press(kNormalize).press(kUnNormalize).press(kDialogButtonOk);
    // Taken after the first run, so it is the normalized value: 12 in metres. The second run
    // multiplies and divides it by the same factor, and must come back to within a millionth, as
    // float steps need not cancel exactly.
    const float before = s.VOLTS(2, 1);
    ASSERT_TRUE(mt(s));
    EXPECT_NEAR(s.VOLTS(2, 1), before, 1e-6f * before);
    EXPECT_TRUE(told_.empty());
  }
  // A zero diameter, which the field (1e-9 and above) cannot show, leaves it empty: Normalize and OK
  // name it, the column left alone and nothing stored.
  SoundingRecord s = soundingWith(kCircularLoopHz, {{100, 2e-3f, 10}}, 1);
  s.RxX = 100.0f;
  DialogScript refused;
  refused.whileShown(231).press(kNormalize).press(kDialogButtonOk);
  EXPECT_FALSE(mt(s)) << "the script's Cancel ends the dialog OK refused";
  EXPECT_EQ(s.VOLTS(1, 1), 2e-3f);
  EXPECT_EQ(s.LoopSizeX, 0.0f);
  // One message comes from Normalize and one from OK, as both need the diameter.
  ASSERT_EQ(told_.size(), 2u);
  for (const auto& box : told_) {
    EXPECT_EQ(box.text, "Tx Diameter: the field is empty; it needs a number. Nothing was stored.");
  }
}

TEST_F(EditMtTest, TheFrequenciesAreSavedAsF14Point6) {
  SoundingRecord s = soundingWith(kMagnetotelluricData, {{50, 10, 45}, {0.00125f, 20, 50}}, 1);
  const std::string file = (folder_.path() / "BASE").string();
  StandardDialogScript files;
  files.chooseFiles({file});
  DialogScript script;
  // The file is written when the button is pressed, so the Cancel that follows drops the edits but
  // not the file. The chosen name has no extension and gets ".GEO".
  script.whileShown(134).press(kSaveGeometryAsButton).press(kDialogButtonCancel);
  EXPECT_FALSE(mt(s));
  EXPECT_EQ(testing_support::fileContent(file + ".GEO"), "     50.000000\r\n      0.001250\r\n");
  // A field is 14 characters wide. Without a decimal point its last six digits are decimals, so
  // 125 reads as 0.000125; a written point takes precedence, so 2.500000 stays 2.5.
  testing_support::writeWholeFile(file + ".GEO", "           125\r\n      2.500000\r\n");
  files.chooseFiles({file + ".GEO"});
  DialogScript open;
  open.whileShown(134).press(kOpenGeometryButton).press(kDialogButtonOk);
  ASSERT_TRUE(mt(s));
  EXPECT_EQ(column(s.TIME, 1, 2), (std::vector<float>{0.000125f, 2.5f})) << "six implied decimals";
}

}  // namespace
}  // namespace orva
