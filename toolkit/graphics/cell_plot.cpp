/*
 * Fills the cells of a grid plot row by row, joining neighbours of one colour into a single
 * rectangle. IPgPlotDraw first checks the plot's set-up and the sizes of its input, then converts
 * the column edges to plot units once. It then scans each row, handing finished runs to drawRun.
 * Both early returns come before YYPgStateSave, so a save is matched by its restore on each path.
 */
#include "toolkit/graphics/cell_plot.h"

#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/presentation_grid.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/presentation_units.h"

#include <algorithm>
#include <vector>

namespace orva {

namespace {

constexpr int kEmptyCell = -1;

struct Run {
  int colour = kEmptyCell;
  float left = 0.0f;
  float right = 0.0f;
};

void drawRun(const Run& run, float bottom, float top) {
  if (run.colour == kEmptyCell) return;
  IGrColourN(run.colour);
  IGrRectangle(run.left, bottom, run.right, top);
}

}  // namespace

void IPgPlotDraw(std::span<const int> grid, int leading, int /*rows*/, std::span<const float> xs,
                 std::span<const float> ys) {
  const PresentationState& p = presentationState();
  if (p.plotType != kGridPlot || p.is3D != 0 || p.gridMode != kCellGrid) return;
  const PresentationGrid<int> colours(grid, leading);
  const NodePlaces places(xs, ys);
  if (!colours.fits() || !places.fits()) return;
  YYPgStateSave();
  IGrHatchStyle(4, 0, 0);
  // Every row has the same cell edges across: their units are found once, not once a row.
  std::vector<float> lefts(static_cast<std::size_t>(std::max(colours.columns(), 2)));
  std::vector<float> rights(lefts.size());
  // Node numbers start at 1, so element 0 of both vectors stays unused, and the minimum size of 2
  // keeps this write in bounds.
  lefts[1] = YYPgUnitsX(places.cellLeft(1));
  for (int i = 2; i < colours.columns(); ++i) lefts[static_cast<std::size_t>(i)] = YYPgUnitsX(places.cellLeft(i));
  for (int i = 1; i < colours.columns(); ++i) {
    rights[static_cast<std::size_t>(i)] = YYPgUnitsX(places.cellRight(i));
  }
  for (int j = colours.rows() - 1; j >= 1; --j) {
    const float bottom = YYPgUnitsY(places.cellBottom(j));
    const float top = YYPgUnitsY(places.cellTop(j));
    Run run{colours.at(1, j), lefts[1]};
    for (int i = 1; i < colours.columns(); ++i) {
      const auto column = static_cast<std::size_t>(i);
      const int colour = colours.at(i, j);
      // A change of colour closes the run. A row 5 5 -1 7 gives one rectangle over cells 1 and 2,
      // an empty run that drawRun drops, and a rectangle for cell 4.
      if (i > 1 && colour != run.colour) {
        drawRun(run, bottom, top);
        run = {colour, lefts[column]};
      }
      run.right = rights[column];
    }
    // The last run of a row has no colour change after it, so it is drawn here.
    drawRun(run, bottom, top);
  }
  YYPgStateRestore();
}

}  // namespace orva
