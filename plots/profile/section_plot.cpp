// Section plots (see section_plot.h).

#include "plots/profile/section_plot.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/axis_titles.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/axis_title_entries.h"
#include "plots/plot_data_types.h"
#include "plots/profile/pseudosection_grid.h"
#include "plots/profile/section_colours.h"
#include "toolkit/graphics/cell_plot.h"
#include "toolkit/graphics/contour_plot.h"
#include "toolkit/graphics/filled_contours.h"
#include "toolkit/graphics/presentation_axes.h"
#include "toolkit/graphics/presentation_options.h"
#include "toolkit/graphics/presentation_setup.h"
#include "toolkit/graphics/surface_plot.h"
#include "toolkit/graphics/units.h"
#include "util/library_messages.h"
#include "util/penplot/axis_scales.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_numbers.h"
#include "util/penplot/plotted_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace orva {
namespace {

// Draws a profile's pseudosection inside a frame, with its colour bar, and offers the steps as
// pieces for other sections. PlotSection finds the extent and row positions, fills the value grid,
// settles the colour range, takes logarithms where they apply, and then turns values into colours.
// Values and range must go through the logarithm together and before the colouring. The grid is
// then placed on the page by converting its data corners to paper, and drawn as lines, filled
// bands, cells or a surface. The bar repeats the same range and colour order beside the section or
// above it.
constexpr int kCellPlotOptions = 264;
constexpr int kFilledContourOptions = 8;
constexpr int kSurfaceOptions = 5;
constexpr int kFillMode = 4;
constexpr float kBarWidth = 0.2f;  // in
// The cells across the bar all carry one value; the plotting calls need a grid with two
// directions.
constexpr int kBarAcross = 4;
// The room, in title heights, between the labels above a horizontal bar and its title.
constexpr float kTitleGapAboveLabels = 0.3f;
constexpr float kPhaseMax = 90.0f;



// Page inches become fractions of the page. Both areas are first set to the whole unit square, so
// that an earlier plot's settings do not shift the rectangle. yFirstRow belongs to grid row 1 and
// yLastRow to the last row, so the order of the two carries the grid's orientation.
void plotMargins(float xa, float yFirstRow, float xb, float yLastRow) {
  IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
  IPgArea(0.0f, 0.0f, 1.0f, 1.0f);
  IPgPlotMargins(xa / kPageWidth, yFirstRow / kPageHeight, xb / kPageWidth, yLastRow / kPageHeight);
}

// The title of a colour bar.
Text40 barTitle(const SectionScale& s) {
  const std::string_view type = s.dataType;
  if (s.modelSection) {
    if (s.component > 1) {
      return axis_title::text(s.verticalResistivity ? axis_title::VerticalResistivity : axis_title::ModelIpEffect);
    }
    // Tested before the data type, so a profile with mixed conductivity is titled as resistivity
    // even when its type is EM conductivity.
    if (s.mixedConductivity) return axis_title::text(axis_title::Resistivity);
    return axis_title::text(sameDataType(type, kEmConductivityData) ? axis_title::Conductivity
                                                                    : axis_title::Resistivity);
  }
  // The order of these tests matters: raw data wins over every type, and the component counts only
  // for types not caught above it.
  if (stateCommon().RawDataPlot) return axis_title::text(axis_title::ReceivedVoltageArea);
  if (isCoilType(type)) return axis_title::text(axis_title::InPhaseQuadrature);
  if (sameDataType(type, kCircularLoopHz)) return axis_title::text(axis_title::MagneticField);
  if (sameDataType(type, kEmConductivityData)) return axis_title::text(axis_title::ApparentConductivity);
  if (s.component > 1) {
    const bool phase = isMtOrCsmt(type) || sameDataType(type, kMTDataXyYxInvariant);
    return axis_title::text(phase ? axis_title::Phase : axis_title::IpEffect);
  }
  return axis_title::text(axis_title::ApparentResistivity);
}

// The bar's scale along it: decades, the MT phases or a linear scale.
void barScale(const SectionScale& s, int& count, int& lowest, float& start, float& step, bool& log) {
  log = s.logarithmic;
  if (log) {
    int high = 0;
    // zmin and zmax are exponents here. The factors pull both ends slightly inward, so that a
    // range ending exactly on a decade does not reach into the next: 1 to 3 gives 10.1 to 990.
    LogDecadeRange(1.01f * std::pow(10.0f, s.zmin), 0.99f * std::pow(10.0f, s.zmax), lowest, high);
    // At least 1, because the bar's length is later divided by it.
    count = std::max(high - lowest, 1);
    start = 0.0f;
    step = 0.0f;
  } else if (isMtOrCsmt(s.dataType)) {
    // Six steps of 15 from 0 end at 90, which is kPhaseMax.
    count = 6;
    lowest = 3;
    start = 0.0f;
    step = 15.0f;
  } else {
    NiceScale(s.zmin, s.zmax, start, step, count, lowest);
  }
}

}  // namespace

// Anything outside 1..6 falls back to plain cells, style 4.
int sectionStyle(int style) { return style >= 1 && style <= 6 ? style : 4; }

void drawSectionGrid(int style, std::span<const float> values, std::span<const int> colours, float xa,
                     float yFirstRow, float xb, float yLastRow, float zmin, float zmax, bool reversed) {
  const std::array<float, kSectionClasses> bounds = sectionClassBounds(zmin, zmax);
  const std::array<int, 2> grid = {kSectionColumns, kSectionRows};
  auto area = [&](int mode) {
    // Sets the rectangle and the style and name of each class, so it has to run before the contour
    // or fill call that uses them.
    SectionPlotArea(xa, yFirstRow, xb, yLastRow, bounds, kSectionClasses, zmin, zmax, mode, reversed);
  };
  switch (style) {
    case 1:
      IPgPlotSetup(8, kSectionClasses, grid, 0);
      area(0);
      IPgContourPlot(values, kSectionColumns, kSectionRows, bounds);
      break;
    case 2:
    case 3:
      IPgPlotSetup(8, kSectionClasses, grid, kFilledContourOptions);
      area(kFillMode);
      IPgConFillSteps(1);
      // The 19 inner bounds already part the range into 20 bands; the twentieth is zmax itself.
      IPgConFill2(values, kSectionColumns, kSectionRows, std::span<const float>(bounds).first(kSectionClasses - 1));
      if (style == 3) {
        // Turns the class styles from fills back to lines. Without it the contours over the bands
        // would use the fill styles.
        area(0);
        IPgContourPlot(values, kSectionColumns, kSectionRows, bounds);
      }
      break;
    case 5:
      IPgPlotSetup(8, kSectionClasses, grid, kCellPlotOptions);
      area(0);
      // Cells first, contours second, or the cells would cover the lines.
      IPgPlotDraw(colours, kSectionColumns, kSectionRows);
      IPgContourPlot(values, kSectionColumns, kSectionRows, bounds);
      break;
    default:
      // Cells carry their own colour numbers, so no class styles are set up and the margins are
      // enough.
      IPgPlotSetup(8, 1, grid, kCellPlotOptions);
      plotMargins(xa, yFirstRow, xb, yLastRow);
      IPgPlotDraw(colours, kSectionColumns, kSectionRows);
      break;
  }
}

bool sectionColourGrid(std::span<const float> values, float zmin, float zmax, bool reversed, int style,
                       std::vector<int>& colours) {
  const bool pinned = settingsCommon().LPINNED;
  colours.assign(values.size(), kBlankCell);
  bool anyValue = false;
  for (std::size_t k = 0; k < values.size(); ++k) {
    // NaN fails this comparison too and stays blank.
    if (values[k] < kNoSectionValue) {
      colours[k] = sectionColour(values[k], zmin, zmax, reversed, pinned);
      // Counts a value even if its colour came out blank for lying outside the range, so the
      // result tells whether there was data, not whether something will show.
      anyValue = true;
    } else if (style == 6) {
      // The surface plot gets 0 instead of -1 where there is no value.
      colours[k] = 0;
    }
  }
  return anyValue;
}

void logSectionValues(std::span<float> values, float& zmin, float& zmax) {
  // The small addend keeps a zero finite, as -20, and the sign is dropped: 100 and -100 both give
  // 2. The range ends go through the same function, so they stay comparable with the values.
  auto logOf = [](float v) { return std::log10(std::fabs(v) + 1e-20f); };
  zmin = logOf(zmin);
  zmax = logOf(zmax);
  // A row equal to the one before it (a depth section repeats its rows within the layers) takes
  // that row's logarithms: the same results for a fraction of the logarithms.
  constexpr auto width = static_cast<std::size_t>(kSectionColumns);
  // The row above has already been overwritten with logarithms, so its original values are kept
  // here for the comparison.
  std::array<float, width> previous{};  // the row before, as it was
  bool havePrevious = false;
  for (std::size_t start = 0; start < values.size(); start += width) {
    const std::span<float> row = values.subspan(start, std::min(width, values.size() - start));
    if (havePrevious && row.size() == width && std::equal(row.begin(), row.end(), previous.begin())) {
      // After this copy previous still holds the right values, because the two rows were equal.
      std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(start - width), width, row.begin());
      continue;
    }
    // A short last row is never kept, since previous has room for full rows only and is compared
    // whole.
    havePrevious = row.size() == width;
    if (havePrevious) std::copy(row.begin(), row.end(), previous.begin());
    for (float& v : row) {
      // Missing values must stay as they are: the logarithm of 1e20 is 20 and would pass for a
      // real value.
      if (v < kNoSectionValue) v = logOf(v);
    }
  }
}

void drawSectionSurface(const SectionSurface& surface, std::span<const float> values, std::span<const int> colours) {
  IPgPlotSetup(8, 1, std::array<int, 2>{kSectionColumns, kSectionRows}, kSurfaceOptions);
  plotMargins(surface.xa, surface.yFirstRow, surface.xb, surface.yLastRow);
  // Has to follow plotMargins, which sets this same area to the unit square.
  IPgArea(surface.x0, surface.ylo, surface.x1, surface.yhi);
  IPgUnitsZ(surface.zmin, surface.zmax);
  IPgSurf3Options(-2, 0, 0, 0);
  IPgElevation3D(surface.elevation);
  IPgRotation3D(surface.rotation);
  IPgSurf3DataCol(values, kSectionColumns, kSectionRows, colours);
}

void SectionPlotArea(float xa, float yFirstRow, float xb, float yLastRow, std::span<const float> bounds, int count,
                     float zmin, float zmax, int mode, bool reversed) {
  plotMargins(xa, yFirstRow, xb, yLastRow);
  IPgPreserveState("P");
  PlotTextRight(0.0f, 0.0f, 0.14f, " ", 0.0f, 1);
  // A count larger than the bounds given is cut, so the loop never reads past them.
  count = std::min(count, static_cast<int>(bounds.size()));
  const bool pinned = settingsCommon().LPINNED;
  for (int k = 1; k <= count; ++k) {
    // Mode 0 gives plain line styles; a higher mode fills each class with the colour of its middle
    // value.
    if (mode < 1) {
      IPgSetStyle(k, 0, 6, 0, 0, 0);
    } else {
      const int colour = sectionClassColour(k, zmin, zmax, reversed, pinned);
      IPgSetStyle(k, mode, 6, 0, colour, colour);
    }
    const float bound = bounds[static_cast<std::size_t>(k - 1)];
    std::array<char, kPlotNumberField> text{};
    int decimals = std::max(NumberDecimals(bound) + 1, 0);
    const int length = FormatNumber(bound, text, decimals);
    std::string_view label(text.data(), static_cast<std::size_t>(std::max(length, 0)));
    // Trailing zeros go only when there is a decimal point: 12.50 becomes 12.5 and 3.0 becomes 3,
    // while 100 would otherwise shrink to 1.
    if (label.find('.') != std::string_view::npos) {
      while (label.ends_with('0')) label.remove_suffix(1);
      if (label.ends_with('.')) label.remove_suffix(1);
    }
    IPgSetName(k, label);
  }
}

void SectionFrame(const SectionScale& s, int along, const PlotFrame& frame) {
  // Works on a copy, so the section's own frame is unchanged. Each pair below picks the X or Y
  // field by the bar's direction: one division across it, count divisions along it.
  PlotFrame bar = frame;
  int count = 1;
  int lowest = 0;
  float start = 0.0f;
  float step = 1.0f;
  bool log = false;
  barScale(s, count, lowest, start, step, log);
  // The bar: 0.2 in thick, along the section's right side (or its top) as long as the section.
  const bool horizontalBar = s.horizontal;
  (horizontalBar ? bar.YDivisions : bar.XDivisions) = 1;
  (horizontalBar ? bar.YInchesPerUnit : bar.XInchesPerUnit) = kBarWidth;
  (horizontalBar ? bar.YStart : bar.XStart) = 0.0f;
  (horizontalBar ? bar.YStep : bar.XStep) = 1.0f;
  (horizontalBar ? bar.YLogarithmic : bar.XLogarithmic) = kFalse;
  (horizontalBar ? bar.XDivisions : bar.YDivisions) = count;
  (horizontalBar ? bar.XDecadeOrMinor : bar.YDecadeOrMinor) = lowest;
  (horizontalBar ? bar.XStart : bar.YStart) = start;
  (horizontalBar ? bar.XStep : bar.YStep) = step;
  (horizontalBar ? bar.XLogarithmic : bar.YLogarithmic) = toLogical(log);
  // The bar is made as long as the section: 6 in shared by 3 decades gives 2 in per decade. The
  // absolute value lets the bar run upwards or to the right even if the section's scale is
  // negative.
  const float sectionLength = horizontalBar ? static_cast<float>(frame.XDivisions) * frame.XInchesPerUnit
                                            : static_cast<float>(frame.YDivisions) * frame.YInchesPerUnit;
  (horizontalBar ? bar.XInchesPerUnit : bar.YInchesPerUnit) = std::fabs(sectionLength) / static_cast<float>(count);
  // A vertical bar starts at the lower right corner of the section's clip area, a horizontal one
  // at the upper left.
  bar.XOrigin = frame.XOrigin + (horizontalBar ? frame.ClipLowX : frame.ClipHighX);
  bar.YOrigin = frame.YOrigin + (horizontalBar ? frame.ClipHighY : frame.ClipLowY);
  bar.AnnotateBottom = kFalse;
  bar.AnnotateLeft = kFalse;
  bar.AnnotateRight = toLogical(!s.horizontal);
  bar.AnnotateTop = toLogical(s.horizontal);
  bar.LeftLabelExtent = 0.0f;
  bar.RightLabelExtent = 0.0f;
  bar.BottomLabelExtent = 0.0f;
  const bool reversed = sectionColoursReversed(s.dataType);

  // The bar's values and colours along it, 4 across.
  along = std::max(along, 2);
  const int nx = s.horizontal ? along : kBarAcross;
  const int ny = s.horizontal ? kBarAcross : along;
  std::vector<float> values(static_cast<std::size_t>(nx * ny));
  std::vector<int> colours(values.size());
  for (int i = 1; i <= nx; ++i) {
    for (int j = 1; j <= ny; ++j) {
      const int k = s.horizontal ? i : j;
      // Spreads the range evenly with both ends included: 3 cells over 0..10 get 0, 5 and 10. The
      // length is held to at least 2 so that the divisor is not 0.
      const float z = s.zmin + static_cast<float>(k - 1) * (s.zmax - s.zmin) / static_cast<float>(along - 1);
      const auto at = static_cast<std::size_t>((j - 1) * nx + (i - 1));
      values[at] = z;
      // Pinned whatever the setting, so that rounding cannot blank the bar's end cells.
      colours[at] = sectionColour(z, s.zmin, s.zmax, reversed, true);
    }
  }

  SetPlotScales(bar);
  // The paper conversion takes plain values also on a logarithmic axis, so exponents are raised
  // back to powers of ten first.
  const float lo = log ? std::pow(10.0f, s.zmin) : s.zmin;
  const float hi = log ? std::pow(10.0f, s.zmax) : s.zmax;
  float x1 = bar.XOrigin;
  float y1 = bar.YOrigin;
  float x2 = bar.XOrigin + kBarWidth;
  float y2 = bar.YOrigin + kBarWidth;
  // The coloured part covers just zmin to zmax, while the axis covers whole steps. With an
  // exponent range starting at 1.5 the colours begin near 31.6 on an axis that starts at 10.
  if (s.horizontal) {
    x1 = bar.XOrigin + DataToPaperX(lo, bar);
    x2 = bar.XOrigin + DataToPaperX(hi, bar);
  } else {
    y1 = bar.YOrigin + DataToPaperY(lo, bar);
    y2 = bar.YOrigin + DataToPaperY(hi, bar);
  }
  PlotPen(bar.XOrigin, bar.YOrigin, -kPenUp);
  NewPen(settingsCommon().KGRID);
  DrawAxes(bar);

  const Text40 text = barTitle(s);
  const float h = settingsCommon().HIDATV;
  const float offset = stateCommon().OFFDATV;
  if (!s.horizontal) {
    // Read after DrawAxes has put the labels on, so the title is placed beyond their extent. It
    // runs along the bar, centred on the coloured part and fitted to its length.
    float x = 0.5f * h + bar.RightLabelExtent + offset;
    if (s.modelSection && s.component == 1 && sameDataType(s.dataType, kEmConductivityData)) x += offset;
    PlotTextFit(x, 0.5f * (y1 + y2) - bar.YOrigin, h, text.view(), 90.0f, text.length(), std::fabs(y2 - y1));
  } else {
    // Stacks the bar, its labels, the gap and half a title height, since the text is placed by its
    // middle.
    const float titleY = kBarWidth + TopLabelsHeight(bar) + (kTitleGapAboveLabels + 0.5f) * h + offset;
    PlotTextFit(0.5f * (x1 + x2) - bar.XOrigin, titleY, h, text.view(), 0.0f, text.length(), std::fabs(x2 - x1));
  }

  const std::array<int, 2> grid = {nx, ny};
  // The bar is drawn the way the section is: bands for the contour styles, cells for the others.
  if (sectionStyle(s.style) < 4) {
    IPgPlotSetup(8, kSectionClasses, grid, kFilledContourOptions);
    plotMargins(x1, y1, x2, y2);
    IPgConFillSteps(4);
    const std::array<float, kSectionClasses> bounds = sectionClassBounds(s.zmin, s.zmax);
    IPgConFill2(values, nx, ny, std::span<const float>(bounds).first(kSectionClasses - 1));
  } else {
    IPgPlotSetup(8, 1, grid, kCellPlotOptions);
    plotMargins(x1, y1, x2, y2);
    IPgPlotDraw(colours, nx, ny);
  }
}

bool pseudosectionLayout(ProfileRecord& profile, const PlotFrame& frame, int ny, SectionExtent& extent,
                         std::vector<float>& rows) {
  const int n = std::min(copyCount(profile), positionCount(profile));
  float ymin = kMissingValue;
  float ymax = 0.0f;
  int first = 0;
  bool same = true;
  SectionValueRange(profile.SoundingCopies.records(), n, ymin, ymax, first, same);
  // With no usable point ymin is still 1e20 and ymax 0, so this also catches an empty profile.
  // Soundings that all share one pseudo-depth end here as well.
  if (ymax <= ymin) return false;
  // Gives the section a margin beyond the data: 10..100 becomes 5..150, where the grid holds each
  // station's end values.
  ymin *= 0.5f;
  ymax *= 1.5f;
  // These two fields are how the station count and distances reach PlotSection, which reads them
  // after this call.
  profile.SectionColumns = n;
  if (!profile.SectionGridX.allocate(n)) return false;
  for (int i = 1; i <= n; ++i) profile.SectionGridX(i) = profile.Distance(i);

  // The grid's extent within the frame.
  float x0 = std::max(frame.XStart, profile.Distance(1));
  float x1 = std::min(frame.XStart + static_cast<float>(frame.XDivisions) * frame.XStep, profile.Distance(n));
  if (!(x0 < x1)) {  // one station, or all at one distance: the section spans the frame
    x0 = frame.XStart;
    x1 = frame.XStart + static_cast<float>(frame.XDivisions) * frame.XStep;
  }
  float e = 0.0f;
  float f = 0.0f;
  if (isTrue(frame.YLogarithmic)) {
    if (frame.YDivisions == 0) {
      LibMessage("NLY IS 0");
      return false;
    }
    // A lowest decade of 1 with 2 divisions spans 10 to 1000.
    e = std::pow(10.0f, static_cast<float>(frame.YDecadeOrMinor));
    f = std::pow(10.0f, static_cast<float>(frame.YDecadeOrMinor + frame.YDivisions));
  } else {
    if (frame.YStep == 0.0f) {
      LibMessage("DY IS 0");
      return false;
    }
    if (frame.YDivisions == 0) {
      LibMessage("NLY IS 0");
      return false;
    }
    e = frame.YStart;
    f = frame.YStart + frame.YStep * static_cast<float>(frame.YDivisions);
  }
  // The overlap of axis and data. The ends are sorted first because an axis may run downwards,
  // with a negative step or division count.
  const float ylo = std::max(std::min(e, f), ymin);
  const float yhi = std::min(std::max(e, f), ymax);
  // The geometric ratio below divides by ylo and is worked out for linear axes too, so both kinds
  // need a start above 0.
  if (!(ylo > 0.0f)) {
    LibMessage("Pseudosection axis must start above 0");
    return false;
  }
  if (!(yhi > ylo) || !(x1 > x0) || ny < 2) return false;
  extent = {x0, x1, ylo, yhi};
  // Rows from ylo to yhi, spaced as the vertical axis runs: geometrically on a logarithmic axis,
  // evenly on a linear one, so that each row lies at its place on the axis.
  const float ratio = std::pow(yhi / ylo, 1.0f / static_cast<float>(ny - 1));
  rows.resize(static_cast<std::size_t>(ny));
  // From 10 to 1000 with 3 rows, a logarithmic axis gives 10, 100, 1000 and a linear one 10, 505,
  // 1000.
  for (int r = 1; r <= ny; ++r) {
    const float k = static_cast<float>(r - 1);
    rows[static_cast<std::size_t>(r - 1)] = isTrue(frame.YLogarithmic) ? ylo * std::pow(ratio, k)
                                                                        : ylo + k * (yhi - ylo) / static_cast<float>(ny - 1);
  }
  return true;
}

void PlotSection(ProfileRecord& profile, int component, float dmin, float dmax, PlotFrame& frame) {
  // Cleared before anything can return early.
  profile.SectionRows = 0;
  const std::string_view type = profile.ProfileDataType.view();
  const bool reversed = sectionColoursReversed(type);
  SetPlotScales(frame);
  SectionExtent extent;
  std::vector<float> rows;
  if (!pseudosectionLayout(profile, frame, kSectionRows, extent, rows)) return;
  const int n = profile.SectionColumns;
  const float x0 = extent.x0;
  const float x1 = extent.x1;
  const float ylo = extent.ylo;
  const float yhi = extent.yhi;
  // One interval fewer than columns, so that the last column lies exactly at x1.
  const float dx = (x1 - x0) / static_cast<float>(kSectionColumns - 1);
  // Filled with missing values first, because the grid routine may return without writing. Such a
  // grid then ends at the message for no valid colours.
  std::vector<float> values(static_cast<std::size_t>(kSectionColumns) * kSectionRows, kMissingValue);
  // The grid only reads the copies (through routines that take writable records): no counted write.
  PseudosectionGridRows(values, profile.SoundingCopies.recordsUncounted(), component, profile.SectionGridX.values(), n,
                        x0, dx, rows, kSectionColumns);

  // The colour range and the colours.
  float zmin = dmin;
  float zmax = dmax;
  // Without a proper range from the caller, equal ends included, the colour settings are used, and
  // they are checked because a user may have left them empty or reversed.
  if (!(dmax > dmin)) {
    zmin = settingsCommon().ZVMIN;
    zmax = settingsCommon().ZVMAX;
    holdSectionColourRange(zmin, zmax);
  }
  bool logarithmic = false;
  if (!isCoilType(type)) {
    // Later components stay linear, except for EM conductivity, where every component may be
    // logarithmic.
    if (settingsCommon().LOGCOLOR && (sameDataType(type, kEmConductivityData) || component == 1)) {
      logSectionValues(values, zmin, zmax);
      logarithmic = true;
    } else if (isMtOrCsmt(type)) {
      // Replaces whatever range was asked for, so that the colours match the fixed 0 to 90 scale
      // of the bar.
      zmin = 0.0f;
      zmax = kPhaseMax;
    }
  }
  const int style = sectionStyle(profile.SectionStyle);
  std::vector<int> colours;
  if (!sectionColourGrid(values, zmin, zmax, reversed, style, colours)) {
    LibMessage("NO VALID COLOR VALUES IN (PSEUDO)SECTION");
    return;
  }

  // The page rectangle: grid row 1 (the largest pseudo-depth, or the lowest frequency of MT and
  // CSMT, whose axis the data pane draws upwards) at its place on the drawn axis.
  const float xa = frame.XOrigin + DataToPaperX(x0, frame);
  const float xb = frame.XOrigin + DataToPaperX(x1, frame);
  const float ya = frame.YOrigin + DataToPaperY(ylo, frame);
  const float yb = frame.YOrigin + DataToPaperY(yhi, frame);
  float yFirstRow = yb;
  float yLastRow = ya;
  if (isMtOrCsmt(type)) {
    // Mirrors the rectangle about the middle of the frame. With the origin at 1 and 6 divisions of
    // 1 in, the middle is 4 and an edge at 2 moves to 6. Row 1 then goes with ylo, as the grid
    // puts the lowest frequency first for these types.
    const float middle = frame.YOrigin + 0.5f * static_cast<float>(frame.YDivisions) * frame.YInchesPerUnit;
    yFirstRow = 2.0f * middle - ya;
    yLastRow = 2.0f * middle - yb;
  }
  const SoundingRecord& firstCopy = profile.SoundingCopies(1);
  // The first sounding's model stands for the whole profile here.
  const bool verticalResistivity = firstCopy.ModelInt1 > 0 && firstCopy.ModelInt2 <= 0;
  if (style == 6) {
    drawSectionSurface({xa, yFirstRow, xb, yLastRow, x0, ylo, x1, yhi, zmin, zmax, profile.SurfaceElevation,
                        profile.SurfaceRotation},
                       values, colours);
    IPgDrawAxes(0.0f, 0.0f);
    IPgAxisTitleX("Easting");
    IPgAxisTitleY("Northing");
    IPgAxisTitleZ("Resistivity");
    // The surface has its own axes and titles, and no colour bar is drawn beside it.
    return;
  }
  drawSectionGrid(style, values, colours, xa, yFirstRow, xb, yLastRow, zmin, zmax, reversed);
  // Contour lines alone carry no colours, so a bar would have nothing to explain.
  if (style == 1) return;
  SectionScale scale;
  scale.zmin = zmin;
  scale.zmax = zmax;
  scale.component = component;
  scale.logarithmic = logarithmic;
  scale.dataType = type;
  scale.style = style;
  scale.verticalResistivity = verticalResistivity;
  scale.mixedConductivity = isTrue(profile.MixedConductivity);
  SectionFrame(scale, kSectionRows, frame);
}

}  // namespace orva
