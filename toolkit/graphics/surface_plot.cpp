/*
 * Draws a value grid as facets in a fixed sequence per facet: project its corners, choose its
 * colours, fill it, then draw its lines. Hiding relies on painting order alone, so facets must be
 * visited from the farthest to the nearest. IPgSurf3DataCol makes equal-step levels and calls
 * YYSurface3D, which checks the set-up and runs a SurfacePlot between saving and restoring the
 * state. The same projection() and place() serve the base corners, which keeps the frame aligned
 * with the surface. Settings come from the shared presentation state, and colour and hatch
 * selections go through the shared graphics state.
 */
#include "toolkit/graphics/surface_plot.h"

#include "toolkit/graphics/colour_helpers.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/contour_levels.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/line_geometry.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/presentation_colours.h"
#include "toolkit/graphics/presentation_grid.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/presentation_units.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/surface_layout.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orva {

namespace {

constexpr int kWireFrame = -1;         // facets white, lines in their data colour
constexpr int kPaletteZeroLines = -3;  // lines in palette colour 0
constexpr int kSolid = 4;
constexpr int kTwoColour = 3;
constexpr int kNoFill = -1;            // a cell colour that leaves the facet unfilled (grid mode 2)

// The projection of the presentation state's view onto the plot.
SurfaceLayout projection() {
  const PresentationState& p = presentationState();
  SurfaceView view;
  view.plotWidth = p.xSpan;
  view.plotHeight = p.ySpan;
  view.plotLeft = p.x1;
  view.plotBottom = p.y1;
  view.plotTop = p.y2;
  view.verticalDivisor = p.zSpan;
  view.baseFraction = p.elevation;
  view.viewCosine = p.cosRotMinus45;
  view.viewSine = p.cosRotPlus45;
  view.depthSplit = p.boxDepth;
  view.columnsLessOne = p.nx - 1;
  view.rowsLessOne = p.ny - 1;
  // The coefficients start at 0 and stay so when YYSurfaceLayout finds no layout, as with nx or ny
  // below 2.
  SurfaceLayout layout;
  YYSurfaceLayout(view, layout);
  return layout;
}

// Node (i, j) (from 1) with value z, clamped to the value range, in data units.
void place(const SurfaceLayout& a, int i, int j, float z, float& x, float& y) {
  const PresentationState& p = presentationState();
  // Nodes count from 1, so node (1, 1) at value z1 lands exactly on (A6, A7).
  const auto ii = static_cast<float>(i - 1), jj = static_cast<float>(j - 1);
  x = a.A6 + a.A1 * ii + a.A2 * jj;
  // The clamp keeps values outside the range within the box; it needs z1 <= z2. A3 is subtracted
  // because the layout measures the row direction downwards.
  y = a.A7 + a.A4 * ii - a.A3 * jj + a.A5 * (std::clamp(z, p.z1, p.z2) - p.z1);
}

// Red takes the lowest byte: {255, 128, 0} packs to 255 + 256 * 128 = 33023. value() does not
// clamp, so a component outside 0..255 would spill into its neighbours.
struct Rgb {
  int red = 0, green = 0, blue = 0;
  int value() const { return red + 256 * green + 65536 * blue; }
};

Rgb rgbOf(int rgb) { return {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF}; }

// The truncated mean of four colours, per component.
int meanColour(const std::array<int, 4>& rgb) {
  // Components are summed separately so that none carries into the next; reds 10, 11, 11 and 11
  // give 43 / 4 = 10.
  Rgb sum;
  for (const int colour : rgb) {
    const Rgb c = rgbOf(colour);
    sum.red += c.red;
    sum.green += c.green;
    sum.blue += c.blue;
  }
  return Rgb{sum.red / 4, sum.green / 4, sum.blue / 4}.value();
}

// A colour with the model it is given in.
struct Colour {
  // When rgb is false, the value is read in whatever colour model is current.
  int value = 0;
  bool rgb = false;
};

// Palette entry 0 (white), as its RGB value where colours are RGB values.
Colour paletteZero(bool rgb) {
  Colour white{0, rgb};
  if (rgb) YYPaletteEntry(0, white.value);
  return white;
}

// The colour model is switched just for this selection and put back, so that later colour numbers
// keep their meaning.
void selectColour(const Colour& colour) {
  GraphicsState& s = graphicsState();
  const int model = s.colourModel;
  if (colour.rgb) s.colourModel = kRgbModel;
  IGrColourN(colour.value);
  s.colourModel = model;
}

// Filled in stages: project() sets the corners and node numbers, colour() the colours and style,
// and fill() and gridLines() read them. P0 to P3 run round the outline, with the row drawn first
// holding P0 and P3.
struct Facet {
  std::array<float, 4> x{}, y{};  // P0 previous-left, P1 current-left, P2 current-right, P3 previous-right
  std::array<float, 4> z{};
  int column = 0, lowRow = 0;     // the facet's lowest node column and row
  Colour fill;                    // flat colour
  std::array<int, 4> corners{};   // RGB corner colours of smooth shading
  int style = kSolid;             // hatch style
  int secondColour = -1;          // selected first for style 3
};

// Serves a single drawing: the constructor turns the settings into flags, and draw() uses them. It
// holds references to the grids and the presentation state and a span of the levels, so those must
// outlive it.
class SurfacePlot {
 public:
  SurfacePlot(const PresentationGrid<float>& z, std::span<const float> levels, const PresentationGrid<int>& colours)
      : z_(z), levels_(levels), colours_(colours), p_(presentationState()), layout_(projection()),
        model_(graphicsState().colourModel) {
    const int mode = p_.gridMode;
    // Smooth shading needs colours that can differ between corners. Cell colours and the two-sided
    // colouring of a single set give one colour per facet, so they stay flat.
    smooth_ = p_.smoothShading != 0 &&
              ((mode == kContourGrid && p_.setCount > 1) || mode == kSurfaceGrid || mode == kColourRangeGrid);
    // start_ becomes the colour at z1 and step_ the change over the whole range, as rangeColour()
    // applies them.
    if (mode == kColourRangeGrid) {
      YYColourRamp(p_.set(1).colourA, p_.set(2).colourA, start_.red, start_.green, start_.blue, step_.red, step_.green,
                   step_.blue);
    }
    wire_ = p_.surfaceLineColour == kWireFrame;
    const bool rgbModel = model_ == kRgbModel;
    lineColour_ = p_.surfaceLineColour == kPaletteZeroLines ? paletteZero(rgbModel).value : p_.surfaceLineColour;
    limit_ = rgbModel ? 0xFFFFFF : 255;
    // With lines drawn, a wire frame's facets are plain white, so shading is dropped; the data
    // colour is still worked out in Facet::fill for the lines.
    if (wire_ && p_.lineMode > 0) {
      smooth_ = false;
      graphicsState().outlineFill = 0;
    }
    tolerance_ = graphicsState().unitsWidth / 100000.0f;
    const float r = p_.rotation;
    // These flags are true where larger column or row numbers lie farther back, so counting down
    // starts at the far side. At rotation 0 columns run down and rows up; at 90 both run up.
    columnsDown_ = r < 45.0f || r >= 225.0f;
    rowsDown_ = r >= 135.0f && r < 315.0f;
    // The steps are divisors in gridLines(), so values below 1 are raised to 1.
    stepX_ = std::max(1, p_.surfaceLineStepX);
    stepY_ = std::max(1, p_.surfaceLineStepY);
  }

  void draw() {
    const int columns = z_.columns() - 1, rows = z_.rows() - 1;
    for (int k = 0; k < columns; ++k) {
      const int column = columnsDown_ ? columns - k : k + 1;
      for (int m = 0; m < rows; ++m) {
        // Rows are taken as pairs in drawing order. With 5 nodes, counting down gives (5, 4), (4,
        // 3), (3, 2), (2, 1), and counting up gives (1, 2) to (4, 5).
        const int previous = rowsDown_ ? rows + 1 - m : m + 1;
        const int current = rowsDown_ ? previous - 1 : previous + 1;
        Facet f;
        if (!project(column, previous, current, f)) continue;
        colour(f);
        fill(f);
        // The loop counters are passed instead of node numbers, so line steps are counted from the
        // back of the surface.
        gridLines(f, k, k == columns - 1, m, m == rows - 1);
      }
    }
  }

 private:
  // The facet's corners; false when one is not defined.
  bool project(int column, int previous, int current, Facet& f) const {
    // The nodes go round the facet, not row by row; the fill and the edge numbers in gridLines()
    // depend on this order.
    const std::array<std::array<int, 2>, 4> nodes = {
        std::array<int, 2>{column, previous}, {column, current}, {column + 1, current}, {column + 1, previous}};
    for (std::size_t k = 0; k < 4; ++k) {
      const float value = z_.at(nodes[k][0], nodes[k][1]);
      // The facet is left half filled here, so the caller must skip it.
      if (!YYPgValueDefined(value)) return false;
      f.z[k] = value;
      float x = 0.0f, y = 0.0f;
      place(layout_, nodes[k][0], nodes[k][1], value, x, y);
      YYPgUnitsXY(x, y, f.x[k], f.y[k]);
    }
    f.column = column;
    f.lowRow = std::min(previous, current);
    return true;
  }

  // Set b's fill style: solid when shading smoothly, else 3 and 0 as the set's, others solid (0
  // only with more than one set).
  int setStyle(int b) const {
    const int a = p_.set(b).styleA;
    if (smooth_ || a == kTwoColour) return smooth_ ? kSolid : kTwoColour;
    return a == 0 && p_.setCount > 1 ? 0 : kSolid;
  }

  // The band of a mean value (1 + the levels at or below it) and of a corner (the first level
  // above it).
  int bandOfMean(float mean) const {
    // Levels 10 and 20 with three sets: a mean of 10 gives band 2, and 25 gives band 3. The
    // setCount - 1 levels read here are guaranteed by the size check in YYSurface3D.
    int band = 1;
    for (int k = 1; k < p_.setCount; ++k) band += levels_[static_cast<std::size_t>(k - 1)] <= mean ? 1 : 0;
    return band;
  }
  int bandOfCorner(float v) const {
    // Because the levels increase, stopping at the first one above v agrees with bandOfMean(): 10
    // is not below level 10 but is below 20, giving band 2.
    for (int k = 1; k < p_.setCount; ++k) {
      if (v < levels_[static_cast<std::size_t>(k - 1)]) return k;
    }
    return p_.setCount;
  }

  int rangeColour(float v) const {
    // The fraction runs from 0 at z1 to 1 at z2. A start of 0 and a step of 255 halfway give
    // 127.5, cut to 127.
    const float f = (std::clamp(v, p_.z1, p_.z2) - p_.z1) / p_.zSpan;
    return Rgb{start_.red + truncToInt(static_cast<float>(step_.red) * f),
               start_.green + truncToInt(static_cast<float>(step_.green) * f),
               start_.blue + truncToInt(static_cast<float>(step_.blue) * f)}
        .value();
  }

  // Whether a facet of one set shows its underside (corners A previous-left, B previous-right, C
  // current-left, D current-right).
  bool underside(const Facet& f) const {
    const float xa = f.x[0], ya = f.y[0], xb = f.x[3], yb = f.y[3], xc = f.x[1], yc = f.y[1], xd = f.x[2], yd = f.y[2];
    // Divides by the X difference without a test, so callers first check that both edges are at
    // least the tolerance wide.
    const auto slope = [](float x1, float y1, float x2, float y2) { return (y2 - y1) / (x2 - x1); };
    const float t = tolerance_;
    // Which two edges are compared depends on the drawing directions: those meeting at the
    // current-right corner when the directions differ, those meeting at the previous-right corner
    // when they agree. Where either edge is too steep for a slope, corner heights decide instead.
    if (columnsDown_ != rowsDown_) {
      if (std::fabs(xd - xb) >= t && std::fabs(xd - xc) >= t) return slope(xc, yc, xd, yd) < slope(xb, yb, xd, yd);
      return rowsDown_ ? yb > ya : ya > yb;
    }
    if (std::fabs(xb - xa) >= t && std::fabs(xb - xd) >= t) return slope(xd, yd, xb, yb) < slope(xa, ya, xb, yb);
    return yd > yb;
  }

  void colour(Facet& f) const {
    const float mean = (f.z[0] + f.z[1] + f.z[2] + f.z[3]) / 4.0f;
    f.style = kSolid;
    switch (p_.gridMode) {
      case kContourGrid: {
        // With one set, the band names a side instead of a value range, so set 2 is read although
        // setCount is 1.
        const int band = p_.setCount > 1 ? bandOfMean(mean) : (underside(f) ? 2 : 1);
        f.fill = {p_.set(band).colourA, false};
        f.style = setStyle(band);
        if (f.style == kTwoColour) f.secondColour = p_.set(band).colourB;
        // Each corner gets its own band's colour, converted to RGB because the shading mixes RGB
        // values.
        if (smooth_) {
          for (std::size_t k = 0; k < 4; ++k) f.corners[k] = presentationRgb(p_.set(bandOfCorner(f.z[k])).colourA);
        }
        break;
      }
      case kSurfaceGrid: {
        // These nodes are ordered from the low row, whatever the drawing direction.
        const int c = f.column, r = f.lowRow;
        const std::array<int, 4> nodes = {colours_.at(c, r), colours_.at(c, r + 1), colours_.at(c + 1, r + 1),
                                          colours_.at(c + 1, r)};
        std::array<int, 4> rgb{};
        for (std::size_t k = 0; k < 4; ++k) rgb[k] = presentationRgb(nodes[k]);
        // A mean is generally not a palette entry, so in the palette model one of the four node
        // colours stands for the facet.
        f.fill = model_ == kRgbModel ? Colour{meanColour(rgb), true} : Colour{nearest(nodes, rgb), false};
        if (smooth_) {
          // The vertices' own nodes: P0 (c, previous), P1 (c, current), P2 (c + 1, current), P3.
          const bool up = !rowsDown_;
          // When rows run down, the previous row is r + 1, so P0 takes node (c, r + 1), which is
          // rgb[1], and the other corners swap likewise.
          f.corners = {up ? rgb[0] : rgb[1], up ? rgb[1] : rgb[0], up ? rgb[2] : rgb[3], up ? rgb[3] : rgb[2]};
        }
        break;
      }
      case kCellGrid: {
        const int value = colours_.at(f.column, f.lowRow);
        f.fill = {value, false};
        f.style = value == kNoFill ? 0 : kSolid;
        break;
      }
      default:  // colour range
        // The ramp yields RGB values whatever the current model is, hence the flag.
        f.fill = {rangeColour(mean), true};
        if (smooth_) {
          for (std::size_t k = 0; k < 4; ++k) f.corners[k] = rangeColour(f.z[k]);
        }
        break;
    }
  }

  // In the palette model: the node colour nearest to the mean colour (the first of equal ones).
  static int nearest(const std::array<int, 4>& nodes, const std::array<int, 4>& rgb) {
    const Rgb mean = rgbOf(meanColour(rgb));
    int best = 0;
    // A negative least means that nothing has been compared yet. With reds 0, 0, 0 and 200 the
    // mean is 50; the distances are 2500 three times and then 22500, so the first node wins.
    long long least = -1;
    for (std::size_t k = 0; k < 4; ++k) {
      const Rgb c = rgbOf(rgb[k]);
      const long long d = (c.red - mean.red) * (c.red - mean.red) + (c.green - mean.green) * (c.green - mean.green) +
                          (c.blue - mean.blue) * (c.blue - mean.blue);
      if (least < 0 || d < least) {
        least = d;
        best = nodes[k];
      }
    }
    return best;
  }

  void fill(const Facet& f) const {
    GraphicsState& s = graphicsState();
    // White facets hide the lines behind them. Facets with style 0 are left out of this, so they
    // stay see-through in a wire frame too.
    if (wire_ && p_.lineMode > 0 && f.style > 0) {
      s.hatchStyle = kSolid;
      selectColour(paletteZero(model_ == kRgbModel || p_.gridMode == kColourRangeGrid));
      IGrPolygonComplex(f.x, f.y, 4);
      return;
    }
    s.hatchStyle = f.style;
    if (f.style <= 0) return;
    // Equal corners need no shading, so they are drawn as one flat polygon.
    const bool sameCorners = std::all_of(f.corners.begin(), f.corners.end(), [&](int c) { return c == f.corners[0]; });
    if (!smooth_ || sameCorners) {
      // The order matters: the fill colour must be selected last so that it is the current one
      // when the polygon is drawn.
      if (f.secondColour >= 0) selectColour({f.secondColour, false});
      selectColour(smooth_ ? Colour{f.corners[0], true} : f.fill);
      IGrPolygonComplex(f.x, f.y, 4);
      return;
    }
    // Smooth shading; a facet whose projection crosses itself is split into two triangles at the
    // crossing.
    float cx = 0.0f, cy = 0.0f;
    int code = 0;
    const int centre = meanColour(f.corners);
    // The crossing (cx, cy) is the third vertex of both triangles and takes the mean of the corner
    // colours; it is captured by reference, so it must be computed before a call.
    const auto triangle = [&](std::size_t a, std::size_t b) {
      const std::array<float, 3> x = {f.x[a], f.x[b], cx}, y = {f.y[a], f.y[b], cy};
      const std::array<int, 3> rgb = {f.corners[a], f.corners[b], centre};
      shadedPolygonRgb(x, y, rgb, 3);
    };
    // First the previous-row edge P3-P0 is tested against the current-row edge P1-P2. If they
    // cross, the column edges P0-P1 and P2-P3 are the bases of the two triangles.
    YYSegmentIntersect(f.x[3], f.y[3], f.x[0], f.y[0], f.x[1], f.y[1], f.x[2], f.y[2], cx, cy, code);
    if (code == kCrossingOnBoth) {
      triangle(0, 1);
      triangle(2, 3);
      return;
    }
    // The other way to cross is for the two column edges to meet, which leaves the row edges as
    // bases.
    YYSegmentIntersect(f.x[0], f.y[0], f.x[1], f.y[1], f.x[3], f.y[3], f.x[2], f.y[2], cx, cy, code);
    if (code == kCrossingOnBoth) {
      triangle(3, 0);
      triangle(2, 1);
      return;
    }
    shadedPolygonRgb(f.x, f.y, f.corners, 4);
  }

  void gridLines(const Facet& f, int columnStep, bool lastColumn, int rowStep, bool lastRow) const {
    if (p_.lineMode <= 0) return;
    // A wire frame's lines carry the data colour that fill() did not use.
    const Colour colour = wire_ ? f.fill : Colour{lineColour_, false};
    // Negative colours mean no lines. RGB facet colours may reach 0xFFFFFF even in the palette
    // model, where other line colours end at 255.
    if (colour.value < 0 || colour.value > (colour.rgb ? 0xFFFFFF : limit_)) return;
    if (f.style <= 0 && p_.surfaceLinesUnfilled == 0) return;
    selectColour(colour);
    const int mode = p_.lineMode;
    // With lines at every node, the whole outline is drawn in one stroke, the first point repeated
    // to close it; edges shared with a neighbour are drawn by both facets.
    if (mode == 3 && stepX_ == 1 && stepY_ == 1) {
      const std::array<float, 5> x = {f.x[0], f.x[1], f.x[2], f.x[3], f.x[0]};
      const std::array<float, 5> y = {f.y[0], f.y[1], f.y[2], f.y[3], f.y[0]};
      IGrPolylineDraw(x, y, 5);
      return;
    }
    const auto edge = [&](std::size_t a, std::size_t b) { IGrLineDraw(f.x[a], f.y[a], f.x[b], f.y[b]); };
    if (mode == 1 || mode == 3) {
      // Edge 0-1 is the facet's lower-numbered column and edge 3-2 the higher one. Counting down,
      // the far edge is 3-2, so the two conditions swap. With 12 facet columns and a step of 5,
      // lines fall at steps 0, 5 and 10, plus the closing edge of the last column.
      const bool leading = columnStep % stepX_ == 0;
      if (columnsDown_ ? lastColumn : leading) edge(0, 1);
      if (columnsDown_ ? leading : lastColumn) edge(3, 2);
    }
    if (mode == 2 || mode == 3) {
      // No direction test is needed here, since P0 and P3 already lie on the row drawn first.
      if (rowStep % stepY_ == 0) edge(0, 3);
      if (lastRow) edge(1, 2);
    }
  }

  const PresentationGrid<float>& z_;
  std::span<const float> levels_;
  const PresentationGrid<int>& colours_;
  const PresentationState& p_;
  SurfaceLayout layout_;
  int model_;
  bool smooth_ = false;
  bool wire_ = false;
  int lineColour_ = 0;
  int limit_ = 255;
  float tolerance_ = 0.0f;
  bool columnsDown_ = false;
  bool rowsDown_ = false;
  int stepX_ = 1;
  int stepY_ = 1;
  Rgb start_, step_;
};

}  // namespace

// Values are stored unchecked; steps below 1 are raised when a SurfacePlot is built.
void IPgSurf3Options(int colour, std::optional<int> unfilled, std::optional<int> stepX, std::optional<int> stepY) {
  PresentationState& p = presentationState();
  p.surfaceLineColour = colour;
  if (unfilled) p.surfaceLinesUnfilled = *unfilled;
  if (stepX) p.surfaceLineStepX = *stepX;
  if (stepY) p.surfaceLineStepY = *stepY;
}

void IPgSurf3DataCol(std::span<const float> z, int leading, int /*secondDimension*/, std::span<const int> colours) {
  // YYSurface3D reads this name back when it checks the levels, so it must be set before that
  // call.
  setRoutineName("IPgSurf3DataCol");
  const PresentationState& p = presentationState();
  std::vector<float> levels;
  for (int k = 1; k < p.setCount; ++k) {
    // A range from 0 to 100 with four sets gives levels 25, 50 and 75; one set gives none.
    levels.push_back(p.z1 + static_cast<float>(k) * p.zSpan / static_cast<float>(p.setCount));
  }
  YYSurface3D(z, leading, levels, colours);
}

void YYSurface3D(std::span<const float> z, int leading, std::span<const float> levels, std::span<const int> colours) {
  const PresentationState& p = presentationState();
  if (p.is3D == 0 || (p.plotType != 5 && p.plotType != kGridPlot)) return;
  // Levels are checked just for banded colouring, as the other cases do not read them.
  if (p.setCount > 1 && p.gridMode == kContourGrid) {
    if (levels.size() < static_cast<std::size_t>(p.setCount - 1)) return;
    if (!contourLevelsIncrease(levels, p.setCount - 1, routineName().trimmed())) return;
  }
  const PresentationGrid<float> grid(z, leading);
  const PresentationGrid<int> colourGrid(colours, leading);
  // The colour grid may be empty unless the mode takes colours from it.
  const bool needsColours = p.gridMode == kSurfaceGrid || p.gridMode == kCellGrid;
  if (!grid.fits() || (needsColours && !colourGrid.fits())) return;
  // The save must come before the SurfacePlot is built, because its constructor can already change
  // the graphics state.
  YYPgStateSave();
  SurfacePlot(grid, levels, colourGrid).draw();
  YYPgStateRestore();
}

void YYSurfaceBaseCorners(std::array<float, 4>& x, std::array<float, 4>& y, int& index, float& yLeft) {
  const PresentationState& p = presentationState();
  const SurfaceLayout layout = projection();
  const std::array<std::array<int, 2>, 4> nodes = {std::array<int, 2>{1, 1}, {p.nx, 1}, {p.nx, p.ny}, {1, p.ny}};
  std::array<float, 4> dataY{};
  for (std::size_t k = 0; k < 4; ++k) {
    float px = 0.0f;
    // At value z1 the A5 term vanishes, leaving the base plane.
    place(layout, nodes[k][0], nodes[k][1], p.z1, px, dataY[k]);
    YYPgUnitsXY(px, dataY[k], x[k], y[k]);
  }
  std::size_t left = 0;
  for (std::size_t k = 1; k < 4; ++k) {
    // The strict comparison keeps the first of equal corners.
    if (x[k] < x[left]) left = k;
  }
  index = static_cast<int>(left) + 1;
  yLeft = dataY[left];
}

SurfaceBase surfaceBase() {
  const PresentationState& p = presentationState();
  SurfaceBase base;
  float unused = 0.0f;
  YYSurfaceBaseCorners(base.x, base.y, base.leftmost, unused);
  // Subtracting two converted positions gives a length instead of a position. Half of ySpan
  // matches the layout, where the value range rises half the plot height.
  base.wallHeight = YYPgUnitsY(p.y1 + 0.5f * p.ySpan) - YYPgUnitsY(p.y1);
  return base;
}

}  // namespace orva
