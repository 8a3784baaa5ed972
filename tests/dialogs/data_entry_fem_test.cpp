// EditFEM and EditEMCond driven as a person drives them: keys typed into cells, blocks pasted,
// radio and push buttons pressed through the dialog's own loop; the sounding they leave, the
// messages they show and the run's last frequency-EM geometry.

#include "tests/dialogs/data_entry_em_fixture.h"

#include "base/no_value.h"
#include "platform/qt/native_grid.h"
#include "toolkit/resources/resource_bundle.h"

#include <map>
#include <vector>

namespace orva {
namespace {

using testing_support::EmDataEntryTest;
using testing_support::ToldAtCell;

// Dialog and grid ids are used in pairs: a script waits for the dialog id and addresses cells
// through the grid id of that same dialog.
constexpr int kPercentDialog = 129;
constexpr int kPercentGrid = 1129;
constexpr int kPpmDialog = 224;
constexpr int kPpmGrid = 1400;
constexpr int kEmCondGrid = 1241;
// The three mode buttons follow the order of SoundingMode: both modes is stored as 1, HMD only as
// 2, VMD only as 3.
constexpr int kBothModes = 1238;
constexpr int kHmdOnly = 1239;
constexpr int kVmdOnly = 1240;
constexpr int kInstrumentTableButton = 1253;

// Runs one of the two editors on a record and turns its cancel flag into "was the record stored".
// A DialogScript must be complete before fem() or emCond() is called, because the dialog's loop
// runs inside that call and takes its keys and presses from the script.
class EditFemTest : public EmDataEntryTest {
 protected:
  bool fem(SoundingRecord& s) {
    // The grid depends on the record's data unit, so DataUnit has to be set before fem() is
    // called.
    grid_ = femDialogFor(s).grid;
    // Starts as true so that an editor which returns without touching the flag counts as
    // cancelled, not as an OK.
    bool cancel = true;
    EditFEM(s, cancel);
    return !cancel;
  }
  bool emCond(SoundingRecord& s) {
    grid_ = kEmCondGrid;
    bool cancel = true;
    EditEMCond(s, cancel);
    return !cancel;
  }
};

TEST_F(EditFemTest, TheDataUnitChoosesTheDialogAndItsButtons) {
  struct Case {
    std::string_view unit;
    int dialog;
    std::string openButton;
  };
  // The units are padded with blanks to ten characters, so the choice of dialog has to work on the
  // padded text.
  const Case cases[] = {{"(ppm)     ", kPpmDialog, "Open Geometry"}, {"(%)       ", kPercentDialog, "Open Frequencies"},
                        {"", kPercentDialog, "Open Frequencies"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit));
    SoundingRecord s = emptySounding(kHorizontalCoplanar);
    s.DataUnit.assign(c.unit);
    DialogScript script;
    script.whileShown(c.dialog).press(kDialogButtonCancel);
    EXPECT_FALSE(fem(s));
    // Stops the test here if no dialog came up, since the lines below index the first one. The
    // exact count also rules out a second dialog or a repeat.
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].dialog, c.dialog);
    EXPECT_EQ(script.shown()[0].caption, "Frequency EM Data Entry/Edit");
    EXPECT_EQ(script.shown()[0].texts.at(1016), c.openButton);
  }
}

// In mode 2 the spacing varies from row to row, while height and frequency are one value each for
// the whole sounding, typed in fields 1125 and 1126. OK must write those two into every row, the
// pasted one included.
TEST_F(EditFemTest, ASpacingSoundingTakesItsFixedQuantitiesFromTheBox) {
  // A point lists frequency, spacing, height and then the two readings. Both points share 880 and
  // height 1, as a spacing sounding requires.
  SoundingRecord s = soundingWith(kVerticalCoplanar, {{880, 10, 1, 5, 3}, {880, 20, 1, 4, 2}}, 3);
  s.SoundingMode = 2;
  // Pasted at column 2 of row 3, the fields fall on columns 2 to 5: spacing 40, first reading
  // -2.5, nothing for column 4, second reading 0.25. Without the empty field the 0.25 would land
  // one column too early.
  platform::setClipboardText("40\t-2.5\t\t0.25\r\n");
  DialogScript script;
  script.whileShown(kPercentDialog)
      .cell(kPercentGrid, 3, 2, "-4.5")
      .paste(kPercentGrid, 2, 3)
      .type(1125, "1.5")
      .type(1126, "1760")
      .press(kDialogButtonOk);
  ASSERT_TRUE(fem(s));
  EXPECT_TRUE(told_.empty());
  // The texts are those the dialog opened with, so they show the record's 1 and 880 and not the
  // 1.5 and 1760 typed later. They are compared as numbers, which leaves the padding of the fields
  // free.
  const DialogScript::Shown& shown = script.shown().at(0);
  EXPECT_EQ(shown.texts.at(1123), "Height:");
  EXPECT_EQ(shown.texts.at(1124), "Frequency:");
  EXPECT_EQ(std::stof(shown.texts.at(1125)), 1.0f);
  EXPECT_EQ(std::stof(shown.texts.at(1126)), 880.0f) << "a frequency beyond F6.3 is shown, not asterisks";
  // The two rows of the record and the pasted third one.
  ASSERT_EQ(s.NumPoints, 3);
  EXPECT_EQ(column(s.TIME, 2, 3), (std::vector<float>{10, 20, 40}));
  EXPECT_EQ(column(s.TIME, 1, 3), (std::vector<float>(3, 1760.0f)));
  EXPECT_EQ(column(s.TIME, 3, 3), (std::vector<float>(3, 1.5f)));
  EXPECT_EQ(column(s.VOLTS, 1, 3), (std::vector<float>{5, -4.5f, -2.5f})) << "negative readings pass";
  EXPECT_EQ(column(s.VOLTS, 2, 3), (std::vector<float>{3, 2, 0.25f}));
  EXPECT_EQ(s.NumAbscissae, 3);
  EXPECT_EQ(s.NumGraphs, 1);
  EXPECT_FALSE(isTrue(s.LOGDAT(1)) || isTrue(s.LOGDAT(2)));
  EXPECT_EQ(s.SoundingMode, 2);
  // An OK also leaves its common values in the shared state, from which the next new sounding is
  // filled.
  EXPECT_EQ(stateCommon().LastFemFrequency, 1760.0f);
  EXPECT_EQ(stateCommon().LastFemHeight, 1.5f);
}

TEST_F(EditFemTest, ANewSoundingShowsTheLastGeometryAndASelectorOutsideItsRangeCountsAsFrequency) {
  stateCommon().LastFemSpacing = 50.0f;
  stateCommon().LastFemHeight = 1.25f;
  stateCommon().LastFemFrequency = 110.0f;
  SoundingRecord fresh = emptySounding(kHorizontalCoplanar);
  DialogScript script;
  script.whileShown(kPercentDialog).press(kDialogButtonCancel);
  EXPECT_FALSE(fem(fresh));
  // Fields 1125 and 1126 change meaning with the mode: here they hold spacing and height, in a
  // spacing sounding height and frequency. The remembered 110 is not among them, because frequency
  // is the column that varies.
  EXPECT_EQ(script.shown().at(0).texts.at(1123), "Spacing:");
  EXPECT_EQ(std::stof(script.shown().at(0).texts.at(1125)), 50.0f);
  EXPECT_EQ(std::stof(script.shown().at(0).texts.at(1126)), 1.25f);

  SoundingRecord s = soundingWith(kHorizontalCoplanar, {{110, 50, 1, 5, 3}, {220, 50, 1, 6, 4}}, 3);
  // 0 lies outside the selector's range. The dialog treats it as 1, but only OK may write that 1
  // to the record, so the Cancel run has to come before the OK run.
  s.SoundingMode = 0;
  const std::string before = image(s);
  DialogScript cancel;
  cancel.whileShown(kPercentDialog).cell(kPercentGrid, 2, 1, "999").press(kDialogButtonCancel);
  EXPECT_FALSE(fem(s));
  EXPECT_EQ(image(s), before) << "Cancel leaves the record as it was, the selector too";
  DialogScript ok;
  ok.whileShown(kPercentDialog).press(kDialogButtonOk);
  ASSERT_TRUE(fem(s));
  EXPECT_EQ(s.SoundingMode, 1);
  // The 999 typed in the cancelled run must not turn up here.
  EXPECT_EQ(column(s.TIME, 1, 2), (std::vector<float>{110, 220}));
}

// OK on an incomplete grid must show a message, return as not stored and leave the record's image
// unchanged.
TEST_F(EditFemTest, EmptyCellsAndAnEmptyGridAreToldAndTheSoundingKept) {
  struct Case {
    std::string name;
    // Each entry is ((column, row), text), and an empty text clears the cell.
    std::vector<std::pair<std::pair<int, int>, std::string>> cells;
    ToldAtCell told;
  };
  // The first case leaves a hole in row 2 and is told at that cell. In the second, a frequency
  // typed in row 4 makes row 3 count as part of the data, so the message points at the first empty
  // cell, column 2 of row 3. The third clears columns 2, 3 and 5 of both rows, which leaves
  // nothing to store.
  const std::vector<Case> cases = {
      {"a cleared quadrature", {{{5, 2}, ""}}, {"Not all cells contain valid values", 5, 2}},
      {"a frequency beyond the rest", {{{2, 4}, "1760"}}, {"Not all cells contain valid values", 2, 3}},
      {"every value cleared", {{{2, 1}, ""}, {{3, 1}, ""}, {{5, 1}, ""}, {{2, 2}, ""}, {{3, 2}, ""}, {{5, 2}, ""}},
       {"No data points", 5, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages pile up in the fixture, so they are cleared for told_[0] to belong to this case.
    told_.clear();
    SoundingRecord s = soundingWith(kHorizontalCoplanar, {{110, 50, 1, 5, 3}, {220, 50, 1, 6, 4}}, 3);
    const std::string before = image(s);
    DialogScript script;
    // The steps are added to one answer in the order they will be played, so the press of OK has
    // to follow the loop over the cells.
    DialogScript& answer = script.whileShown(kPercentDialog);
    for (const auto& [cell, text] : c.cells) answer.cell(kPercentGrid, cell.first, cell.second, text);
    answer.press(kDialogButtonOk);
    EXPECT_FALSE(fem(s));
    ASSERT_FALSE(told_.empty());
    EXPECT_EQ(told_[0].text, c.told.text);
    // With no data left only the text is compared, not the cell.
    if (c.told.text != "No data points") {
      EXPECT_EQ(told_[0], c.told);
    }
    EXPECT_EQ(image(s), before);
  }
}

// Columns 2 to 4 hold frequency, spacing and height, column 5 the HMD reading and column 7 the VMD
// reading. A mode button must lock or free the reading columns while the dialog is still open, not
// at the next opening.
TEST_F(EditFemTest, TheConductivityModesLockTheirColumnsAtOnce) {
  SoundingRecord s = soundingWith(kEmConductivityData, {{9800, 3.67f, 1, 20, 25}, {9800, 3.67f, 1, 22, 27}}, 3);
  s.SoundingMode = 2;
  DialogScript script;
  // The record opens as HMD only, so the 99 is dropped. Once both modes are chosen the 31 is
  // accepted in the same column. Row 3 is then typed without a VMD reading and with a height of 0,
  // which is a valid height.
  script.whileShown(kEmCondDialog)
      .cell(kEmCondGrid, 7, 1, "99")  // locked: not taken
      .press(kBothModes)
      .cell(kEmCondGrid, 7, 2, "31")
      .cell(kEmCondGrid, 5, 3, "18")
      .cell(kEmCondGrid, 2, 3, "9800")
      .cell(kEmCondGrid, 3, 3, "3.67")
      .cell(kEmCondGrid, 4, 3, "0")
      .press(kDialogButtonOk);
  ASSERT_TRUE(emCond(s));
  EXPECT_TRUE(told_.empty());
  // The checks are those at opening, before the script pressed the other button.
  EXPECT_EQ(script.shown().at(0).checks.at(kHmdOnly), 1);
  EXPECT_EQ(script.shown().at(0).checks.at(kBothModes), 0);
  ASSERT_EQ(s.NumPoints, 3);
  EXPECT_EQ(s.SoundingMode, 1);
  EXPECT_EQ(column(s.VOLTS, 1, 3), (std::vector<float>{20, 22, 18}));
  EXPECT_EQ(column(s.VOLTS, 2, 3), (std::vector<float>{25, 31, kMissingValue}))
      << "the locked cell kept its value, an empty one is the no-value";
  EXPECT_EQ(column(s.TIME, 3, 3), (std::vector<float>{1, 1, 0}));

  // VMD only: the HMD column is not read and stored as the no-value, never an earlier OK's values.
  SoundingRecord other = soundingWith(kEmConductivityData, {{14600, 1, 0, 40, 50}}, 3);
  DialogScript vmd;
  vmd.whileShown(kEmCondDialog).press(kVmdOnly).cell(kEmCondGrid, 5, 1, "77").press(kDialogButtonOk);
  ASSERT_TRUE(emCond(other));
  EXPECT_EQ(other.SoundingMode, 3);
  // Neither the 40 the record came with nor the 77 typed into the locked cell may survive.
  EXPECT_EQ(column(other.VOLTS, 1, 1), std::vector<float>{kMissingValue});
  EXPECT_EQ(column(other.VOLTS, 2, 1), std::vector<float>{50});
}

// Unlike the percent grid, which refuses a cleared reading, the conductivity grid accepts a row
// with one reading missing and must return it as the no-value.
TEST_F(EditFemTest, ANoValueShowsAsAnEmptyCellAndCancelKeepsTheSelector) {
  SoundingRecord s = soundingWith(kEmConductivityData,
                                  {{9800, 2, 1, 20, 25}, {9800, 2, 1, kMissingValue, 27}, {9800, 2, 1, 24, 29}}, 3);
  s.SoundingMode = 2;
  const std::string before = image(s);
  DialogScript cancel;
  cancel.whileShown(kEmCondDialog).press(kBothModes).press(kDialogButtonCancel);
  EXPECT_FALSE(emCond(s));
  EXPECT_EQ(image(s), before);
  // Mode 1 puts both reading columns in use, so the OK below has to carry all six values through
  // the cells and back.
  s.SoundingMode = 1;
  DialogScript ok;
  ok.whileShown(kEmCondDialog).press(kDialogButtonOk);
  ASSERT_TRUE(emCond(s));
  EXPECT_EQ(column(s.VOLTS, 1, 3), (std::vector<float>{20, kMissingValue, 24}));
  EXPECT_EQ(column(s.VOLTS, 2, 3), (std::vector<float>{25, 27, 29}));
}

TEST_F(EditFemTest, TheInstrumentTableAndTheThreeColumnGeometryFiles) {
  SoundingRecord s = soundingWith(kEmConductivityData, {{14600, 1, 0, 40, 50}, {9800, 3.67f, 1, 30, 35}}, 3);
  const std::string file = (folder_.path() / "METER").string();
  StandardDialogScript files;
  // The chooser's answers are queued ahead, since the file dialog opens inside the entry dialog's
  // loop.
  files.chooseFiles({file});
  DialogScript script;
  script.whileShown(kEmCondDialog).press(kSaveGeometryAsButton).press(kInstrumentTableButton).press(kDialogButtonCancel);
  EXPECT_FALSE(emCond(s));
  EXPECT_TRUE(told_.empty());
  // The file is written when the button is pressed, so cancelling the entry dialog does not undo
  // it. The extension was added to the chosen name, and each record holds frequency, spacing and
  // height in ten characters each.
  EXPECT_EQ(testing_support::fileContent(file + ".GEO"),
            "  14600.00      1.00      0.00\r\n   9800.00      3.67      1.00\r\n");
  EXPECT_NE(instrumentTablePlace().x, -1) << "the table's place is kept when the entry dialog ends";

  // A height of 0 loads, a negative one ends the rows.
  testing_support::writeWholeFile(file + ".GEO", "   6400.00     10.00      0.00\r\n   1600.00     20.00     -1.00\r\n");
  files.chooseFiles({file + ".GEO"});
  SoundingRecord empty = emptySounding(kEmConductivityData);
  DialogScript open;
  open.whileShown(kEmCondDialog).press(kOpenGeometryButton).press(kDialogButtonOk);
  ASSERT_TRUE(emCond(empty));
  // Of the two records in the file only the first is loaded. It has no readings, yet OK stores it,
  // with the no-value in their place.
  ASSERT_EQ(empty.NumPoints, 1);
  EXPECT_EQ(empty.TIME(1, 1), 6400.0f);
  EXPECT_EQ(empty.TIME(1, 2), 10.0f);
  EXPECT_EQ(empty.TIME(1, 3), 0.0f);
  EXPECT_EQ(empty.VOLTS(1, 1), kMissingValue);

  SoundingRecord none = emptySounding(kEmConductivityData);
  files.chooseFiles({file + "2"});
  DialogScript save;
  save.whileShown(kEmCondDialog).press(kSaveGeometryAsButton).press(kDialogButtonCancel);
  EXPECT_FALSE(emCond(none));
  // The messages were not cleared since the first run, so a count of one also shows that loading
  // and storing told nothing.
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].text, "No geometry values to save!");
}

// "Geonics Specs" opens the table of the conductivity meters: its caption, and its static texts read
// row by row as they stand, each under the heading whose column it starts in (the three EM-34 rows
// under the one label).
TEST_F(EditFemTest, TheSpecsButtonAndTheMetersTable) {
  SoundingRecord s = soundingWith(kEmConductivityData, {{14600, 1, 0, 40, 50}}, 3);
  DialogScript script;
  script.whileShown(kEmCondDialog).press(kInstrumentTableButton).press(kDialogButtonCancel);
  EXPECT_FALSE(emCond(s));
  ASSERT_FALSE(script.shown().empty());
  EXPECT_EQ(script.shown()[0].texts.at(kInstrumentTableButton), "Geonics Specs");

  // The table is checked from its resource template, so no dialog has to be open for it.
  const platform::DialogTemplate& table = resources().dialogs.at(kInstrumentTableDialog);
  EXPECT_EQ(table.caption, "Geonics EM 31/34/38 Specs");
  std::map<int, std::vector<std::string>> rows;  // by y: the texts under the three headings
  std::vector<int> columns;                      // the headings' x
  for (const platform::ControlTemplate& c : table.controls) {
    if (c.controlClass != platform::ControlClass::Static) continue;
    // The first static text, and those at the same height as the topmost row so far, are taken as
    // headings. This relies on the headings standing first in the template. The test for an empty
    // map must come first, as begin() has no element to read then.
    if (rows.empty() || c.y == rows.begin()->first) columns.push_back(c.x);
    std::vector<std::string>& row = rows[c.y];
    // Gives the row all three cells at once, so one without a text, such as the label beside 1600,
    // reads as an empty string.
    row.resize(3);
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (c.x == columns[k]) row[k] = c.text;
    }
  }
  const std::vector<std::vector<std::string>> expected = {
      {"Instrument", "Frequency", "Spacing (m)"}, {"EM-38", "14600", "1"}, {"EM-31 SH", "9800", "2"},
      {"EM-31", "9800", "3.67"}, {"EM-34", "6400", "10"}, {"", "1600", "20"}, {"", "400", "40"}};
  std::vector<std::vector<std::string>> read;
  // The map is ordered by y, so the rows come out from top to bottom whatever their order in the
  // template.
  for (const auto& [y, row] : rows) read.push_back(row);
  EXPECT_EQ(read, expected);
  const auto hide = std::find_if(table.controls.begin(), table.controls.end(),
                                 [](const platform::ControlTemplate& c) { return c.id == 1252; });
  ASSERT_NE(hide, table.controls.end());
  EXPECT_EQ(hide->text, "Hide");
}

}  // namespace
}  // namespace orva
