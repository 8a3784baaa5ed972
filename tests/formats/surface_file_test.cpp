// The flat ASCII surface data file reader: the mesh filled from rows with and without node
// indices, the questions about illegal indices and differing mesh positions (OK goes on, Cancel
// ends), the row rules (headings passed over; NaN, Inf, text and short rows named in one question;
// a 10 MB line read by its head), the
// extension of mesh positions at the ends (never from outside the mesh), and the whole reader
// through its file dialog, column dialog 245 and mesh dialog 256, answered by script. The fixtures
// are written here: no surface files exist among the sample data.

#include "formats/xyz/surface_file.h"

#include "tests/support/program_resources.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

// Answers the reader's questions from a list (true OK) and records them; OK when the list is spent.
struct Questions {
  std::vector<bool> answers;
  std::vector<std::string> asked;
  bool operator()(std::string_view question) {
    asked.emplace_back(question);
    return asked.size() > answers.size() || answers[asked.size() - 1];
  }
};

struct ReadResult {
  bool completed = false;
  SurfaceRecord surface;
  Questions questions;
  std::vector<int> lines;
};

ReadResult readText(const std::string& text, const SurfaceColumns& columns, const SurfaceMesh& mesh = {},
                    std::vector<bool> answers = {}) {
  ReadResult result;
  result.questions.answers = std::move(answers);
  EXPECT_TRUE(prepareSurface(result.surface, columns.nX, columns.nY));
  std::istringstream in(text);
  result.completed = readSurfaceRows(
      in, columns, mesh, result.surface, [&](std::string_view q) { return result.questions(q); },
      [&](int line) { result.lines.push_back(line); });
  return result;
}

SurfaceColumns meshOf(int nX, int nY, bool indices = true) {
  SurfaceColumns columns;
  columns.nX = nX;
  columns.nY = nY;
  if (!indices) columns.i = columns.j = 0;
  return columns;
}

TEST(SurfaceRows, SixRowsWithIndicesFillAThreeByTwoMeshAndARepeatedNodeTakesItsLastDepth) {
  const std::string text =
      "X Y Z I J\n"          // a heading: its X word is no number, dropped without a question
      "0 100 50 1 1\n"
      "10 100 51 2 1\n"
      "20 100 52 3 1\n"
      "0\t200\t53\t1\t2\n"   // tabs separate words too
      "10 200 54 2 2\n"
      "\n"
      "20 200 55 3 2\n"
      "10 200 60 2 2\n";     // node (2, 2) again: its depth is replaced
  const ReadResult r = readText(text, meshOf(3, 2));
  ASSERT_TRUE(r.completed);
  EXPECT_TRUE(r.questions.asked.empty());
  EXPECT_EQ(r.surface.X, (std::vector<float>{0, 10, 20}));
  EXPECT_EQ(r.surface.Y, (std::vector<float>{100, 200}));
  EXPECT_EQ(r.surface.Z, (std::vector<float>{50, 51, 52, 53, 60, 55}));
  EXPECT_EQ(r.surface.depth(2, 2), 60.0f);
  EXPECT_EQ(r.surface.xmin, 0.0f);
  EXPECT_EQ(r.surface.xmax, 20.0f);
  EXPECT_EQ(r.surface.ymin, 100.0f);
  EXPECT_EQ(r.surface.ymax, 200.0f);
  EXPECT_EQ(r.surface.zmin, 50.0f);
  EXPECT_EQ(r.surface.zmax, 60.0f) << "every depth stored widens the range";
}

TEST(SurfaceRows, IndicesFromTheMeshOriginRoundHalvesAwayFromZeroAndAnIllegalIndexIsAsked) {
  SurfaceMesh mesh;  // X0 100, DX 25, Y0 100, DY 25
  const std::string text =
      "137.4 100 7\n"   // (137.4 - 100) / 25 = 1.496: i 2
      "62.5 100 8\n"    // -1.5 rounds to -2: i -1, asked, skipped on OK
      "150 100 9\n"     // i 3
      "100 175 10\n";   // j 4 beyond nY 3
  const ReadResult r = readText(text, meshOf(3, 3, false), mesh);
  ASSERT_TRUE(r.completed);
  ASSERT_EQ(r.questions.asked.size(), 2u);
  EXPECT_EQ(r.questions.asked[0], "Illegal X index    -1 at line                    2\r\n62.5 100 8");
  EXPECT_EQ(r.questions.asked[1], "Illegal Y index     4 at line                    4\r\n100 175 10");
  EXPECT_EQ(r.surface.X[1], 137.4f);
  EXPECT_EQ(r.surface.depth(2, 1), 7.0f);
  EXPECT_EQ(r.surface.depth(3, 1), 9.0f);
  EXPECT_EQ(r.surface.depth(1, 1), kSurfaceNotGiven) << "the skipped line stored nothing";

  // Cancel at the question ends the reading: nothing after it is stored.
  const ReadResult cancelled = readText(text, meshOf(3, 3, false), mesh, {false});
  EXPECT_FALSE(cancelled.completed);
  EXPECT_EQ(cancelled.questions.asked.size(), 1u);
  EXPECT_EQ(cancelled.surface.depth(3, 1), kSurfaceNotGiven);
}

TEST(SurfaceRows, ADifferentMeshPositionIsAskedAndOkKeepsTheFirstAndStoresTheDepth) {
  const std::string text =
      "0 0 5 1 1\n"
      "0.5 10 6 1 2\n"  // column 1 has X 0 already
      "3 10 7 2 2\n"
      "3 11 8 2 1\n";   // row 1 has Y 0 already
  const ReadResult r = readText(text, meshOf(2, 2));
  ASSERT_TRUE(r.completed);
  EXPECT_EQ(r.questions.asked, (std::vector<std::string>{"DIFFERENT X AT LINE                    2",
                                                          "DIFFERENT Y AT LINE                    4"}));
  EXPECT_EQ(r.surface.X[0], 0.0f);
  EXPECT_EQ(r.surface.Y[0], 0.0f);
  EXPECT_EQ(r.surface.depth(1, 2), 6.0f);
  EXPECT_EQ(r.surface.depth(2, 1), 8.0f);
  EXPECT_EQ(r.surface.xmax, 3.0f) << "a position not kept does not widen the range";

  const ReadResult cancelled = readText(text, meshOf(2, 2), {}, {false});
  EXPECT_FALSE(cancelled.completed);
  EXPECT_EQ(cancelled.surface.depth(1, 2), kSurfaceNotGiven);
}

TEST(SurfaceRows, LinesThatAreNoRowArePassedOverAndTheRowRangeHolds) {
  std::string text;
  text += "1 1 1 1 1\n";
  text += "2 1 NaN 2 1\n";          // NaN, Inf and text are no numbers
  text += "2 1 Inf 2 1\n";
  text += "2 1 deep 2 1\n";
  text += "2 1 4\n";                // cut short
  text += "2 1 4 2.5 1\n";          // an index that is no whole number
  text += "3 1 6 3 1 and a remark\n";
  text += "1 2 7 1 2 " + std::string(10 * 1024 * 1024, 'x') + "\n";  // a 10 MB tail after the row
  text += "2 2 8 2 2\n";
  text += "3 2 9 3 2\n";            // line 10
  text += "3 2 99 3 2\n";           // line 11: past the last row
  SurfaceColumns columns = meshOf(3, 2);
  columns.lastRow = 10;
  const ReadResult r = readText(text, columns);
  ASSERT_TRUE(r.completed);
  // The lines dropped after the first row are named in one question at the end; OK keeps the rest.
  ASSERT_EQ(r.questions.asked.size(), 1u);
  EXPECT_EQ(r.questions.asked[0],
            "Lines not read from :\r\n"
            "line 2, word 3: not a number\r\n"
            "line 3, word 3: not a number\r\n"
            "line 4, word 3: not a number\r\n"
            "line 5: too few words (word 4 missing)\r\n"
            "line 6, word 4: not a number\r\n"
            "Use the other rows?");
  EXPECT_EQ(r.surface.Z, (std::vector<float>{1, kSurfaceNotGiven, 6, 7, 8, 9}));
  EXPECT_EQ(r.lines, (std::vector<int>{1, 6, 7, 8, 9, 10}));
  EXPECT_FALSE(readText(text, columns, {}, {false}).completed) << "Cancel ends the reading";

  // A long line whose node is illegal is named by its first 256 characters only.
  const ReadResult wide = readText("9 9 9 9 9 " + std::string(10 * 1024 * 1024, 'y') + "\n", meshOf(3, 2));
  ASSERT_EQ(wide.questions.asked.size(), 1u);
  EXPECT_LE(wide.questions.asked[0].size(), 100u + 256u);
  EXPECT_NE(wide.questions.asked[0].find("\r\n9 9 9 9 9"), std::string::npos);
}

// A spreadsheet's tab-delimited text in a German locale: its comma would cut the depth in two and
// move the indices after it.
TEST(SurfaceRows, ADecimalCommaBetweenTabsEndsTheRowsWithAQuestion) {
  const std::string text = "1\t1\t1\t1\t1\n2\t1\t4,5\t2\t1\n3\t1\t6\t3\t1\n";
  const ReadResult r = readText(text, meshOf(3, 2));
  ASSERT_TRUE(r.completed);
  ASSERT_EQ(r.questions.asked.size(), 1u);
  EXPECT_EQ(r.questions.asked[0],
            "Line 2 of : field 3 is 4,5, a number written with a decimal comma, in a line whose fields are separated "
            "by tabs or blanks; the rows after it are not read.\r\nUse the rows before it?");
  EXPECT_EQ(r.surface.Z, (std::vector<float>{1, kSurfaceNotGiven, kSurfaceNotGiven, kSurfaceNotGiven,
                                             kSurfaceNotGiven, kSurfaceNotGiven}));
  EXPECT_FALSE(readText(text, meshOf(3, 2), {}, {false}).completed) << "Cancel ends the reading";
}

TEST(SurfaceRows, MeshPositionsAreExtendedOnlyFromTwoGivenNeighboursInsideTheMesh) {
  const float no = kSurfaceNotGiven;
  struct Case {
    std::vector<float> given;
    std::vector<float> extended;
    int left;
  };
  const Case cases[] = {
      {{no, 10, 20, 30, no}, {0, 10, 20, 30, 40}, 0},          // nX 5, rows for i = 2..4
      {{no, no, 20, 30, 40, no}, {0, 10, 20, 30, 40, 50}, 0},  // two steps outwards
      {{no, 10, no}, {no, 10, no}, 2},                         // nX 3: no second neighbour
      {{no, 10}, {no, 10}, 1},
      {{no}, {no}, 1},
      {{5, no, 7, 8}, {5, 6, 7, 8}, 0},                        // a gap with two given neighbours
      {{5, no, no, 8}, {5, no, no, 8}, 2},                     // without them it stays
      {{no, no, no, no}, {no, no, no, no}, 4},
  };
  for (const Case& c : cases) {
    std::vector<float> values = c.given;
    EXPECT_EQ(extendMeshCoordinates(values), c.left) << ::testing::PrintToString(c.given);
    EXPECT_EQ(values, c.extended) << ::testing::PrintToString(c.given);
  }
}

TEST(SurfaceRows, AMeshThatCannotBeHadIsRefusedBeforeAnythingIsAllocated) {
  SurfaceRecord surface;
  EXPECT_FALSE(prepareSurface(surface, 0, 5));
  EXPECT_FALSE(prepareSurface(surface, 5, -1));
  EXPECT_FALSE(prepareSurface(surface, 100000, 100000));
  EXPECT_TRUE(surface.Z.empty());
  ASSERT_TRUE(prepareSurface(surface, 4, 3));
  EXPECT_EQ(surface.Z.size(), 12u);
  EXPECT_EQ(surface.xmin, kSurfaceNotGiven);
  EXPECT_EQ(surface.zmax, -kSurfaceNotGiven);
}

// The reader through its dialogs.
class SurfaceFileDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    keptSurfaceColumns() = {};
    keptSurfaceMesh() = {};
  }
  // The file dialog makes the chosen file's folder current; the folder goes at the end.
  void TearDown() override { fs::current_path(startFolder_); }

  fs::path write(const std::string& name, const std::string& text) {
    const fs::path path = folder_.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Reads the file as surface `number`, the mesh size typed into dialog 245 and the other columns
  // as offered; the scripts record what was shown.
  void readWithMesh(const fs::path& file, int nX, int nY, SurfaceRecord& surface, bool& cancel, int number = 1) {
    files_.chooseFiles({file.string()});
    dialogs_.whileShown(245).type(1458, std::to_string(nX)).type(1459, std::to_string(nY)).press(kDialogButtonOk);
    SurfFileIn(surface, number, cancel);
  }

  fs::path startFolder_ = fs::current_path();
  testing_support::TemporaryFolder folder_;
  StandardDialogScript files_;
  DialogScript dialogs_;
  MessageBoxScript boxes_;
};

TEST_F(SurfaceFileDialogs, TheFileIsReadWithTheColumnsTypedIntoDialog245) {
  const fs::path file = write("seabed.v2.dat", "X Y Z I J\n0 0 50 1 1\n10 0 50 2 1\n0 10 50 1 2\n10 10 55 2 2\n");
  SurfaceRecord surface;
  bool cancel = false;
  readWithMesh(file, 2, 2, surface, cancel, 2);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(boxes_.shown().empty());
  ASSERT_EQ(files_.shown().size(), 1u);
  EXPECT_EQ(files_.shown()[0].filter, "Flat ASCII Surface Data File     2|*.DAT;*.TXT;*.dat;*.txt|");
  EXPECT_EQ(files_.shown()[0].title, "Flat ASCII Surface Data File");
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  const DialogScript::Shown& shown = dialogs_.shown()[0];
  EXPECT_EQ(shown.caption, "Flat File Columns");
  EXPECT_EQ(shown.texts.at(1275), "1");
  EXPECT_EQ(shown.texts.at(1457), "5");
  EXPECT_NE(shown.texts.at(1043).find("10 10 55 2 2"), std::string::npos);
  EXPECT_EQ(surface.name, "seabed");
  EXPECT_EQ(surface.Z, (std::vector<float>{50, 50, 50, 55}));
  EXPECT_EQ(keptSurfaceColumns().nX, 2) << "the answers are offered for the next surface";
  EXPECT_EQ(keptSurfaceColumns().lineCount, 5);
}

TEST_F(SurfaceFileDialogs, WithoutIndexColumnsTheMeshIsAskedInDialog256AndStepsOfZeroAreRefused) {
  const fs::path file = write("base.txt", "137.4 100 7\n62.5 100 8\n");
  files_.chooseFiles({file.string()});
  dialogs_.whileShown(245).type(1284, "0").type(1457, "0").type(1458, "3").type(1459, "1").press(kDialogButtonOk);
  dialogs_.whileShown(256).type(1463, "0").press(kDialogButtonOk).type(1463, "25").press(kDialogButtonOk);
  boxes_.answer(1);  // the refused step
  boxes_.answer(1);  // OK to the illegal index: the line is skipped
  SurfaceRecord surface;
  bool cancel = true;
  SurfFileIn(surface, 1, cancel);
  EXPECT_FALSE(cancel);
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].caption, "Grid Parameters");
  EXPECT_EQ(dialogs_.shown()[1].texts.at(1460), "100.0");
  ASSERT_GE(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text, "DX cannot be less than or equal to 0");
  EXPECT_EQ(boxes_.shown()[1].text.substr(0, 20), "Illegal X index    -");
  EXPECT_EQ(surface.X[1], 137.4f);
  EXPECT_EQ(surface.depth(2, 1), 7.0f);
  EXPECT_EQ(keptSurfaceMesh().dx, 25.0f);
}

TEST_F(SurfaceFileDialogs, MeshPositionsThatCannotBeExtendedAreLeftNotGivenWithAWarning) {
  // nX 3 with only the middle column given: its ends have no second neighbour inside the mesh.
  const fs::path file = write("ridge.dat", "10 0 40 2 1\n10 5 41 2 2\n");
  SurfaceRecord surface;
  bool cancel = true;
  readWithMesh(file, 3, 2, surface, cancel);
  EXPECT_FALSE(cancel) << "the surface is read; nodes there stay out of the grid";
  EXPECT_EQ(surface.X, (std::vector<float>{kSurfaceNotGiven, 10, kSurfaceNotGiven}));
  EXPECT_EQ(surface.Y, (std::vector<float>{0, 5}));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Mesh positions of ridge not given and not found from two neighbours: 2 X, 0 Y. Nodes there stay out "
            "of the grid.");
}

TEST_F(SurfaceFileDialogs, CancelAnywhereEndsWithTheFlagSet) {
  const fs::path file = write("s.dat", "1 1 1 1 1\n");
  MessageBoxScript boxes;
  SurfaceRecord surface;
  bool cancel = false;
  {
    StandardDialogScript files;  // the file dialog cancelled
    SurfFileIn(surface, 1, cancel);
    EXPECT_TRUE(cancel);
  }
  {
    StandardDialogScript files;
    files.chooseFiles({(folder_.path() / "missing.dat").string()});
    SurfFileIn(surface, 1, cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "FILE NOT FOUND: " + (folder_.path() / "missing.dat").string());
  }
  {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    script.whileShown(245).type(1458, "0").type(1459, "1").press(kDialogButtonOk).press(kDialogButtonCancel);
    cancel = false;
    SurfFileIn(surface, 1, cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, "The numbers of X and Y values must be 1 or more");
  }
}

}  // namespace
}  // namespace orva
