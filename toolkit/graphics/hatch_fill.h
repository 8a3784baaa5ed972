#pragma once
// Hatching of a polygon: the lines of the current style, density and direction, cut to the
// polygon, as device-pixel lines.

#include <span>

namespace orva {

// Hatches the polygon of the first n vertices of the vertex buffers (cut to their size) for
// destination k of the fill protocol, within its box (xLow..xHigh, yLow..yHigh, device pixels).
// Style 1 draws one family of lines in the current direction, style 2 a second family in the
// partner direction after it (1 and 2, 3 and 4 are partners). The families lie on the surface's
// lattice: horizontal lines at multiples of the y step, vertical ones at multiples of the x
// step, diagonals of slope +-y step / x step through multiples of both, successive lines one
// spacing apart (YYHatchSpacing). Each line is crossed with the polygon's edges, the crossings
// sorted along it and paired (1, 2), (3, 4), ...; each pair is drawn as a line, limited to the
// box. An edge counts a crossing when its ends lie on different sides of the line, an end on the
// line counting with the side below (left of a vertical line): a line through a vertex where the
// boundary passes counts once; a line that meets the polygon at a single vertex gives a line of
// no length there when the polygon lies above it (right of it), nothing when below. Where lines
// alternate (hardcopy hatching) every second line of a family is drawn from its last pair
// backwards, each pair from its higher to its lower crossing. Nothing is drawn for a style of 0 or
// below, fewer than one vertex, or a vertex that is not finite.
void YYHatchFill(int destination, float xLow, float yLow, float xHigh, float yHigh, int n);

// Sorts positions first..last (1-based, cut to the arrays) of key ascending, moving the entries
// of companion along: an exchange sort for fewer than 7 entries, a heap sort for more.
void YYSortCrossings(std::span<float> key, std::span<float> companion, int first, int last);

}  // namespace orva
