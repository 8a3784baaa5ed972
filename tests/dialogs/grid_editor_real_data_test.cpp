// Real field files through the grid editor as a person works with them: opened through File >
// Open (a conductivity-meter export starting with a byte-order mark, a resistivity sounding's
// readings), checked cell by cell against what pandas reads; a cell edited, the rows sorted
// descending and the grid saved under a new name, which pandas reads equal to the original sorted
// with the edit; saved as HTML, which Python's html.parser reads to the same cells; printed to a
// PDF that pdftotext reads.

#include "tests/dialogs/grid_editor_fixture.h"

#include "tests/support/sample_lines.h"
#include "tests/support/vector_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace orva {
namespace {

using testing_support::GridEditorTest;
using testing_support::quoted;
using testing_support::runTool;

constexpr const char* kReadCells =
    "import sys, numpy as np, pandas as pd\n"
    "d = pd.read_csv(sys.argv[1])\n"
    "print(d.shape[0], d.shape[1])\n"
    "print(\"|\".join(d.columns))\n"
    "for row in d.itertuples(index=False):\n"
    "    print(\" \".join(repr(float(np.float32(v))) for v in row))\n";

// The saved file against the original with the edit, sorted descending on the edited column
// (rows of equal keys in any order): one verdict a line.
constexpr const char* kCompareSaved =
    "import sys, numpy as np, pandas as pd\n"
    "orig = pd.read_csv(sys.argv[1]); saved = pd.read_csv(sys.argv[2])\n"
    "r, c, v = int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])\n"
    "orig.iloc[r, c] = v\n"
    "n = orig.shape[1]\n"
    "exp = orig.astype(np.float32); got = saved.iloc[:, :n].astype(np.float32)\n"
    "print(\"names\", list(saved.columns[:n]) == list(orig.columns))\n"
    "print(\"rows\", saved.shape[0] == orig.shape[0])\n"
    "print(\"rest\", bool(saved.iloc[:, n:].isna().all().all()))\n"
    "print(\"descending\", bool((np.diff(got.iloc[:, c].dropna().values) <= 0).all()))\n"
    "a = exp.sort_values(list(exp.columns)).values; b = got.sort_values(list(got.columns)).values\n"
    "print(\"cells\", a.shape == b.shape and bool(np.array_equal(a, b, equal_nan=True)))\n";

// The HTML table\"s cells against the CSV file saved from the same grid.
constexpr const char* kCompareHtml =
    "import sys, numpy as np, pandas as pd\n"
    "from html.parser import HTMLParser\n"
    "class Cells(HTMLParser):\n"
    "    def __init__(self):\n"
    "        super().__init__(); self.rows = []; self.cell = None\n"
    "    def handle_starttag(self, tag, attrs):\n"
    "        if tag == \"tr\": self.rows.append([])\n"
    "        if tag in (\"td\", \"th\"): self.cell = \"\"\n"
    "    def handle_endtag(self, tag):\n"
    "        if tag in (\"td\", \"th\"): self.rows[-1].append(self.cell.strip()); self.cell = None\n"
    "    def handle_data(self, data):\n"
    "        if self.cell is not None: self.cell += data\n"
    "p = Cells(); p.feed(open(sys.argv[1], encoding=\"cp1252\").read())\n"
    "csv = pd.read_csv(sys.argv[2])\n"
    "n = int(sys.argv[3])\n"
    "print(\"names\", [h for h in p.rows[0][:n]] == list(csv.columns[:n]))\n"
    "body = p.rows[1:]\n"
    "print(\"rows\", len(body) == csv.shape[0])\n"
    "def same(text, value):\n"
    "    return np.isnan(value) if text == \"\" else np.float32(float(text)) == np.float32(value)\n"
    "ok = all(same(body[i][j], csv.iloc[i, j]) for i in range(len(body)) for j in range(n))\n"
    "print(\"cells\", ok)\n";

constexpr const char* kLettersBox = "Non-numeric data found for numeric cell";

class GridEditorRealDataTest : public GridEditorTest {
 protected:
  struct PandasTable {
    int rows = 0;
    int columns = 0;
    std::vector<std::string> names;
    std::vector<std::vector<double>> values;
  };

  PandasTable readByPandas(const std::filesystem::path& name) const {
    const testing_support::ToolRun run =
        runTool("/usr/bin/python3 -c " + quoted(std::filesystem::path(kReadCells)) + " " + quoted(name), folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    PandasTable table;
    std::istringstream out(run.out);
    out >> table.rows >> table.columns;
    std::string line;
    std::getline(out, line);
    std::getline(out, line);
    std::istringstream names(line);
    for (std::string heading; std::getline(names, heading, '|');) table.names.push_back(heading);
    for (int r = 0; r < table.rows; ++r) {
      std::vector<double> row(static_cast<std::size_t>(table.columns));
      for (double& v : row) {
        std::string word;
        out >> word;
        v = std::stod(word);  // "nan" for an empty cell
      }
      table.values.push_back(row);
    }
    return table;
  }

  static std::vector<std::string> verdicts(const std::string& script, const std::vector<std::string>& arguments,
                                           const std::filesystem::path& folder) {
    std::string command = "/usr/bin/python3 -c " + quoted(std::filesystem::path(script));
    for (const std::string& a : arguments) command += " " + quoted(std::filesystem::path(a));
    const testing_support::ToolRun run = runTool(command, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
  }

  // File > Open of the sample (a box or none), the grid then against pandas: pandas's missing
  // values are the grid's empty cells.
  void openAndCompare(int window, const std::filesystem::path& sample, const std::string& box = {}) {
    StandardDialogScript files;
    files.chooseFiles({sample.string()});
    MessageBoxScript boxes;
    ASSERT_TRUE(choose(window, kGridEdOpen));
    ASSERT_EQ(boxes.shown().size(), box.empty() ? 0U : 1U);
    if (!box.empty()) {
      EXPECT_EQ(boxes.shown()[0].text, box);
    }
    ASSERT_EQ(record(window).fileName, sample.string());
    const PandasTable table = readByPandas(sample);
    ASSERT_GT(table.rows, 0);
    EXPECT_EQ(grid(window).record.rows, table.rows);
    current(window);
    for (int c = 0; c < table.columns; ++c) {
      EXPECT_EQ(GridHeadingGet(grid(window), c + 1), table.names[static_cast<std::size_t>(c)]) << c;
      for (int r = 0; r < table.rows; ++r) {
        const double value = table.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (std::isnan(value)) {
          EXPECT_EQ(WInfoGridCell(0, c + 1, r + 1, 1), 0) << sample.filename() << " row " << r + 1 << " column " << c + 1;
          continue;
        }
        EXPECT_EQ(cell(c + 1, r + 1), static_cast<float>(value)) << sample.filename() << " row " << r + 1 << " column " << c + 1;
      }
    }
    for (int c = table.columns + 1; c <= testing_support::kHarnessColumns; ++c) EXPECT_EQ(WInfoGridCell(0, c, 1, 1), 0);
  }
};

TEST_F(GridEditorRealDataTest, SamplesOpenAsPandasReadsThem) {
  int window = openEditor();
  ASSERT_GT(window, 0);
  // Its last station has no elevation and "NaN" for a reading: the letters' box, the cells empty.
  openAndCompare(window, testing_support::samplesFolder() / "coverCrop.csv", kLettersBox);
  EXPECT_EQ(GridHeadingGet(grid(window), 1), "x") << "the byte-order mark is no part of the first heading";
  // A window of its own: a resizable grid keeps the rows in use it had (emptied) when a shorter
  // file is opened.
  window = openEditor();
  ASSERT_GT(window, 0);
  openAndCompare(window, testing_support::samplesFolder() / "Mawlamyine_data_locations_1.csv");
  EXPECT_EQ(GridHeadingGet(grid(window), 7), "App. Res. (Ohm m)");
}

TEST_F(GridEditorRealDataTest, EditedSortedAndSavedFilesReadBackInPandasHtmlAndPdf) {
  const int window = openEditor();
  ASSERT_GT(window, 0);
  const auto sample = testing_support::samplesFolder() / "coverCrop.csv";
  openAndCompare(window, sample, kLettersBox);

  // Row 5, column 4 (VCP0.32) edited in its cell as a person types it, over its whole text.
  current(window);
  WGridSetCell(0, 4, 5);
  platform::simulateGridKey(grid(window).native, platform::GridKey::Home);
  platform::simulateGridKey(grid(window).native, platform::GridKey::End, true);
  platform::simulateGridTyping(grid(window).native, "999.5");
  platform::simulateGridKey(grid(window).native, platform::GridKey::Enter);
  current(window);
  ASSERT_EQ(cell(4, 5), 999.5F);

  // Sorted descending on that column.
  DialogScript script;
  script.next().choose(1002, 3).press(1005).press(kDialogButtonOk);
  ASSERT_TRUE(choose(window, kGridEdSort));
  current(window);
  EXPECT_EQ(cell(4, 1), 999.5F);

  StandardDialogScript files;
  const auto saved = file("sorted.csv");
  files.chooseFiles({saved.string()});
  pressKey(window, platform::SimulatedKey::F12);
  ASSERT_EQ(record(window).fileName, saved.string());
  const std::vector<std::string> csv = verdicts(kCompareSaved, {sample.string(), saved.string(), "4", "3", "999.5"}, folder.path());
  EXPECT_EQ(csv, (std::vector<std::string>{"names True", "rows True", "rest True", "descending True", "cells True"}));

  // Save As HTML, whole grid.
  const auto page = file("sorted.htm");
  DialogScript html;
  html.whileShown(32114).type(1002, page.string()).press(kDialogButtonOk);
  ASSERT_TRUE(choose(window, kGridEdSaveHtml));
  ASSERT_TRUE(std::filesystem::exists(page));
  const std::vector<std::string> table = verdicts(kCompareHtml, {page.string(), saved.string(), "15"}, folder.path());
  EXPECT_EQ(table, (std::vector<std::string>{"names True", "rows True", "cells True"}));

  // Print to a PDF (Ctrl+P, the print dialog's OK).
  gridPrintSettings(2).pdfFile = file("grid.pdf").string();
  DialogScript print;
  print.whileShown(32112).press(kDialogButtonOk);
  pressCtrl(window, 'P');
  ASSERT_TRUE(std::filesystem::exists(file("grid.pdf")));
  const testing_support::ToolRun text = runTool("pdftotext -layout " + quoted(file("grid.pdf")) + " -", folder.path());
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("VCP0.32"), std::string::npos);
  EXPECT_NE(text.out.find("HCP1.18_inph"), std::string::npos);
  EXPECT_NE(text.out.find("999.5"), std::string::npos);
  gridPrintSettings(2).pdfFile.clear();
}

}  // namespace
}  // namespace orva
