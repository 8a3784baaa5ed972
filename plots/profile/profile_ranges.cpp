// Ranges and frame layout of a profile (see profile_ranges.h).

#include "plots/profile/profile_ranges.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/ems_depth_root.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/abscissa_ranges.h"
#include "plots/plot_data_types.h"
#include "plots/profile/small_graphs.h"
#include "plots/record_columns.h"
#include "plots/sounding_model_ranges.h"
#include "plots/sounding_value_ranges.h"
#include "util/abs_range.h"
#include "util/array_statistics.h"
#include "util/penplot/axis_scales.h"
#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

// Metres in a foot. Ranges stay in metres and are divided by this only when an axis is laid out:
// 30.48 m becomes 100 ft.
constexpr float kFeet = 0.3048f;
constexpr int kIpSlot = 6;

float& slot(std::array<float, kProfileRangeSlots>& a, int g) { return a[static_cast<std::size_t>(g - 1)]; }

// A position past the end of the family list counts as DC resistivity, and the clamp keeps the
// result usable as an index into the family frames.
int familyOf(const ProfileRecord& p, int i) {
  const int g = i <= p.SoundingFamily.size() ? p.SoundingFamily(i) : kFamilyDcResistivity;
  return std::clamp(g, 1, kZaboFamilies);
}

PlotFrame& familyFrame(ProfileRecord& p, int g) { return p.ZaboDataFrames[static_cast<std::size_t>(g - 1)][0]; }

// Widens the model ranges by a station's layered model (with its equivalent models when asked and
// it has them) and its smooth model when that has a response.
void widenModelRangesBy(ProfileRecord& p, SoundingRecord& sounding, SmoothTwin& twin, bool equivalents) {
  DataRanges(sounding, equivalents, p.PropertyMin, p.PropertyMax, p.DepthMin, p.DepthMax, p.BottomElevationMin,
             p.ElevationMax);
  if (isTrue(twin.ResponseValid)) {
    DataRanges(twin, false, p.PropertyMin, p.PropertyMax, p.DepthMin, p.DepthMax, p.BottomElevationMin,
               p.ElevationMax);
  }
}

// The model ranges of the stations: layered models (with their equivalents under LEQUIVP) and
// smooth models.
void gatherModelRanges(ProfileRecord& p, const ProfileStations& stations) {
  resetProfileModelRanges(p);
  const bool equivalents = settingsCommon().LEQUIVP;
  for (std::size_t k = 0; k < stations.soundings.size(); ++k)
    widenModelRangesBy(p, stations.soundings[k], stations.twins[k], equivalents);
}

// Sets the scale but not YInchesPerUnit, which depends on the pane height; callers must set it
// afterwards from the new YDivisions.
void linearYFromScale(PlotFrame& f, float lo, float hi) {
  NiceScale(lo, hi, f.YStart, f.YStep, f.YDivisions, f.YDecadeOrMinor);
  f.YLogarithmic = kFalse;
}

void annotate(PlotFrame& f, bool bottom, bool left, bool right) {
  f.AnnotateBottom = toLogical(bottom);
  f.AnnotateLeft = toLogical(left);
  f.AnnotateRight = toLogical(right);
  f.AnnotateTop = kFalse;
}

// Leaves the origin and YInchesPerUnit of the target alone, unlike copyXAxis below, which carries
// both over so that two frames place a station at the same page x.
void copyYAxis(PlotFrame& to, const PlotFrame& from) {
  to.YDivisions = from.YDivisions;
  to.YDecadeOrMinor = from.YDecadeOrMinor;
  to.YStart = from.YStart;
  to.YStep = from.YStep;
  to.YLogarithmic = from.YLogarithmic;
}

void copyXAxis(PlotFrame& to, const PlotFrame& from) {
  to.XOrigin = from.XOrigin;
  to.XInchesPerUnit = from.XInchesPerUnit;
  to.XStart = from.XStart;
  to.XStep = from.XStep;
  to.XDivisions = from.XDivisions;
  to.XDecadeOrMinor = from.XDecadeOrMinor;
  to.XLogarithmic = from.XLogarithmic;
}

// A linear distance axis over lo..hi, 7.5 in long.
void distanceAxis(PlotFrame& f, float lo, float hi) {
  NiceScale(lo, hi, f.XStart, f.XStep, f.XDivisions, f.XDecadeOrMinor);
  f.XLogarithmic = kFalse;
  // The unit here is one division: 5 divisions get 1.5 in each. The lower limit of 1 prevents a
  // division by zero.
  f.XInchesPerUnit = kProfileWidth / static_cast<float>(std::max(f.XDivisions, 1));
}

// The value axis of the data pane (the family frames and data frame 1); returns whether a range
// was found.
bool dataValueAxis(ProfileRecord& p, bool logarithmic, float h) {
  float lo = kRangeStart;
  float hi = -kRangeStart;
  ArrayRange(std::span<const float>(p.DataMin).first(kZaboFamilies), kZaboFamilies, lo, hi);
  ArrayRange(std::span<const float>(p.DataMax).first(kZaboFamilies), kZaboFamilies, lo, hi);
  // Without a range the value axis of every frame stays as it was, and the caller offers data
  // frame 1 to the IP axis instead.
  if (!(lo < hi)) return false;
  const std::string_view type = p.ProfileDataType.view();
  PlotFrame& d1 = p.ProfileDataFrame[0];
  int g = 1;
  // These types get a linear axis even when a logarithmic one was asked for. The scale is made in
  // the frame of family g, while the frames before it are only made linear with at least one
  // division.
  if (isCoilType(type) || sameDataType(type, kEmConductivityData)) {
    g = isCoilType(type) ? kFamilyFrequencyEM : kFamilyEmConductivity;
    linearYFromScale(familyFrame(p, g), lo, hi);
    for (int k = 1; k <= g; ++k) {
      PlotFrame& f = familyFrame(p, k);
      f.YDivisions = std::max(f.YDivisions, 1);
      f.YLogarithmic = kFalse;
    }
    d1.YLogarithmic = kFalse;
  } else if (!logarithmic) {
    linearYFromScale(familyFrame(p, 1), lo, hi);
    d1.YLogarithmic = kFalse;
  } else {
    // Decades need positive bounds, so a negative minimum turns both into magnitudes, put back in
    // order: -50..2 becomes 2..50.
    if (lo < 0.0f) {
      const float a = std::fabs(lo);
      const float b = std::fabs(hi);
      lo = std::min(a, b);
      hi = std::max(a, b);
    }
    int low = 0;
    int high = 0;
    LogDecadeRange(lo, hi, low, high);
    // The four families share one set of decades, so their small graphs can be compared: low 0 and
    // high 2 give each frame two divisions starting at decade 0.
    for (int k = 1; k <= 4; ++k) {
      PlotFrame& f = familyFrame(p, k);
      f.YDecadeOrMinor = low;
      f.YStep = 0.0f;
      f.YDivisions = std::max(high - low, 1);
      f.YLogarithmic = kTrue;
    }
    d1.YLogarithmic = kTrue;
  }
  copyYAxis(d1, familyFrame(p, g));
  // The small graphs take the pane's vertical scale too; 4 divisions in a 3 in pane are 0.75 in
  // each. abscissaAxes later derives the graphs' widths from this value, so it has to be set
  // first.
  d1.YInchesPerUnit = h / static_cast<float>(std::max(d1.YDivisions, 1));
  for (int k = 1; k <= 4; ++k) familyFrame(p, k).YInchesPerUnit = d1.YInchesPerUnit;
  return true;
}

// The IP axis of DC soundings' second data column (slot 6); which: the data frame that takes it
// (0 none, 1 the first when there is no other data axis, 2 the second).
void ipAxis(ProfileRecord& p, float h, int& which) {
  // The reset values, with the minimum above the maximum, fail this test too, so a profile without
  // a second DC column ends here. Otherwise which must come in as 1 or 2, since it indexes the
  // frame below.
  if (!(p.DataMin[kIpSlot - 1] < p.DataMax[kIpSlot - 1])) {
    which = 0;
    return;
  }
  PlotFrame& f5 = familyFrame(p, kFamilyFrequencyEM);
  linearYFromScale(f5, p.DataMin[kIpSlot - 1], p.DataMax[kIpSlot - 1]);
  f5.YInchesPerUnit = h / static_cast<float>(std::max(f5.YDivisions, 1));
  PlotFrame& target = p.ProfileDataFrame[static_cast<std::size_t>(which - 1)];
  target.YInchesPerUnit = f5.YInchesPerUnit;
  if (which == 1) {
    copyYAxis(target, f5);
    target.AnnotateLeft = kTrue;
    target.AnnotateRight = kFalse;
  } else {
    target.AnnotateLeft = kFalse;
    target.AnnotateRight = kTrue;
  }
}

// The abscissa axis of family g's small graphs and the pseudosection's vertical axis from the
// family's abscissa range.
void abscissaAxes(ProfileRecord& p, int g, float h) {
  PlotFrame& f = familyFrame(p, g);
  const PlotFrame& d1 = p.ProfileDataFrame[0];
  PlotFrame& s1 = p.PseudosectionFrame[0];
  const float lo = slot(p.AbscissaMin, g);
  const float hi = slot(p.AbscissaMax, g);
  const std::string_view type = p.ProfileDataType.view();
  // Choice 3 stacks two sections in the pane, so each gets half: 1.5 in of a 3 in pane.
  const float sectionHeight = p.DataPanelChoice == 3 ? 0.5f * h : h;
  f.UnbrokenCurves = kFalse;
  s1.YOrigin = d1.YOrigin + h;  // the section runs down from the pane's top
  if (isCoilType(type) || sameDataType(type, kEmConductivityData)) {
    NiceScale(lo, hi, f.XStart, f.XStep, f.XDivisions, f.XDecadeOrMinor);
    f.XLogarithmic = kFalse;
    s1.YDivisions = f.XDivisions;
    s1.YLogarithmic = kFalse;
    s1.YStart = f.XStart;
    s1.YStep = std::fabs(f.XStep);
  } else {
    int low = 0;
    int high = 0;
    LogDecadeRange(lo, hi, low, high);
    f.XDecadeOrMinor = low;
    f.XDivisions = std::max(high - low, 1);
    f.XStep = 0.0f;
    f.XLogarithmic = kTrue;
    s1.YDivisions = f.XDivisions;
    s1.YLogarithmic = kTrue;
  }
  // The negative scale makes the section grow downwards from the origin at the pane's top; 1.5 in
  // over 3 decades gives -0.5 in per decade.
  s1.YInchesPerUnit = -std::fabs(sectionHeight / static_cast<float>(s1.YDivisions));
  // Small graphs: TEM times an eighth, frequencies an eighth leftwards, others a quarter of the
  // value axis' inches per unit.
  const float perUnit = std::fabs(f.YInchesPerUnit);
  f.XOrigin = d1.XOrigin;
  if (g == kFamilyLandTEM) {
    f.XInchesPerUnit = 0.125f * perUnit;
  } else if (g == kFamilyMT) {
    // The axis runs leftwards, so its origin is moved right by the graph's full width. With 0.8 in
    // per value unit and 4 decades, each decade is 0.1 in and the origin moves 0.4 in, which
    // leaves the far end at the pane's left edge.
    f.XInchesPerUnit = -0.125f * perUnit;
    f.XOrigin += static_cast<float>(f.XDivisions) * std::fabs(f.XInchesPerUnit);
  } else {
    f.XInchesPerUnit = 0.25f * perUnit;
  }
  SetPlotScales(f);
  s1.YDecadeOrMinor = f.XDecadeOrMinor;
}

bool isPhaseSecondPanelType(std::string_view type) {
  return isAnyOf(type, {kMagnetotelluricData, kCircularLoopHz, kMarineFEMInlineE, kMarineFEMBroadsideE,
                        kControlledSourceMT});
}

// The abscissa range of position i's small data graph.
void stationAbscissae(SoundingRecord& s, float& lo, float& hi) {
  if (!sameDataType(s.DataType, kEmConductivityData)) {
    ArrayRange(columnFrom(s.TIME, 1, 1), s.NumPoints, lo, hi);
    return;
  }
  // The abscissa of these points is a depth computed from columns 2 and 3 of TIME. Both
  // orientations are taken in, so the range covers either one.
  for (int pnt = 1; pnt <= s.NumPoints; ++pnt) {
    for (const char orientation : {'H', 'V'}) {
      const float depth = EmsDepthRoot(valueAt(s.TIME, pnt, 2), valueAt(s.TIME, pnt, 3), orientation);
      ArrayRange(std::span<const float>(&depth, 1), 1, lo, hi);
    }
  }
}

// Widens the distance axis of `axis` so that each station's small graph (in `graph`, centred on
// the station, covering the data range lo..hi of range(i)) fits on it.
template <class Range>
void widenForSmallGraphs(ProfileRecord& p, int stations, PlotFrame& axis, Range range) {
  SetPlotScales(axis);
  // Starting from the axis' own ends means the range can only grow. With an axis from 1.25 to 8.75
  // in, a graph reaching 9.5 in moves pageHi there and leaves pageLo alone.
  float pageLo = axis.XOrigin;
  float pageHi = axis.XOrigin + static_cast<float>(axis.XDivisions) * axis.XInchesPerUnit;
  bool any = false;
  for (int i = 1; i <= stations; ++i) {
    float lo = kRangeStart;
    float hi = -kRangeStart;
    PlotFrame* graph = range(i, lo, hi);
    // Stations without a graph or with an empty range are passed over; the negated test also
    // catches bounds that are not numbers.
    if (graph == nullptr || !(lo <= hi)) continue;
    // Centring moves the origin of a frame shared between stations, so the graph's ends must be
    // read before the next station is handled.
    centreSmallGraph(*graph, axis, p.Distance(i));
    for (const float v : {lo, hi}) {
      const float x = graph->XOrigin + DataToPaperX(v, *graph);
      if (!std::isfinite(x)) continue;
      pageLo = std::min(pageLo, x);
      pageHi = std::max(pageHi, x);
      any = true;
    }
  }
  // Both page positions are converted with the old scale before distanceAxis overwrites it, as the
  // arguments are evaluated ahead of the call. With no usable graph the axis stays as it was.
  if (any) distanceAxis(axis, PaperToDataX(pageLo, axis), PaperToDataX(pageHi, axis));
}

}  // namespace

// Minima above maxima mark a range as empty: the first real value replaces both bounds, and the
// layout tests this order to see whether there are depths, elevations or resistivities to show.
void resetProfileModelRanges(ProfileRecord& p) {
  p.PropertyMin.fill(kMissingValue);
  p.PropertyMax.fill(-kMissingValue);
  p.DepthMin = kMissingValue;
  p.DepthMax = -kMissingValue;
  p.BottomElevationMin = kMissingValue;
  p.ElevationMax = -kMissingValue;
}

ProfileStations stationsAt(RecordList<SoundingRecord>& soundings, RecordList<SmoothTwin>& twins, int first,
                           int count) {
  // Returns before a record is addressed, since an empty list has none at first. The spans point
  // into the lists and hold only while the lists keep their records in place.
  if (count < 1) return {};
  const auto n = static_cast<std::size_t>(count);
  return {std::span<SoundingRecord>(&soundings(first), n), std::span<SmoothTwin>(&twins(first), n)};
}

// The ranges and the drawing change nothing the remembered data ranges are read from. The one write
// below them, the current of 1 a vertical-field TEM sounding without one is given (TemRhoA), is
// made by the widening itself, so the ranges it leaves follow it.
ProfileStations workingCopiesOf(ProfileRecord& p) {
  // Counted access here would move the write counts at each drawing, and widenProfileDataRanges
  // would then have to digest the copies every time.
  return stationsAt(p.SoundingCopies.recordsUncounted(), p.TwinCopies.recordsUncounted(), 1, copyCount(p));
}

// Only widens, so resetProfileModelRanges has to come before the first position. i runs from 1 to
// copyCount and is not checked.
void widenProfileModelRanges(ProfileRecord& p, int i, bool equivalents) {
  const ProfileStations copies = workingCopiesOf(p);
  const auto k = static_cast<std::size_t>(i - 1);
  widenModelRangesBy(p, copies.soundings[k], copies.twins[k], equivalents);
}

void resetProfileRanges(ProfileRecord& p) {
  p.DataMin.fill(kMissingValue);
  p.DataMax.fill(-kMissingValue);
  p.AbscissaMin.fill(kMissingValue);
  p.AbscissaMax.fill(-kMissingValue);
}

bool paneModeIs(const Text4& mode, std::string_view word) { return mode.view() == word; }

float profilePaneHeight(const ProfileRecord& p) {
  return paneModeIs(p.DataPaneMode, "NONE") || paneModeIs(p.ModelPaneMode, "NONE") ? kProfileFullPane
                                                                                    : kProfileHalfPane;
}

bool profileDataAxisLogarithmic(const ProfileRecord& p) {
  const std::string_view type = p.ProfileDataType.view();
  if (sameDataType(type, kMixedDataType)) return true;
  if (isMarineType(type)) return !stateCommon().LinearDataAxis;
  // With no copies, or a first copy without LOGDAT values, the axis is linear.
  if (copyCount(p) < 1) return false;
  const SoundingRecord& first = p.SoundingCopies(1);
  return first.LOGDAT.size() >= 1 && isTrue(first.LOGDAT(1));
}

void widenProfileRanges(ProfileRecord& p, int i, bool logarithmic, int& status) {
  widenProfileRanges(p, workingCopiesOf(p), i, logarithmic, status);
}

void widenProfileRanges(ProfileRecord& p, const ProfileStations& stations, int i, bool logarithmic, int& status) {
  SoundingRecord& s = stations.soundings[static_cast<std::size_t>(i - 1)];
  const int g = familyOf(p, i);
  DataValueRange(s, slot(p.AbscissaMin, g), slot(p.AbscissaMax, g));
  int components = s.NumComponents;
  // The second DC column has an axis of its own, so it goes to slot 6 and is kept out of the
  // family's slot, where it would stretch the first column's range.
  if (g == kFamilyDcResistivity && components > 1) {
    components = 1;
    const std::span<const float> second = columnFrom(s.VOLTS, 2, 1);
    if (logarithmic) {
      AbsRange(second, s.NumPoints, slot(p.DataMin, kIpSlot), slot(p.DataMax, kIpSlot));
    } else {
      ArrayRange(second, s.NumPoints, slot(p.DataMin, kIpSlot), slot(p.DataMax, kIpSlot));
    }
  } else if (g == kFamilyMT && components > 1) {
    components = 1;
  }
  SoundingPlotRanges(s, slot(p.DataMin, g), slot(p.DataMax, g), 1, components, 1, logarithmic, status);
}

void ProfileAxisRanges(ProfileRecord& p) {
  resetProfileRanges(p);
  // The same flag must reach the widening and the layout, because it decides whether slot 6
  // gathers magnitudes or signed values.
  const bool logarithmic = profileDataAxisLogarithmic(p);
  p.DataPanelCount = 1;
  p.ModelPanelCount = 1;
  for (int i = 1; i <= copyCount(p); ++i) {
    int status = 0;
    widenProfileRanges(p, i, logarithmic, status);
  }
  ProfilePlotRanges(p, logarithmic);
}

void ProfilePlotRanges(ProfileRecord& p, bool logarithmic) { ProfilePlotRanges(p, workingCopiesOf(p), logarithmic); }

// Expects the data and abscissa ranges to be gathered already; only the model ranges are read
// here. Order matters: the distance axis comes first because the other panels start as copies of
// data frame 1, the value axis precedes the abscissae that are scaled from it, and the small
// graphs widen the distance axis before it is handed on. SetPlotScales runs near the end, once
// origins and divisions are final.
void ProfilePlotRanges(ProfileRecord& p, const ProfileStations& stations, bool logarithmic) {
  const float h = profilePaneHeight(p);
  const bool modelPaneShown = !paneModeIs(p.ModelPaneMode, "NONE");
  const bool zabo = paneModeIs(p.DataPaneMode, "ZABO");
  if (p.DataPanelChoice < 1 || p.DataPanelChoice > 3) p.DataPanelChoice = 1;
  if (p.ModelPanelChoice < 1 || p.ModelPanelChoice > 3) p.ModelPanelChoice = 1;
  stateCommon().LinearTimeScale = false;

  // The distance axis.
  PlotFrame& d1 = p.ProfileDataFrame[0];
  PlotFrame& d2 = p.ProfileDataFrame[1];
  float dmin = kRangeStart;
  float dmax = -kRangeStart;
  ArrayRange(p.Distance.values(), positionCount(p), dmin, dmax);
  distanceAxis(d1, dmin, dmax);
  d1.XOrigin = kProfileLeft;
  d1.YOrigin = modelPaneShown ? kProfileBottom + kProfileHalfPane : kProfileBottom;
  p.ProfileModelFrame[0].XOrigin = kProfileLeft;
  p.PseudosectionFrame[0] = d1;
  p.ElevationFrame[0] = p.ProfileModelFrame[0];

  // The data value axis; the distance axis is labelled on the lower pane only.
  int which = 1;
  if (dataValueAxis(p, logarithmic, h)) which = 2;
  annotate(d1, !modelPaneShown, true, false);
  d2 = d1;
  ipAxis(p, h, which);
  for (int g = 1; g <= kZaboFamilies; ++g) {
    familyFrame(p, g).XOrigin = d1.XOrigin;
    familyFrame(p, g).YOrigin = d1.YOrigin;
  }

  // Small graphs' abscissae and the pseudosections' vertical axis.
  for (int g = 1; g <= kZaboFamilies; ++g) {
    if (slot(p.AbscissaMin, g) < slot(p.AbscissaMax, g)) abscissaAxes(p, g, h);
  }
  PlotFrame& s1 = p.PseudosectionFrame[0];
  annotate(s1, !modelPaneShown, true, false);
  p.PseudosectionFrame[1] = s1;
  if (p.DataPanelChoice == 3) {
    // The second section starts half a pane lower: with two 3 in panes the first hangs from 7.25
    // in and the second from 5.75 in. Only the lower one keeps its bottom labels.
    p.PseudosectionFrame[1].YOrigin -= 0.5f * h;
    s1.AnnotateBottom = kFalse;
  }

  // The second data panel: the phase of the MT family, else the first panel again.
  d2 = d1;
  if (isPhaseSecondPanelType(p.ProfileDataType.view())) {
    // Two steps of 45 from 0 make a phase axis of 0 to 90. In a 3 in pane each step is 0.75 in, so
    // the axis fills the lower half.
    d2.YDivisions = 2;
    d2.YInchesPerUnit = 0.25f * h;
    d2.YStart = 0.0f;
    d2.YStep = 45.0f;
    d2.YDecadeOrMinor = 3;
    d2.YLogarithmic = kFalse;
  }

  // Small data graphs: the distance axis widened until every one fits.
  if (zabo) {
    widenForSmallGraphs(p, stations.count(), d1, [&p, &stations](int i, float& lo, float& hi) -> PlotFrame* {
      stationAbscissae(stations.soundings[static_cast<std::size_t>(i - 1)], lo, hi);
      return &familyFrame(p, familyOf(p, i));
    });
    copyXAxis(d2, d1);
  }
  // Copied only now so that the model and elevation panels start from the distance axis already
  // widened for the data graphs.
  p.ProfileModelFrame[0] = d1;
  p.ProfileModelFrame[1] = d2;
  p.ElevationFrame[0] = d1;
  p.ElevationFrame[1] = d2;

  // Model ranges, the depth axis (downwards from 0 at the pane's top) and the elevation axis.
  gatherModelRanges(p, stations);
  const float length = dmax - dmin;
  // Without model depths the range is taken from the profile's length: stations from 0 to 500 m
  // give 5 to 50 m. Real depths get a tenth of margin, so a maximum of 100 m becomes 110 m.
  if (p.DepthMax <= p.DepthMin) {
    p.DepthMax = 0.1f * length;
    p.DepthMin = 0.01f * length;
  } else {
    p.DepthMax *= 1.1f;
    p.DepthMin *= 0.9f;
  }
  const float feet = stateCommon().LDInFeet ? kFeet : 1.0f;
  PlotFrame& m1 = p.ProfileModelFrame[0];
  PlotFrame& zm = p.ZaboModelFrame;
  float step = 0.0f;
  float start = 0.0f;
  int count = 0;
  int minor = 0;
  NiceScale(0.0f, p.DepthMax / feet, start, step, count, minor);
  for (PlotFrame* f : {&m1, &zm}) {
    // The axis starts with the greatest depth at the pane's lower edge and counts down to 0 at the
    // top: a step of 25 and 5 divisions start at 125 and step by -25.
    f->YStart = step * static_cast<float>(count);
    f->YStep = -step;
    f->YDivisions = count;
    f->YInchesPerUnit = h / static_cast<float>(count);
    f->YLogarithmic = kFalse;
    f->YOrigin = kProfileBottom;
  }
  m1.YDecadeOrMinor = minor;
  annotate(m1, true, true, false);
  PlotFrame& e1 = p.ElevationFrame[0];
  if (p.BottomElevationMin < p.ElevationMax) {
    float top = 1.1f * p.ElevationMax;
    float bottom = 0.9f * p.BottomElevationMin;
    // The extra room below is a fifth of the span after the margins: elevations 50 to 100 give 45
    // to 110, and 13 more below makes the bottom 32.
    bottom -= 0.2f * (top - bottom);
    linearYFromScale(e1, bottom / feet, top / feet);
    e1.YInchesPerUnit = h / static_cast<float>(e1.YDivisions);
    annotate(e1, true, true, false);
  }
  e1.YOrigin = kProfileBottom;
  zm.UnbrokenCurves = kFalse;
  int low = 0;
  int high = 0;
  LogDecadeRange(p.PropertyMin[0], p.PropertyMax[0], low, high);
  zm.XDecadeOrMinor = low;
  zm.XDivisions = std::max(high - low, 1);
  zm.XStep = 0.0f;
  zm.XLogarithmic = kTrue;
  // Depends on the depth scale set in the loop above: 0.6 in per depth division gives 0.15 in per
  // decade of resistivity.
  zm.XInchesPerUnit = 0.25f * zm.YInchesPerUnit;
  SetPlotScales(zm);

  // Small model graphs: the model panel's distance axis widened for them, and given to the data
  // panel and the pseudosection.
  if (zabo && p.PropertyMin[0] <= p.PropertyMax[0]) {
    widenForSmallGraphs(p, stations.count(), m1, [&p](int, float& lo, float& hi) -> PlotFrame* {
      lo = p.PropertyMin[0];
      hi = p.PropertyMax[0];
      return &p.ZaboModelFrame;
    });
    for (PlotFrame* f : {&d1, &d2, &s1, &p.PseudosectionFrame[1]}) copyXAxis(*f, m1);
  }
  for (PlotFrame* f : {&d1, &d2, &m1, &s1, &p.PseudosectionFrame[1], &e1}) SetPlotScales(*f);
  // Copied after SetPlotScales so that the second panels carry the finished scales of the first.
  p.ProfileModelFrame[1] = m1;
  p.ElevationFrame[1] = e1;
  p.Saved = false;
}

void ProfileValueRange(const ProfileRecord& p) {
  float lo = kMissingValue;
  float hi = -kMissingValue;
  auto widen = [&lo, &hi](const SoundingRecord& s) {
    // The layer count is capped by the values PAR really holds. A model without layers adds
    // nothing, as its loop does not run.
    const int n = std::min(s.NumLayers, s.PAR.size());
    for (int k = 1; k <= n; ++k) {
      lo = std::min(lo, s.PAR(k));
      hi = std::max(hi, s.PAR(k));
    }
  };
  for (int i = 1; i <= copyCount(p); ++i) {
    widen(p.SoundingCopies(i));
    widen(p.TwinCopies(i));
  }
  settingsCommon().ZVMIN = lo;
  settingsCommon().ZVMAX = hi;
}

}  // namespace orva
