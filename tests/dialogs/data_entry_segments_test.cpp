// EditSegments driven as a person drives it: corners typed, segment files opened and saved through
// the file chooser, OK refused at the empty cell or on an empty grid with the corners kept, the
// closed-loop box stored.

#include "tests/dialogs/data_entry_tem_fixture.h"

namespace orva {
namespace {

using testing_support::TemEntryTest;
using testing_support::TemToldAt;

// Runs the corner editor on a sounding held in memory, with scripts standing in for the person and
// the file chooser. withCorners builds the sounding, a DialogScript queues the steps, edit runs
// the editor and turns its cancel flag into stored or not, and the test compares the record with
// what was typed. The script must be in place before edit is called, because the editor runs to
// its end inside that call. edit points grid_ at the corner grid first, since the fixture's
// message box handler asks that grid for its current cell.
class EditSegmentsTest : public TemEntryTest {
 protected:
  // cancel starts as true, so an editor that returns without setting it counts as refused.
  bool edit(SoundingRecord& s) {
    grid_ = kSegmentsGrid;
    bool cancel = true;
    EditSegments(s, cancel);
    return !cancel;
  }
  // A segmented sounding with the corners given.
  static SoundingRecord withCorners(const std::vector<std::pair<float, float>>& corners) {
    SoundingRecord s = temSounding(kSegmentedWireTEM, {gates(3)});
    s.NumCorners = static_cast<int>(corners.size());
    s.ClosedSource = kTrue;
    EXPECT_TRUE(s.ECORNER.allocate(s.NumCorners));
    EXPECT_TRUE(s.NCORNER.allocate(s.NumCorners));
    // The record's arrays count from 1 and the vector from 0, hence k - 1. An empty list gives
    // arrays of length 0 and skips the loop.
    for (int k = 1; k <= s.NumCorners; ++k) {
      s.ECORNER(k) = corners[static_cast<std::size_t>(k - 1)].first;
      s.NCORNER(k) = corners[static_cast<std::size_t>(k - 1)].second;
    }
    return s;
  }
};

TEST_F(EditSegmentsTest, AFourCornerFileLoadsOverOtherCornersAndSavesBackTheSame) {
  const std::string file = (folder_.path() / "SQUARE.SEG").string();
  const std::string square =
      "     10.000000     10.000000\r\n     30.500000     10.000000\r\n     30.500000     30.500000\r\n"
      "     10.000000     30.500000\r\n";
  testing_support::writeWholeFile(file, square);
  SoundingRecord s = withCorners({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
  StandardDialogScript files;
  // The chooser's answers are used in the order given: this one for Open, the next for Save As.
  // COPY has no extension, and the saved file is looked for as COPY.SEG.
  files.chooseFiles({file});
  const std::string copy = (folder_.path() / "COPY").string();
  files.chooseFiles({copy});
  DialogScript script;
  // The file fills rows 1 to 4 of a grid that held six corners, so rows 5 and 6 still show (5, 5)
  // and (6, 6). They are emptied here to leave four corners for Save As and OK to count.
  script.whileShown(kSegmentsDialog)
      .press(kOpenGeometryButton)
      .cell(kSegmentsGrid, 2, 5, "")
      .cell(kSegmentsGrid, 3, 5, "")
      .cell(kSegmentsGrid, 2, 6, "")
      .cell(kSegmentsGrid, 3, 6, "")
      .moveTo(kSegmentsGrid, 2, 1)
      .press(kSaveGeometryAsButton)
      .press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(testing_support::fileContent(copy + ".SEG"), square);
  ASSERT_EQ(s.NumCorners, 4);
  EXPECT_EQ(column(s.ECORNER, 4), (std::vector<float>{10, 30.5f, 30.5f, 10}));
  EXPECT_EQ(column(s.NCORNER, 4), (std::vector<float>{10, 10, 30.5f, 30.5f}));
}

TEST_F(EditSegmentsTest, FilesLoadOnlyCornersAtPositiveCoordinatesAndAtMost199) {
  struct Case {
    std::string name;
    std::string text;
    int corners;
  };
  std::string many;
  // Northings run from 101 to 350, three digits throughout, so four spaces and ten characters make
  // a field of 14.
  for (int k = 1; k <= 250; ++k) many += "    100.000000" + std::string("    ") + std::to_string(100 + k) + ".000000\r\n";
  const std::vector<Case> cases = {
      {"a third northing of 0", "          10.0          20.0\n          30.0          40.0\n          50.0           0.0\n", 2},
      {"250 lines", many, 199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = (folder_.path() / "CORNERS.SEG").string();
    testing_support::writeWholeFile(file, c.text);
    SoundingRecord s = withCorners({});
    StandardDialogScript files;
    files.chooseFiles({file});
    DialogScript script;
    script.whileShown(kSegmentsDialog).press(kOpenGeometryButton).press(kDialogButtonOk);
    ASSERT_TRUE(edit(s));
    EXPECT_EQ(s.NumCorners, c.corners);
  }
}

TEST_F(EditSegmentsTest, RefusedOksKeepTheOldCorners) {
  SoundingRecord s = withCorners({{1, 2}, {3, 4}});
  const std::string before = image(s);
  // Row 5 gets an easting and no northing. The cursor goes back to column 2, row 1 before OK, so
  // the (3, 5) recorded with the message shows that the editor itself moved to the empty cell.
  DialogScript script;
  script.whileShown(kSegmentsDialog)
      .cell(kSegmentsGrid, 2, 3, "5")
      .cell(kSegmentsGrid, 3, 3, "6")
      .cell(kSegmentsGrid, 2, 4, "7")
      .cell(kSegmentsGrid, 3, 4, "8")
      .cell(kSegmentsGrid, 2, 5, "9")
      .moveTo(kSegmentsGrid, 2, 1)
      .press(kDialogButtonOk);
  EXPECT_FALSE(edit(s));
  EXPECT_EQ(told_, (std::vector<TemToldAt>{{"Not all cells contain valid values", 3, 5}}));
  EXPECT_EQ(image(s), before);

  told_.clear();
  // With both original corners emptied, the new receiver easting of 99 must be dropped together
  // with them.
  DialogScript empty;
  empty.whileShown(kSegmentsDialog)
      .cell(kSegmentsGrid, 2, 1, "")
      .cell(kSegmentsGrid, 3, 1, "")
      .cell(kSegmentsGrid, 2, 2, "")
      .cell(kSegmentsGrid, 3, 2, "")
      .type(1030, "99")
      .moveTo(kSegmentsGrid, 2, 1)
      .press(kDialogButtonOk);
  EXPECT_FALSE(edit(s));
  EXPECT_EQ(toldTexts(), std::vector<std::string>{"No data points"});
  EXPECT_EQ(image(s), before) << "neither the corners nor the receiver change";
}

TEST_F(EditSegmentsTest, TheClosedLoopBoxAndTheReceiverAreStored) {
  // Both corners lie at northing 0, which would end the rows of a segment file. Corners already in
  // the record are kept, hence the count of 2 below.
  SoundingRecord s = withCorners({{0, 0}, {100, 0}});
  DialogScript script;
  // withCorners sets ClosedSource, so this press unticks the box. The recorded state is the one
  // before the press.
  script.whileShown(kSegmentsDialog).press(1555).type(1030, "250.5").type(1031, "-20").press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].checks.at(1555), 1) << "a closed loop shows ticked";
  EXPECT_FALSE(isTrue(s.ClosedSource)) << "unticked: an open wire";
  EXPECT_EQ(s.Easting, 250.5f);
  EXPECT_EQ(s.Northing, -20.0f);
  EXPECT_EQ(s.NumCorners, 2);
}

}  // namespace
}  // namespace orva
