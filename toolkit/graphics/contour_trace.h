#pragma once
// Contour lines of a regular grid traced once and drawn as often as wanted: the lines do not
// depend on where the plot frame lies, so a caller that keeps its grid can keep its lines and
// draw them again at each expose without following them through the grid again.
// IPgContour2Reg is IPgContourTrace followed by IPgContourDraw.

#include <span>
#include <vector>

namespace orva {

// One traced line (or a piece of at most 500 points of a longer one): its level's number
// (1..setCount) and its points in grid steps from the first node (0 .. nx - 1, 0 .. ny - 1).
struct TracedContour {
  int level = 0;
  std::vector<float> column;
  std::vector<float> row;
};

// The contour lines of the grid z (leading dimension L) at the levels, in the order
// IPgContour2Reg follows and draws them, for the present grid plot (type 8, not 3-D: its set count,
// node counts and missing-value test). Empty when nothing would be drawn: another plot type, fewer
// levels than sets, levels not increasing (error 43 under this routine's name), a grid that does
// not fit, or work storage that cannot be had.
std::vector<TracedContour> IPgContourTrace(std::span<const float> z, int leading, std::span<const float> levels);

// Draws traced lines in the present grid plot's frame, styled and labelled by its sets as
// IPgContour2Reg draws them (levels: the setCount levels they were traced at, for colour ranges
// and value labels). Lines of a level outside 1..setCount, or without points, are left out;
// nothing is drawn outside a 2-D grid plot, with fewer levels than sets, or for a grid of one
// column or one row.
void IPgContourDraw(std::span<const TracedContour> lines, std::span<const float> levels);

}  // namespace orva
