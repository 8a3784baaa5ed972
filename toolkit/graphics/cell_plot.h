#pragma once
// Coloured-cell plots: a grid of colour numbers drawn as filled rectangles in the plot frame.

#include <span>

namespace orva {

// For a grid plot (type 8, not 3-D, grid mode 2, set up with option word 264): cell (i, j) between
// nodes i, i + 1 and j, j + 1 is filled in the colour of its lower-left node, grid(i, j) (a palette
// number or RGB value; -1 leaves the cell empty). Runs of one colour in a row are one rectangle;
// rows are drawn from the top. xs (nx reals) and ys (ny reals) are the nodes' data coordinates,
// empty for equal steps over the data ranges. rows is not used. Anything else draws nothing.
void IPgPlotDraw(std::span<const int> grid, int leading, int rows, std::span<const float> xs = {},
                 std::span<const float> ys = {});

}  // namespace orva
