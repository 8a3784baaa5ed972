// The grid editor's commands through a person's input (keys, menus, toolbar), their dialogs and
// boxes answered by script: the save prompt, Save, Save As, Save Selection and the backup copy, a
// failed save that keeps the old file, the modified mark and the window; bad files; rows inserted
// and deleted; Find and Find Next; Goto; Sort.

#include "tests/dialogs/grid_editor_fixture.h"

#include "platform/qt/dialog_simulation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orva {
namespace {

using platform::SimulatedKey;
using testing_support::fileContent;
using testing_support::GridEditorTest;
using testing_support::kResizableWithHeadings;
using testing_support::kTemplateGrid;

class GridEditorCommandsTest : public GridEditorTest {
 protected:
  // Three rows with numbers in columns 1 and 2 (row r: r, 10 r).
  int openFilled(int options = kResizableWithHeadings) {
    // The template grid is filled before the editor is opened, because the new editor window takes
    // its rows and values from it. Each value in column 2 is ten times its row number, so a test
    // can tell which row a value came from after rows have moved.
    WGridRows(kTemplateGrid, 3);
    for (int r = 1; r <= 3; ++r) {
      WGridPutCellReal(kTemplateGrid, 1, r, static_cast<float>(r));
      WGridPutCellReal(kTemplateGrid, 2, r, static_cast<float>(10 * r));
    }
    return openEditor(options);
  }
  static std::vector<float> column(int window, int c) {
    // The cell reader works on the grid of the current window, so the window asked for is made
    // current first. It stays current afterwards.
    current(window);
    std::vector<float> values;
    for (int r = 1; r <= grid(window).record.rows; ++r) values.push_back(cell(c, r));
    return values;
  }
  static std::string firstLine(const std::filesystem::path& name) {
    std::istringstream in(fileContent(name));
    std::string line;
    std::getline(in, line);
    return line;
  }
};

TEST_F(GridEditorCommandsTest, NewOnAModifiedNamedGridAsksAndNoClearsGridAndName) {
  const int window = openFilled();
  // The name and the mark are set directly, as if a file had been loaded and edited; the question
  // appears only for a modified grid, and its text carries this name.
  record(window).fileName = file("stations.csv").string();
  grid(window).record.modified = 1;
  {
    MessageBoxScript boxes;
    // The answer is given before the key is pressed, since the box opens and closes within that
    // one call.
    boxes.answer(kAnswerCancel);
    pressCtrl(window, 'N');
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.shown()[0].text, "Do you want to save changes to " + file("stations.csv").string() + "?");
    EXPECT_EQ(boxes.shown()[0].title, "Strandoveil Grid Editor");
    EXPECT_EQ(column(window, 1), (std::vector<float>{1, 2, 3})) << "Cancel leaves everything";
    EXPECT_FALSE(record(window).fileName.empty());
  }
  MessageBoxScript boxes;
  boxes.answer(kAnswerNo);
  // Empties the queue so that the event polled at the end can only come from the New command.
  clearEvents();
  ASSERT_TRUE(choose(window, kGridEdNew));
  EXPECT_TRUE(record(window).fileName.empty());
  current(window);
  // The result is 1 for a cell with a value and 0 for an empty one, which a reading of the number
  // alone could not tell from a stored 0.
  int has = WInfoGridCell(0, 1, 1, 1);
  EXPECT_EQ(has, 0) << "cleared";
  // The title falls back to the one the window was opened with; while a file is named, the name
  // follows it in brackets.
  EXPECT_EQ(native(window).title(), "Stations");
  EXPECT_EQ(grid(window).record.modified, 0);
  int kind = 0;
  EventRecord event;
  // The command has already been carried out by the editor, yet it is also left in the queue as a
  // menu event, so the calling program can react to it.
  WEventPoll(kind, event);
  EXPECT_EQ(kind, EvMenu);
  EXPECT_EQ(event.Value1, kGridEdNew);
}

TEST_F(GridEditorCommandsTest, SaveAsSaveAndSaveSelectionNameTheirFiles) {
  const int window = openFilled();
  StandardDialogScript files;
  // Save without a name asks for one through the file dialog (Ctrl+S).
  files.chooseFiles({file("first.csv").string()});
  // Sets the mark by hand, so that the 0 checked after the save shows that the save cleared it.
  grid(window).record.modified = 1;
  pressCtrl(window, 'S');
  ASSERT_EQ(files.shown().size(), 1U);
  EXPECT_EQ(record(window).fileName, file("first.csv").string());
  EXPECT_EQ(grid(window).record.modified, 0);
  EXPECT_EQ(native(window).title(), "Stations - [" + file("first.csv").string() + "]");
  EXPECT_TRUE(fileContent(file("first.csv")).starts_with("\"\",\"\",")) << "the headings line first";

  // Save with a name writes without asking.
  current(window);
  WGridPutCellReal(0, 1, 1, 5.0F);
  pressCtrl(window, 'S');
  // Still the one file dialog from the first save, which shows that the second went straight to
  // the known name.
  EXPECT_EQ(files.shown().size(), 1U);
  EXPECT_NE(fileContent(file("first.csv")).find("\"5.00000000\""), std::string::npos);

  // Save Selection keeps the window's name; Save As (F12) takes the new one.
  current(window);
  WGridSetCell(0, 1, 2);
  grid(window).record.selectionFirstRow = 1;
  grid(window).record.selectionLastRow = 2;
  grid(window).record.selectionFirstColumn = 0;
  grid(window).record.selectionLastColumn = 1;
  files.chooseFiles({file("part.csv").string()});
  ASSERT_TRUE(choose(window, kGridEdSaveSelection));
  EXPECT_EQ(record(window).fileName, file("first.csv").string());
  EXPECT_EQ(fileContent(file("part.csv")), "\"\",\"\"\r\n\"2.00000000\",\"20.0000000\"\r\n\"3.00000000\",\"30.0000000\"\r\n");
  files.chooseFiles({file("second.csv").string()});
  pressKey(window, SimulatedKey::F12);
  EXPECT_EQ(record(window).fileName, file("second.csv").string());
  EXPECT_TRUE(std::filesystem::exists(file("second.csv")));
}

TEST_F(GridEditorCommandsTest, BackupsCopyTheOldFileWithBakAppended) {
  const int window = openFilled(kResizableWithHeadings | kGridEdBackups);
  // The name has two dots on purpose: the copy must be old.dat.csv.bak, with the ending added and
  // none of the old name replaced.
  const auto target = file("old.dat.csv");
  // The unnamed stream is closed at the end of this statement, so the old content is complete on
  // disk before the save copies it.
  std::ofstream(target) << "old\r\n";
  record(window).fileName = target.string();
  pressCtrl(window, 'S');
  EXPECT_EQ(fileContent(file("old.dat.csv.bak")), "old\r\n");
  EXPECT_NE(fileContent(target), "old\r\n");
  // A new name: the copy fails (reported by the copy) and the save goes on.
  StandardDialogScript files;
  files.chooseFiles({file("new.csv").string()});
  pressKey(window, SimulatedKey::F12);
  EXPECT_TRUE(std::filesystem::exists(file("new.csv")));
  EXPECT_FALSE(std::filesystem::exists(file("new.csv.bak")));
}

TEST_F(GridEditorCommandsTest, AFailedSaveKeepsTheOldFileTheMarkAndTheQuestionAtClose) {
  const int window = openFilled();
  grid(window).record.modified = 1;
  // The work file cannot be made where a folder of its name stands, whoever runs the test.
  std::filesystem::create_directories(folder.path() / "blocked");
  // The window is given the folder's name as its file, so the save fails without any change to
  // access rights.
  record(window).fileName = (folder.path() / "blocked").string();
  MessageBoxScript boxes;
  // Answers the error box of the failed save; the question at closing gets its own answer further
  // down.
  boxes.answer(kAnswerOk);
  pressCtrl(window, 'S');
  ASSERT_GE(boxes.shown().size(), 1U);
  EXPECT_EQ(boxes.shown().back().title, "File Error");
  EXPECT_EQ(grid(window).record.modified, 1) << "only a complete write clears the mark";
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "blocked"));
  // The close box still asks.
  boxes.answer(kAnswerCancel);
  // The mark survived the failed save, so closing asks again. Cancel must keep the window, which
  // is why its editor record is looked up last.
  platform::simulateCloseBox(native(window));
  EXPECT_EQ(boxes.shown().back().text, "Do you want to save changes to " + (folder.path() / "blocked").string() + "?");
  EXPECT_NE(gridEditorRecord(window), nullptr);
}

TEST_F(GridEditorCommandsTest, BadFilesGiveThePartsMessagesAndKeepWhatWasRead) {
  const int window = openEditor();
  struct BadFile {
    const char* name;
    std::string content;
    const char* message;
    int rows;
    bool firstCellKept;  // else the first row held too many fields and was emptied
  };
  std::string tooLong = "a,b\r\n";
  // A headings line and 1005 rows, where the template grid can grow to 1000. The last row kept is
  // therefore number 1000, and its first field holds that same number.
  for (int r = 1; r <= 1005; ++r) tooLong += std::to_string(r) + ",1\r\n";
  std::string tooWide = "a\r\n";
  // 18 fields here and one more below make 19 in a row, against the 16 columns of the grid.
  for (int c = 0; c < 18; ++c) tooWide += "1,";
  tooWide += "1\r\n";
  const std::vector<BadFile> cases = {
      {"letters.csv", "a,b\r\n1,x\r\n3,4\r\n", "Non-numeric data found for numeric cell", 2, true},
      {"long.csv", tooLong, "File contains too many rows/columns", 1000, true},
      {"wide.csv", tooWide, "File contains too many rows/columns", 1000, false},
  };
  for (const BadFile& c : cases) {
    // Binary mode keeps the line ends exactly as written in the case, whatever the platform does
    // with text files.
    std::ofstream(file(c.name), std::ios::binary) << c.content;
    StandardDialogScript files;
    files.chooseFiles({file(c.name).string()});
    MessageBoxScript boxes;
    clearEvents();
    pressCtrl(window, 'O');
    ASSERT_EQ(boxes.shown().size(), 1U) << c.name;
    EXPECT_EQ(boxes.shown()[0].text, c.message) << c.name;
    EXPECT_EQ(boxes.shown()[0].title, "Data Error") << c.name;
    // The file counts as loaded despite the message, so the window takes its name. A file that
    // cannot be opened at all leaves the name alone, as the end of this test shows.
    EXPECT_EQ(record(window).fileName, file(c.name).string()) << c.name << ": counted as loaded";
    EXPECT_EQ(grid(window).record.rows, c.rows) << c.name;
    current(window);
    EXPECT_EQ(WInfoGridCell(0, 1, 1, 1), c.firstCellKept ? 1 : 0) << c.name;
    // The name is a plain character pointer, so one side is made a string; otherwise the
    // comparison would be of addresses and not of text.
    if (c.name == std::string("letters.csv")) {
      EXPECT_FLOAT_EQ(cell(1, 1), 1.0F);
      EXPECT_EQ(WInfoGridCell(0, 2, 1, 1), 0) << "the letter's cell is empty";
      EXPECT_FLOAT_EQ(cell(2, 2), 4.0F) << "reading went on";
    }
    if (c.name == std::string("long.csv")) {
      EXPECT_FLOAT_EQ(cell(1, 1000), 1000.0F) << "what was read is kept";
    }
  }

  // A missing file: "Error opening file", nothing changed.
  StandardDialogScript files;
  files.chooseFiles({file("none.csv").string()});
  MessageBoxScript boxes;
  pressCtrl(window, 'O');
  ASSERT_EQ(boxes.shown().size(), 1U);
  EXPECT_EQ(boxes.shown()[0].text, "Error opening file");
  // The cases share one window, so the name still there is that of the last file that was read.
  EXPECT_EQ(record(window).fileName, file("wide.csv").string());
}

TEST_F(GridEditorCommandsTest, AFileBeyondTheRowsACellValueNamesKeepsTheRowsItHolds) {
  WDialogLoad(testing_support::kLargestGridDialog);
  WGridRows(testing_support::kLargestGrid, 1);
  const int window = openEditor(kResizableWithHeadings, 2, {}, testing_support::kLargestGrid, testing_support::kLargestGridDialog);
  ASSERT_GT(window, 0);
  std::string content = "station,reading\r\n";
  // 300000 rows against the 262143 the grid can hold. Each row's first field is its own number, so
  // the last row kept can be recognized by its value.
  for (int r = 1; r <= 300000; ++r) content += std::to_string(r) + ",0.5\r\n";
  std::ofstream(file("huge.csv"), std::ios::binary) << content;
  StandardDialogScript files;
  files.chooseFiles({file("huge.csv").string()});
  MessageBoxScript boxes;
  pressCtrl(window, 'O');
  ASSERT_EQ(boxes.shown().size(), 1U);
  EXPECT_EQ(boxes.shown()[0].text, "File contains too many rows/columns");
  EXPECT_EQ(grid(window).record.rows, 262143);
  current(window);
  // A float holds whole numbers of this size exactly, and the tolerance of the comparison is far
  // below 1, so a neighbouring row would not pass.
  EXPECT_FLOAT_EQ(cell(1, 262143), 262143.0F);
  EXPECT_FLOAT_EQ(cell(2, 262143), 0.5F);
  EXPECT_EQ(record(window).fileName, file("huge.csv").string());
}

TEST_F(GridEditorCommandsTest, RowsAreInsertedAndDeletedByKeys) {
  const int window = openFilled();
  current(window);
  WGridSetCell(0, 1, 2);
  // Inserts before row 2, so column 1 reads 1, empty, 2, 3. With Shift, as used next, the new row
  // goes after the current one.
  pressCtrl(window, 'I');
  EXPECT_EQ(column(window, 1).size(), 4U);
  EXPECT_EQ(WInfoGridCell(0, 1, 2, 1), 0) << "an empty row before the current";
  EXPECT_EQ(grid(window).record.modified, 1);
  current(window);
  WGridSetCell(0, 1, 4);
  pressCtrl(window, 'I', true);
  EXPECT_EQ(grid(window).record.rows, 5) << "after the last row of a resizable grid";
  current(window);
  WGridSetCell(0, 1, 1);
  // The five rows were 1, empty, 2, 3, empty. Deleting the first moves the others up, so row 1 is
  // now the empty one and row 2 holds the 2.
  pressCtrl(window, 'E');
  EXPECT_EQ(grid(window).record.rows, 4);
  EXPECT_EQ(WInfoGridCell(0, 1, 1, 1), 0);
  EXPECT_FLOAT_EQ(cell(1, 2), 2.0F);
  WindowCloseChild(window);

  // Without resizable rows, Insert Row After on the last row does nothing.
  const int fixed = openEditor(kGridEdHeadingsInFiles);
  current(fixed);
  const int rows = grid(fixed).record.rows;
  WGridSetCell(0, 1, rows);
  pressCtrl(fixed, 'I', true);
  EXPECT_EQ(grid(fixed).record.rows, rows);
  WindowCloseChild(fixed);

  // A one-row resizable grid: Delete Row empties the row.
  WGridRows(kTemplateGrid, 1);
  WGridPutCellReal(kTemplateGrid, 1, 1, 9.0F);
  // With only one row left, deleting clears its values and keeps the row, so the grid never falls
  // to zero rows.
  const int single = openEditor();
  pressCtrl(single, 'E');
  EXPECT_EQ(grid(single).record.rows, 1);
  current(single);
  EXPECT_EQ(WInfoGridCell(0, 1, 1, 1), 0);
}

TEST_F(GridEditorCommandsTest, FindAndFindNextGoToTheNextCellUntilTheEnd) {
  const int window = openFilled();
  DialogScript script;
  // The script is set before the key because the Find dialog opens and is answered within the key
  // press.
  script.whileShown(32106).type(1002, "20").press(kDialogButtonOk);
  MessageBoxScript boxes;
  pressCtrl(window, 'F');
  EXPECT_EQ(record(window).findText, "20");
  EXPECT_EQ(record(window).findNumbers, 1) << "numbers only: the numbers option is forced on";
  // The current cell counts from 0, so 1 and 1 are column 2 and row 2, where the value is 20. It
  // is the only 20 in the grid, so Find Next below reaches the end.
  EXPECT_EQ(grid(window).record.currentColumn, 1);
  EXPECT_EQ(grid(window).record.currentRow, 1);
  EXPECT_TRUE(boxes.shown().empty());
  pressKey(window, SimulatedKey::F3);
  ASSERT_EQ(boxes.shown().size(), 1U);
  EXPECT_EQ(boxes.shown()[0].text, "End of grid reached");
  EXPECT_EQ(boxes.shown()[0].icon, kIconInformation);

  // OK with an empty text beeps and waits on; Cancel then ends without searching.
  record(window).findText.clear();
  DialogScript empty;
  empty.whileShown(32106).press(kDialogButtonOk).press(kDialogButtonCancel);
  const int beeps = platform::inputBeepCount();
  ASSERT_TRUE(choose(window, kGridEdFind));
  EXPECT_EQ(platform::inputBeepCount(), beeps + 1);
  // The count is still the one from Find Next: neither the refused OK nor Cancel brings up a
  // message box.
  EXPECT_EQ(boxes.shown().size(), 1U);
}

TEST_F(GridEditorCommandsTest, GotoRowKeepsTheColumnAndGotoCellTakesBoth) {
  const int window = openFilled();
  current(window);
  // Starts in column 2, so that a kept column (1 when counted from 0) differs from the first one.
  WGridSetCell(0, 2, 1);
  DialogScript script;
  script.next().type(1002, "3").press(kDialogButtonOk);
  ASSERT_TRUE(choose(window, kGridEdGotoRow));
  EXPECT_EQ(grid(window).record.currentRow, 2);
  EXPECT_EQ(grid(window).record.currentColumn, 1);
  ASSERT_EQ(script.shown().size(), 1U);
  EXPECT_EQ(script.shown()[0].caption, "Goto Row");

  // In this dialog field 1002 is the column and 1004 the row, whereas in Goto Row field 1002 is
  // the row. Column 1 and row 2 are 0 and 1 in the record.
  script.next().type(1002, "1").type(1004, "2").press(kDialogButtonOk);
  ASSERT_TRUE(choose(window, kGridEdGotoCell));
  EXPECT_EQ(grid(window).record.currentRow, 1);
  EXPECT_EQ(grid(window).record.currentColumn, 0);

  // A row outside the grid is refused by the field's range: the cell stays.
  script.next().type(1002, "99").press(kDialogButtonOk);
  ASSERT_TRUE(choose(window, kGridEdGotoRow));
  EXPECT_EQ(grid(window).record.currentRow, 1);
}

TEST_F(GridEditorCommandsTest, SortOrdersTheRowsByTheChosenColumn) {
  const int window = openFilled();
  DialogScript script;
  // Button 1005 selects the descending order, which the editor then keeps as sort order 2 in its
  // settings.
  script.next().choose(1002, 1).press(1005).press(kDialogButtonOk);
  clearEvents();
  ASSERT_TRUE(choose(window, kGridEdSort));
  EXPECT_EQ(column(window, 2), (std::vector<float>{30, 20, 10}));
  // Whole rows move together: each value in column 2 is still ten times the value beside it.
  EXPECT_EQ(column(window, 1), (std::vector<float>{3, 2, 1}));
  EXPECT_EQ(gridEditorSettings().sortOrder, 2);
  int kind = 0;
  EventRecord event;
  // As with New, the finished command is also reported to the calling program as a menu event.
  WEventPoll(kind, event);
  EXPECT_EQ(kind, EvMenu);
  EXPECT_EQ(event.Value1, kGridEdSort);
}

}  // namespace
}  // namespace orva
