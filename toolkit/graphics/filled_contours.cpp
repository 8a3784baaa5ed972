/*
 * Fills a contour grid by value bands, one grid row at a time. IPgConFill2 checks the plot type,
 * builds or copies the band levels and has a BandFill walk the cells between the state save and
 * restore. Cells wholly inside one band are gathered into a run that becomes one rectangle; any
 * other cell ends the run first and is then dealt with by itself. The run relies on the row's y
 * edges, so it must be closed before the next row sets new ones.
 */
#include "toolkit/graphics/filled_contours.h"

#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/contour_levels.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/presentation_colours.h"
#include "toolkit/graphics/presentation_grid.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/presentation_units.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace orva {

namespace {

// Bands count from 1, so this value equals no result of bandOf and marks both an empty run and a
// style not yet selected.
constexpr int kNoBand = -1;

class BandFill {
 public:
  // Only references to the grid and the node places are kept, so both must outlive the object.
  // levels needs setCount - 1 entries, as bandOf reads that many.
  BandFill(const PresentationGrid<float>& grid, const NodePlaces& places, std::vector<float> levels)
      : grid_(grid), places_(places), levels_(std::move(levels)), bands_(presentationState().setCount),
        steps_(presentationState().fillSteps), shaded_(presentationState().smoothShading != 0) {}

  void run() {
    for (int j = grid_.rows() - 1; j >= 1; --j) {
      lower_ = places_.cellBottom(j);
      upper_ = places_.cellTop(j);
      y0_ = YYPgUnitsY(lower_);
      y1_ = YYPgUnitsY(upper_);
      run_ = {};
      for (int i = 1; i < grid_.columns(); ++i) cell(i, j);
      closeRun();
    }
  }

 private:
  // Neighbouring cells of one band. run_ holds its x edges in graphics units, while the runs in
  // subSteps hold data units and are converted when drawn.
  struct Run {
    int band = kNoBand;
    float left = 0.0f, right = 0.0f;
  };
  struct Corner {
    float x = 0.0f, y = 0.0f, value = 0.0f;
  };

  // The band of a value: the first b whose level exceeds it, else the last.
  int bandOf(float v) const {
    // A value equal to a level belongs to the band above it: with levels 10, 20, 30 and four sets,
    // 20 gives band 3, and 35 passes every level and gives band 4.
    for (int b = 1; b < bands_; ++b) {
      if (levels_[static_cast<std::size_t>(b - 1)] > v) return b;
    }
    return bands_;
  }
  // Whether values low..high lie wholly in band b = bandOf(low).
  bool withinBand(int b, float high) const { return b == bands_ || high < levels_[static_cast<std::size_t>(b - 1)]; }
  bool filled(int b) const { return presentationState().set(b).styleA != 0; }

  void select(int b) {
    if (b == selected_) return;
    selected_ = b;
    const PresentationSet& set = presentationState().set(b);
    GraphicsState& s = graphicsState();
    s.hatchDensity = set.styleB;
    s.hatchDirection = set.styleC;
    s.hatchStyle = set.styleA;
    // The second colour is set first, so that it becomes the previous colour that a two-colour
    // fill uses and colourA ends as the current one.
    if (set.styleA == kTwoColourFill) IGrColourN(set.colourB);
    IGrColourN(set.colourA);
  }

  void closeRun() {
    if (run_.band != kNoBand && filled(run_.band)) {
      select(run_.band);
      IGrRectangle(run_.left, y0_, run_.right, y1_);
    }
    run_ = {};
  }

  void cell(int i, int j) {
    const float x0 = YYPgUnitsX(places_.cellLeft(i));
    const float x1 = YYPgUnitsX(places_.cellRight(i));
    // Corners BL, BR, TR, TL (counter-clockwise).
    const std::array<Corner, 4> corners = {Corner{x0, y0_, grid_.at(i, j)}, Corner{x1, y0_, grid_.at(i + 1, j)},
                                           Corner{x1, y1_, grid_.at(i + 1, j + 1)},
                                           Corner{x0, y1_, grid_.at(i, j + 1)}};
    std::array<Corner, 4> usable{};
    int count = 0;
    for (const Corner& c : corners) {
      if (YYPgValueDefined(c.value)) usable[static_cast<std::size_t>(count++)] = c;
    }
    if (count < 3) {
      closeRun();
      return;
    }
    float low = usable[0].value, high = usable[0].value;
    for (int k = 1; k < count; ++k) {
      low = std::min(low, usable[static_cast<std::size_t>(k)].value);
      high = std::max(high, usable[static_cast<std::size_t>(k)].value);
    }
    // The cell lies in one band when its highest value is still below the upper level of its
    // lowest value's band; a high equal to that level already belongs to the next band.
    const int b = bandOf(low);
    const bool oneBand = withinBand(b, high);
    if (count == 4 && oneBand) {
      if (b == run_.band) {
        run_.right = x1;
      } else {
        closeRun();
        run_ = {b, x0, x1};
      }
      return;
    }
    closeRun();
    if (count == 4) {
      if (shaded_) {
        shade(usable, 4);
      } else {
        subSteps(i, corners);
      }
      return;
    }
    if (oneBand) {
      triangle(b, usable);
    } else if (shaded_) {
      shade(usable, 3);
    } else if (steps_ == 1) {
      triangle(bandOf((usable[0].value + usable[1].value + usable[2].value) / 3.0f), usable);
    }
  }

  void triangle(int b, const std::array<Corner, 4>& c) {
    if (!filled(b)) return;
    select(b);
    IGrTriangle(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y);
  }

  void shade(const std::array<Corner, 4>& c, int n) {
    std::array<float, 4> x{}, y{};
    std::array<int, 4> rgb{};
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
      x[k] = c[k].x;
      y[k] = c[k].y;
      rgb[k] = presentationRgb(presentationState().set(bandOf(c[k].value)).colourA);
    }
    shadedPolygonRgb(x, y, rgb, n);
  }

  // S x S sub-cells, each in the band of the value estimated at its centre; runs per sub-row.
  void subSteps(int i, const std::array<Corner, 4>& c) {
    const float bl = c[0].value, br = c[1].value, tr = c[2].value, tl = c[3].value;
    const auto steps = static_cast<float>(steps_);
    const float left = places_.cellLeft(i);
    const float dx = (places_.cellRight(i) - left) / steps;
    const float dy = (upper_ - lower_) / steps;
    const float dL = (tl - bl) / steps;
    const float dR = (tr - br) / steps;
    for (int r = steps_ - 1; r >= 0; --r) {
      const auto rr = static_cast<float>(r);
      const float bottom = YYPgUnitsY(lower_ + rr * dy);
      const float top = YYPgUnitsY(lower_ + (rr + 1.0f) * dy);
      // zL and zR are the edge values at the top of sub-row r; centre moves half a sub-cell right
      // and half down, by the mean of both edges' slopes. With bl 0, br 4, tr 12, tl 8 and two
      // steps, row 1 has zL 8, zR 12, dRow 2 and centre -1, so its sub-cells get 7 and 9.
      const float zL = bl + (rr + 1.0f) * dL;
      const float zR = br + (rr + 1.0f) * dR;
      const float dRow = (zR - zL) / steps;
      const float centre = (2.0f * dRow - dL - dR) / 4.0f;
      Run run;
      const auto draw = [&] {
        if (run.band == kNoBand || !filled(run.band)) return;
        select(run.band);
        IGrRectangle(YYPgUnitsX(run.left), bottom, YYPgUnitsX(run.right), top);
      };
      for (int k = 0; k < steps_; ++k) {
        const auto kk = static_cast<float>(k);
        const int b = bandOf(zL + kk * dRow + centre);
        const float from = left + kk * dx;
        if (b != run.band) {
          draw();
          run = {b, from, from + dx};
        } else {
          run.right = from + dx;
        }
      }
      draw();
    }
  }

  const PresentationGrid<float>& grid_;
  const NodePlaces& places_;
  std::vector<float> levels_;
  int bands_;
  int steps_;
  bool shaded_;
  int selected_ = kNoBand;
  Run run_;
  float lower_ = 0.0f, upper_ = 0.0f;  // the row's edges, data units
  float y0_ = 0.0f, y1_ = 0.0f;        // and graphics units
};

}  // namespace

void IPgConFill2(std::span<const float> z, int leading, int /*rows*/, std::span<const float> levels,
                 std::span<const float> xs, std::span<const float> ys) {
  const PresentationState& p = presentationState();
  if (p.plotType != kGridPlot || p.is3D != 0 || p.gridMode != kContourGrid) return;
  const int count = p.setCount - 1;
  std::vector<float> bandLevels;
  if (levels.empty()) {
    for (int k = 1; k <= count; ++k) {
      // With z1 0, zSpan 100 and setCount 4 the three levels are 25, 50 and 75.
      bandLevels.push_back(p.z1 + static_cast<float>(k) * p.zSpan / static_cast<float>(p.setCount));
    }
  } else {
    if (levels.size() < static_cast<std::size_t>(count)) return;
    if (!contourLevelsIncrease(levels, count, "IPgConFill2")) return;
    bandLevels.assign(levels.begin(), levels.begin() + count);
  }
  const PresentationGrid<float> grid(z, leading);
  const NodePlaces places(xs, ys);
  if (!grid.fits() || !places.fits()) return;
  YYPgStateSave();
  // With the outline on, each hatched run would get a border, and IGrTriangle would report an
  // error for corners on one axis-parallel line instead of skipping them.
  graphicsState().outlineFill = 0;
  BandFill(grid, places, std::move(bandLevels)).run();
  YYPgStateRestore();
}

}  // namespace orva
