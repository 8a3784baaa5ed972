// EditRhoA driven as a person drives it: keys typed into grid cells, blocks pasted with Ctrl+V,
// buttons pressed, through the dialog's own loop; the sounding it leaves behind, the messages it
// shows and the cell it makes current.

#include "tests/dialogs/data_entry_fixture.h"

#include "dialogs/dataentry/entry_frame.h"
#include "platform/qt/native_grid.h"
#include "toolkit/grid/grids.h"

#include <cmath>
#include <cstring>

namespace orva {
namespace {

using testing_support::DataEntryTest;

constexpr int kWennerDialog = 104;
constexpr int kWennerGrid = 1014;
constexpr int kSchlumbergerDialog = 110;
constexpr int kSchlumbergerGrid = 1004;
constexpr int kAddTo = 1019;
constexpr int kInsertRow = 1039;
constexpr int kDeleteRow = 1040;
constexpr int kAskRealDialogValue = 1398;

// Every message box with the grid's current cell when it was shown.
struct ToldAt {
  std::string text;
  int column = 0;
  int row = 0;
  bool operator==(const ToldAt&) const = default;
};

// Runs EditRhoA under a DialogScript and catches its message boxes. The handler asks the grid for
// its current cell while the box is up, since the grid is gone once the dialog has closed. That is
// why edit() sets grid_ before it calls EditRhoA, and why a test clears told_ between cases that
// share the fixture.
class EditRhoATest : public DataEntryTest {
 protected:
  void SetUp() override {
    DataEntryTest::SetUp();
    // The handler answers the box at once, so no test waits for a person. It captures this fixture
    // and must therefore be taken out again before the fixture ends.
    previous_ = setMessageBoxHandler([this](const MessageBoxRequest& box) {
      told_.push_back({box.text, WGridQuery(grid_, 4), WGridQuery(grid_, 5)});
      return 1;
    });
  }
  void TearDown() override {
    // The earlier handler goes back first, so that the base class is torn down without calls into
    // this fixture's handler.
    setMessageBoxHandler(previous_);
    DataEntryTest::TearDown();
  }
  // Runs EditRhoA on the sounding; true when it stored.
  bool edit(SoundingRecord& s, int grid) {
    grid_ = grid;
    // Starts as true, so a return that never touches the flag counts as not stored.
    bool cancel = true;
    EditRhoA(s, cancel);
    return !cancel;
  }
  static std::vector<float> abscissae(const SoundingRecord& s, int column = 1) {
    std::vector<float> v;
    // Rows and columns count from 1, and rows beyond NumPoints are left out, so comparing the
    // vector also checks the number of points.
    for (int i = 1; i <= s.NumPoints; ++i) v.push_back(s.TIME(i, column));
    return v;
  }
  static std::vector<float> values(const SoundingRecord& s, int column = 1) {
    std::vector<float> v;
    for (int i = 1; i <= s.NumPoints; ++i) v.push_back(s.VOLTS(i, column));
    return v;
  }
  static std::vector<bool> masks(const SoundingRecord& s, int column = 1) {
    std::vector<bool> v;
    for (int i = 1; i <= s.NumPoints; ++i) v.push_back(isTrue(s.LMASK(i, column)));
    return v;
  }
  // The sounding's data as bytes: fixed fields and the arrays.
  static std::string image(const SoundingData& s) {
    std::string bytes(reinterpret_cast<const char*>(static_cast<const SoundingDataHead*>(&s)), sizeof(SoundingDataHead));
    for (float v : s.TIME.values()) bytes += std::to_string(v);
    for (float v : s.VOLTS.values()) bytes += std::to_string(v);
    for (Logical v : s.LMASK.values()) bytes += std::to_string(v);
    return bytes;
  }

  std::vector<ToldAt> told_;
  int grid_ = 0;
  MessageBoxHandler previous_;
};

TEST(DataEntryRhoADialog, TheDataTypeAndComponentsChooseTheDialog) {
  struct Case {
    std::string_view type;
    int components;
    int dialog;
    int rhoColumn;
    int ipColumn;
  };
  // A column of 0 means that the dialog has none. Schlumberger grids need two spacing columns,
  // which moves the resistivity from column 3 to 4. Two components add an IP column for the
  // Schlumberger and dipole-dipole types, at 6 and 5, but not for the floating or sea bed ones, so
  // the count alone does not decide it.
  const Case cases[] = {
      {kSchlumbergerArray, 1, 110, 4, 0}, {kSchlumbergerArray, 2, 148, 4, 6}, {kFloatingSchlumberger, 2, 309, 4, 0},
      {kSubmergedSchlumberger, 1, 311, 4, 0}, {kSeaBedDipoleDipole, 2, 296, 3, 0}, {kWennerArray, 1, 104, 3, 0},
      {kDipoleDipoleArray, 2, 146, 3, 5},
  };
  for (const Case& c : cases) {
    // The choice needs just the type and the component count, so it is tested on a bare record
    // without opening a dialog.
    SoundingData data;
    data.DataType.assign(c.type);
    data.NumComponents = c.components;
    const RhoADialog d = rhoADialogFor(data);
    EXPECT_EQ(d.dialog, c.dialog) << c.type;
    EXPECT_EQ(d.rhoColumn, c.rhoColumn) << c.type;
    EXPECT_EQ(d.ipColumn, c.ipColumn) << c.type;
  }
}

TEST_F(EditRhoATest, TypedAndPastedRowsAreStoredAndTheHeaderShown) {
  SoundingRecord s = dcSounding(kWennerArray, {});
  s.Easting = 2e20f;  // unknown
  // The block is pasted at row 3, below the two typed rows, so typed and pasted readings must join
  // into one run of four.
  platform::setClipboardText("6\t120.5\r\n8\t110.25\r\n");
  DialogScript script;
  script.whileShown(kWennerDialog)
      .cell(kWennerGrid, 2, 1, "2")
      .cell(kWennerGrid, 3, 1, "150")
      .cell(kWennerGrid, 2, 2, "4")
      .cell(kWennerGrid, 3, 2, "132.75")
      .paste(kWennerGrid, 2, 3)
      .type(1026, "AUNG SAN 2")
      .press(kDialogButtonOk);
  ASSERT_TRUE(edit(s, kWennerGrid));
  EXPECT_TRUE(told_.empty());
  ASSERT_EQ(s.NumPoints, 4);
  EXPECT_EQ(abscissae(s), (std::vector<float>{2, 4, 6, 8}));
  EXPECT_EQ(values(s), (std::vector<float>{150, 132.75f, 120.5f, 110.25f}));
  EXPECT_EQ(s.NumAbscissae, 1);
  EXPECT_EQ(s.SoundingName.str(), "AUNG SAN 2");
  // With a single set, its count equals the number of points.
  EXPECT_EQ(s.NSET(1), 4);
  EXPECT_TRUE(isTrue(s.LOGDAT(1)));
  ASSERT_EQ(script.shown().size(), 1u);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.caption, "Apparent Resistivity Entry/Edit");
  // The script records the texts before its own steps run: the old name is shown here although the
  // new one is stored.
  EXPECT_EQ(shown.texts.at(1026), "FIELD 7");
  EXPECT_EQ(shown.texts.at(1013), "Wenner Array");
  EXPECT_EQ(shown.texts.at(1030), "Unknown");
  EXPECT_FALSE(shown.enabled.at(1060)) << "no dipole length for a Wenner array";
}

TEST_F(EditRhoATest, BadCellsAreToldAtTheirCellAndTheSoundingKept) {
  struct Case {
    std::string name;
    std::vector<std::pair<std::pair<int, int>, std::string>> cells;  // (column, row) and text
    ToldAt told;
  };
  // Spacings and resistivities must be above zero and rows must have no gaps. In the last case the
  // sounding has three rows and the spacing goes into row 5, which stretches the checked range to
  // five rows. Row 4 is then the first incomplete one, so the message names (2, 4) and not the
  // missing resistivity in row 5.
  const std::vector<Case> cases = {
      {"a negative resistivity", {{{3, 2}, "-5"}}, {"Not all cells contain valid values", 3, 2}},
      {"a zero spacing", {{{2, 3}, "0"}}, {"Not all cells contain valid values", 2, 3}},
      {"a cleared cell inside the rows", {{{3, 1}, ""}}, {"Not all cells contain valid values", 3, 1}},
      {"a row beyond the rest with a spacing only", {{{2, 5}, "30"}}, {"Not all cells contain valid values", 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told_.clear();
    SoundingRecord s = dcSounding(kWennerArray, {{2, 150}, {4, 130}, {8, 110}});
    const std::string before = image(s);
    DialogScript script;
    DialogScript& answer = script.whileShown(kWennerDialog);
    for (const auto& [cell, text] : c.cells) answer.cell(kWennerGrid, cell.first, cell.second, text);
    answer.press(kDialogButtonOk);  // then Cancel, as the steps are spent
    EXPECT_FALSE(edit(s, kWennerGrid));
    // One message per OK: the check stops at the first bad cell, which also becomes the current
    // cell.
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0], c.told);
    EXPECT_EQ(image(s), before) << "the sounding is as it was";
  }
}

TEST_F(EditRhoATest, PastedBlocksThatAreNoReadingsAreToldAtTheirCell) {
  struct Case {
    std::string name;
    std::string clipboard;
    ToldAt told;
  };
  // The paste starts at column 2, row 1, so the -120 in the second field of the second line lands
  // at (3, 2). The heading puts words into two cells, but only the first, (2, 1), is told.
  const std::vector<Case> cases = {
      {"a header line", "Spacing\tRho\r\n2\t150\r\n", {"Not all cells contain valid values", 2, 1}},
      {"a negative value", "2\t150\r\n4\t-120\r\n", {"Not all cells contain valid values", 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told_.clear();
    SoundingRecord s = dcSounding(kWennerArray, {});
    platform::setClipboardText(c.clipboard);
    DialogScript script;
    script.whileShown(kWennerDialog).paste(kWennerGrid, 2, 1).press(kDialogButtonOk);
    EXPECT_FALSE(edit(s, kWennerGrid));
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0], c.told);
    EXPECT_EQ(s.NumPoints, 0);
  }
  // Comma decimals, as the grid reads them.
  platform::setClipboardText("2\t150,5\r\n");
  SoundingRecord comma = dcSounding(kWennerArray, {});
  DialogScript commaScript;
  commaScript.whileShown(kWennerDialog).paste(kWennerGrid, 2, 1).press(kDialogButtonOk);
  ASSERT_TRUE(edit(comma, kWennerGrid));
  EXPECT_EQ(values(comma), std::vector<float>{150.5f});
  // A block wider and longer than the grid keeps what fits.
  std::string wide;
  // Six fields from column 2 reach column 7, and 1005 lines pass the end of the grid. Rows 1001 to
  // 1005 are dropped without a message, so the last reading kept is row 1000 with 1000 * 10 =
  // 10000.
  for (int row = 1; row <= 1005; ++row) wide += std::to_string(row) + "\t" + std::to_string(row * 10) + "\t\t9\t9\t9\r\n";
  platform::setClipboardText(wide);
  SoundingRecord s = dcSounding(kWennerArray, {});
  DialogScript script;
  script.whileShown(kWennerDialog).paste(kWennerGrid, 2, 1).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s, kWennerGrid));
  EXPECT_EQ(s.NumPoints, 1000);
  EXPECT_FLOAT_EQ(s.VOLTS(1000, 1), 10000.0f);
}

TEST_F(EditRhoATest, AnEmptyGridIsToldAndChangesNothing) {
  SoundingRecord s = dcSounding(kWennerArray, {{2, 150}, {4, 130}});
  const std::string before = image(s);
  DialogScript script;
  // Clearing both rows completely leaves no row to check, so the answer is "No data points" and
  // not the complaint about invalid cells that one cleared cell gives.
  script.whileShown(kWennerDialog)
      .cell(kWennerGrid, 2, 1, "")
      .cell(kWennerGrid, 3, 1, "")
      .cell(kWennerGrid, 2, 2, "")
      .cell(kWennerGrid, 3, 2, "")
      .press(kDialogButtonOk);
  EXPECT_FALSE(edit(s, kWennerGrid));
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].text, "No data points");
  EXPECT_EQ(image(s), before);
}

TEST_F(EditRhoATest, UneditedValuesAreStoredAsTheyWere) {
  // These values have more digits than the grid shows. OK must store the numbers behind the cells:
  // read back from its text, 0.004 would become 0 and be refused as a resistivity.
  SoundingRecord s = dcSounding(kWennerArray, {{2.125f, 0.004f}, {4.0f, 1234.5678f}});
  DialogScript script;
  script.whileShown(kWennerDialog).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s, kWennerGrid));
  EXPECT_TRUE(told_.empty()) << "0.004 shows as 0.00 but is no zero";
  EXPECT_EQ(values(s), (std::vector<float>{0.004f, 1234.5678f}));
  EXPECT_EQ(abscissae(s), (std::vector<float>{2.125f, 4.0f}));
}

TEST_F(EditRhoATest, CancelLeavesTheSoundingAsItWas) {
  SoundingRecord s = dcSounding(kWennerArray, {{2, 150}, {4, 130}});
  const std::string before = image(s);
  DialogScript script;
  // The typed cell is left for another one before Cancel, so the edit is already in the grid when
  // it is thrown away.
  script.whileShown(kWennerDialog).cell(kWennerGrid, 3, 1, "999").moveTo(kWennerGrid, 2, 3).press(kDialogButtonCancel);
  EXPECT_FALSE(edit(s, kWennerGrid));
  EXPECT_EQ(image(s), before);
}

TEST_F(EditRhoATest, InsertRowCopiesTheCurrentRowTicksIncludedAndDeleteRowRemovesIt) {
  SoundingRecord s = dcSounding(kWennerArray, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}});
  s.LMASK(3, 1) = kTrue;
  DialogScript script;
  // The copy goes in next to row 3 and pushes the later rows down, so five points become six. The
  // mask set above is copied along with the numbers, which gives two ticked rows.
  script.whileShown(kWennerDialog).moveTo(kWennerGrid, 3, 3).press(kInsertRow).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s, kWennerGrid));
  EXPECT_EQ(abscissae(s), (std::vector<float>{1, 2, 3, 3, 4, 5}));
  EXPECT_EQ(values(s), (std::vector<float>{10, 20, 30, 30, 40, 50}));
  EXPECT_EQ(masks(s), (std::vector<bool>{false, false, true, true, false, false}));

  DialogScript again;
  // This run starts from the six rows stored by the first one. Without row 2 the ticked pair moves
  // up from rows 3 and 4 to rows 2 and 3, so the ticks have to move with their rows.
  again.whileShown(kWennerDialog).moveTo(kWennerGrid, 2, 2).press(kDeleteRow).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s, kWennerGrid));
  EXPECT_EQ(abscissae(s), (std::vector<float>{1, 3, 3, 4, 5}));
  EXPECT_EQ(masks(s), (std::vector<bool>{false, true, true, false, false}));
}

TEST_F(EditRhoATest, AddToChangesTheRowsFromTheCurrentOneAndIsOfferedAgain) {
  SoundingRecord s = dcSounding(kWennerArray, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}});
  DialogScript script;
  // The current cell sets both limits: column 3 and the rows from 2 down. Adding 10 turns 20, 30,
  // 40, 50 into 30, 40, 50, 60, while the 10 in row 1 stays.
  script.whileShown(kWennerDialog).moveTo(kWennerGrid, 3, 2).press(kAddTo).press(kDialogButtonOk);
  // Add To opens a dialog of its own on top of the first. next() queues the steps for that one,
  // and the OK of the entry dialog is pressed after it has closed.
  script.next().type(kAskRealDialogValue, "10").press(kDialogButtonOk);
  ASSERT_TRUE(edit(s, kWennerGrid));
  EXPECT_EQ(values(s), (std::vector<float>{10, 30, 40, 50, 60}));
  EXPECT_EQ(abscissae(s), (std::vector<float>{1, 2, 3, 4, 5})) << "only the current column";
  EXPECT_EQ(editRhoAMemory().addNumber, 10.0f);
  DialogScript second;
  // The number added last is remembered between runs, so the second question must start with it.
  // Both dialogs are cancelled, as only the offered text matters.
  second.whileShown(kWennerDialog).moveTo(kWennerGrid, 3, 1).press(kAddTo).press(kDialogButtonCancel);
  second.next().press(kDialogButtonCancel);
  EXPECT_FALSE(edit(s, kWennerGrid));
  // Stops the test here if the question never appeared, since the next lines index the second
  // dialog shown.
  ASSERT_GE(second.shown().size(), 2u);
  EXPECT_EQ(second.shown()[1].dialog, 220);
  EXPECT_NE(second.shown()[1].texts.at(kAskRealDialogValue).find("10"), std::string::npos) << "offered again";
}

TEST_F(EditRhoATest, ASchlumbergerSoundingWithoutMnGetsATenthOfAb2) {
  SoundingRecord s = dcSounding(kSchlumbergerArray, {{10, 100}, {20, 80}});
  // States what the test rests on: with one abscissa column there is no MN to show. OK then adds a
  // second column with a tenth of AB/2, so 10 and 20 give 1 and 2.
  ASSERT_EQ(s.NumAbscissae, 1);
  DialogScript script;
  script.whileShown(kSchlumbergerDialog).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s, kSchlumbergerGrid));
  EXPECT_EQ(s.NumAbscissae, 2);
  EXPECT_EQ(abscissae(s, 2), (std::vector<float>{1, 2}));
  EXPECT_EQ(values(s), (std::vector<float>{100, 80}));
}

TEST_F(EditRhoATest, AGeometryFileIsSavedAndOpenedIntoTheAbscissaColumns) {
  // With two spacings a row reads AB/2, MN, resistivity; the first two are what a geometry file
  // holds.
  SoundingRecord s = dcSounding(kSchlumbergerArray, {{10, 2, 100}, {20, 2, 80}, {30, 10, 60}});
  const std::string file = (folder_.path() / "LINE").string();
  StandardDialogScript files;
  files.chooseFiles({file});
  DialogScript script;
  script.whileShown(kSchlumbergerDialog).press(kSaveGeometryAsButton).press(kDialogButtonCancel);
  // Saving happens at the press of the button, so the file and its remembered name survive the
  // Cancel.
  EXPECT_FALSE(edit(s, kSchlumbergerGrid));
  // A line holds both spacings in fields of ten characters with two decimals.
  EXPECT_EQ(testing_support::fileContent(file + ".GEO"), "     10.00      2.00\r\n     20.00      2.00\r\n     30.00     10.00\r\n");
  EXPECT_EQ(editRhoAMemory().geometryFile, file + ".GEO");

  // Two lines for three rows: opening the file replaces the spacings of rows 1 and 2 and leaves
  // row 3 at 30 and 10, with no message about the difference.
  testing_support::writeWholeFile(file + ".GEO", "     15.00      3.00\r\n     25.00      4.00\r\n");
  files.chooseFiles({file + ".GEO"});
  DialogScript open;
  open.whileShown(kSchlumbergerDialog).press(kOpenGeometryButton).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s, kSchlumbergerGrid));
  EXPECT_EQ(abscissae(s), (std::vector<float>{15, 25, 30})) << "row 3 keeps its value";
  EXPECT_EQ(abscissae(s, 2), (std::vector<float>{3, 4, 10}));
  EXPECT_TRUE(told_.empty());

  // No file of this name was made in the test's folder, so opening it has to fail with a message
  // that gives the full path.
  files.chooseFiles({(folder_.path() / "NONE.GEO").string()});
  DialogScript missing;
  missing.whileShown(kSchlumbergerDialog).press(kOpenGeometryButton).press(kDialogButtonCancel);
  EXPECT_FALSE(edit(s, kSchlumbergerGrid));
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].text, "CANNOT OPEN FILE: " + (folder_.path() / "NONE.GEO").string());
}

}  // namespace
}  // namespace orva
