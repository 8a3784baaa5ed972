// EditTEM driven as a person drives it: gates typed and pasted into the sweeps' columns, sweep
// values typed into the sweep grid, time-base files opened and saved through the file chooser,
// rows inserted within one sweep, the corner editor opened from the segmented variants; the
// sounding OK stores, the messages it shows at their cells, and the sounding kept whole whenever OK
// refuses.

#include "tests/dialogs/data_entry_tem_fixture.h"

#include "platform/qt/native_grid.h"

#include <cstring>
#include <memory>

namespace orva {
namespace {

using testing_support::TemEntryTest;
using testing_support::TemGate;
using testing_support::TemToldAt;

// Runs the TEM editor through scripted dialogs and compares the stored sounding with what was
// typed, or with its image from before when OK is refused. temSounding makes the start state, edit
// runs the editor, and told_ collects each message with the cell current at that moment. The data
// grid has a number column and then time, voltage, error and mask for each sweep, so sweep k has
// its times in column 4k - 2. The sweep grid holds frequency, ramp, coil area, current and turns
// in columns 2 to 6.
constexpr int kTemLoopDialog = 158;
constexpr int kTemWireDialog = 289;
constexpr int kTemSegmentedDialog = 292;
constexpr int kTemLotemDialog = 302;
constexpr int kTemDataGrid = 1235;
constexpr int kTemSweepGrid = 1219;
constexpr int kTemOpenTimeBase = 1016;
constexpr int kTemSaveTimeBase = 1017;
constexpr int kTemSaveTimeBaseAs = 1018;
constexpr int kTemInsertRow = 1039;
constexpr int kTemEditSegments = 1553;

class EditTEMTest : public TemEntryTest {
 protected:
  // grid_ is the data grid, so told_ holds cells of that grid even when the fault lies in a field
  // or in the sweep grid. cancel starts as true, so a return before any dialog counts as refused.
  bool edit(SoundingRecord& s) {
    grid_ = kTemDataGrid;
    bool cancel = true;
    EditTEM(s, cancel);
    return !cancel;
  }
};

// No dialog opens here, so the test does without the fixture. A type that has no variant makes
// temDialogFor return false.
TEST(DataEntryTemDialog, TheDataTypeChoosesTheVariantAndSweepsAreHeadedByTheirNumber) {
  const std::pair<std::string_view, int> cases[] = {
      {kCentralLoopTEM, 158}, {kCoincidentLoopTEM, 158}, {kFixedLoopTEM, 158},
      {kGroundedWireTEM, 289}, {kSegmentedWireTEM, 292}, {kSegmentedWireLOTEM, 302},
  };
  for (const auto& [type, dialog] : cases) {
    TemDialog d;
    ASSERT_TRUE(temDialogFor(type, d)) << type;
    EXPECT_EQ(d.dialog, dialog) << type;
  }
  TemDialog d;
  EXPECT_FALSE(temDialogFor(kMarineTEMInlineE, d));
  EXPECT_FALSE(temDialogFor(kSchlumbergerArray, d));
  EXPECT_EQ(temSweepHeading('T', 1), "T Sw 1");
  EXPECT_EQ(temSweepHeading('V', 3), "V Sw 3");
  EXPECT_EQ(temSweepHeading('T', 10), "T Sw 10") << "not the character after 9";
  EXPECT_EQ(temTimeColumn(3), 10);
}

TEST_F(EditTEMTest, ThreeSweepsOfTenNoneAndTwelveGatesKeepTheirValuesThroughOk) {
  // The values chosen here would change if OK read the cell texts back instead of keeping the
  // numbers behind them.
  std::vector<TemGate> first = gates(10);
  first[3].error = 2.4f;  // shown as "2." by (F6.0), stays 2.4
  first[4].masked = true;
  first[6].time = 0.123456f;  // more digits than (1PG10.3) shows
  SoundingRecord s = temSounding(kCentralLoopTEM, {first, {}, gates(12, 0.05f)});
  const std::string before = image(s);
  int columns = 0;
  DialogScript script;
  // A message (the time base asked for in a voltage column) shows the grid's columns meanwhile.
  script.whileShown(kTemLoopDialog).moveTo(kTemDataGrid, 3, 1).press(kTemOpenTimeBase).press(kDialogButtonOk);
  // setMessageBoxHandler returns the handler it replaces, so the variable holds the fixture's
  // recorder, which is put back after the edit. The lambda refers to the local columns and must
  // not stay installed once the test ends.
  MessageBoxHandler counting = setMessageBoxHandler([&](const MessageBoxRequest& box) {
    columns = WGridQuery(kTemDataGrid, 1);
    told_.push_back({box.text, 0, 0});
    return 1;
  });
  ASSERT_TRUE(edit(s));
  setMessageBoxHandler(counting);
  // 1 + 4 x 3 = 13; the sweep without gates has its four columns too.
  EXPECT_EQ(columns, 13) << "the number column and four columns for each of the three sweeps";
  ASSERT_EQ(toldTexts(), std::vector<std::string>{"Cannot load times unless cell in time column is selected"});
  EXPECT_EQ(image(s), before) << "every value stored as it was";
  // NSET holds the index of a sweep's last gate, counted through all sweeps: 10, then 10 again for
  // the empty sweep, then 10 + 12 = 22.
  EXPECT_EQ(s.NSET(1), 10);
  EXPECT_EQ(s.NSET(2), 10);
  EXPECT_EQ(s.NSET(3), 22);
  EXPECT_EQ(s.UVOLTS(4, 1), 2.4f);
  EXPECT_TRUE(isTrue(s.LMASK(5, 1)));
  EXPECT_EQ(s.SoundingMode, 1);
  EXPECT_TRUE(isTrue(s.LOGDAT(1)));
}

TEST_F(EditTEMTest, ANewCentralLoopSoundingTypedAndPasted) {
  SoundingRecord s = temSounding(kCentralLoopTEM, {{}});
  s.FREQ(1) = 0.0f;  // as New Sounding leaves it
  s.AMPS(1) = 0.0f;
  s.AREA(1) = 0.0f;
  s.NTURNS(1) = 0;
  // Four columns a row: time, voltage, error and mask. Pasted at column 2, row 3, they fill rows 3
  // and 4 under the two typed gates, and Yes in the last column masks the gate.
  platform::setClipboardText("0.3\t40\t3\tNo\r\n0.4\t20.5\t3\tYes\r\n");
  DialogScript script;
  script.whileShown(kTemLoopDialog)
      .cell(kTemDataGrid, 2, 1, "0.1")
      .cell(kTemDataGrid, 3, 1, "300")
      .cell(kTemDataGrid, 4, 1, "2")
      .cell(kTemDataGrid, 2, 2, "0.2")
      .cell(kTemDataGrid, 3, 2, "120")
      .cell(kTemDataGrid, 4, 2, "2.5")
      .paste(kTemDataGrid, 2, 3)
      .cell(kTemSweepGrid, 2, 1, "25")
      .cell(kTemSweepGrid, 3, 1, "12")
      .cell(kTemSweepGrid, 4, 1, "400")
      .cell(kTemSweepGrid, 5, 1, "8")
      .cell(kTemSweepGrid, 6, 1, "2")
      .type(1227, "40")
      .type(1228, "30")
      .type(1026, "NEW LOOP")
      .press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  // The text after << is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(told_.empty()) << told_.front().text;
  ASSERT_EQ(s.NumPoints, 4);
  EXPECT_EQ(column(s.TIME, 4), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(column(s.VOLTS, 4), (std::vector<float>{300, 120, 40, 20.5f}));
  EXPECT_EQ(column(s.UVOLTS, 4), (std::vector<float>{2, 2.5f, 3, 3}));
  EXPECT_FALSE(isTrue(s.LMASK(3, 1)));
  EXPECT_TRUE(isTrue(s.LMASK(4, 1)));
  EXPECT_EQ(s.FREQ(1), 25.0f);
  EXPECT_EQ(s.RAMP(1), 12.0f);
  EXPECT_EQ(s.AREA(1), 400.0f);
  EXPECT_EQ(s.AMPS(1), 8.0f);
  EXPECT_EQ(s.NTURNS(1), 2);
  EXPECT_EQ(s.NSET(1), 4);
  EXPECT_EQ(s.LoopSizeX, 40.0f);
  EXPECT_EQ(s.LoopSizeY, 30.0f);
  EXPECT_EQ(s.SoundingName.str(), "NEW LOOP");
}

TEST_F(EditTEMTest, ANewSoundingsGatesTypedWithoutAFrequencyAreToldAsBefore) {
  SoundingRecord s = temSounding(kCentralLoopTEM, {{}});
  // Current, coil area and turns keep the fixture's good values, so the frequency is the one thing
  // OK can object to. The sounding came without gates, and its 0 is refused; a sounding that
  // brings gates with a frequency of 0 is treated differently in the table of refusals below.
  s.FREQ(1) = 0.0f;  // as New Sounding leaves it
  const std::string before = image(s);
  DialogScript script;
  script.whileShown(kTemLoopDialog)
      .cell(kTemDataGrid, 2, 1, "0.1")
      .cell(kTemDataGrid, 3, 1, "300")
      .cell(kTemDataGrid, 4, 1, "2")
      .moveTo(kTemDataGrid, 2, 1)
      .press(kDialogButtonOk);  // then Cancel, as the steps are spent
  EXPECT_FALSE(edit(s));
  EXPECT_EQ(told_, (std::vector<TemToldAt>{{"Frequencies must be positive", 2, 1}}));
  EXPECT_EQ(image(s), before);
}

TEST_F(EditTEMTest, RefusedOksTellWhyAndLeaveTheSoundingWhole) {
  // A row of the table starts from six gates and applies its edits in the order data cells,
  // fields, sweep cells. Cells are given as (column, row), the order the script and told_ use.
  struct Case {
    std::string name;
    std::string_view type;
    std::vector<std::pair<std::pair<int, int>, std::string>> dataCells;   // (column, row) and text
    std::vector<std::pair<int, std::string>> fields;
    std::vector<std::pair<std::pair<int, int>, std::string>> sweepCells;
    std::vector<TemToldAt> told;
  };
  const std::string invalid = "Not all cells contain valid values";
  // Gates end at 0.6 ms, and a quarter period must reach that far: 1 / (4 x 0.0006 s) = 416.667
  // Hz, so 500 Hz is refused. The time typed in row 7 has no voltage beside it, so the message
  // points to column 3 of that row. The empty grid case leaves the mask cells alone, and they do
  // not make a row count as data.
  const std::vector<Case> cases = {
      {"an empty time among the gates", kCentralLoopTEM, {{{2, 3}, ""}}, {}, {}, {{invalid, 2, 3}}},
      {"an empty voltage", kCentralLoopTEM, {{{3, 2}, ""}}, {}, {}, {{invalid, 3, 2}}},
      {"a time below the last gate", kCentralLoopTEM, {{{2, 7}, "0.7"}}, {}, {}, {{invalid, 3, 7}}},
      {"a loop of 100 by 0", kCentralLoopTEM, {}, {{1227, "100"}, {1228, "0"}}, {},
       {{"Both loop dimensions must be positive", 2, 1}}},
      {"no current, its gates come without a frequency: the frequency of 0 is kept, the current told", kFixedLoopTEM,
       {}, {}, {}, {{"Tx currents must be positive", 2, 1}}},
      {"a frequency emptied", kCentralLoopTEM, {}, {}, {{{2, 1}, ""}}, {{"Frequencies must be positive", 2, 1}}},
      {"no coil area", kCentralLoopTEM, {}, {}, {{{4, 1}, ""}}, {{"Receiver coil areas must be positive", 2, 1}}},
      {"a wire whose ends coincide", kGroundedWireTEM, {}, {{1509, "10"}, {1507, "20"}, {1506, "10"}, {1510, "20"}}, {},
       {{"Source length cannot be zero", 2, 1}}},
      {"a repetition frequency above the quarter-period rule", kCentralLoopTEM, {}, {}, {{{2, 1}, "500"}},
       {{"FOR SWEEP     1, REPETITION FREQUENCY    500.000\r\n IS GREATER THAN MAX ALLOWABLE FREQUENCY    416.667", 2, 1}}},
      {"an empty grid", kCentralLoopTEM,
       {{{2, 1}, ""}, {{3, 1}, ""}, {{4, 1}, ""}, {{2, 2}, ""}, {{3, 2}, ""}, {{4, 2}, ""}, {{2, 3}, ""}, {{3, 3}, ""},
        {{4, 3}, ""}, {{2, 4}, ""}, {{3, 4}, ""}, {{4, 4}, ""}, {{2, 5}, ""}, {{3, 5}, ""}, {{4, 5}, ""},
        {{2, 6}, ""}, {{3, 6}, ""}, {{4, 6}, ""}},
       {}, {}, {{"No data points", 2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so messages of the case before must be dropped.
    told_.clear();
    SoundingRecord s = temSounding(c.type, {gates(6)});
    // The wire gets a length of 100 to begin with, so the coincident ends come from the four typed
    // fields.
    if (c.type == kGroundedWireTEM) s.TxNorthing2 = 100.0f;
    // Six gates arrive with frequency 0 and current 0. The message expected is about the current,
    // which shows that this frequency was let through.
    if (c.type == kFixedLoopTEM) s.FREQ(1) = s.AMPS(1) = 0.0f;
    const std::string before = image(s);
    TemDialog d;
    ASSERT_TRUE(temDialogFor(c.type, d));
    DialogScript script;
    // whileShown returns the script to chain on; keeping the reference lets the loops add steps to
    // the same dialog.
    DialogScript& answer = script.whileShown(d.dialog);
    for (const auto& [cell, text] : c.dataCells) answer.cell(kTemDataGrid, cell.first, cell.second, text);
    for (const auto& [field, text] : c.fields) answer.type(field, text);
    for (const auto& [cell, text] : c.sweepCells) answer.cell(kTemSweepGrid, cell.first, cell.second, text);
    // Moving to column 2, row 1 gives a known cell for messages about the sounding as a whole. A
    // message at another cell means the editor moved there to show the fault.
    answer.moveTo(kTemDataGrid, 2, 1).press(kDialogButtonOk);  // then Cancel, as the steps are spent
    EXPECT_FALSE(edit(s));
    EXPECT_EQ(told_, c.told);
    EXPECT_EQ(image(s), before) << "the sounding is as it was";
  }
}

TEST_F(EditTEMTest, ACoincidentLoopNeedsNoCoilAreaAndAGroundedWireStoresItsEnds) {
  // temSounding gives the sweep a coil area of 100, so the 0 checked below was put there by OK.
  SoundingRecord loop = temSounding(kCoincidentLoopTEM, {gates(4)});
  DialogScript script;
  script.whileShown(kTemLoopDialog).press(kDialogButtonOk);
  ASSERT_TRUE(edit(loop));
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(loop.AREA(1), 0.0f) << "a coincident loop's receiver is its transmitter";

  SoundingRecord wire = temSounding(kGroundedWireTEM, {gates(4)});
  DialogScript wireScript;
  // The ends are typed as north 100, east -50 and north 100, east 450. They differ by 500 in
  // easting alone, which is the length expected in LoopSizeX.
  wireScript.whileShown(kTemWireDialog)
      .type(1509, "100")
      .type(1507, "-50")
      .type(1506, "100")
      .type(1510, "450")
      .type(1229, "300")
      .type(1230, "200")
      .press(kDialogButtonOk);
  ASSERT_TRUE(edit(wire));
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(wire.TxNorthing1, 100.0f);
  EXPECT_EQ(wire.TxEasting1, -50.0f);
  EXPECT_EQ(wire.TxNorthing2, 100.0f);
  EXPECT_EQ(wire.TxEasting2, 450.0f);
  EXPECT_EQ(wire.LoopSizeX, 500.0f) << "the wire's length, which the land TEM solver reads";
  // North goes to RxY and east to RxX, so the first receiver field typed is the Y value.
  EXPECT_EQ(wire.RxY, 300.0f) << "Rx North";
  EXPECT_EQ(wire.RxX, 200.0f) << "Rx East";
  EXPECT_EQ(wire.NTURNS(1), 1) << "a wire is one turn";
}

TEST_F(EditTEMTest, TimeBaseFilesGoToTheTimeColumnOfTheCurrentSweep) {
  const std::string file = (folder_.path() / "GATES.TIM").string();
  // The second line has no decimal point and reads as 0.000012, so the loaded times do not rise
  // from row 1 to row 2. OK stores them without a message.
  testing_support::writeWholeFile(file, "      0.010000\r\n            12\r\n      0.030000\r\n      0.040000\r\n      0.050000\r\n");
  StandardDialogScript files;
  // One sweep: whatever the cell, column 2 takes the five times; rows 6..8 keep theirs.
  SoundingRecord one = temSounding(kCentralLoopTEM, {gates(8)});
  files.chooseFiles({file});
  DialogScript script;
  script.whileShown(kTemLoopDialog).moveTo(kTemDataGrid, 4, 7).press(kTemOpenTimeBase).press(kDialogButtonOk);
  ASSERT_TRUE(edit(one));
  EXPECT_TRUE(told_.empty());
  // Loading replaces as many rows as the file has and does not shorten the sweep: the last three
  // gates keep 0.6, 0.7 and 0.8.
  EXPECT_EQ(column(one.TIME, 8), (std::vector<float>{0.01f, 0.000012f, 0.03f, 0.04f, 0.05f, 0.6f, 0.7f, 0.8f}));

  // Two sweeps: a cell in column 6 fills sweep 2's times.
  SoundingRecord two = temSounding(kCentralLoopTEM, {gates(3), gates(5, 1.0f)});
  files.chooseFiles({file});
  DialogScript second;
  second.whileShown(kTemLoopDialog).moveTo(kTemDataGrid, 6, 2).press(kTemOpenTimeBase).press(kDialogButtonOk);
  ASSERT_TRUE(edit(two));
  // Sweep 1 has three gates, so the five loaded times start at index 4 of the stored series.
  EXPECT_EQ(column(two.TIME, 8), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.01f, 0.000012f, 0.03f, 0.04f, 0.05f}));

  // Saved: sweep 1's three times, fourteen characters a line; then Save writes without asking.
  const std::string saved = (folder_.path() / "SWEEP1").string();
  files.chooseFiles({saved});
  DialogScript save;
  // Save As asks for a name and writes 0.1 as the first time; the cell is then changed to 1.25 and
  // Save writes again. Finding 1.25 in the file shows that the second write took place, and there
  // was one chooser answer for the two.
  save.whileShown(kTemLoopDialog).moveTo(kTemDataGrid, 2, 1).press(kTemSaveTimeBaseAs).cell(kTemDataGrid, 2, 1, "1.25").moveTo(kTemDataGrid, 2, 2).press(kTemSaveTimeBase)
      .press(kDialogButtonCancel);
  EXPECT_FALSE(edit(two));
  EXPECT_EQ(testing_support::fileContent(saved + ".TIM"), "      1.250000\r\n      0.200000\r\n      0.300000\r\n");
  // The name is remembered with its extension although the dialog ends with Cancel.
  EXPECT_EQ(editTEMMemory().geometryFile, saved + ".TIM");
  EXPECT_EQ(two.TIME(1, 1), 0.1f) << "Cancel keeps the sounding";

  // A missing file is told and never made; a time F14.6 cannot hold is refused at its cell.
  const std::string missing = (folder_.path() / "NONE.TIM").string();
  files.chooseFiles({missing});
  DialogScript bad;
  // The cursor returns to row 1 after 1e9 is typed in row 2, so the second message at (2, 2) shows
  // that the refused save moves to the offending cell.
  bad.whileShown(kTemLoopDialog).moveTo(kTemDataGrid, 2, 1).press(kTemOpenTimeBase).cell(kTemDataGrid, 2, 2, "1e9").moveTo(kTemDataGrid, 2, 1).press(kTemSaveTimeBase)
      .press(kDialogButtonCancel);
  told_.clear();
  EXPECT_FALSE(edit(two));
  EXPECT_EQ(told_, (std::vector<TemToldAt>{{"CANNOT OPEN FILE: " + missing, 2, 1},
                                           {"Value too large for a time-base file", 2, 2}}));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(EditTEMTest, TheReceiverFieldsServeTheFixedLoopAndTheSweepGridTakesTheCurrentCell) {
  struct Case {
    std::string_view type;
    bool receiverEnabled;
  };
  // The starting RxX of 75 tells the two outcomes apart: it survives for the fixed loop and
  // becomes 0 for the other two types.
  const Case cases[] = {{kCentralLoopTEM, false}, {kCoincidentLoopTEM, false}, {kFixedLoopTEM, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    told_.clear();
    SoundingRecord s = temSounding(c.type, {gates(3)});
    s.RxX = 75.0f;
    DialogScript script;
    // A cell of the sweep grid made current leaves no data cell for Delete Cell to work on.
    script.whileShown(kTemLoopDialog).moveTo(kTemSweepGrid, 3, 1).press(1038).press(kDialogButtonOk);
    ASSERT_TRUE(edit(s));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].enabled.at(1229), c.receiverEnabled);
    EXPECT_EQ(toldTexts(), std::vector<std::string>{"Must be inside data grid to insert cell"});
    EXPECT_EQ(s.RxX, c.receiverEnabled ? 75.0f : 0.0f) << "central and coincident loops have the receiver at the centre";
    EXPECT_EQ(column(s.TIME, 3), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  }
}

TEST_F(EditTEMTest, InsertRowMovesOnlyTheSweepOfTheCurrentCell) {
  SoundingRecord s = temSounding(kCentralLoopTEM, {gates(3), gates(3, 1.0f)});
  DialogScript script;
  // Column 6 is the time column of sweep 2. The new row repeats a neighbour instead of staying
  // empty: 1, 2, 3 becomes 1, 2, 2, 3, so OK finds complete rows and accepts the equal times.
  // NSET(2) goes from 6 to 7 and sweep 1 keeps its three gates.
  script.whileShown(kTemLoopDialog).moveTo(kTemDataGrid, 6, 2).press(kTemInsertRow).press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(s.NSET(1), 3);
  EXPECT_EQ(s.NSET(2), 7);
  EXPECT_EQ(column(s.TIME, 7), (std::vector<float>{0.1f, 0.2f, 0.3f, 1.0f, 2.0f, 2.0f, 3.0f}));
}

TEST_F(EditTEMTest, SegmentedSourcesNeedCornersWhichTheCornerEditorAdds) {
  SoundingRecord s = temSounding(kSegmentedWireTEM, {gates(4)});
  const std::string before = image(s);
  {
    // The inner block ends this script before the next one is made.
    DialogScript script;
    script.whileShown(kTemSegmentedDialog).press(kDialogButtonOk);
    EXPECT_FALSE(edit(s));
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0].text, "Must have at least one wire segment.\r\n\r\nPlease use pushbutton \"Edit Segments\".");
    EXPECT_EQ(told_[0].text.size(), 78u);
  }
  // Corners typed in the corner editor are stored by the entry's OK, not before: Cancel, then OK.
  std::unique_ptr<DialogScript> script;
  // Cancel has to come first: it must leave the sounding without corners, which is both what is
  // checked and the start the OK round needs.
  for (const int ending : {kDialogButtonCancel, kDialogButtonOk}) {
    // Without the reset, make_unique would build the new script while the old one still existed,
    // since the assignment destroys the old object last.
    script.reset();  // one script answers at a time
    script = std::make_unique<DialogScript>();
    script->whileShown(kTemSegmentedDialog).press(kTemEditSegments);
    script->whileShown(kSegmentsDialog)
        .cell(kSegmentsGrid, 2, 1, "0").cell(kSegmentsGrid, 3, 1, "0")
        .cell(kSegmentsGrid, 2, 2, "100").cell(kSegmentsGrid, 3, 2, "0")
        .cell(kSegmentsGrid, 2, 3, "100").cell(kSegmentsGrid, 3, 3, "100")
        .type(1030, "50").type(1031, "40")
        .press(kDialogButtonOk);
    // The entry dialog is named twice in the script because it comes up again after the corner
    // editor closes; these steps belong to its second showing.
    script->whileShown(kTemSegmentedDialog).press(ending);
    told_.clear();
    EXPECT_EQ(edit(s), ending == kDialogButtonOk);
    EXPECT_TRUE(told_.empty());
    if (ending == kDialogButtonCancel) {
      EXPECT_EQ(image(s), before) << "Cancel leaves the corners too";
    }
  }
  ASSERT_EQ(s.NumCorners, 3);
  EXPECT_EQ(column(s.ECORNER, 3), (std::vector<float>{0, 100, 100}));
  EXPECT_EQ(column(s.NCORNER, 3), (std::vector<float>{0, 0, 100}));
  EXPECT_EQ(s.Easting, 50.0f) << "the receiver typed in the corner editor";
  EXPECT_EQ(s.Northing, 40.0f);
  ASSERT_GE(script->shown().size(), 3u);
  // Index 0 is the entry dialog, 1 the corner editor and 2 the entry dialog shown again.
  EXPECT_EQ(script->shown()[2].texts.at(1557), "3") << "the corner count shown on return";
}

TEST_F(EditTEMTest, ASegmentedLotemSoundingStoresOneSeriesWithItsCurrentAndCoilArea) {
  SoundingRecord s = temSounding(kSegmentedWireLOTEM, {gates(5)});
  // Two corners make the one wire segment that a segmented source must have before OK accepts it.
  s.NumCorners = 2;
  ASSERT_TRUE(s.ECORNER.allocate(2));
  ASSERT_TRUE(s.NCORNER.allocate(2));
  DialogScript script;
  script.whileShown(kTemLotemDialog).type(1383, "12.5").type(1569, "1000").press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(s.NumSweeps, 1);
  EXPECT_EQ(s.NumPoints, 5);
  EXPECT_EQ(s.AMPS(1), 12.5f);
  EXPECT_EQ(s.AREA(1), 1000.0f);
  // temSounding set 10 Hz and a ramp of 5, so the zeros show that OK clears both for this type.
  EXPECT_EQ(s.FREQ(1), 0.0f);
  EXPECT_EQ(s.RAMP(1), 0.0f);
}

TEST_F(EditTEMTest, MoreSweepsThanTheGridCanShowAreToldAndNothingChanges) {
  // No script is set up for this call: the refusal is told without any dialog to answer, and edit
  // returns false.
  SoundingRecord s = temSounding(kCentralLoopTEM, std::vector<std::vector<TemGate>>(251, std::vector<TemGate>{}));
  const std::string before = image(s);
  EXPECT_FALSE(edit(s));
  EXPECT_EQ(toldTexts(), std::vector<std::string>{"Too many sweeps for the data entry grid"});
  EXPECT_EQ(image(s), before);
  // Ten sweeps open, and OK keeps the tenth sweep's gates.
  std::vector<std::vector<TemGate>> ten(10, gates(2));
  SoundingRecord tenSweeps = temSounding(kCentralLoopTEM, ten);
  DialogScript script;
  // Sweep 10 has its times in column 4 x 10 - 2 = 38, so the typed cell is the voltage in column
  // 39. Row 2 of that sweep is gate 20 of the series, two gates for each of ten sweeps.
  script.whileShown(kTemLoopDialog).cell(kTemDataGrid, temTimeColumn(10) + 1, 2, "7.5").press(kDialogButtonOk);
  // The message about too many sweeps is still in told_ and would fail the check that follows.
  told_.clear();
  ASSERT_TRUE(edit(tenSweeps));
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(tenSweeps.NSET(10), 20);
  EXPECT_EQ(tenSweeps.VOLTS(20, 1), 7.5f);
}

}  // namespace
}  // namespace orva
