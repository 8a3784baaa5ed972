#pragma once
// Setting up a presentation plot: plot type, data sets and grid size, data and value ranges, the
// plot frame, per-set styles and names, the preserve switch and the logarithmic scaling request.
// Every plot follows one order: IPgPlotSetup, IPgArea, optionally IPgUnitsZ, IPgPlotMargins,
// IPgSetStyle and IPgSetName per set, IPgPreserveState, options, then one drawing routine.

#include <optional>
#include <span>
#include <string_view>

namespace orva {

// Plot type 1..11 (another becomes 4), data sets (clamped to 1..500), counts nx, ny, nz (as many
// as the type needs; a missing one counts as 0), option bits (bit 0 3-D, 2 surface, 8 cells, 4
// colour range, 6 polar frame, 11 smooth shading) and the styling switch: when present and not 0,
// the sets get the type's default styles and colour scheme and the view its defaults. Grid and
// 3-D types keep at least 2 columns and rows; nxLess1 stays 0 for a first count of 1.
void IPgPlotSetup(int type, int sets, std::span<const int> counts, std::optional<int> options = std::nullopt,
                  std::optional<int> styling = std::nullopt);

// The data ranges on X and Y (x2 may lie below x1). A range of no size, or one that is not
// finite, becomes 0..1 with error 16 (once per axis).
void IPgArea(float x1, float y1, float x2, float y2);

// The value range; z2 must lie above z1 (and both be finite), else 0..1 with error 16.
void IPgUnitsZ(float z1, float z2);

// The radius of polar units; not above 0 (or not finite): 1 with error 16.
void IPgUnitsPolar(float radius);

// The plot frame as fractions of the user units: left and bottom are taken when 0 <= v < 1,
// right and top when 0 < v <= 1; any other value leaves that edge as it was.
void IPgPlotMargins(float left, float bottom, float right, float top);

// The present values of set n (1..500; other n do nothing): styleA, styleB, styleC, colourA,
// colourB.
void IPgSetStyle(int n, std::optional<int> a = std::nullopt, std::optional<int> b = std::nullopt,
                 std::optional<int> c = std::nullopt, std::optional<int> colour1 = std::nullopt,
                 std::optional<int> colour2 = std::nullopt);

// The name of set n (1..500), cut at 10 characters.
void IPgSetName(int n, std::string_view text);

// Preserve on when the text holds "P" (either case): drawing is then clipped to the plot frame.
void IPgPreserveState(std::string_view text);

// Logarithmic scaling of X and Y requested when a text starts with "LOG" (either case).
void IPgLogScale(std::string_view xText, std::string_view yText);

// Which logarithmic scales are active (not for polar, 3-D or the type's value axis), and their
// logarithmic ranges.
void YYPgScaleUpdate();

// The initial presentation state, as the graphics state's initialisation sets it: every field's
// initial value, IPgArea(0, 0, 1, 1) and IPgPlotSetup(4, 500, {1}, 0, 0).
void resetPresentationState();

}  // namespace orva
