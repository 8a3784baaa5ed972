// Depth surfaces to the 3-D TEM model grid: the node conductivities of a worked example (sea water,
// sediments, the ground below a surface, the last node outside the mesh), the search from the last
// surface and the sediment shortcut of the first, node depths reached by adding the step in single
// precision, the model file read back by python3 on its own (struct and numpy), a write that fails
// leaving the old file as it was, and dialog 246 typed into and refusing what cannot be a grid.

#include "formats/xyz/surface_grid.h"

#include "tests/support/program_resources.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr float kSea = 1.0f / 0.3f;
constexpr float kSediments = 1.0f / 1.5f;

// A surface of nX x nY nodes at x0 + (i-1) dx, y0 + (j-1) dy, all at one depth.
SurfaceRecord flatSurface(int nX, int nY, float x0, float dx, float y0, float dy, float depth, float conductivity) {
  SurfaceRecord s;
  EXPECT_TRUE(prepareSurface(s, nX, nY));
  for (int i = 0; i < nX; ++i) s.X[static_cast<std::size_t>(i)] = x0 + static_cast<float>(i) * dx;
  for (int j = 0; j < nY; ++j) s.Y[static_cast<std::size_t>(j)] = y0 + static_cast<float>(j) * dy;
  std::fill(s.Z.begin(), s.Z.end(), depth);
  s.xmin = s.X.front();
  s.xmax = s.X.back();
  s.ymin = s.Y.front();
  s.ymax = s.Y.back();
  s.zmin = s.zmax = depth;
  s.conductivity = conductivity;
  return s;
}

// The worked example: one 3 x 3 surface at depth 50 over X and Y 0, 10, 20; sea water 0.3 ohm-m and
// 10 thick, sediments 1.5 ohm-m, 10 ohm-m below the surface; grid 3 x 3 x 4 at steps 10, 10, 25.
struct Example {
  std::vector<SurfaceRecord> surfaces{flatSurface(3, 3, 0, 10, 0, 10, 50, 0.1f)};
  GridParameters grid{0, 0, 0, 10, 10, 25, 3, 3, 4};
  GridMaterials materials{kSea, kSediments, 10};
};

float node(const std::vector<float>& values, const GridParameters& g, int i, int j, int k) {
  return values[static_cast<std::size_t>((i - 1) + g.nx * ((j - 1) + g.ny * (k - 1)))];
}

TEST(SurfaceGrid, TheWorkedExampleGivesSeaWaterSedimentsAndTheGroundBelowTheSurface) {
  const Example e;
  const std::vector<float> values = fillModelGrid(e.grid, e.materials, e.surfaces);
  ASSERT_EQ(values.size(), 36u);
  for (int j = 1; j <= 3; ++j) {
    for (int i = 1; i <= 3; ++i) {
      EXPECT_FLOAT_EQ(node(values, e.grid, i, j, 1), 3.3333333f) << "z 0";
      EXPECT_FLOAT_EQ(node(values, e.grid, i, j, 2), 0.6666667f) << "z 25";
      EXPECT_FLOAT_EQ(node(values, e.grid, i, j, 3), 0.6666667f) << "z 50 is not below the surface";
      // At x or y 20 the bracketing index is past the last node: outside the surface.
      const float below = (i < 3 && j < 3) ? 0.1f : 0.6666667f;
      EXPECT_FLOAT_EQ(node(values, e.grid, i, j, 4), below) << "z 75 at i " << i << ", j " << j;
    }
  }
}

TEST(SurfaceGrid, TheLastSurfaceThatHoldsTheNodeGivesItsConductivity) {
  // Surface 1 everywhere at 20; surface 2 at 40 over x, y 0..10 only.
  const std::vector<SurfaceRecord> surfaces{flatSurface(4, 4, 0, 10, 0, 10, 20, 0.1f),
                                            flatSurface(3, 3, 0, 5, 0, 5, 40, 0.01f)};
  const GridParameters grid{0, 0, 30, 10, 10, 20, 3, 3, 2};  // z 30 and 50; x, y 0, 10, 20
  const std::vector<float> values = fillModelGrid(grid, {kSea, kSediments, 0}, surfaces);
  EXPECT_FLOAT_EQ(node(values, grid, 1, 1, 1), 0.1f) << "below surface 1, above surface 2";
  EXPECT_FLOAT_EQ(node(values, grid, 1, 1, 2), 0.01f) << "below both: the last one";
  EXPECT_FLOAT_EQ(node(values, grid, 3, 1, 2), 0.1f) << "outside surface 2: surface 1";
  EXPECT_FLOAT_EQ(node(values, grid, 2, 2, 2), 0.1f) << "x 10 is the last node of surface 2: outside";

  // Above the shallowest depth of the first surface every node is sediment, whatever lies above it.
  const std::vector<SurfaceRecord> shallowLast{flatSurface(3, 3, 0, 10, 0, 10, 60, 0.1f),
                                               flatSurface(3, 3, 0, 10, 0, 10, 10, 0.01f)};
  const std::vector<float> shortcut = fillModelGrid(grid, {kSea, kSediments, 0}, shallowLast);
  EXPECT_FLOAT_EQ(node(shortcut, grid, 1, 1, 1), kSediments) << "z 30 above surface 1's top";
  EXPECT_FLOAT_EQ(node(shortcut, grid, 1, 1, 2), kSediments);

  // A depth not given is no ground below a surface.
  SurfaceRecord holed = flatSurface(3, 3, 0, 10, 0, 10, 20, 0.1f);
  holed.Z[0] = kSurfaceNotGiven;
  const std::vector<float> gap = fillModelGrid(grid, {kSea, kSediments, 0}, std::vector<SurfaceRecord>{holed});
  EXPECT_FLOAT_EQ(node(gap, grid, 1, 1, 1), kSediments);
  EXPECT_FLOAT_EQ(node(gap, grid, 2, 1, 1), 0.1f);
}

TEST(SurfaceGrid, SeaWaterReachesDownToItsThicknessAtNodesReachedByAddingTheStep) {
  const std::vector<SurfaceRecord> deep{flatSurface(2, 2, 0, 1, 0, 1, 1e4f, 0.1f)};
  const auto seaLayers = [&](float z0, float dz, int nz, float thickness) {
    const GridParameters grid{0, 0, z0, 1, 1, dz, 1, 1, nz};
    const std::vector<float> values = fillModelGrid(grid, {kSea, kSediments, thickness}, deep);
    return static_cast<int>(std::count(values.begin(), values.end(), kSea));
  };
  EXPECT_EQ(seaLayers(0, 100, 25, 1000), 11) << "z 0 ... 1000";
  // 0.1 added ten times in single precision is 1.0000001, above 1; ten times 0.1 would be 1.0.
  EXPECT_EQ(seaLayers(0, 0.1f, 12, 1.0f), 10);
  EXPECT_EQ(seaLayers(0, 100, 25, 0), 1) << "z 0 is not above a thickness of 0";
}

TEST(SurfaceGrid, TheStartingGridTakesTheSmallestFirstNodeAndTheFinestSpacing) {
  std::vector<SurfaceRecord> surfaces{flatSurface(5, 3, 100, 25, 200, 50, 30, 0),
                                      flatSurface(3, 4, 90, 20, 210, 40, 50, -1),
                                      flatSurface(1, 1, 500, 1, 500, 1, 70, 2)};
  const GridParameters grid = startGrid(surfaces, 7.5f);
  EXPECT_EQ(grid.x0, 90.0f);
  EXPECT_EQ(grid.y0, 200.0f);
  EXPECT_EQ(grid.dx, 20.0f);
  EXPECT_EQ(grid.dy, 40.0f);
  EXPECT_EQ(grid.nx, 5);
  EXPECT_EQ(grid.ny, 4);
  EXPECT_EQ(grid.nz, 25);
  EXPECT_EQ(grid.z0, 0.0f);
  EXPECT_EQ(grid.dz, 7.5f);
  EXPECT_FLOAT_EQ(surfaces[0].conductivity, 0.6666667f);
  EXPECT_FLOAT_EQ(surfaces[1].conductivity, 0.6666667f);
  EXPECT_EQ(surfaces[2].conductivity, 2.0f);
}

class ModelFile : public ::testing::Test {
 protected:
  void SetUp() override { WErrorMode(0); }
  testing_support::TemporaryFolder folder_;
};

TEST_F(ModelFile, PythonReadsTheHeaderAndEveryNodeValue) {
  const Example e;
  const std::vector<float> values = fillModelGrid(e.grid, e.materials, e.surfaces);
  const fs::path file = folder_.path() / "MODEL.DAT";
  MessageBoxScript boxes;
  ASSERT_TRUE(writeModelFile(file.string(), e.grid, values));
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(fs::file_size(file), 36u + 4u * 36u);
  const fs::path script = folder_.path() / "read_model.py";
  std::ofstream(script) << "import struct, sys\n"
                           "import numpy as np\n"
                           "data = open(sys.argv[1], 'rb').read()\n"
                           "head = struct.unpack('<6f3i', data[:36])\n"
                           "print(' '.join(repr(v) for v in head))\n"
                           "nx, ny, nz = head[6:]\n"
                           "grid = np.frombuffer(data[36:], dtype='<f4').reshape(nz, ny, nx)\n"
                           "assert grid.size * 4 == len(data) - 36\n"
                           "for k in range(nz):\n"
                           "  for j in range(ny):\n"
                           "    for i in range(nx):\n"
                           "      print(k + 1, j + 1, i + 1, repr(float(grid[k, j, i])))\n";
  const testing_support::ToolRun run = testing_support::runTool(
      "/usr/bin/python3 " + testing_support::quoted(script) + " " + testing_support::quoted(file), folder_.path());
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream out(run.out);
  std::string header;
  std::getline(out, header);
  EXPECT_EQ(header, "0.0 0.0 0.0 10.0 10.0 25.0 3 3 4");
  int read = 0;
  for (int k, j, i; out >> k >> j >> i;) {
    double value = 0;
    out >> value;
    EXPECT_EQ(static_cast<float>(value), node(values, e.grid, i, j, k)) << i << " " << j << " " << k;
    ++read;
  }
  EXPECT_EQ(read, 36);
}

TEST_F(ModelFile, TheHeaderIsLittleEndianAndTheFileHoldsNothingElse) {
  const GridParameters grid{-1.5f, 2.0f, 0.0f, 10.0f, 10.0f, 100.0f, 10, 10, 25};
  const std::vector<std::byte> header = modelFileHeader(grid);
  ASSERT_EQ(header.size(), 36u);
  const auto byteAt = [&](std::size_t at) { return std::to_integer<int>(header[at]); };
  EXPECT_EQ(byteAt(0), 0x00);  // -1.5 is BFC00000
  EXPECT_EQ(byteAt(2), 0xC0);
  EXPECT_EQ(byteAt(3), 0xBF);
  EXPECT_EQ(byteAt(24), 10);
  EXPECT_EQ(byteAt(25), 0);
  EXPECT_EQ(byteAt(32), 25);
  const fs::path file = folder_.path() / "TEN.DAT";
  ASSERT_TRUE(writeModelFile(file.string(), grid, std::vector<float>(2500, 0.5f)));
  EXPECT_EQ(fs::file_size(file), 10036u);
}

TEST_F(ModelFile, AWriteThatFailsLeavesTheOldFileAndNoPartOfTheNewOne) {
  const fs::path file = folder_.path() / "OLD.DAT";
  std::ofstream(file) << "the old model";
  const GridParameters grid{0, 0, 0, 1, 1, 1, 100, 100, 10};
  const std::vector<float> values(100000, 0.25f);
  // The file-size limit makes the system refuse writes past 64 kB (its signal ignored).
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = old;
  limited.rlim_cur = 65536;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  MessageBoxScript boxes;
  const bool written = writeModelFile(file.string(), grid, values);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Error writing file");
  std::ifstream in(file);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "the old model");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1)
      << "no work file left behind";

  // A folder that does not exist cannot take the file.
  EXPECT_FALSE(writeModelFile((folder_.path() / "no" / "M.DAT").string(), grid, values));
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[1].text.substr(0, 18), "CANNOT OPEN FILE: ");
}

constexpr int kGridGenDialog = 246;

class GridGenDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installGridFieldMaker();  // as the root window's opening does
  }
};

std::string fieldText(int field) {
  WDialogSelect(kGridGenDialog);
  std::array<char, 64> text{};
  WDialogGetString(field, text);
  std::string s(text.data(), text.size());
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

TEST_F(GridGenDialogTest, TheEndValuesFollowWhatIsTypedAndCancelChangesNothing) {
  Example e;
  GridParameters grid = e.grid;
  GridMaterials materials;
  bool cancel = false;
  DialogScript script;
  script.whileShown(kGridGenDialog).type(1395, "5").type(1463, "20").type(1461, "-30").type(1466, "11").type(
      1465, "0.5").press(kDialogButtonCancel);
  GridGenDialog(e.surfaces, grid, materials, cancel);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.caption, "Grid Generation Parameters");
  EXPECT_EQ(shown.texts.at(1469), "20.0") << "X0 + (NX - 1) DX as it opens";
  EXPECT_EQ(shown.texts.at(1471), "75.0");
  EXPECT_EQ(shown.texts.at(1347), "0.300");
  EXPECT_EQ(shown.texts.at(1346), "1000.");
  EXPECT_EQ(shown.texts.at(1467), "1.500");
  EXPECT_EQ(fieldText(1469), "80.0");
  EXPECT_EQ(fieldText(1470), "-10.0");
  EXPECT_EQ(fieldText(1471), "5.0");
  EXPECT_EQ(grid.nx, 3) << "Cancel keeps the grid";
  EXPECT_EQ(materials.seaWater, 0.0f);
  EXPECT_EQ(e.surfaces[0].conductivity, 0.1f);
}

TEST_F(GridGenDialogTest, OkRefusesStepsCountsAndResistivitiesThatCannotMakeAGrid) {
  Example e;
  GridParameters grid = e.grid;
  grid.dz = 0;  // as the first run opens it
  GridMaterials materials;
  bool cancel = true;
  DialogScript script;
  script.whileShown(kGridGenDialog)
      .press(kDialogButtonOk)  // DZ 0
      .type(1465, "25")
      .type(1466, "100000")
      .type(1395, "100000")
      .press(kDialogButtonOk)  // too many nodes
      .type(1395, "3")
      .type(1466, "4")
      .type(1347, "0")
      .press(kDialogButtonOk)  // sea water 0 ohm-m
      .type(1347, "0.3")
      .cell(1468, 2, 1, "-2")
      .press(kDialogButtonOk)  // a surface of -2 ohm-m
      .cell(1468, 2, 1, "10")
      .type(1346, "10")
      .press(kDialogButtonOk);
  MessageBoxScript boxes;
  GridGenDialog(e.surfaces, grid, materials, cancel);
  EXPECT_FALSE(cancel);
  std::vector<std::string> texts;
  for (const MessageBoxRequest& box : boxes.shown()) texts.push_back(box.text);
  ASSERT_EQ(texts.size(), 4u) << ::testing::PrintToString(texts);
  EXPECT_EQ(texts[0], "DZ cannot be less than or equal to 0");
  EXPECT_EQ(texts[1], "A grid of 30000000000 nodes is too large: at most 268435456 nodes");
  EXPECT_EQ(texts[2], "The resistivity of sea water must be greater than 0");
  EXPECT_EQ(texts[3], "The resistivity of the ground below surface 1 must be greater than 0");
  EXPECT_EQ(grid.dz, 25.0f);
  EXPECT_EQ(grid.nz, 4);
  EXPECT_FLOAT_EQ(materials.seaWater, 3.3333333f);
  EXPECT_FLOAT_EQ(materials.sediments, 0.6666667f);
  EXPECT_EQ(materials.seaThickness, 10.0f);
  EXPECT_FLOAT_EQ(e.surfaces[0].conductivity, 0.1f);
  // The grid now gives the worked example.
  const std::vector<float> values = fillModelGrid(grid, materials, e.surfaces);
  EXPECT_EQ(values, fillModelGrid(Example{}.grid, Example{}.materials, Example{}.surfaces));
}

}  // namespace
}  // namespace orva
