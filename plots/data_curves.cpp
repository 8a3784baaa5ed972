#include "plots/data_curves.h"

#include "base/allocation.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/ems_depth_root.h"
#include "data/error_bars.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/abscissa_ranges.h"
#include "plots/data_axis_scaling.h"
#include "plots/plot_data_types.h"
#include "plots/record_columns.h"
#include "plots/sounding_sweeps.h"
#include "plots/tem_plotted_values.h"
#include "util/array_search.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plot_symbol.h"
#include "util/penplot/plotted_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orva {
namespace {

constexpr float kSymbolHalfSize = 0.03f;  // in
constexpr float kShortestBar = 0.025f;    // in: half bars no longer than this are not drawn
constexpr float kNameLabelShift = 0.3f;   // of the label height, left of the point
constexpr float kNameLabelAngle = 90.0f;
constexpr int kBoxSymbol = 1;
constexpr int kDiamondSymbol = 2;
constexpr int kPlusSymbol = 3;
constexpr int kCrossSymbol = 4;
constexpr int kAboveAxisSymbol = 9;   // a triangle pointing up
constexpr int kBelowAxisSymbol = 10;  // a triangle pointing down from its apex
constexpr int kLinePen = 0;  // the pen of data drawn as lines

// The shown values of one component in one pass, point p at index p - 1.
struct PassValues {
  std::vector<float> data;
  std::vector<float> synthetic;
  std::vector<float> second;
};

struct CurveWorkArrays {
  PassValues late;
  PassValues early;
  std::vector<float> depths;  // EM conductivity points' depths of investigation

  bool allocate(std::size_t n) {
    for (std::vector<float>* a : {&late.data, &late.synthetic, &late.second, &early.data, &early.synthetic,
                                  &early.second, &depths}) {
      if (!tryResize(*a, n)) return false;
    }
    return true;
  }
};

// What one call draws, with the state that follows it through the components.
struct CurveDrawing {
  SoundingRecord& sounding;
  SoundingRecord& second;
  int equivalenceCurve = 0;
  int panels = 0;
  bool showSynthetic = false;
  bool showSecond = false;
  bool colour = false;
  bool label = false;
  float labelHeight = 0.0f;
  CurveWorkArrays work;
};

bool isEmConductivity(const SoundingData& s) { return sameDataType(s.DataType, kEmConductivityData); }
bool isMtPairs(const SoundingData& s) { return sameDataType(s.DataType, kMTDataXyYxInvariant); }

// Pen KCALC(i), the entries taken in turn for i beyond them.
int curvePen(int i) {
  return settingsCommon().KCALC[static_cast<std::size_t>(WrapIndex(std::max(i, 1), kCurveColourCount) - 1)];
}

std::span<const float> from(const std::vector<float>& values, int first) {
  const auto start = static_cast<std::size_t>(std::max(first, 1) - 1);
  return start < values.size() ? std::span<const float>(values).subspan(start) : std::span<const float>{};
}

bool masked(const SoundingData& s, int p, int k) {
  return p <= s.LMASK.extent(1) && k <= s.LMASK.extent(2) && isTrue(s.LMASK(p, k));
}

// The array whose component k the sounding's curve shows: equivalence curve m of ECURVE when it
// holds one of the sounding's shape, else SVOLT.
std::span<const float> syntheticSource(const SoundingRecord& s, int m) {
  const RecordArray<float>& e = s.ECURVE;
  if (m > 0 && m <= e.extent(3) && e.extent(1) == s.NumPoints) {
    const auto block = static_cast<std::size_t>(e.extent(1)) * static_cast<std::size_t>(e.extent(2));
    return e.values().subspan(static_cast<std::size_t>(m - 1) * block, block);
  }
  return s.SVOLT.values();
}

void shownValues(std::vector<float>& out, std::span<const float> values, int k, SoundingRecord& record) {
  std::fill(out.begin(), out.end(), kMissingValue);
  TemApparentRes(out, values, record.NumPoints, k, record);
}

// The values of one pass of component k (TemLateTime as the pass says).
void convertPass(CurveDrawing& d, int k, bool lateTime, PassValues& pass) {
  stateCommon().TemLateTime = lateTime;
  shownValues(pass.data, d.sounding.VOLTS.values(), k, d.sounding);
  if (d.showSynthetic && isTrue(d.sounding.ResponseValid)) {
    shownValues(pass.synthetic, syntheticSource(d.sounding, d.equivalenceCurve), k, d.sounding);
  }
  if (d.showSecond && isTrue(d.second.ResponseValid)) shownValues(pass.second, d.second.SVOLT.values(), k, d.second);
}

void computeDepths(CurveDrawing& d, int k) {
  const SoundingData& s = d.sounding;
  const char orientation = k == 1 ? 'H' : 'V';
  for (std::size_t i = 0; i < d.work.depths.size(); ++i) {
    const int p = static_cast<int>(i + 1);
    d.work.depths[i] = EmsDepthRoot(valueAt(s.TIME, p, 2), valueAt(s.TIME, p, 3), orientation);
  }
}

void nameLabel(CurveDrawing& d, float px, float py) {
  if (!d.label) return;
  const float h = d.labelHeight;
  PlotTextLeft(px - kNameLabelShift * h, py + h, h, d.sounding.SoundingName.view(), kNameLabelAngle,
               d.sounding.SoundingName.length());
  d.label = false;
}

// A point in the frame's symbol style, or the next vertex of the sweep's line.
void drawPoint(PlotFrame& f, float px, float py, int style, bool& firstOfLine) {
  if (stateCommon().LDATALINE) {
    NewPen(kLinePen);
    PlotPen(px, py, firstOfLine ? kPenUp : kPenDown);
    firstOfLine = false;
    return;
  }
  f.SymbolStyle = style;
  PlotSymbol(px, py, kSymbolHalfSize, kSymbolHalfSize, false, f);
}

// The half length (inches) of the error bar of point p, component k, plotted at value: a percent of
// the value on a logarithmic axis, the data's unit on a linear one, from whichever unit the sounding
// keeps it in; 0 for none.
float errorBarHalf(const SoundingData& s, const PlotFrame& f, int p, int k, float value) {
  if (isTrue(f.YLogarithmic)) {
    const float percent = errorBarPercent(s, p, k);
    if (!(percent > 0.0f) || isDummy(percent)) return 0.0f;
    const float half = std::log10(1.0f + 0.01f * percent) * f.YInchesPerUnit;
    return f.YScale > 0.0f ? half * f.YScale : half;
  }
  const float kept = valueAt(s.UVOLTS, p, k);
  const float e = errorsKeptInPercent(s, k) ? 0.01f * kept * std::fabs(value) : kept;
  if (!(e > 0.0f) || isDummy(e)) return 0.0f;
  return e * f.YScale;
}

// The error bar of point p plotted at value, cut to the clip window; an early point's bar also goes
// when it lies beyond it.
void errorBar(const SoundingData& s, const PlotFrame& f, int p, int k, float value, float px, float py,
              bool earlyPoint) {
  const float half = errorBarHalf(s, f, p, k, value);
  if (!(half > kShortestBar)) return;
  const float top = std::min(py + half, f.ClipHighY);
  const float bottom = std::max(py - half, f.ClipLowY);
  if (earlyPoint && (bottom > f.ClipHighY || top < f.ClipLowY)) return;
  PlotPen(px, top, kPenUp);
  PlotPen(px, bottom, kPenDown);
  PlotPen(px, py, kPenUp);
}

int lateSymbol(const SoundingData& s, int p, int k, float value) {
  if (masked(s, p, k)) return kCrossSymbol;
  if (isMtPairs(s)) return (k + 1) / 2;
  if (value < 0.0f) return kDiamondSymbol;
  if (isEmConductivity(s) || isCoilType(s.DataType)) return k == 2 ? kPlusSymbol : kBoxSymbol;
  return kBoxSymbol;
}

// A phase beyond the fixed phase axis goes to the axis end it passed, marked by a triangle pointing
// out of the frame (its apex on the axis end); false for a phase on the axis and for a missing value.
bool beyondPhaseAxis(float value, const PlotFrame& f, float& py, int& style) {
  if (std::fabs(value) > kDummyThreshold) return false;
  if (value > kPhaseAxisTop) {
    py = DataToPaperY(kPhaseAxisTop, f) - kSymbolHalfSize;
    style = kAboveAxisSymbol;
    return true;
  }
  if (value < kPhaseAxisBottom) {
    py = DataToPaperY(kPhaseAxisBottom, f);
    style = kBelowAxisSymbol;
    return true;
  }
  return false;
}

// The pen of a Schlumberger point after the end of segment m (1..segments - 1).
void segmentPen(const SoundingData& s, int p) {
  if (!sameDataType(s.DataType, kSchlumbergerArray) || s.NumShifts <= 1) return;
  const int ends = std::min(s.NumShifts - 1, s.SHIFTS.extent(1));
  for (int m = 1; m <= ends; ++m) {
    if (s.SHIFTS(m) == p - 1) NewPen(curvePen(1) + m);
  }
}

void drawPoints(CurveDrawing& d, PlotFrame& f, int k, int c) {
  const SoundingRecord& s = d.sounding;
  const StateCommon& state = stateCommon();
  const bool twoPass = isTwoPassLandTem(s.DataType);
  const bool early = twoPass && state.LEarlyRhoa;
  const bool late = !twoPass || state.LateRhoa || state.RawDataPlot;
  const bool emConductivity = isEmConductivity(s);
  const bool phaseAxis = onFixedPhaseAxis(s, k);
  const int sweeps = sweepCount(s);
  for (int j = 1; j <= sweeps; ++j) {
    const int first = sweepEnd(s, j - 1) + 1;
    const int last = sweepEnd(s, j);
    if (j > 1 && last <= first - 1) continue;
    if (d.colour && sweeps > 1) NewPen(curvePen(j));
    bool firstEarly = true;  // with LDATALINE each pass is one line per sweep
    bool firstLate = true;
    for (int p = first; p <= last; ++p) {
      const auto i = static_cast<std::size_t>(p - 1);
      segmentPen(s, p);
      if (emConductivity && d.colour) NewPen(curvePen(k));
      const float px = DataToPaperX(emConductivity ? d.work.depths[i] : valueAt(s.TIME, p, c), f);
      if (!insideClipWindowX(px, f)) continue;
      if (early) {
        const float value = d.work.early.data[i];
        const float py = DataToPaperY(value, f);
        if (insideClipWindowY(py, f)) {
          const int style = masked(s, p, k) ? kCrossSymbol : value < 0.0f ? kDiamondSymbol : kBoxSymbol;
          if (!state.LateRhoa) nameLabel(d, px, py);
          drawPoint(f, px, py, style, firstEarly);
        }
        errorBar(s, f, p, k, value, px, py, true);
      }
      if (!late) continue;
      const float value = d.work.late.data[i];
      float py = DataToPaperY(value, f);
      int style = lateSymbol(s, p, k, value);
      const bool beyond = phaseAxis && beyondPhaseAxis(value, f, py, style);
      if (!insideClipWindowY(py, f)) continue;
      nameLabel(d, px, py);
      drawPoint(f, px, py, style, firstLate);
      if (!beyond) errorBar(s, f, p, k, value, px, py, false);
    }
  }
  if (d.colour) NewPen(settingsCommon().KBEST);
}

// The curves of one record's synthetic values (its own sweeps) against the sounding's abscissae;
// with colour by component in the pen given, or for the sounding's own curves (sweepPens) in the
// pens of the sweeps when there are several.
void drawRecordCurves(CurveDrawing& d, PlotFrame& f, const SoundingData& record, int c, int pen, bool sweepPens,
                      const std::vector<float>& earlyValues, const std::vector<float>& lateValues) {
  const SoundingData& s = d.sounding;
  const bool emConductivity = isEmConductivity(s);
  const bool early = isTwoPassLandTem(s.DataType) && stateCommon().LEarlyRhoa;
  const int sweeps = sweepCount(record);
  for (int j = 1; j <= sweeps; ++j) {
    const int first = sweepEnd(record, j - 1) + 1;
    const int n = sweepEnd(record, j) - first + 1;
    if (n <= 0) continue;
    if (d.colour) {
      NewPen(pen);
      if (sweepPens && !emConductivity && sweeps > 1) NewPen(curvePen(j));
    }
    const std::span<const float> x = emConductivity ? from(d.work.depths, first) : columnFrom(s.TIME, c, first);
    if (early) {
      PlotCurve(x, from(earlyValues, first), n, false, f);
      if (stateCommon().LateRhoa) PlotCurve(x, from(lateValues, first), n, false, f);
    } else {
      PlotCurve(x, from(lateValues, first), n, false, f);
    }
  }
}

void drawComponent(CurveDrawing& d, PlotFrame& f, int k, int c) {
  SoundingRecord& s = d.sounding;
  if (isTwoPassLandTem(s.DataType) && stateCommon().LEarlyRhoa) convertPass(d, k, false, d.work.early);
  convertPass(d, k, true, d.work.late);
  if (isEmConductivity(s)) computeDepths(d, k);
  if (isMtPairs(s)) f.SymbolStyle = (k + 1) / 2;
  if (d.colour) NewPen(d.panels == 1 ? curvePen(k) : isMtPairs(s) ? dataPairPen((k + 1) / 2) : curvePen(1));
  if (d.equivalenceCurve <= 0) drawPoints(d, f, k, c);
  f.SymbolStyle = 0;
  if (d.showSynthetic && isTrue(s.ResponseValid)) {
    drawRecordCurves(d, f, s, c, curvePen(k), true, d.work.early.synthetic, d.work.late.synthetic);
  }
  if (d.showSecond && isTrue(d.second.ResponseValid)) {
    drawRecordCurves(d, f, d.second, c, settingsCommon().KSMOO, false, d.work.early.second, d.work.late.second);
  }
}

}  // namespace

int dataPairPen(int p) { return curvePen(p); }

void PlotDataCurves(std::span<PlotFrame> frames, SoundingRecord& sounding, SoundingRecord& second,
                    int equivalenceCurve, int& status, bool showSynthetic, bool showSecond, bool colourByComponent,
                    bool labelWithName) {
  status = 0;
  CurveDrawing d{sounding, second, equivalenceCurve, 0, showSynthetic, showSecond, colourByComponent, labelWithName, 0.0f, {}};
  const int points = std::max({sounding.NumPoints, second.NumPoints, 0});
  if (!d.work.allocate(static_cast<std::size_t>(points))) {
    status = kAllocationFailed;
    return;
  }
  StateCommon& state = stateCommon();
  if (state.RawDataPlot) {
    state.LateRhoa = false;
    state.LEarlyRhoa = false;
  }
  if (frames.empty()) return;
  d.labelHeight = std::fabs(static_cast<float>(frames[0].XDivisions) * frames[0].XInchesPerUnit) *
                  state.LabelHeightFraction;
  d.panels = std::min(sounding.NumGraphs, static_cast<int>(frames.size()));
  const int panels = d.panels;
  const bool paired = isAnyOf(sounding.DataType, {kMTDataXyYxInvariant, kMarineFEMInlineE, kMarineFEMBroadsideE});
  const int c = abscissaColumn(sounding);
  for (int i = 1; i <= panels; ++i) {
    PlotFrame& f = frames[static_cast<std::size_t>(i - 1)];
    PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
    const int first = panels == 1 ? 1 : i;
    const int last = panels == 1 || paired ? sounding.NumComponents : i;
    const int step = panels > 1 && paired ? 2 : 1;
    for (int k = first; k <= last; k += step) {
      if (!componentLeftOut(sounding, k)) drawComponent(d, f, k, c);
    }
  }
}

}  // namespace orva
