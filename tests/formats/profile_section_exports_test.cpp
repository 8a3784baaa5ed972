// The profile window's section exports: the example database's Metzabok line as a depth section
// read back by pandas node by node against the gridding, a 10 x 5 export against its golden file,
// the elevation section with air above the ground, the pseudosection rows at their true
// pseudo-depths, the node counts kept per export, and the refusals (no models, a file that cannot
// be made, a cancelled prompt).

#include "formats/xyz/profile_section_exports.h"

#include "base/fixed_format.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "plots/profile/depth_section.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/section_plot.h"
#include "tests/plots/profile/profile_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/standard_dialogs.h"
#include "util/penplot/frame_transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;

constexpr int kGridSizeDialog = 118;
// The grid-size prompt's two edit fields: the tests type the counts into them and later read back
// which texts each prompt offered.
constexpr int kHorizontalNodes = 1395;
constexpr int kVerticalNodes = 1062;

// Splits at line feeds and drops a carriage return before one, so expected lines are written
// without either. A final line end adds no empty line, so the size of the result is exactly the
// count of lines written.
std::vector<std::string> linesOf(const std::string& content) {
  std::vector<std::string> lines;
  std::istringstream in(content);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Every export here asks twice, first the grid size and then the file name. The tests queue both
// answers before calling the export, then look at the file, at the prompts recorded in `script`
// and at the messages recorded in `boxes`.
class SectionExports : public ::testing::Test {
 protected:
  void SetUp() override {
    start = fs::current_path();  // the file dialog enters the folder of the file chosen
    WErrorMode(0);
    // The node counts outlive a single export and are shared by the whole process, so each test
    // starts from the defaults whatever ran before it.
    for (const auto kind : {SectionExportKind::Pseudosection, SectionExportKind::Depth, SectionExportKind::Elevation}) {
      sectionNodeCounts(kind) = SectionNodeCounts{};
    }
  }
  // Metzabok opened in the window's way with the model pane given; layered models shown.
  ProfileRecord& metzabok(std::string_view model) {
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function returning a reference.
    EXPECT_TRUE(doc.loadExamples());
    settingsCommon().LSMOOTHP = false;
    ProfileRecord& p = doc.database.Profiles(1);
    EXPECT_EQ(AllocProfileArrays(p, doc.database), 0);
    p.DataPaneMode.assign("SECS");
    p.ModelPaneMode.assign(model);
    ProfileAxisRanges(p);
    return p;
  }
  // The grid-size prompt answered with the counts, the file dialog with the name.
  void answer(int nx, int ny, const fs::path& file) {
    // One call answers one export. A run that exports two components needs two calls, made in the
    // order the files are to be written.
    script.next().type(kHorizontalNodes, std::to_string(nx)).type(kVerticalNodes, std::to_string(ny)).press(
        kDialogButtonOk);
    files.chooseFiles({file.string()});
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& m : boxes.shown()) texts.push_back(m.text);
    return texts;
  }

  void TearDown() override { fs::current_path(start); }

  // Also the base for the golden file's path: once a file has been chosen, a relative path would
  // no longer start from here.
  fs::path start;
  testing_support::MapDocument doc;
  testing_support::TemporaryFolder folder;
  DialogScript script;
  StandardDialogScript files;
  MessageBoxScript boxes;
};

TEST_F(SectionExports, TheDepthSectionOfMetzabokReadByPandasHoldsTheGriddedValuesAtTheirNodes) {
  ProfileRecord& p = metzabok("SECS");
  const fs::path file = folder.path() / "METZABOK.XYZ";
  answer(100, 50, file);
  // The model pane's mode selects the export: SECS writes the depth section, ELEV the elevation
  // section.
  ExportModelSection(p);
  const std::vector<std::string> lines = linesOf(fileContent(file));
  // Two heading lines, then one line for each of the 100 * 50 nodes.
  ASSERT_EQ(lines.size(), 2u + 5000u) << ::testing::PrintToString(messages());
  EXPECT_EQ(lines[0], "     Distance    Elevation  Resistivity");
  EXPECT_EQ(lines[1], "LINE     Metzabok") << "the name's 20 characters right-justified in 24";

  // The gridding done again beside the export.
  PlotFrame f = p.ProfileModelFrame[0];
  // The scales are set on a copy of the frame, and before the section and its extent are derived
  // from it.
  SetPlotScales(f);
  ModelSection section;
  ASSERT_TRUE(startModelSection(p, f, true, false, section));
  const SectionExtent extent = depthSectionExtent(f, p.Distance.values(), section.n, depthLevels(section));
  // 100 nodes span 99 steps and 50 nodes 49, which puts the first and last nodes on the edges of
  // the extent.
  const float dx = (extent.x1 - extent.x0) / 99.0f;
  const float dy = (extent.yhi - extent.ylo) / 49.0f;
  std::vector<float> grid(100 * 50);
  DepthSectionGrid(grid, section.models.models, 1, p.Distance.values(), section.n, extent.x0, extent.ylo, dx, dy, 100,
                   50);

  // Row for row the values come back as pandas parsed them; a field of asterisks, a node without a
  // value, is printed as nan.
  const std::string reader =
      "import sys, pandas as pd\n"
      "d = pd.read_csv(sys.argv[1], sep=r\"\\s+\", skiprows=2, header=None, names=[\"x\", \"y\", \"v\"],\n"
      "                na_values=[\"***********\"])\n"
      "print(len(d))\n"
      "for r in d.itertuples():\n"
      "    print(repr(r.x), repr(r.y), repr(r.v))\n";
  const testing_support::ToolRun run = testing_support::runTool(
      "/usr/bin/python3 -c " + testing_support::quoted(reader) + " " + testing_support::quoted(file), folder.path());
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream out(run.out);
  int count = 0;
  out >> count;
  ASSERT_EQ(count, 5000);
  int blanks = 0;
  for (int k = 0; k < count; ++k) {
    std::string xs, ys, vs;
    out >> xs >> ys >> vs;
    // The distance runs fastest, in the file as in the grid: node 205 is column 5 of row 2, and
    // grid[205] is its value without any reordering.
    const int i = k % 100;
    const int j = k / 100;
    // Half a unit of the first decimal is 0.05; the remainder allows for float arithmetic.
    EXPECT_NEAR(std::stod(xs), extent.x0 + i * dx, 0.051) << k;
    EXPECT_NEAR(std::stod(ys), extent.yhi - j * dy, 0.051) << "row " << j << ": the deepest first";
    const float expected = grid[static_cast<std::size_t>(k)];
    // A blank in the file must stand where the gridding left its huge no-value mark, not over a
    // real value.
    if (vs == "nan") {
      EXPECT_GE(expected, 1e10f) << k;
      ++blanks;
    } else {
      EXPECT_NEAR(std::stod(vs), double{expected}, 5e-5 * std::fabs(double{expected})) << k;
    }
  }
  EXPECT_EQ(blanks, 0) << "every Metzabok station has a model";
  // Characters 13 to 25 of a line hold the vertical coordinate.
  EXPECT_NEAR(std::stod(linesOf(fileContent(file))[2].substr(13, 13)), extent.yhi, 0.051);
}

TEST_F(SectionExports, ATenByFiveDepthSectionMatchesItsGoldenFile) {
  ProfileRecord& p = metzabok("SECS");
  const fs::path file = folder.path() / "SMALL.XYZ";
  answer(10, 5, file);
  ExportDepthSection(p, 1, p.ProfileModelFrame[0]);
  EXPECT_EQ(fileContent(file), fileContent(start / "fixtures" / "metzabok_depth_section_10x5.xyz"));
}

TEST_F(SectionExports, TheElevationSectionRunsUpToTheHighestStationAndKeepsItsOwnNodeCounts) {
  ProfileRecord& p = metzabok("ELEV");
  const fs::path file = folder.path() / "ELEV.XYZ";
  answer(20, 30, file);
  ExportModelSection(p);
  const std::vector<std::string> lines = linesOf(fileContent(file));
  ASSERT_EQ(lines.size(), 2u + 600u) << ::testing::PrintToString(messages());
  float highest = -1e30f;
  for (int i = 1; i <= positionCount(p); ++i) highest = std::max(highest, p.SoundingCopies(i).Elevation);
  float previous = -1e30f;
  int values = 0;
  // The 20 nodes of a row repeat one elevation, so equal neighbours are allowed, and the slack
  // covers the rounding to a decimal.
  for (std::size_t k = 2; k < lines.size(); ++k) {
    const float y = std::stof(lines[k].substr(13, 13));
    EXPECT_GE(y, previous - 0.05f) << "rows from the lowest elevation up";
    EXPECT_LE(y, highest + 0.05f) << "no row above the highest station";
    previous = y;
    // Nodes in the air above the ground are written as asterisks; over half of the 600 must still
    // hold values.
    if (!lines[k].ends_with("***********")) ++values;
  }
  EXPECT_GT(values, 300);
  EXPECT_EQ(sectionNodeCounts(SectionExportKind::Elevation).horizontal, 20);
  EXPECT_EQ(sectionNodeCounts(SectionExportKind::Depth).horizontal, 100) << "the depth export keeps its own";

  // The depth export offers its own counts, then the ones typed last.
  p.ModelPaneMode.assign("SECS");
  // The first export types 12 and 7; the second only presses OK, so it takes whatever the prompt
  // offers.
  script.next().type(kHorizontalNodes, "12").type(kVerticalNodes, "7").press(kDialogButtonOk);
  files.chooseFiles({(folder.path() / "D1.XYZ").string()});
  script.next().press(kDialogButtonOk);
  files.chooseFiles({(folder.path() / "D2.XYZ").string()});
  ExportModelSection(p);
  ExportModelSection(p);
  // Prompt 0 was the elevation export's. The texts are those offered on opening: prompt 1 still
  // shows 100 although 12 was then typed over it, and the 12 appears in prompt 2.
  ASSERT_EQ(script.shown().size(), 3u);
  EXPECT_EQ(script.shown()[1].texts.at(kHorizontalNodes), "100");
  EXPECT_EQ(script.shown()[2].texts.at(kHorizontalNodes), "12");
  EXPECT_EQ(script.shown()[2].texts.at(kVerticalNodes), "7");
  EXPECT_EQ(linesOf(fileContent(folder.path() / "D2.XYZ")).size(), 2u + 84u);
}

TEST_F(SectionExports, PseudosectionRowsCarryTheirTruePseudoDepthsAndEveryShownComponentIsExported) {
  testing_support::MapDocument dc;
  std::vector<std::int32_t> positions;
  for (const float e : {0.0f, 50.0f, 100.0f}) {
    // All three stations carry the same sounding with a = 2, so a row's expected value does not
    // depend on the distance along the line.
    positions.push_back(testing_support::addStation(dc.database, testing_support::linearDcSounding(e, 0.0f, 2.0f),
                                                    "S" + std::to_string(static_cast<int>(e))));
  }
  ProfileRecord& p = testing_support::builtProfile(dc.database, positions, {0.0f, 50.0f, 100.0f});
  p.DataPaneMode.assign("SECS");
  p.ModelPaneMode.assign("NONE");
  ProfileAxisRanges(p);
  const fs::path file = folder.path() / "PSEUDO.XYZ";
  answer(3, 10, file);
  ExportPseudosections(p);
  const std::vector<std::string> lines = linesOf(fileContent(file));
  ASSERT_EQ(lines.size(), 2u + 30u) << ::testing::PrintToString(messages());
  // The rows as the section lays them out: geometric from the least to the greatest pseudo-depth.
  PlotFrame f = p.PseudosectionFrame[0];
  SetPlotScales(f);
  SectionExtent extent;
  std::vector<float> rows;
  ASSERT_TRUE(pseudosectionLayout(p, f, 10, extent, rows));
  EXPECT_NEAR(rows[9] / rows[8], rows[1] / rows[0], 1e-4f);
  for (int j = 0; j < 10; ++j) {
    const std::string row = lines[static_cast<std::size_t>(2 + 3 * j)];
    const float depth = rows[static_cast<std::size_t>(9 - j)];
    EXPECT_EQ(row.substr(13, 13), "  " + formatFixed(depth, 11, 1)) << "row " << j << ": the largest first";
    // The value a * spacing of every station at that spacing (held beyond its points).
    const double spacing = std::clamp(double{depth}, 1.0, 100.0);
    EXPECT_NEAR(std::stod(row.substr(26)), 2.0 * spacing, 2e-4 * 2.0 * spacing) << row;
  }

  // With this choice two components are shown, and each asks for its own grid size and file.
  p.DataPanelChoice = 3;
  answer(3, 10, folder.path() / "P1.XYZ");
  answer(3, 10, folder.path() / "P2.XYZ");
  ExportPseudosections(p);
  EXPECT_TRUE(fs::exists(folder.path() / "P1.XYZ"));
  EXPECT_TRUE(fs::exists(folder.path() / "P2.XYZ")) << "the second component shown is exported too";
}

TEST_F(SectionExports, NothingIsWrittenWithoutModelsOrWhereTheFileCannotBeMade) {
  ProfileRecord& p = metzabok("SECS");
  const fs::path kept = folder.path() / "KEPT.XYZ";
  {
    std::FILE* out = std::fopen(kept.c_str(), "wb");
    std::fputs("old", out);
    std::fclose(out);
  }
  // The parent folder does not exist, so opening the file fails after both prompts were answered.
  answer(10, 5, folder.path() / "no such folder" / "S.XYZ");
  ExportDepthSection(p, 1, p.ProfileModelFrame[0]);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("CANNOT OPEN FILE: ", 0), 0u) << messages()[0];

  // No file name is queued here: the cancelled prompt ends the export before one is needed.
  script.next().press(kDialogButtonCancel);
  ExportDepthSection(p, 1, p.ProfileModelFrame[0]);
  EXPECT_EQ(fileContent(kept), "old");

  // Every copy loses its layers, since a single one left with a model would give the section
  // something to draw.
  for (int i = 1; i <= copyCount(p); ++i) p.SoundingCopies.edit(i).NumLayers = 0;
  const std::size_t prompts = script.shown().size();
  ExportDepthSection(p, 1, p.ProfileModelFrame[0]);
  ExportElevationSection(p, 1, p.ElevationFrame[0]);
  EXPECT_EQ(script.shown().size(), prompts) << "no grid size is asked for";
  EXPECT_EQ(messages().back(), "No Layered models Found");
  // One message for the file that could not be opened and one for each of the two exports without
  // models; cancelling adds none.
  EXPECT_EQ(messages().size(), 3u);
  // KEPT.XYZ is the only entry in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace orva
