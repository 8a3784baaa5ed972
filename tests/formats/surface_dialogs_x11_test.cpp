// The surface tools' dialogs on an X server (skipped where Xvfb is missing), each photographed as
// its routine shows it, filled with the worked example: the column dialog 245 over the head of a
// 3 x 3 surface file, the mesh dialog 256, and dialog 246 on the example's grid and materials.

#include "formats/xyz/surface_grid.h"
#include "tests/dialogs/dialog_photographs.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/grid/grid_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace orva {
namespace {

constexpr const char* kSurfaceDialogShotsVariable = "ORVA_X11_SURFACE_DIALOG_SHOTS";

TEST(SurfaceDialogsOnX11, TheThreeDialogsArePhotographed) {
  testing_support::expectScreenshotsFromXServer("SurfaceDialogsOnX11.TheThreeDialogsArePhotographed",
                                                kSurfaceDialogShotsVariable,
                                                {"surface_columns.png", "surface_mesh.png", "grid_generation.png"}, 500);
}

int photographTheSurfaceDialogs(const std::filesystem::path& folder) {
  WErrorMode(0);
  installGridFieldMaker();  // as the root window's opening does
  FlatFile file;
  const std::filesystem::path text = folder / "SEABED.DAT";
  {
    std::ofstream out(text);
    out << "X Y Z I J\n";
    for (int j = 1; j <= 3; ++j) {
      for (int i = 1; i <= 3; ++i) out << 10 * (i - 1) << ' ' << 10 * (j - 1) << " 50 " << i << ' ' << j << '\n';
    }
  }
  file.path.assign(text.string());
  file.bareName = "SEABED.DAT";
  file.preview = "X Y Z I J\n0 0 50 1 1\n10 0 50 2 1\n20 0 50 3 1\n0 10 50 1 2\n";  // a head of fewer lines
  SurfaceColumns columns;
  columns.nX = 3;
  columns.nY = 3;
  bool cancel = false;
  if (!testing_support::photographWhileShown(245, folder / "surface_columns.png", [&] {
        GetColsSurf(columns, file, cancel);
        return cancel;
      })) {
    return 2;
  }
  SurfaceMesh mesh;
  if (!testing_support::photographWhileShown(256, folder / "surface_mesh.png", [&] {
        GridParamsDialog(mesh, cancel);
        return cancel;
      })) {
    return 3;
  }
  SurfaceRecord surface;
  prepareSurface(surface, 3, 3);
  surface.conductivity = 0.1f;
  std::vector<SurfaceRecord> surfaces{surface, surface};
  surfaces[1].conductivity = 0.02f;
  GridParameters grid{0, 0, 0, 10, 10, 25, 3, 3, 4};
  GridMaterials materials{1.0f / 0.3f, 1.0f / 1.5f, 10};
  if (!testing_support::photographWhileShown(246, folder / "grid_generation.png", [&] {
        GridGenDialog(surfaces, grid, materials, cancel);
        return cancel;
      })) {
    return 4;
  }
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kSurfaceDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kSurfaceDialogShotsVariable, photographTheSurfaceDialogs));

}  // namespace
}  // namespace orva
