// Grid files: comma-separated files written and read back (quotes, headings, undefined values,
// short and long lines and files, growth, bad numbers and options), HTML tables with escaped
// texts, and saves that fail without touching the old file.

#include "tests/support/scoped_file_calls.h"
#include "tests/support/temporary_folder.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grid_csv_text.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;


// Each test starts on a ten-row dialog and gets its own folder. load() and saved() pass CSV
// contents through in.csv and out.csv there, and rowOf() turns a grid row into one string to
// compare. None of these helpers clears the error code, so a test that checks lastError() after an
// earlier failure has to call clearError() first.
class GridFiles : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    // The toolkit calls below name only the field, so the dialog has to be loaded before them.
    // Tests load a dialog again to start from a fresh grid.
    WDialogLoad(kTenRowDialog);
  }
  std::string file(const char* name) const { return (folder_.path() / name).string(); }
  // The default last row, 3, matches the rows that fillThreeRows() fills; without it the ten-row
  // grid would add lines for its empty rows. Every call writes over the same out.csv, so the
  // returned string is what outlives a later save.
  std::string saved(int options, std::optional<int> lastRow = 3) {
    WGridSave(kGridField, file("out.csv"), std::nullopt, std::nullopt, std::nullopt, lastRow, options);
    return fileContent(file("out.csv"));
  }
  // Without growth the grid keeps its row count and surplus lines are an error; a growth of 1 lets
  // the rows in use follow the file up to the capacity.
  void load(std::string_view contents, std::optional<int> growth = std::nullopt, std::optional<int> options = std::nullopt) {
    writeWholeFile(file("in.csv"), contents);
    WGridLoad(kGridField, file("in.csv"), growth, options);
  }
  // Rows 1 to 3: a text with quotes and a comma, an empty text, a plain one; 7, none, -3; 2.5,
  // none, 100; checked, not, checked; Beta, none chosen, Gamma.
  static void fillThreeRows() {
    const std::array<std::string, 3> texts = {"say \"hi\", ok", "", "plain"};
    WGridPutString(kGridField, kTextColumn, texts, 3);
    const std::array<int, 3> integers = {7, 0, -3};
    WGridPutInteger(kGridField, kIntegerColumn, integers, 3);
    // The put above stores 0 in row 2, and a stored 0 is a value. Clearing the cell is what makes
    // it undefined, so that it saves as an empty field.
    WGridClearCell(kGridField, kIntegerColumn, 2);
    const std::array<float, 3> reals = {2.5F, 0.0F, 100.0F};
    // The two decimals of this format are the ones the tests expect in texts such as "2.50" and
    // "100.00".
    WGridPutReal(kGridField, kRealColumn, reals, 3, "(F8.2)");
    WGridClearCell(kGridField, kRealColumn, 2);
    const std::array<int, 3> checks = {1, 0, 1};
    WGridPutCheckBox(kGridField, kCheckColumn, checks, 3);
    const std::array<int, 3> options = {2, 0, 3};
    WGridPutOptions(kGridField, kMenuColumn, options, 3);
  }
  static std::string cellText(int column, int row) {
    // The buffer holds 40 characters and the result loses its surrounding blanks, so tests of
    // longer texts compare the texts in gridRecord() instead.
    std::array<char, 40> text{};
    WGridGetCellString(kGridField, column, row, text);
    return std::string(trimmedText(std::string_view(text.data(), text.size())));
  }
  static int check(int row) {
    // Neither a clear nor a checked box reads as -1, so a call that stores nothing shows up in the
    // comparison instead of passing for a clear box.
    int state = -1;
    WGridGetCellCheckBox(kGridField, kCheckColumn, row, state);
    return state;
  }
  static int option(int row) {
    int chosen = -1;
    WGridGetCellMenu(kGridField, kMenuColumn, row, chosen);
    return chosen;
  }
  // Row r as "text|integer|real|check|option".
  static std::string rowOf(int row) {
    // Cells without a value give empty strings: row 1 of fillThreeRows() reads say "hi",
    // ok|7|2.50|1|2, and an emptied row reads |||0|1, with a clear box and the first menu option.
    return cellText(kTextColumn, row) + "|" + cellText(kIntegerColumn, row) + "|" + cellText(kRealColumn, row) + "|" +
           std::to_string(check(row)) + "|" + std::to_string(option(row));
  }

  // It belongs to the fixture object, so files of one test are not seen by the next; the
  // failed-save test relies on this when it counts the files.
  TemporaryFolder folder_;
};

TEST_F(GridFiles, SavedFilesHoldEachKindAsItsFieldIsWritten) {
  fillThreeRows();
  // Row 2 shows how missing values differ by kind: the empty text and the empty real are written
  // as a pair of quotes, the empty integer and the unchosen menu as nothing at all.
  EXPECT_EQ(saved(0),
            "\"say \"\"hi\"\", ok\",7,\"2.50\",Yes,\"Beta\"\r\n"
            "\"\",,\"\",No,\r\n"
            "\"plain\",-3,\"100.00\",Yes,\"Gamma\"\r\n");
  // Quotes inside the text are doubled even though nothing encloses it. The undefined integer and
  // real are now written as -999, the real in its column's format.
  EXPECT_EQ(saved(1 + 2 + 4),
            "Text,Integer,Real,Check,Menu\r\n"
            "say \"\"hi\"\", ok,7,2.50,Yes,Beta\r\n"
            ",-999                         ,-999.00,No,\r\n"
            "plain,-3,100.00,Yes,Gamma\r\n");
  // The numbers are first and last column, then first and last row: columns 2 to 3 of rows 3 to 9
  // give seven lines, of which only the first holds values.
  WGridSave(kGridField, file("block.csv"), 2, 3, 3, 9);
  EXPECT_EQ(fileContent(file("block.csv")), "-3,\"100.00\"\r\n,\"\"\r\n,\"\"\r\n,\"\"\r\n,\"\"\r\n,\"\"\r\n,\"\"\r\n");
  EXPECT_EQ(lastError(), 0);
}

TEST_F(GridFiles, ASavedGridLoadsBackAsItWas) {
  for (const int options : {0, 2}) {
    WDialogLoad(kTenRowDialog);
    fillThreeRows();
    saved(options);
    // A fresh dialog makes sure that the values checked below can only have come from the file.
    WDialogLoad(kTenRowDialog);
    clearError();
    WGridLoad(kGridField, file("out.csv"), std::nullopt, options);
    EXPECT_EQ(rowOf(1), "say \"hi\", ok|7|2.50|1|2") << options;
    EXPECT_EQ(rowOf(3), "plain|-3|100.00|1|3") << options;
    EXPECT_EQ(rowOf(2), "|||0|1") << "an unchosen menu cell comes back as the first option";
    // The load reports a code although the rows arrived, so a nonzero error does not mean that the
    // grid was left alone.
    EXPECT_EQ(lastError(), 1055);
  }
  // The first 17 characters reach just past the 7. Nothing marks the comma after the quoted word
  // as part of the text, so a reader would cut the field there.
  EXPECT_EQ(saved(1).substr(0, 17), "say \"\"hi\"\", ok,7,") << "unenclosed, the comma splits the text";
}

// A text holding carriage returns, enclosed in quotes: every load keeps it whole, so saving and
// loading again gives it back unchanged.
TEST_F(GridFiles, QuotedTextsWithCarriageReturnsLoadWholeAndSurviveASaveAndReload) {
  writeWholeFile(file("in.csv"), fileContent("fixtures/grid_text_with_carriage_returns.csv"));
  clearError();
  WGridLoad(kGridField, file("in.csv"), std::nullopt, std::nullopt);
  // Round 1 checks the load of the prepared file, then saves two rows and loads them into a fresh
  // dialog; round 2 checks that reloaded grid with the same expectations.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("load " + std::to_string(round));
    EXPECT_EQ(cellText(kTextColumn, 1), "ab\rcd");
    EXPECT_EQ(cellText(kTextColumn, 2), "ef\r");
    EXPECT_EQ(cellText(kIntegerColumn, 2), "8");
    // The saved contents have to be taken before the dialog is loaded again, since that replaces
    // the grid they come from.
    const std::string written = saved(0, 2);
    WDialogLoad(kTenRowDialog);
    load(written);
  }
}

TEST_F(GridFiles, LinesAndFilesOfEveryLengthFillTheirRowsAndEmptyTheRest) {
  fillThreeRows();
  // The three lines end in CR LF, in LF alone and in nothing, and the second one stops after two
  // of the five columns.
  load("one,1,1.5,yes,beta\r\ntwo,2\nthree,3,3.5,YES,GAMMA");
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(rowOf(1), "one|1|1.50|1|2") << "CR LF, check yes in any case, menu text in any case";
  EXPECT_EQ(rowOf(2), "two|2||0|1") << "a short line empties the rest of its row";
  EXPECT_EQ(rowOf(3), "three|3|3.50|1|3") << "a last line without its line feed is read";
  EXPECT_EQ(rowOf(4), "|||0|1") << "rows after the file's lines are emptied";

  // Row 1 still holds the values of the load before, so its emptying is visible here.
  load("");
  EXPECT_EQ(rowOf(1), "|||0|1") << "an empty file empties the grid";
  EXPECT_EQ(lastError(), 0);
  // Headings count from 0 with the row label column first, so index 1 is the grid's first data
  // column.
  EXPECT_EQ(gridWindow(kTenRowDialog).headings[1], "Text") << "headings stay";
}

TEST_F(GridFiles, TooManyFieldsOrLinesStopTheLoadWith1054) {
  load("a,1\nb,2,2.5,No,Alpha,extra\nc,3\n");
  EXPECT_EQ(lastError(), 1054);
  EXPECT_EQ(rowOf(1), "a|1||0|1");
  EXPECT_EQ(rowOf(2), "|||0|1") << "the row with too many fields is emptied";
  EXPECT_EQ(rowOf(3), "|||0|1") << "and so are the rows after it";

  // Five of the ten possible rows are in use, so the same twelve lines can be tried with growth,
  // which stops at 10, and without it, which stops at 5.
  WGridRows(kGridField, 5);
  std::string twelve;
  for (int k = 1; k <= 12; ++k) twelve += "r" + std::to_string(k) + "\n";
  clearError();
  load(twelve, 1);
  EXPECT_EQ(lastError(), 1054);
  EXPECT_EQ(WGridQuery(kGridField, 3), 10) << "growth stops at the capacity";
  EXPECT_EQ(cellText(kTextColumn, 10), "r10");
  clearError();
  // The load above grew the grid to 10 rows; they go back to 5 so that the next one starts from
  // the same place.
  WGridRows(kGridField, 5);
  load(twelve);
  EXPECT_EQ(lastError(), 1054);
  EXPECT_EQ(WGridQuery(kGridField, 3), 5) << "without growth the rows stay";
  EXPECT_EQ(cellText(kTextColumn, 5), "r5");
}

// Growing rows take as many rows as the file has lines (a heading line and blank lines at the end
// make none, a blank line inside does), one more where a line had too many fields, the capacity
// at most, and never fewer than the grid had.
TEST_F(GridFiles, GrowingRowsFollowTheLinesReadAndNeverShrink) {
  struct Case {
    const char* name;
    int rowsBefore;
    std::string contents;
    int options;
    int rows;
    int error;
  };
  // The blank line case counts a, the blank line and b, and drops the two blank lines at the end:
  // 3 rows. In the capacity case the 30 blank lines do count, because x follows them: 31 lines,
  // cut to 10. Too many headings stop the load before any data line, so the 3 rows stay.
  const std::vector<Case> cases = {
      {"seven lines", 2, "a\nb\nc\nd\ne\nf\ng", 0, 7, 0},
      {"fewer lines than rows", 5, "a\nb\nc\n", 0, 5, 0},
      {"a blank line inside", 1, "a\r\n\r\nb\r\n\r\n\r\n", 0, 3, 0},
      {"too many fields in line 4", 2, "a,1\nb,2\nc,3\nd,4,2.5,No,Alpha,x\ne\nf", 0, 4, 1054},
      {"a heading line", 2, "T,I\na\nb\nc\n\n", 2, 3, 0},
      {"too many headings", 3, "h1,h2,h3,h4,h5,h6\na\nb\nc\nd\ne", 2, 3, 1054},
      {"beyond the capacity", 4, std::string(30, '\n') + "x", 0, 10, 1054},
      {"an empty file", 1, "", 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WDialogLoad(kTenRowDialog);
    WGridRows(kGridField, c.rowsBefore);
    clearError();
    load(c.contents, 1, c.options);
    EXPECT_EQ(lastError(), c.error);
    EXPECT_EQ(WGridQuery(kGridField, 3), c.rows);
  }
  WDialogLoad(kTenRowDialog);
  WGridRows(kGridField, 2);
  load("a,1\nb,2\nc,3\nd,4", 1);
  EXPECT_EQ(rowOf(4), "d|4||0|1");
  // The grid has 4 rows from the load before and this file has 2 data lines. The rows stay at 4,
  // and row 3, which held c and 3, must come out empty.
  load("T,I\nx\ny", 1, 2);
  EXPECT_EQ(gridWindow(kTenRowDialog).headings[2], "I");
  EXPECT_EQ(rowOf(2), "y|||0|1");
  EXPECT_EQ(rowOf(3), "|||0|1") << "rows in use beyond the file's lines are emptied";
}

// A thousand lines of every kind of cell: each cell holds what its text reads as on its own
// (reals correctly rounded to single precision, doubles to double, quoted texts undoubled, upper
// case where the column says), and a value outside a column's range is not stored.
TEST_F(GridFiles, ManyLinesLoadEveryCellAsItsOwnTextReads) {
  WDialogLoad(kSevenColumnDialog);
  constexpr int kLines = 1000;
  const std::array<const char*, 3> kinds = {"Alpha", "beta", "GAMMA"};
  std::vector<std::array<std::string, 7>> lines;
  std::string contents;
  for (int r = 0; r < kLines; ++r) {
    std::array<std::string, 7> f;
    // Every fifth name holds a quote and a comma, so it has to be enclosed with its quote doubled;
    // the others are written bare.
    f[0] = r % 5 == 0 ? "\"q\"\"uote, " + std::to_string(r) + "\"" : "n" + std::to_string(r);
    f[1] = r % 13 == 0 ? "" : std::to_string(r * 7 - 3000);
    // Different spellings of a real take turns by r % 6: row 6 gives 6.6, row 7 gives .7 and row 8
    // gives 8. with nothing after the point. The last spelling, 150, lies outside the column's
    // range.
    const std::array<std::string, 6> spacings = {std::to_string(r % 100) + "." + std::to_string(r % 1000),
                                                 "." + std::to_string(r), std::to_string(r % 90) + ".",
                                                 "+3.25", "1.5E1", "150"};
    f[2] = spacings[static_cast<std::size_t>(r % 6)];
    // These numbers have more digits than single precision holds, so rounding matters: r = 4 gives
    // -31676.189524.
    f[3] = (r % 4 == 0 ? "-" : "") + std::to_string(r * 7919) + "." + std::to_string(r * 104729 % 99991) +
           std::to_string(r);
    // The factor needs a 64-bit product, hence the LL. Line r = 1 reads 0.1234567890140, every
    // third line is a negative zero, and some of the rest carry an exponent.
    f[4] = r % 3 == 0 ? "-0.0" : "0." + std::to_string(1234567890123LL * r + 17) + (r % 7 == 0 ? "E-5" : "");
    f[5] = r % 2 == 1 ? "Yes" : "no";
    f[6] = kinds[static_cast<std::size_t>(r % 3)];
    for (std::size_t c = 0; c < f.size(); ++c) contents += f[c] + (c + 1 < f.size() ? "," : "\r\n");
    lines.push_back(f);
  }
  clearError();
  load(contents, 1);
  EXPECT_EQ(lastError(), 1009) << "the spacings of 150";
  ASSERT_EQ(WGridQuery(kGridField, 3), kLines);
  const GridRecord& grid = gridRecord(kSevenColumnDialog);
  // Mismatches are counted and the loop stops at the first bad line, so one fault gives a single
  // message with that line's fields instead of a thousand.
  int wrong = 0;
  for (int r = 0; r < kLines; ++r) {
    const std::array<std::string, 7>& f = lines[static_cast<std::size_t>(r)];
    const auto at = static_cast<std::size_t>(r);
    // The expected name is in upper case with its doubled quote made single again and the
    // enclosing quotes gone.
    std::string name = r % 5 == 0 ? "Q\"UOTE, " + std::to_string(r) : "N" + std::to_string(r);
    wrong += grid.columns[0].texts[at] != name;
    const bool hasCount = !f[1].empty();
    wrong += ((grid.columns[1].flags[at] & kCellHasValue) != 0) != hasCount;
    if (hasCount) wrong += grid.columns[1].numbers[at] != std::stod(f[1]);
    const bool stored = f[2] != "150";
    wrong += ((grid.columns[2].flags[at] & kCellHasValue) != 0) != stored;
    // The expected value is rounded to float first and then widened, because the cell keeps its
    // number as a double. Comparing with the text read directly as a double would fail for values
    // such as 6.6.
    if (stored) wrong += grid.columns[2].numbers[at] != static_cast<double>(std::strtof(f[2].c_str(), nullptr));
    wrong += grid.columns[3].numbers[at] != static_cast<double>(std::strtof(f[3].c_str(), nullptr));
    const double value = std::strtod(f[4].c_str(), nullptr);
    // Negative zero compares equal to zero, so the sign needs its own test: a cell loaded from
    // -0.0 must hold a plain zero.
    wrong += grid.columns[4].numbers[at] != value || std::signbit(grid.columns[4].numbers[at]);
    wrong += grid.columns[5].numbers[at] != r % 2;
    // The record counts menu options from 0, while WGridGetCellMenu counts from 1: beta is 1 here
    // and 2 in rowOf().
    wrong += grid.columns[6].numbers[at] != r % 3;
    if (wrong != 0) {
      ADD_FAILURE() << "line " << r + 1 << ": " << f[0] << " " << f[1] << " " << f[2] << " "
                    << f[3] << " " << f[4];
      break;
    }
  }
}

TEST_F(GridFiles, NumbersThatDoNotConvertOrFitAreNotStored) {
  fillThreeRows();
  load("a,1x,150\n");
  EXPECT_EQ(rowOf(1), "a||2.50|0|1") << "a bad integer empties its cell, a real outside 0..100 leaves it";
  EXPECT_EQ(lastError(), 1009);
  // The first load emptied cells and left its code behind, so both are set back before the second
  // file is tried.
  fillThreeRows();
  clearError();
  load("a,1.5E3,1.2.3\n");
  EXPECT_EQ(lastError(), 11) << "the conversion's own code stays";
  EXPECT_EQ(rowOf(1), "a|||0|1");
}

TEST_F(GridFiles, FieldsOfAnyLengthAreReadAndWrittenWhole) {
  const std::string longText(70000, 'x');
  load("\"" + longText + "\",12\n");
  EXPECT_EQ(lastError(), 0);
  // The record is read directly because cellText() returns at most 40 characters.
  EXPECT_EQ(gridRecord(kTenRowDialog).columns[0].texts[0], std::string(1024, 'x')) << "cut to the column's length";
  EXPECT_EQ(cellText(kIntegerColumn, 1), "12") << "the field after it is read";
  const std::array<std::string, 1> quotes = {std::string(1024, '"')};
  WGridPutString(kGridField, kTextColumn, quotes, 1);
  const std::string written = saved(0, 1);
  // The length is 2048 for the doubled quotes, two for the enclosing ones and one for the comma.
  EXPECT_EQ(written.substr(0, 2 * 1024 + 3), "\"" + std::string(2 * 1024, '"') + "\",") << "every quote doubled";
  WDialogLoad(kTenRowDialog);
  load(written);
  // The column's limit applies to the text after its quotes are undoubled; cutting the 2048
  // characters of the file to 1024 first would leave only 512 quotes.
  EXPECT_EQ(gridRecord(kTenRowDialog).columns[0].texts[0], std::string(1024, '"'));
}

TEST_F(GridFiles, HeadingsAndRowLabelsTravelWithOption2) {
  WDialogLoad(kRowLabelDialog);
  const std::array<std::string, 3> texts = {"x", "y", "z"};
  WGridPutString(kGridField, 1, texts, 3);
  // Column 0 is the column of row labels, and its heading is the first field of the saved heading
  // line.
  WGridLabelColumn(kGridField, 0, "Corner");
  WGridSave(kGridField, file("labels.csv"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
  const std::string written = fileContent(file("labels.csv"));
  EXPECT_EQ(written.substr(0, written.find('\n') + 1), "\"Corner\",\"Text\",\"Integer\"\r\n");
  EXPECT_NE(written.find("\"  Second row\",\"y\","), std::string::npos);
  // One data line for a grid of three rows: the first field of each line goes to the label column,
  // and the labels of the two rows without a line have to disappear.
  writeWholeFile(file("labels.csv"), "\"C\",\"H1\",\"H2\"\r\n\"L1\",\"p\",4\r\n");
  WGridLoad(kGridField, file("labels.csv"), std::nullopt, 2);
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabels[0], "L1");
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabels[1], "") << "labels of rows after the file are emptied";
  EXPECT_EQ(gridWindow(kRowLabelDialog).headings[1], "H1");
}

TEST_F(GridFiles, AFailedSaveLeavesTheOldFileAsItWas) {
  fillThreeRows();
  writeWholeFile(file("out.csv"), "old contents\n");
  {
    // The limit lasts only for this block, so the save runs into it while the checks and later
    // writes do not.
    const ScopedWriteLimit limit(10);
    WGridSave(kGridField, file("out.csv"));
  }
  EXPECT_EQ(lastError(), 2);
  EXPECT_EQ(fileContent(file("out.csv")), "old contents\n");
  // Only out.csv may exist at this point. The count has to come before in.csv is written further
  // down.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.path())) ++files;
  EXPECT_EQ(files, 1U) << "no work file is left behind";
  clearError();
  // The folder named missing does not exist, so the file cannot be opened. That gives code 1,
  // whereas a write or read that fails on an open file gives 2.
  WGridSaveHTML(kGridField, file("missing/out.html"));
  EXPECT_EQ(lastError(), 1);
  clearError();
  WGridLoad(kGridField, file("missing.csv"));
  EXPECT_EQ(lastError(), 1);
  EXPECT_EQ(cellText(kTextColumn, 3), "plain") << "a load that cannot open its file changes nothing";
  writeWholeFile(file("in.csv"), "a,1\nb,2\nc,3\n");
  {
    // The file opens but cannot be read to its end. For row 3 to keep its text, reading has to
    // succeed before cells are changed.
    const ScopedUnreadableFrom badBlock(4);
    WGridLoad(kGridField, file("in.csv"));
  }
  EXPECT_EQ(lastError(), 2);
  EXPECT_EQ(cellText(kTextColumn, 3), "plain") << "nor does one that cannot read it";
}

TEST_F(GridFiles, HtmlTablesEscapeTextsAndFollowTheirOptions) {
  const std::array<std::string, 2> texts = {"a<b & \"c\">", "plain"};
  WGridPutString(kGridField, kTextColumn, texts, 2);
  const std::array<int, 2> checks = {1, 0};
  WGridPutCheckBox(kGridField, kCheckColumn, checks, 2);
  // The colour has red in its low byte, so 0x336699 appears in the page as #996633.
  WGridSaveHTML(kGridField, file("page.html"), 1, 1, 1, 1, 2, std::string_view("Wells & <logs>"), 2, 0x336699);
  EXPECT_EQ(fileContent(file("page.html")),
            "<html>\r\n<head>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
            "<title>Wells &amp; &lt;logs&gt;</title>\r\n</head>\r\n<body bgcolor=#996633>\r\n<center>\r\n"
            "<h2>Wells &amp; &lt;logs&gt;</h2>\r\n<table border=2 cellpadding=5>\r\n"
            "<tr>\r\n<td align=center>\r\nText\r\n</td>\r\n</tr>\r\n"
            "<tr>\r\n<td align=left>\r\na&lt;b &amp; &quot;c&quot;&gt;\r\n</td>\r\n</tr>\r\n"
            "</table>\r\n</center>\r\n</body>\r\n</html>\r\n");
  // Column and row count from 0 here, so this colours the box in row 2, which saves as N. The
  // first colour is the text's and the second the background's, again with red in the low byte:
  // 0x0000FF becomes #ff0000.
  GridCellColours(gridWindow(kTenRowDialog), kCheckColumn - 1, 1, 0x0000FF, 0x00FF00);
  WGridSaveHTML(kGridField, file("table.html"), 4, 5, 1, 2, 1 + 4);
  EXPECT_EQ(fileContent(file("table.html")),
            "<table border=0 cellpadding=5>\r\n"
            "<tr>\r\n<td align=center>\r\nCheck\r\n</td>\r\n<td align=center>\r\nMenu\r\n</td>\r\n</tr>\r\n"
            "<tr>\r\n<td align=center>\r\nY\r\n</td>\r\n<td align=left>\r\nAlpha\r\n</td>\r\n</tr>\r\n"
            "<tr>\r\n<td align=center bgcolor=#00ff00>\r\n<font color=#ff0000>\r\nN\r\n</font>\r\n</td>\r\n"
            "<td align=left>\r\nAlpha\r\n</td>\r\n</tr>\r\n</table>\r\n");
  // The box coloured above is still inside the saved range, so the missing bgcolor comes from the
  // option and not from a plain cell.
  WGridSaveHTML(kGridField, file("plain.html"), 4, 4, 1, 2, 1 + 8);
  const std::string plain = fileContent(file("plain.html"));
  EXPECT_NE(plain.find("<font face=\"Symbol\">&middot;</font>\r\n"), std::string::npos);
  EXPECT_NE(plain.find("&nbsp;\r\n"), std::string::npos);
  EXPECT_EQ(plain.find("bgcolor"), std::string::npos) << "option 8 drops the cells' colours";
}

// Fields cut from the file and their values: quotes keep commas and carriage returns inside a
// field; only the CR of a CR LF line end goes.
TEST(CsvFields, AreCutAtCommasOutsideQuotesAndLineFeedsAndKeepTheirOwnCarriageReturns) {
  struct Case {
    std::string_view contents;
    std::vector<std::string> values;  // "|" after a value that ends its line
  };
  // A field ends its line at a line feed or at the end of the contents, as last does. In the third
  // case the CR before the closing quote stays and the one after it goes; a CR that is the very
  // last character goes too, so 7 is read without it.
  const Case cases[] = {
      {"\"ab\rcd\",7\r\n", {"ab\rcd", "7|"}},
      {"1,\"ab\rcd\"\r\n", {"1", "ab\rcd|"}},
      {"\"ab\r\"\r\n\"x\"\n", {"ab\r|", "x|"}},
      {"ab\rcd,x\r\n", {"ab\rcd", "x|"}},
      {"\"a,b\",\"say \"\"hi\"\"\"\r\nlast", {"a,b", "say \"hi\"|", "last|"}},
      {"7\r", {"7|"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> values;
    // The loop has no step of its own: nextCsvField moves the position past the field and whatever
    // ended it, and the loop relies on that to finish.
    for (std::size_t at = 0; at < c.contents.size();) {
      const CsvField field = nextCsvField(c.contents, at);
      values.push_back(csvFieldValue(field) + (field.endsLine ? "|" : ""));
    }
    EXPECT_EQ(values, c.values) << c.contents;
  }
  // These are the texts that could be mistaken for structure: a lone quote, a comma, a CR at the
  // very end and nothing at all. The line end is added by hand because csvTextField writes only
  // the field.
  for (const char* text : {"ab\rcd", "\"", "a,\"b\r", ""}) {
    std::size_t at = 0;
    EXPECT_EQ(csvFieldValue(nextCsvField(csvTextField(text, false) + "\r\n", at)), text) << "written and read back";
  }
}

TEST(CsvQuotes, AreDoubledAndUndoubledUpToTheLastNonBlank) {
  struct Case {
    std::string plain;
    std::string doubled;
  };
  // Doubling lengthens the text and leaves the blanks at its end as they were: the two after b are
  // still two.
  for (const Case& c : {Case{"no quotes  ", "no quotes  "}, Case{"\"a\" b  ", "\"\"a\"\" b  "}, Case{"\"", "\"\""}}) {
    std::string text = c.plain;
    YYCsvDoubleQuotes(text);
    EXPECT_EQ(text, c.doubled);
  }
  // Eight characters go in: two quotes, a, three quotes and two blanks. Each pair shrinks to one
  // quote and the third quote of the second run has no partner, which leaves four characters, and
  // blanks fill the text up to eight again.
  std::string text = "\"\"a\"\"\"  ";
  YYCsvUndoubleQuotes(text);
  EXPECT_EQ(text, "\"a\"\"    ") << "pairs become one, a lone quote stays, the length is kept";
}

}  // namespace
}  // namespace orva
