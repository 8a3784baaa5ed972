// The profile window's data pane (see profile_data_pane.h).

#include "plots/profile/profile_data_pane.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/axis_titles.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/axis_title_entries.h"
#include "plots/data_curves.h"
#include "plots/frame_grid.h"
#include "plots/panel_titles.h"
#include "plots/plot_data_types.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/section_plot.h"
#include "plots/profile/small_graphs.h"
#include "plots/record_columns.h"
#include "plots/tem_plotted_values.h"
#include "toolkit/graphics/attributes.h"
#include "util/abs_range.h"
#include "util/array_statistics.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva {
namespace {

// Draws one data pane of the profile window from the profile's working copies. PlotProfile sets
// the panel words from the data type, takes a local copy of the pane's frame, draws the axes or
// just sets the scales and origin, and then hands the frame to the pseudosection, the small graphs
// or the profile curves, according to the pane mode. The titles depend on the panel words, so
// these are set first. Grid lines come last, in a thin pen, after which the line width from the
// settings is put back.
constexpr int kGridMinorPen = 13;
constexpr int kProfileHardcopyWidthFactor = 5;
constexpr float kProfileTickLimit = 0.12f;
constexpr float kHeadingHeight = 0.28f;  // report title and profile name above pane 1
constexpr int kFirstLineColour = 2;
constexpr int kLastLineColour = 14;



// The panel words and the pseudo-depth kind of the profile's data type.
void setPanelWords(ProfileRecord& p) {
  const std::string_view type = p.ProfileDataType.view();
  if (sameDataType(type, kEmConductivityData)) {
    p.ModelKindCode = 2;
    p.ConductivityFlagCode = 2;
    p.DataKindCode = 4;
  } else if (isCoilType(type)) {
    p.ModelKindCode = 3;
    p.ConductivityFlagCode = 1;
    p.DataKindCode = 3;
  } else if (isMtOrCsmt(type) || sameDataType(type, kCircularLoopHz)) {
    p.ConductivityFlagCode = 1;
    p.DataKindCode = 3;
  } else if (isLandTem(type)) {
    p.ConductivityFlagCode = 1;
    p.DataKindCode = 2;
  } else {
    p.ModelKindCode = 1;
    p.ConductivityFlagCode = 1;
    p.DataKindCode = 1;
  }
}

// The data range of the EM conductivity and coil profiles: their first and last data columns.
void coilDataRange(ProfileRecord& p, float& lo, float& hi) {
  const std::string_view type = p.ProfileDataType.view();
  const bool conductivity = sameDataType(type, kEmConductivityData);
  if (!conductivity && !isCoilType(type)) return;
  for (int i = 1; i <= copyCount(p); ++i) {
    const SoundingRecord& s = p.SoundingCopies(i);
    // Only the outer columns are scanned: with four columns these are 1 and 4, and with a single
    // column it is simply read twice.
    for (const int column : {1, s.VOLTS.extent(2)}) {
      // Conductivity goes through AbsRange and coil data through ArrayRange, with the same lo and
      // hi passed on from column to column and copy to copy.
      if (conductivity) {
        AbsRange(columnFrom(s.VOLTS, column, 1), s.NumPoints, lo, hi);
      } else {
        ArrayRange(columnFrom(s.VOLTS, column, 1), s.NumPoints, lo, hi);
      }
    }
  }
}

// Reads ModelKindCode, so setPanelWords must have run. For coil data the "(%)" in the stock title
// is replaced by the first copy's data unit; without copies the title keeps its percent sign.
Text40 valueTitle(ProfileRecord& p) {
  switch (p.ModelKindCode) {
    case 2: return axis_title::text(axis_title::ApparentConductivity);
    case 3: {
      Text40 text = axis_title::text(axis_title::InPhaseQuadrature);
      if (copyCount(p) >= 1) {
        const Text10& unit = p.SoundingCopies(1).DataUnit;
        ReplaceSubstring(text, static_cast<int>(Text40::width), "(%)", 3, unit.view(), unit.length());
      }
      return text;
    }
    default:
      return axis_title::text(stateCommon().RawDataPlot ? axis_title::ReceivedVoltageArea
                                                        : axis_title::ApparentResistivity);
  }
}

Text40 pseudoDepthTitle(const ProfileRecord& p) {
  switch (p.DataKindCode) {
    case 2: return axis_title::text(axis_title::TimeMilliseconds);
    case 3: return axis_title::text(axis_title::Frequency);
    case 4: return axis_title::text(axis_title::EffectivePenetration);
    default: return axis_title::text(axis_title::Spacing);
  }
}

// The pane's axes and titles; the frame's origin is the plotting origin afterwards.
void drawPaneAxes(ProfileRecord& p, PlotFrame& f, int pane, bool sections) {
  const StateCommon& state = stateCommon();
  const SettingsCommon& settings = settingsCommon();
  const float h = pane < 2 ? state.ProfileTitleHeight1 : state.ProfileTitleHeight2;
  const float o = pane < 2 ? state.ProfileTitleOffset1 : state.ProfileTitleOffset2;
  f.LimitTicks = kTrue;
  f.TickLengthLimit = kProfileTickLimit;
  // The label extents are cleared before DrawAxes and read after it, when the titles are placed
  // beyond the axis numbers.
  f.LeftLabelExtent = 0.0f;
  f.RightLabelExtent = 0.0f;
  f.BottomLabelExtent = 0.0f;
  NewPen(settings.KGRID);
  const float count = static_cast<float>(f.YDivisions);
  if (sections && isMtOrCsmt(p.ProfileDataType)) {
    // The frequency axis is drawn upwards, the section downwards from the pane's top.
    const float length = std::fabs(count * f.YInchesPerUnit);
    // For a frame with 4 divisions of -1.5 inches and its origin at 8, the axis is drawn upwards
    // from 2 with 1.5 inches a division; afterwards -1.5 and 8 are put back, so that the section
    // still runs down from the top.
    f.YInchesPerUnit = std::fabs(f.YInchesPerUnit);
    f.YOrigin -= length;
    PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
    DrawAxes(f);
    f.YInchesPerUnit = -f.YInchesPerUnit;
    f.YOrigin += length;
    PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
  } else {
    PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
    DrawAxes(f);
  }
  // The middle keeps the sign of the scale: 4 divisions of -1.5 inches give -3, which is 3 inches
  // below a downward section's origin. The length used to fit the title is the absolute 6 inches.
  const float middle = static_cast<float>(f.YDivisions) * 0.5f * f.YInchesPerUnit;
  SetPlotScales(f);
  const float length = static_cast<float>(f.YDivisions) * std::fabs(f.YInchesPerUnit);
  const Text40 side = sections ? pseudoDepthTitle(p) : valueTitle(p);
  const float halfTitle = PlotTextHalfHeight(h, 90.0f);
  if (isTrue(f.AnnotateLeft)) plotTitleFit(f.LeftLabelExtent - halfTitle + o, middle, h, side, 90.0f, length);
  // A pseudosection gets no title on the right; the curve and small-graph modes repeat the value
  // title there.
  if (!sections && isTrue(f.AnnotateRight)) {
    plotTitleFit(halfTitle + f.RightLabelExtent, middle - o, h, side, 90.0f, length);
  }
  if (isTrue(f.AnnotateBottom)) {
    const Text40 distance = axis_title::text(axis_title::ProfileDistance);
    plotTitle(0.5f * static_cast<float>(f.XDivisions) * f.XInchesPerUnit, bottomTitleY(f, settings.HIDATH, state.OFFDATH),
              settings.HIDATH, distance, 0.0f);
  }
  if (pane < 2) {
    const float top = std::max(f.ClipHighY, f.ClipLowY);
    PlotTextRight(f.RightLabelExtent, top + 0.35f, kHeadingHeight, state.ReportTitle.view(), 0.0f,
                  state.ReportTitle.length());
    PlotTextLeft(0.0f, top + 0.15f, kHeadingHeight, p.ProfileName.view(), 0.0f, p.ProfileName.length());
  }
}

void plotSmallGraphs(ProfileRecord& p, const PlotFrame& pane) {
  const SettingsCommon& settings = settingsCommon();
  // Written as a negated comparison so that a NaN stretch is replaced by 1 as well as zero and
  // negative ones.
  if (!(p.ZaboDataScale > 0.0f)) p.ZaboDataScale = 1.0f;
  stateCommon().LabelHeightFraction = p.ZaboLabelHeight;
  const ProfileStations copies = workingCopiesOf(p);
  for (int i = 1; i <= copies.count(); ++i) {
    if (!stationWithinPane(pane, p.Distance(i))) continue;
    // The family picks the frame pair, so it is held within 1 to kZaboFamilies; a family of 0 uses
    // the first pair.
    const int g = std::clamp(p.SoundingFamily(i), 1, kZaboFamilies);
    // Each station works on its own copy of the family's frames. Stretching or centring the stored
    // frames would add up from station to station and from one drawing to the next.
    std::array<PlotFrame, 2> frames = p.ZaboDataFrames[static_cast<std::size_t>(g - 1)];
    // The stretch is applied before centring, so that centreSmallGraph places the graph by its
    // final width.
    frames[0].XInchesPerUnit *= p.ZaboDataScale;
    centreSmallGraph(frames[0], pane, p.Distance(i));
    SoundingRecord& s = copies.soundings[static_cast<std::size_t>(i - 1)];
    SmoothTwin& twin = copies.twins[static_cast<std::size_t>(i - 1)];
    int status = 0;
    // A response curve is asked for only when its display switch is on and the record marks that
    // response as valid; the smooth one is judged by the twin's own flag.
    PlotDataCurves(frames, s, twin, 0, status, settings.LAYEREDP && isTrue(s.ResponseValid),
                   settings.LSMOOTHP && isTrue(twin.ResponseValid), true, isTrue(p.LabelDataCurves));
  }
}

// The shown values (TemApparentRes) of every component of a points x components array; missing
// where the record holds none.
std::vector<float> shownValues(SoundingRecord& s, const RecordArray<float>& values) {
  const int points = std::max(s.NumPoints, 0);
  const int components = std::max(s.NumComponents, 0);
  // Values lie component after component: 20 points and 2 components give 40 places, component 2
  // starting at index 20. All begin as missing, so components beyond the array's columns stay
  // missing.
  std::vector<float> shown(static_cast<std::size_t>(points) * static_cast<std::size_t>(components), kMissingValue);
  if (values.extent(1) < points) return shown;  // an array shorter than its counts shows nothing
  for (int c = 1; c <= std::min(components, values.extent(2)); ++c) {
    TemApparentRes(std::span<float>(shown).subspan(static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(points)),
                   values.values(), points, c, s);
  }
  return shown;
}

// One station's values as shown, converted once before the curves are drawn, because each curve
// takes a single value from every station. The vectors have the layout made by shownValues.
struct ShownCopy {
  int points = 0;
  int components = 0;
  std::vector<float> data;
  std::vector<float> layered;  // empty without a layered response shown
  std::vector<float> smooth;   // empty without a smooth response shown
  // Point and component count from 1: with 20 points, point 3 of component 2 is index 22. Stations
  // with fewer points or components, or without that response, give the missing value, so every
  // station keeps its place in the curve.
  float at(const std::vector<float>& v, int pnt, int c) const {
    if (v.empty() || pnt > points || c > components) return kMissingValue;
    return v[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(points) + static_cast<std::size_t>(pnt - 1)];
  }
};

// Uses the current colour and then steps to the next even one: 2, 4, up to 14, then 2 again. The
// caller keeps the colour between calls.
void choosePen(int& colour) {
  NewPen(colour);
  colour += 2;
  if (colour > kLastLineColour) colour = kFirstLineColour;
}

void plotProfileCurves(ProfileRecord& p, PlotFrame& f) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  const ProfileStations stations = workingCopiesOf(p);
  const int n = stations.count();
  if (n < 1) return;
  std::vector<ShownCopy> copies(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    SoundingRecord& s = stations.soundings[static_cast<std::size_t>(i - 1)];
    SmoothTwin& twin = stations.twins[static_cast<std::size_t>(i - 1)];
    ShownCopy& c = copies[static_cast<std::size_t>(i - 1)];
    c.points = std::max(s.NumPoints, 0);
    c.components = std::max(s.NumComponents, 0);
    c.data = shownValues(s, s.VOLTS);
    if (settings.LAYEREDP && isTrue(s.ResponseValid)) c.layered = shownValues(s, s.SVOLT);
    if (settings.LSMOOTHP && isTrue(twin.ResponseValid)) c.smooth = shownValues(twin, twin.SVOLT);
  }
  // The first copy's component count and pens serve for the whole profile. A later station with
  // fewer components contributes missing values, and its extra components are not drawn.
  const SoundingRecord& first = p.SoundingCopies(1);
  const std::span<const float> distances = p.Distance.values();
  std::vector<float> data(static_cast<std::size_t>(n));
  std::vector<float> layered(data.size());
  std::vector<float> smooth(data.size());
  int colour = kFirstLineColour;
  // One curve is drawn along the profile for each point and component pair, so 20 points and 2
  // components make 40 data curves.
  for (int pnt = 1; pnt <= p.CurvePointCount; ++pnt) {
    for (int c = 1; c <= first.NumComponents; ++c) {
      // A response curve is drawn as soon as one station has that response; the other stations
      // hold missing values in it.
      bool anyLayered = false;
      bool anySmooth = false;
      for (std::size_t i = 0; i < copies.size(); ++i) {
        const ShownCopy& copy = copies[i];
        data[i] = copy.at(copy.data, pnt, c);
        layered[i] = copy.at(copy.layered, pnt, c);
        smooth[i] = copy.at(copy.smooth, pnt, c);
        anyLayered = anyLayered || !copy.layered.empty();
        anySmooth = anySmooth || !copy.smooth.empty();
      }
      auto pen = [&] {
        if (state.LINECOLORS) {
          choosePen(colour);
        } else {
          // A component beyond the end of KCALC takes pen 1 rather than reading past the array.
          NewPen(c <= first.KCALC.size() ? first.KCALC(c) : 1);
        }
      };
      pen();
      if (state.LDATALINE) {
        // With a data line the data go in pen 0, and the component's pen is chosen again for the
        // response curves that follow.
        NewPen(0);
        PlotCurve(distances, data, n, false, f);
        pen();
      } else {
        PlotCurve(distances, data, n, true, f);
      }
      if (anyLayered) PlotCurve(distances, layered, n, false, f);
      if (anySmooth) PlotCurve(distances, smooth, n, false, f);
    }
  }
}

}  // namespace

void PlotProfile(ProfileRecord& p, int pane, bool drawAxes) {
  // Returns before anything is changed, so an empty profile or a hidden pane keeps its panel words
  // and stretch as they were.
  if (positionCount(p) < 1 || copyCount(p) < 1 || paneModeIs(p.DataPaneMode, "NONE")) return;
  pane = std::clamp(pane, 1, 2);
  // Starts as an inverted range, low above high. For types other than conductivity and coil data,
  // coilDataRange leaves it so, and PlotSection receives it in that state.
  float dataLo = kMissingValue;
  float dataHi = -kMissingValue;
  // Must come before the axes, whose titles are chosen from these codes.
  setPanelWords(p);
  coilDataRange(p, dataLo, dataHi);
  const bool sections = paneModeIs(p.DataPaneMode, "SECS");
  const auto k = static_cast<std::size_t>(pane - 1);
  // A copy, so the tick limits and label extents written while drawing do not reach the profile's
  // stored frame.
  PlotFrame f = sections ? p.PseudosectionFrame[k] : p.ProfileDataFrame[k];
  if (drawAxes) {
    drawPaneAxes(p, f, pane, sections);
  } else {
    // Without axes the scales and the origin still have to be set, since the contents are drawn
    // relative to them.
    SetPlotScales(f);
    PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
  }
  if (sections) {
    PlotSection(p, pane, dataLo, dataHi, f);
  } else if (paneModeIs(p.DataPaneMode, "ZABO")) {
    plotSmallGraphs(p, f);
  } else if (paneModeIs(p.DataPaneMode, "PROF")) {
    plotProfileCurves(p, f);
  }
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  IGrPenWidth(1, kProfileHardcopyWidthFactor);
  // DrawFrameGrid gets copies of the frames, and the panel count is held to 0 to 2 because there
  // are only two of them.
  std::array<PlotFrame, 2> gridFrames = p.ProfileDataFrame;
  const int minorPen = state.LGRIDNPD ? kGridMinorPen : 0;
  DrawFrameGrid(gridFrames, state.LGRIDJPD, minorPen, minorPen, false, std::clamp(p.DataPanelCount, 0, 2));
  // Undoes the thin grid pen, so that later drawing has the width from the settings, five times as
  // wide in hardcopy.
  IGrPenWidth(settings.LineWidth, kProfileHardcopyWidthFactor * settings.LineWidth);
}

}  // namespace orva
