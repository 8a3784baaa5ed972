// The contoured suite section (see contour_suite.h).

#include "suite/contour_suite.h"

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "forward/interp_2d.h"
#include "plots/profile/section_colours.h"
#include "plots/profile/section_plot.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/cell_plot.h"
#include "toolkit/graphics/contour_trace.h"
#include "toolkit/graphics/filled_contours.h"
#include "toolkit/graphics/presentation_options.h"
#include "toolkit/graphics/presentation_setup.h"
#include "toolkit/graphics/units.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <cmath>

namespace orva {

// Draws the suite as a section, with the varied parameter across and the second abscissa column
// up. The members' responses are interpolated onto a square grid over the part of the frame that
// has data, and the grid is drawn as lines, filled bands or coloured cells. Grid, cell colours and
// traced lines are kept in the suite with the key they were made for, so a repaint can reuse them.
// The grid must be brought up to date first, since its counter is part of the other two keys.
const std::array<float, 20> kSuiteContourLevels = {1.3333e-4f, 2.5e-4f, 5e-4f,    1e-3f,  1.3333e-3f, 2.5e-3f, 5e-3f,
                                                   0.01f,      0.013333f, 0.025f, 0.05f,  0.1f,       0.13333f, 0.25f,
                                                   0.5f,       1.0f,      1.3333f, 2.5f,  5.0f,       10.0f};

namespace {

// One set for each entry of kSuiteContourLevels; the two must change together.
constexpr int kSets = 20;
constexpr int kCellSets = 1;  // the cells are one set: with lines, only the first level is drawn
constexpr int kFilledContourOptions = 8;
constexpr int kCellOptions = 264;
constexpr int kFillSteps = 4;
constexpr int kSolidHatch = 4;
// A grid value above this means there is no data, and its cell stays blank.
constexpr float kNoValue = 1e10f;

// Negative values count by their size, and the small addend keeps zero finite: -100 gives 2 and 0
// gives -20.
float logOf(float v) { return std::log10(std::fabs(v) + 1e-20f); }

// The grid's extent: the overlap of the frame's ranges and the members' ranges.
std::array<float, 4> gridExtent(const SuiteState& suite, const PlotFrame& frame, int members) {
  // The x axis is logarithmic and counted in decades: a start of -1 with 3 divisions runs from 0.1
  // to 100.
  const float frameXLow = std::pow(10.0f, static_cast<float>(frame.XDecadeOrMinor));
  const float frameXHigh = std::pow(10.0f, static_cast<float>(frame.XDecadeOrMinor + frame.XDivisions));
  const float yEnd = frame.YStart + static_cast<float>(frame.YDivisions) * frame.YStep;
  // YStep may be negative. From 100 in 5 divisions of -20 the axis ends at 0, so the ends are
  // sorted before they are compared with the data.
  const float frameYLow = std::min(frame.YStart, yEnd);
  const float frameYHigh = std::max(frame.YStart, yEnd);
  // Starting low above high means that a suite without a nonzero value yields an inverted range,
  // which ContourSuite turns down.
  float dataXLow = 1e30f;
  float dataXHigh = -1e30f;
  for (int m = 0; m < members; ++m) {
    const float v = std::fabs(suite.VParam[static_cast<std::size_t>(m)]);
    // Zero has no place on a logarithmic axis and would pull the lower limit down to it.
    if (v == 0.0f) continue;
    dataXLow = std::min(dataXLow, v);
    dataXHigh = std::max(dataXHigh, v);
  }
  float dataYLow = 1e30f;
  float dataYHigh = -1e30f;
  const SoundingRecord& base = suite.SuiteBase;
  // Without a second abscissa column nothing is read, and the y range stays inverted.
  for (int k = 1; k <= suite.NSuitePoints && base.NumAbscissae >= 2; ++k) {
    const float v = std::fabs(base.TIME(k, 2));
    if (v == 0.0f) continue;
    dataYLow = std::min(dataYLow, v);
    dataYHigh = std::max(dataYHigh, v);
  }
  // The higher of the lows and the lower of the highs: a frame of 1 to 1000 and data of 5 to 200
  // give 5 to 200. Ranges that do not meet come out with low above high.
  return {std::max(frameXLow, dataXLow), std::min(frameXHigh, dataXHigh), std::max(frameYLow, dataYLow),
          std::min(frameYHigh, dataYHigh)};
}

// The value grid G(i, j) over the extent: x geometric, y linear.
void makeGrid(SuiteState& suite, const std::array<float, 4>& extent, int members, bool logarithm) {
  const int n = kSuiteGridSize;
  const int points = suite.NSuitePoints;
  std::vector<float> table(static_cast<std::size_t>(members) * static_cast<std::size_t>(points));
  std::vector<float> ys(static_cast<std::size_t>(points));
  for (int k = 1; k <= points; ++k) {
    ys[static_cast<std::size_t>(k - 1)] = suite.SuiteBase.TIME(k, 2);
    for (int m = 1; m <= members; ++m) {
      // The member index runs fastest: with 5 members, point 2 of member 3 lands at index 7.
      table[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(members) + static_cast<std::size_t>(m - 1)] =
          suite.response(k, 1, m);
    }
  }
  const std::span<const float> xs(suite.VParam.data(), static_cast<std::size_t>(members));
  // n columns span n - 1 steps. From 1 to 100 with n = 5 the factor would be about 3.16, giving 1,
  // 3.16, 10, 31.6 and 100, which are evenly spaced on the logarithmic axis.
  const float factor = std::pow(extent[1] / extent[0], 1.0f / static_cast<float>(n - 1));
  const float step = (extent[3] - extent[2]) / static_cast<float>(n - 1);
  std::vector<float>& g = suite.contourGrid.values;
  g.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 1e20f);
  float x = extent[0];
  for (int i = 0; i < n; ++i) {
    float y = extent[2];
    for (int j = 0; j < n; ++j) {
      float v = Interp2D(table, members, points, xs, ys, x, y);
      // The logarithm is taken after interpolation and not for missing values: 1e20 would become
      // 20 and pass for data.
      if (logarithm && v <= kNoValue) v = logOf(v);
      g[static_cast<std::size_t>(j) * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)] = v;
      y += step;
    }
    x *= factor;
  }
  // Marks the colours and lines kept for the previous grid as out of date.
  ++suite.contourGrid.computed;
}

// The colour numbers of the grid's cells over zmin..zmax, found again only when the grid or the
// range changed (an expose draws from the kept ones).
const std::vector<int>& cellColours(SuiteContourGrid& grid, float zmin, float zmax, bool reversed) {
  // The range and direction belong to this key and not to the grid's, so changing them recolours
  // the cells without interpolating again.
  const SuiteContourColoursKey key{grid.computed, zmin, zmax, reversed};
  if (!(grid.coloursFor == key) || grid.colours.size() != grid.values.size()) {
    grid.colours.resize(grid.values.size());
    std::transform(grid.values.begin(), grid.values.end(), grid.colours.begin(),
                   [&](float v) { return suiteCellColour(v, zmin, zmax, reversed); });
    grid.coloursFor = key;
  }
  return grid.colours;
}

// The contour lines of the kept grid for a plot of `sets` sets (the plot set up so), traced again
// only when the grid or the number of sets changed (an expose draws the kept ones).
const std::vector<TracedContour>& contourLines(SuiteContourGrid& grid, std::span<const float> levels, int sets) {
  // The levels are not part of the key, because the callers all pass kSuiteContourLevels. Other
  // levels would need to be added to it, or old lines would be returned.
  const SuiteContourLinesKey key{grid.computed, sets};
  if (!(grid.linesFor == key)) {
    grid.lines = IPgContourTrace(grid.values, kSuiteGridSize, levels);
    grid.linesFor = key;
    ++grid.traced;
  }
  return grid.lines;
}

// Every set named " " (one blank), then given its style.
void styleSets(bool lines) {
  for (int n = 1; n <= kSets; ++n) {
    IPgSetName(n, " ");
    if (lines) {
      // The last argument sets the levels apart, from 28 for set 1 to 256 for set 20.
      IPgSetStyle(n, 4, 0, 0, 12 * n + 16);
    } else {
      IPgSetStyle(n, 4, 14, 14, 0);
    }
  }
}

}  // namespace

int suiteCellColour(float g, float zmin, float zmax, bool reversed) {
  // Written as a negation so that a value that is not a number is left blank too. It must precede
  // the equal-range case, which would otherwise colour missing cells.
  if (!(g <= kNoValue)) return kBlankCell;
  // With no width to scale by, the middle colour of the section's range is used.
  if (zmax == zmin) return (kFirstSectionColour + kLastSectionColour) / 2;
  return sectionColour(g, zmin, zmax, reversed, true);
}

void ContourSuite(SuiteState& suite, PlotFrame& frame) {
  SettingsCommon& settings = settingsCommon();
  const ContourSettings& contour = suite.contour;
  // NSuite may exceed the parameter values held, so the smaller number bounds the loops over
  // VParam.
  const int members = std::min(settings.NSuite, static_cast<int>(suite.VParam.size()));
  if (members < 1 || suite.NSuitePoints < 1 || suite.SuiteResponse.empty()) return;
  float zmin = contour.rangeMode == 2 ? contour.contourLow : contour.dataLow;
  float zmax = contour.rangeMode == 2 ? contour.contourHigh : contour.dataHigh;
  if (contour.useLogarithm) {
    // The limits must be on the same scale as the grid: 0.01 to 100 becomes -2 to 2.
    zmin = logOf(zmin);
    zmax = logOf(zmax);
  }
  settings.ZVMIN = zmin;
  settings.ZVMAX = zmax;
  const std::array<float, 4> extent = gridExtent(suite, frame, members);
  // Covers an empty overlap as well as limits that are not numbers. makeGrid divides by the lower
  // x limit, so that has to be positive.
  if (!(extent[0] > 0.0f && extent[1] > extent[0] && extent[3] > extent[2])) return;
  const SuiteContourGridKey key{suite.generation, contour.useLogarithm, extent};
  // Interpolation is repeated when the suite's generation, the logarithm switch or the extent has
  // changed; the size test also catches a grid not yet filled.
  if (!(suite.contourGrid.madeFor == key) ||
      suite.contourGrid.values.size() != static_cast<std::size_t>(kSuiteGridSize) * kSuiteGridSize) {
    makeGrid(suite, extent, members, contour.useLogarithm);
    suite.contourGrid.madeFor = key;
  }
  const std::vector<float>& g = suite.contourGrid.values;
  const std::vector<int>& colours = cellColours(suite.contourGrid, zmin, zmax, stateCommon().LREDTOBLUE);

  const float left = frame.XOrigin + DataToPaperX(extent[0], frame);
  const float bottom = frame.YOrigin + DataToPaperY(extent[2], frame);
  const float right = frame.XOrigin + DataToPaperX(extent[1], frame);
  const float top = frame.YOrigin + DataToPaperY(extent[3], frame);
  const std::array<int, 2> counts = {kSuiteGridSize, kSuiteGridSize};
  const std::span<const float> levels(kSuiteContourLevels);
  // With both areas set to the full page, the margins are plain page fractions: a left edge at a
  // quarter of kPageWidth gives 0.25. Used after IPgPlotSetup in each display type.
  const auto placed = [&] {
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    IPgArea(0.0f, 0.0f, 1.0f, 1.0f);
    IPgPlotMargins(left / kPageWidth, bottom / kPageHeight, right / kPageWidth, top / kPageHeight);
  };
  const int type = contour.displayType;
  // Cells and bands are solid whatever the last drawing left.
  IGrHatchStyle(kSolidHatch, 1, 1);
  switch (type) {
    case 1:
      IPgPlotSetup(8, kSets, counts, 0);
      placed();
      IPgPreserveState("P");
      styleSets(true);
      IPgContourDraw(contourLines(suite.contourGrid, levels, kSets), levels);
      return;  // no colour bar for contour lines
    case 2:
    case 3:
      IPgPlotSetup(8, kSets, counts, kFilledContourOptions);
      placed();
      styleSets(true);
      IPgConFillSteps(kFillSteps);
      // 19 bounds separate 20 bands, one for each set, so the last level is left out.
      IPgConFill2(g, kSuiteGridSize, kSuiteGridSize, levels.first(kSets - 1));
      // Drawn after the bands so that the lines lie on top of them.
      if (type == 3) IPgContourDraw(contourLines(suite.contourGrid, levels, kSets), levels);
      break;
    case 4:
    case 5:
      IPgPlotSetup(8, kCellSets, counts, kCellOptions);
      placed();
      // The cells are given finished colour numbers, not responses, so scaling and blanks have
      // been dealt with already.
      IPgPlotDraw(colours, kSuiteGridSize, kSuiteGridSize);
      if (type == 5) {
        styleSets(false);
        // The set count differs from that of types 1 and 3, so switching between them and this
        // type traces the lines anew.
        IPgContourDraw(contourLines(suite.contourGrid, levels, kCellSets), levels);
      }
      break;
    default:
      return;
  }
  SectionScale scale;
  // The limits are already logarithms when the switch is on, and the flag below tells the colour
  // bar so.
  scale.zmin = zmin;
  scale.zmax = zmax;
  scale.logarithmic = contour.useLogarithm;
  scale.dataType = suite.SuiteBase.DataType.view();
  scale.style = type;
  // Along the top of the section: beside it, the bar and its labels would run into the model
  // panel's axis labels.
  scale.horizontal = true;
  SectionFrame(scale, kSuiteGridSize, frame);
}

}  // namespace orva
