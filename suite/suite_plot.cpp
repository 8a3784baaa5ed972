// The suite window's drawing (see suite_plot.h).

#include "suite/suite_plot.h"

#include "base/logical.h"
#include "data/axis_titles.h"
#include "data/model_record.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/abscissa_ranges.h"
#include "plots/data_curves.h"
#include "plots/labels/label_drawing.h"
#include "plots/model_curves.h"
#include "plots/model_plot.h"
#include "plots/param_axes.h"
#include "plots/sounding_data_plot.h"
#include "plots/sounding_frames.h"
#include "suite/contour_suite.h"
#include "suite/suite_state.h"
#include "toolkit/graphics/clearing.h"
#include "util/abs_range.h"
#include "util/penplot/axis_scales.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_fills.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva {
namespace {

// Lays out and draws the suite window. ScaleSuiteFrames turns the value ranges in the shared
// SuiteState into axis divisions, origins and inches per unit; PlotSuite then draws from those
// frames without scaling them itself, so the scaling has to come first. PlotSuite takes one of two
// paths, the contoured section or the curves. The curve path loads each member's response and
// varied value into SuiteBase in turn and hands that record to the general sounding plots, so
// SuiteBase serves as working storage during a redraw.
constexpr int kReceivedVoltageTitle = 33;
constexpr int kPercentDifferenceTitle = 1;
constexpr int kSpacingTitle = 28;
constexpr int kFrequencyTitle = 35;
constexpr float kSectionTickLimit = 0.12f;
// The contoured section is lower than a data frame: above it stand the colour bar, its decade
// labels and its title, which must stay on the 8-inch page.
constexpr float kContouredSectionHeight = 5.5f;  // in
// A small margin past the frame edge, so that lines lying on the border are not cut off.
constexpr float kClipBeyondFrame = 0.01f;        // in
constexpr float kVerticalTitleAngle = 90.0f;
constexpr int kLastMemberColour = 14;
constexpr int kFirstMemberColour = 2;

// The frame arrays hold two panels, so a NumGraphs of 0 gives 1 and one of 5 gives 2.
int panelCount(const SoundingRecord& s) { return std::clamp(s.NumGraphs, 1, 2); }

// The span refers to the suite's own frames, so a plotting routine that changes a frame changes
// the stored one. n must not exceed 2.
std::span<PlotFrame> panelFrames(std::array<PlotFrame, 2>& frames, int n) {
  return std::span<PlotFrame>(frames).first(static_cast<std::size_t>(n));
}

// An empty or unusable range becomes 1 .. 10, so that the axes can still be drawn.
void usableRange(float& lo, float& hi, bool logarithmic) {
  // A range that no value ever entered still has its crossed starting ends, such as 1e20 and
  // -1e20, and is caught by lo > hi. The finite test is needed for NaN, which passes every
  // comparison here as false. Equal ends are accepted.
  const bool bad = !std::isfinite(lo) || !std::isfinite(hi) || lo > hi || std::fabs(lo) >= 1e20f ||
                   std::fabs(hi) >= 1e20f || (logarithmic && lo <= 0.0f);
  if (bad) {
    lo = 1.0f;
    hi = 10.0f;
  }
}

// The range is taken by value, so a fallback to 1 .. 10 stays in here and the caller's stored
// range is unchanged. YDivisions is at least 1 because callers divide the frame height by it.
void linearY(PlotFrame& f, float lo, float hi) {
  usableRange(lo, hi, false);
  float start = 0.0f;
  float step = 0.0f;
  int count = 0;
  int minor = 0;
  NiceScale(lo, hi, start, step, count, minor);
  f.YStart = start;
  f.YStep = step;
  f.YDivisions = std::max(count, 1);
  f.YDecadeOrMinor = minor;
  f.YLogarithmic = kFalse;
}

// One division per decade: decades -3 to 1 give 4 divisions. YDecadeOrMinor holds the lowest
// decade here but the minor tick count in linearY, so it can only be read together with
// YLogarithmic.
void logarithmicY(PlotFrame& f, float lo, float hi) {
  usableRange(lo, hi, true);
  int low = 0;
  int high = 0;
  LogDecadeRange(lo, hi, low, high);
  f.YDecadeOrMinor = low;
  f.YStep = 0.0f;
  f.YDivisions = std::max(1, high - low);
  f.YLogarithmic = kTrue;
}

// bottom is false for the upper of two stacked panels, whose x axis is annotated under the lower
// one.
void annotate(PlotFrame& f, bool bottom) {
  f.AnnotateBottom = bottom ? kTrue : kFalse;
  f.AnnotateLeft = kTrue;
  f.AnnotateRight = kFalse;
  f.AnnotateTop = kFalse;
}

void clipWords(PlotFrame& f, float top) {
  f.ClipLowX = -0.01f;
  f.ClipHighX = 5.01f;
  f.ClipLowY = -0.01f;
  f.ClipHighY = top;
}

// The section's titles: the spacing up the side, the frequency below.
void sectionTitles(PlotFrame& f) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  const float width = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
  const float height = static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
  const std::string_view spacing = axisTitle(settings.axisTitles, kSpacingTitle).trimmed();
  const auto n = static_cast<int>(spacing.size());
  if (isTrue(f.AnnotateLeft)) {
    // The title stands one character height outside the left label extent, shifted by OFFDATV.
    // With an extent of -0.5, a height of 0.1 and no offset, x is -0.6. The right side mirrors
    // this with the signs reversed.
    PlotText(f.LeftLabelExtent - settings.HIDATV + state.OFFDATV, height / 2.0f, settings.HIDATV, spacing,
             kVerticalTitleAngle, n);
  }
  if (isTrue(f.AnnotateRight)) {
    PlotText(f.RightLabelExtent + settings.HIDATV - state.OFFDATV, height / 2.0f, settings.HIDATV, spacing,
             kVerticalTitleAngle, n);
  }
  if (isTrue(f.AnnotateBottom)) {
    const std::string_view frequency = axisTitle(settings.axisTitles, kFrequencyTitle).trimmed();
    PlotText(width / 2.0f, f.BottomLabelExtent - 1.5f * settings.HIDATH + state.OFFDATH, settings.HIDATH, frequency,
             0.0f, static_cast<int>(frequency.size()));
  }
}

void drawContoured(SuiteState& suite) {
  const SettingsCommon& settings = settingsCommon();
  PlotPen(1.0f, 0.0f, kPenInitialise);
  PlotModel(suite.SuiteBase, suite.SuiteBaseTwin, suite.frames.model, true, false, false, false);
  // The second model's curves go over the axes that PlotModel has just drawn, so this has to
  // follow it.
  if (settings.LDifference) {
    PlotModelCurves(suite.SuiteSecond, suite.SuiteSecondTwin, suite.frames.model, true, false, false, false);
  }
  PlotFrame& f = suite.frames.contour;
  f.LimitTicks = kTrue;
  f.TickLengthLimit = kSectionTickLimit;
  NewPen(settings.KGRID);
  // sectionTitles places its text from these extents after DrawAxes, so values left from an
  // earlier redraw must not remain.
  f.LeftLabelExtent = f.RightLabelExtent = f.BottomLabelExtent = 0.0f;
  // The negative pen code moves the plot origin to the frame's corner; the box, axes and titles
  // below are all given in inches from there.
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
  const float width = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
  const float height = static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
  // Erasing comes before the axes and contours, or it would wipe them out.
  EraseBox(0.0f, 0.0f, width, height, width);
  // Selected again so that the axes get the grid colour whatever pen EraseBox leaves behind.
  NewPen(settings.KGRID);
  DrawAxes(f);
  SetPlotScales(f);
  sectionTitles(f);
  ContourSuite(suite, f);
}

// What a member changes in the base model for its drawing, and how it is undone.
struct VariedModel {
  int kind = 0;
  int index = 0;         // PAR index of kinds 1 to 3
  float saved = 0.0f;
  float loopX = 0.0f;
  float loopY = 0.0f;
  ModelRecord model;     // the base model (kinds 2, 3 and fade-in)
};

// PAR holds the layer properties first and the thicknesses or depths after them. With 3 layers of
// one property, np0 is 3 and the thickness of layer 2 is PAR(5). An index outside the parameters
// becomes 0, which makes applyVaried leave PAR alone.
VariedModel prepareVaried(SoundingRecord& base, int kind, int layer, int fade) {
  VariedModel v;
  v.kind = kind;
  const int np0 = base.NumLayers * base.PropsPerLayer;
  if (kind == kVaryLayerResistivity) v.index = layer;
  if (kind == kVaryLayerThickness || kind == kVaryLayerDepth) v.index = np0 + layer;
  if (v.index < 1 || v.index > base.NumParams || v.index > base.PAR.size()) v.index = 0;
  if (v.index > 0) v.saved = base.PAR(v.index);
  v.loopX = base.LoopSizeX;
  v.loopY = base.LoopSizeY;
  // The copy has to be taken before the conversion below, since restoreVaried puts it back as the
  // base model.
  if (kind == kVaryLayerThickness || kind == kVaryLayerDepth || kind == fade) GetModel(base, v.model);
  // Thicknesses become depths by a running sum, which needs ascending order: 10, 20, 30 turn into
  // 10, 30, 60. The loop stops before the last layer, which has no lower boundary. With depths in
  // PAR, one interface can move while the others stay in place.
  if (kind == kVaryLayerDepth && !isTrue(base.UseDepths)) {
    for (int i = 2; i < base.NumLayers && np0 + i <= base.PAR.size(); ++i) base.PAR(np0 + i) += base.PAR(np0 + i - 1);
    base.UseDepths = kTrue;
  }
  return v;
}

// Each value is worked out from what prepareVaried saved, not from the previous member's result,
// so changes do not build up from member to member. Kinds without a branch here leave the base
// model as it is; only their responses differ.
void applyVaried(SuiteState& suite, VariedModel& v, float value, bool landTem, int fade) {
  SoundingRecord& base = suite.SuiteBase;
  if (v.index > 0 && v.kind <= kVaryLayerDepth) {
    base.PAR(v.index) = value;
  } else if (v.kind == kVaryLoopSize && landTem) {
    // The value is a percentage of the original size: a loop of 40 with value 50 becomes 20, and
    // 100 keeps it.
    base.LoopSizeX = v.loopX * 0.01f * value;
    base.LoopSizeY = v.loopY * 0.01f * value;
  } else if (v.kind == fade) {
    const SoundingRecord& second = suite.SuiteSecond;
    // The two models may differ in parameter count, so only the parameters they share are blended.
    const int n = std::min({base.NumParams, v.model.NumParams, second.NumParams});
    // Linear blend in percent: from 10 towards 30 at value 25 gives 15. At 0 the base model
    // stands, at 100 the second model.
    for (int k = 1; k <= n; ++k) base.PAR(k) = v.model.PAR(k) + (second.PAR(k) - v.model.PAR(k)) * value / 100.0f;
  }
}

// Kinds 2, 3 and the fade put the whole model back, as more than one parameter may have changed;
// resistivity needs just its saved value. The loop size is written back for every kind, which
// changes nothing where it was not varied.
void restoreVaried(SoundingRecord& base, VariedModel& v, int fade) {
  if (v.kind == kVaryLayerThickness || v.kind == kVaryLayerDepth || v.kind == fade) {
    PutModel(base, v.model);
  } else if (v.index > 0) {
    base.PAR(v.index) = v.saved;
  }
  base.LoopSizeX = v.loopX;
  base.LoopSizeY = v.loopY;
}

// The member's response into the base's synthetic array, no data shown.
void showMember(SuiteState& suite, int m) {
  SoundingRecord& base = suite.SuiteBase;
  // A member's values lie in one block, point fastest, so a flat copy is enough. With 20 points
  // and 2 components, member 3 starts at element 80.
  const std::size_t first = suite.responseIndex(1, 1, m);
  const std::size_t count = std::min(base.SVOLT.values().size(),
                                     static_cast<std::size_t>(suite.NSuitePoints) * static_cast<std::size_t>(suite.NSuiteComps));
  std::copy_n(suite.SuiteResponse.begin() + static_cast<std::ptrdiff_t>(first), count, base.SVOLT.values().begin());
  // 1e20 marks a missing value, so the base's measured data do not appear with the member's curve.
  base.VOLTS.fill(1e20f);
  base.ResponseValid = kTrue;
}

// Whatever is drawn first brings the axes with it: the open sounding when its data are shown,
// otherwise member 1. Later members add curves only, which keeps the earlier ones visible.
void drawCurves(SuiteState& suite, SoundingRecord& sounding, SmoothTwin& twin) {
  SettingsCommon& settings = settingsCommon();
  SoundingRecord& base = suite.SuiteBase;
  // The fade is the last choice of each family, so its number differs between families and is
  // passed along instead of being a constant.
  const int fade = suite.NSuiteChoices;
  const int kind = settings.ISuiteType;
  const bool landTem = suite.family == SuiteFamily::LandTem;
  const int basePanels = panelCount(base);
  int status = 0;
  bool first = true;
  if (settings.LDataDisplay) {
    const int openPanels = std::min(panelCount(sounding), 2);
    PlotSoundingData(panelFrames(suite.frames.data, openPanels), sounding, twin, status, true, false, true);
    PlotModel(sounding, twin, suite.frames.model, true, false, false, false);
    first = false;
  }
  for (int p = 1; p <= basePanels && p <= base.KCALC.size(); ++p) base.KCALC(p) = 2 * p;
  VariedModel varied = prepareVaried(base, kind, settings.ILayer, fade);
  int colour = settings.KCALC[0];
  // After a Cancel fewer members have a response than NSuite asks for; the others are not drawn.
  const int members = std::min(settings.NSuite, suite.computedMembers);
  for (int m = 1; m <= members; ++m) {
    // KBEST is borrowed to carry the member's colour into the plotting calls; PlotSuite puts the
    // user's value back.
    settings.KBEST = colour;
    showMember(suite, m);
    // A suite of one member shows the base model unchanged, so no varied value is applied.
    if (settings.NSuite != 1) applyVaried(suite, varied, suite.VParam[static_cast<std::size_t>(m - 1)], landTem, fade);
    for (int j = 2; j <= base.NumSweeps && j <= base.KCALC.size(); ++j) base.KCALC(j) = base.KCALC(1);
    NewPen(colour);
    if (first) {
      PlotSoundingData(panelFrames(suite.frames.data, basePanels), base, suite.SuiteBaseTwin, status, true, false, false);
      if (suite.LSuiteNoise && !suite.SuiteNoiseLevel.empty()) {
        PlotFrame& f = suite.frames.data[0];
        const int column = abscissaColumn(base);
        std::vector<float> x(static_cast<std::size_t>(suite.NSuitePoints));
        for (int i = 1; i <= suite.NSuitePoints; ++i) x[static_cast<std::size_t>(i - 1)] = base.TIME(i, column);
        // Sets the origin to the first panel's corner, so the noise curve does not depend on where
        // PlotSoundingData left it.
        PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
        PlotCurve(x, suite.SuiteNoiseLevel, suite.NSuitePoints, false, f);
      }
      PlotModel(base, suite.SuiteBaseTwin, suite.frames.model, true, false, false, false);
      if (settings.LDifference) {
        PlotModelCurves(suite.SuiteSecond, suite.SuiteSecondTwin, suite.frames.model, true, false, false, false);
      }
      first = false;
    } else {
      PlotDataCurves(panelFrames(suite.frames.data, basePanels), base, suite.SuiteBaseTwin, 0, status, true, false, false,
                     false);
      // Kinds from 4 up, apart from the fade, do not alter the layers, so their members share the
      // model curve already drawn.
      if (kind < 4 || kind == fade) {
        PlotModelCurves(base, suite.SuiteBaseTwin, suite.frames.model, true, false, false, false);
      }
    }
    // Colours advance by two and start again at 2 after 14: a start at 10 gives 10, 12, 14, 2.
    colour += 2;
    if (colour > kLastMemberColour) colour = kFirstMemberColour;
  }
  // Needed even when no member was drawn, because prepareVaried may already have turned the base's
  // thicknesses into depths.
  restoreVaried(base, varied, fade);
  const bool marineFem = suite.family == SuiteFamily::MarineFem;
  // The second model's response joins the plot only when there is a single member or nothing is
  // varied.
  if (settings.LDifference && (settings.NSuite < 2 || kind < 1)) {
    PlotDataCurves(panelFrames(suite.frames.data, basePanels), suite.SuiteSecond, suite.SuiteSecondTwin, 0, status, true,
                   false, false, false);
  }
  // One air wave record serves all members while only the layers vary; for several members of a
  // higher kind it is left out.
  if (settings.LAirWave && marineFem && (settings.NSuite < 2 || kind <= 3)) {
    PlotDataCurves(panelFrames(suite.frames.data, basePanels), suite.SuiteAirWave, suite.SuiteAirWaveTwin, 0, status, true,
                   false, false, false);
  }
}

}  // namespace

void SuiteFrameRanges(PlotFrame& f, std::span<const float> x, int nx, std::span<const float> y, int ny) {
  // The ends start crossed, so if no value is found the range is recognised as unusable and
  // becomes 1 .. 10.
  float xmin = 1e30f;
  float xmax = -1e30f;
  AbsRange(x, nx, xmin, xmax);
  float ymin = 1e30f;
  float ymax = -1e30f;
  AbsRange(y, ny, ymin, ymax);
  // Narrowing keeps a value just past a decade from adding a whole decade: 99.5 to 10050 becomes
  // about 100.5 to 9950, which fits decades 2 to 4.
  xmin *= 1.01f;
  xmax *= 0.99f;
  ymin *= 1.01f;
  ymax *= 0.99f;
  usableRange(xmin, xmax, true);
  int low = 0;
  int high = 0;
  LogDecadeRange(xmin, xmax, low, high);
  f.XDecadeOrMinor = low;
  f.XDivisions = std::max(1, high - low);
  f.XStep = 0.0f;
  f.XLogarithmic = kTrue;
  linearY(f, ymin, ymax);
  annotate(f, true);
  f.XOrigin = 1.25f;
  f.YOrigin = 1.25f;
  clipWords(f, 3.01f);
  f.XInchesPerUnit = 5.0f / static_cast<float>(f.XDivisions);
  f.YInchesPerUnit = 6.0f / static_cast<float>(f.YDivisions);
}

// Sets the y axis and the placing of one panel. Panel 1's x axis must already be in its frame, and
// panel 2 copies it from there, so panel 1 goes first.
void ScaleSuiteFrame(int n) {
  SuiteState& suite = suiteState();
  const SettingsCommon& settings = settingsCommon();
  if (n < 1 || n > 2) return;
  const bool marineFem = suite.family == SuiteFamily::MarineFem;
  const bool two = panelCount(suite.SuiteBase) == 2;
  PlotFrame& f = suite.frames.data[static_cast<std::size_t>(n - 1)];
  const SuiteRanges& r = suite.ranges;
  // Panel 2 of a marine FEM suite has its own range and stays linear even with LogData on; in
  // other families both panels share the first range.
  if (n >= 2 && marineFem) {
    linearY(f, r.dataLow[1], r.dataHigh[1]);
  } else if (settings.LogData) {
    logarithmicY(f, r.dataLow[0], r.dataHigh[0]);
  } else {
    linearY(f, r.dataLow[0], r.dataHigh[0]);
  }
  if (n == 1) {
    annotate(f, !two);
    f.XOrigin = 1.25f;
    // Two panels meet without a gap: the lower covers 1.25 to 3.25 in, the upper 3.25 to 7.25 in.
    // A single panel takes the full 6 in from 1.25.
    f.YOrigin = two ? 3.25f : 1.25f;
    clipWords(f, 3.01f);
    f.YInchesPerUnit = (two ? 4.0f : 6.0f) / static_cast<float>(f.YDivisions);
  } else {
    CopyFrameX(f, suite.frames.data[0]);
    annotate(f, true);
    f.XOrigin = 1.25f;
    f.YOrigin = 1.25f;
    clipWords(f, 2.01f);
    f.YInchesPerUnit = (two ? 2.0f : 6.0f) / static_cast<float>(f.YDivisions);
  }
  f.XInchesPerUnit = 5.0f / static_cast<float>(std::max(f.XDivisions, 1));
}

void ScaleSuiteFrames() {
  SuiteState& suite = suiteState();
  const SettingsCommon& settings = settingsCommon();
  SoundingRecord& base = suite.SuiteBase;
  SuiteRanges& r = suite.ranges;
  ScaleParamAxes(suite.frames.model, base, r.propertyLow, r.propertyHigh, r.depthLow, r.depthHigh);
  LayoutModelFrames(suite.frames.model, 1);
  const int n = panelCount(base);
  if (settings.ISuiteType == 5 && suite.family == SuiteFamily::MarineFem) {
    std::vector<float> spacings(static_cast<std::size_t>(std::max(suite.NSuitePoints, 0)));
    for (int k = 1; k <= suite.NSuitePoints && base.NumAbscissae >= 2; ++k) {
      spacings[static_cast<std::size_t>(k - 1)] = base.TIME(k, 2);
    }
    PlotFrame& section = suite.frames.contour;
    SuiteFrameRanges(section, suite.VParam, settings.NSuite, spacings, suite.NSuitePoints);
    // SuiteFrameRanges has laid the frame out 6 in high, so the lower height and its clip limit
    // must be set after that call. With 5 divisions each becomes 1.1 in.
    section.YInchesPerUnit = kContouredSectionHeight / static_cast<float>(section.YDivisions);
    section.ClipHighY = kContouredSectionHeight + kClipBeyondFrame;
  } else {
    ModelValueRange(suite.frames.data[0], base, base);
    for (int p = 1; p <= n; ++p) {
      ScaleSuiteFrame(p);
      SetPlotScales(suite.frames.model[static_cast<std::size_t>(p - 1)]);
    }
  }
  // Copied last, so that the labels are placed with the scales just set.
  CopyPlotFrames(suite.frames.label, suite.frames.data, n);
}

void PlotSuite(SoundingRecord& sounding, SmoothTwin& twin) {
  SuiteState& suite = suiteState();
  SettingsCommon& settings = settingsCommon();
  StateCommon& common = stateCommon();
  // Clearing precedes the early return, so a suite without responses leaves an empty window and
  // not the previous drawing.
  IGrClearToColour();
  if (suite.SuiteResponse.empty() || suite.NSuitePoints < 1) return;
  // Title, colours and KBEST are saved by value before anything changes them, and the only early
  // return lies above, so every path that changes them reaches the restoring lines at the end.
  const Text40 voltageTitle = axisTitle(settings.axisTitles, kReceivedVoltageTitle);
  const auto colours = settings.KCALC;
  const int best = settings.KBEST;
  common.RawDataPlot = !settings.LRhoaDisplay;
  const bool marineFem = suite.family == SuiteFamily::MarineFem;
  bool contoured = false;
  if (settings.ISuiteType != 0) {
    if (settings.NSuite > 1 && settings.LDifference && !marineFem && settings.LDataPct) {
      axisTitle(settings.axisTitles, kReceivedVoltageTitle) = axisTitle(settings.axisTitles, kPercentDifferenceTitle);
    }
    // The family is tested too, because type 5 means something else elsewhere, such as the ramp
    // time for land TEM.
    contoured = settings.ISuiteType == 5 && marineFem;
  }
  if (contoured) {
    drawContoured(suite);
  } else {
    drawCurves(suite, sounding, twin);
  }
  if (common.LabelsShown) {
    PlotFrame& label = suite.frames.label[0];
    // The drawing above leaves the origin elsewhere; labels are placed relative to the first
    // panel's corner.
    PlotPen(label.XOrigin, label.YOrigin, -kPenUp);
    DrawPlotLabels(suiteLabelOwner(common.SuiteWindow), label);
  }
  settings.KBEST = best;
  axisTitle(settings.axisTitles, kReceivedVoltageTitle) = voltageTitle;
  settings.KCALC = colours;
}

}  // namespace orva
