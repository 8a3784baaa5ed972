#pragma once
// 3-D surface plots: a grid of values seen from the view's elevation and rotation as a mesh of
// four-cornered facets, drawn back to front so that nearer facets hide farther ones, filled with
// colours from the data and outlined with grid lines. Set up with IPgPlotSetup (type 8 and bit 0,
// grid mode from the option bits), IPgUnitsZ and IPgSurf3Options.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace orva {

// The surface's grid lines: colour a palette number or RGB value, -1 a wire frame (facets filled
// white, lines in their data colour), -3 palette colour 0, any other negative value none; with
// unfilled not 0 unfilled facets are outlined too; lines at every stepX-th column and stepY-th
// row. The optional values are kept when absent.
void IPgSurf3Options(int colour, std::optional<int> unfilled = std::nullopt, std::optional<int> stepX = std::nullopt,
                     std::optional<int> stepY = std::nullopt);

// The surface of Z(column, row) (leading dimension L); colours, of the same shape, gives the node
// colours of grid modes 1 and 2. Grid mode 0 colours bands of equal steps over the value range
// (sets of more than one), or set 1 above and set 2 below (one set). secondDimension is not used.
void IPgSurf3DataCol(std::span<const float> z, int leading, int secondDimension, std::span<const int> colours = {});

// The drawing itself. Draws nothing unless the set-up is 3-D of type 5 or 8 and the grid fits;
// with more than one set in grid mode 0 the levels 1 .. setCount - 1 bound the colour bands and
// must increase (else error 43 under the name in the routine-name buffer, nothing drawn). Facets
// with an undefined corner are holes.
void YYSurface3D(std::span<const float> z, int leading, std::span<const float> levels, std::span<const int> colours);

// The base's corners (value z1) in graphics units: nodes (1, 1), (nx, 1), (nx, ny), (1, ny); index
// is the corner (1..4) with the smallest X (the first of equal ones), y its Y in data units.
void YYSurfaceBaseCorners(std::array<float, 4>& x, std::array<float, 4>& y, int& index, float& yLeft);

// The base as the frame and the titles of a 3-D grid plot use it: the corners of
// YYSurfaceBaseCorners, numbered 1..4 around the base, the leftmost one, and the height of the
// box's walls (half the data range of Y), all in graphics units.
struct SurfaceBase {
  std::array<float, 4> x{}, y{};
  int leftmost = 1;
  float wallHeight = 0.0f;

  float cornerX(int c) const { return x[static_cast<std::size_t>((c + 3) % 4)]; }
  float cornerY(int c) const { return y[static_cast<std::size_t>((c + 3) % 4)]; }
  static int next(int c) { return c % 4 + 1; }
  static int previous(int c) { return (c + 2) % 4 + 1; }
  static int opposite(int c) { return (c + 1) % 4 + 1; }
};
SurfaceBase surfaceBase();

}  // namespace orva
