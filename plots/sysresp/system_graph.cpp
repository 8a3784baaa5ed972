// The system-response graph (see system_graph.h).

#include "plots/sysresp/system_graph.h"

#include "base/fixed_text.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/axis_title_entries.h"
#include "plots/panel_titles.h"
#include "plots/report_title.h"
#include "plots/white_frame.h"
#include "util/array_statistics.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_range_scales.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"

#include <algorithm>

namespace orva {
namespace {

constexpr float kSystemPlotWidth = 8.0f;   // in
constexpr float kSystemPlotHeight = 6.0f;  // in
constexpr float kSystemOrigin = 1.25f;     // in, both ways
constexpr float kSystemTickLimit = 0.12f;  // in
constexpr float kSystemHeadingRaise = 0.75f;    // the heading: heights above the plot
constexpr float kSystemLeftTitleShift = 1.5f;   // the vertical title: heights left of the labels
constexpr float kSystemRightTitleShift = 2.5f;  // heights right of them
constexpr int kSystemCurvePen = 5;   // "Cyan"
constexpr int kSystemPicksPen = 13;  // "Gray"

// The range of every curve scaled since the last reset.
struct SystemRange {
  // The range starts inside out, each low end above its high end, so the first values scaled
  // replace both.
  float xLow = kRangeStart;
  float xHigh = -kRangeStart;
  float yLow = kRangeStart;
  float yHigh = -kRangeStart;
};

// One range serves the whole program, not one per frame: a curve scaled with reset false widens
// the range of whichever graph was scaled last.
SystemRange& keptSystemRange() {
  static SystemRange range;
  return range;
}

// Holds a count to the shorter of the two arrays, and a negative one to 0.
int shownSamples(std::span<const float> times, std::span<const float> values, int count) {
  return std::clamp(count, 0, static_cast<int>(std::min(times.size(), values.size())));
}

}  // namespace

void ScaleSystemAxes(std::span<const float> times, std::span<const float> values, int count, bool& reset,
                     PlotFrame& frame) {
  const int n = shownSamples(times, values, count);
  // An empty curve leaves before reset is cleared, so the request for a new range stays pending
  // for the next curve that has samples.
  if (n <= 0) return;
  SystemRange& range = keptSystemRange();
  if (reset) range = SystemRange{};
  reset = false;
  // The kept range is widened, not replaced: times of 0 to 4 followed by times of 1 to 9 give an
  // axis over 0 to 9. The frame is then scaled afresh from the whole range.
  ArrayRange(times, n, range.xLow, range.xHigh);
  ArrayRange(values, n, range.yLow, range.yHigh);
  ScaleFrameRangeX(range.xLow, range.xHigh, frame);
  ScaleFrameRangeY(range.yLow, range.yHigh, frame);
  // The division counts are read after the range scaling, and the fixed plot size is shared out
  // among them: 8 inches over 5 divisions give 1.6 each. A count below 1 is taken as 1 to avoid
  // dividing by zero.
  frame.XInchesPerUnit = kSystemPlotWidth / static_cast<float>(std::max(frame.XDivisions, 1));
  frame.YInchesPerUnit = kSystemPlotHeight / static_cast<float>(std::max(frame.YDivisions, 1));
  frame.XOrigin = frame.YOrigin = kSystemOrigin;
  frame.AnnotateBottom = frame.AnnotateLeft = kTrue;
  frame.AnnotateRight = kFalse;
}

// Fits one pair of axes to both responses of a marine sounding that has the second set. The first
// call normally clears reset, so the second widens its range; if the first set is empty, reset is
// still true and the second set alone decides the axes.
void ScaleSystemResponse(const SoundingData& data, PlotFrame& frame) {
  bool reset = true;
  ScaleSystemAxes(data.TSYSTEM.values(), data.SYSTEM.values(), data.NumSystem, reset, frame);
  if (sameDataType(data.DataType, kMarineTEMEHData) && data.NumSystemH > 0) {
    ScaleSystemAxes(data.TSYSTEMH.values(), data.SYSTEMH.values(), data.NumSystemH, reset, frame);
  }
}

void DrawSystemAxes(std::span<const float> times, std::span<const float> values, int count, std::string_view title,
                    PlotFrame& frame) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  // The axis is labelled in the times as stored: milliseconds for the land TEM types (the unit of
  // their gate times, which the solvers read the response in), seconds in marine mode; the title
  // below names which.
  const FrameSize plot = startWhiteFrame(frame, kSystemTickLimit);
  const float width = plot.width;
  const float height = plot.height;

  const std::string_view heading = trimmedText(title);
  // The heading starts at the plot's left edge: with a height of 0.2 on a plot 6 inches high it
  // stands at 6 + 0.75 * 0.2 = 6.15.
  PlotTextLeft(0.0f, height + kSystemHeadingRaise * settings.HICNAME, settings.HICNAME, heading, 0.0f,
               static_cast<int>(heading.size()));
  const Text40 vertical = axis_title::text(axis_title::SystemResponse);
  const float hv = settings.HIMODV;
  if (isTrue(frame.AnnotateLeft)) {
    // Set off from the outer edge of the labels, so the title keeps its distance when the labels
    // get wider; a height of 0.2 puts it 0.3 inches beyond them, before the user offset OFFMODV.
    plotTitle(frame.LeftLabelExtent - kSystemLeftTitleShift * hv + state.OFFMODV, height / 2.0f, hv, vertical,
              kVerticalTitleAngle);
  }
  if (isTrue(frame.AnnotateRight)) {
    plotTitle(frame.RightLabelExtent + kSystemRightTitleShift * hv + state.OFFMODV, height / 2.0f, hv, vertical,
              kVerticalTitleAngle);
  }
  if (isTrue(frame.AnnotateBottom)) {
    const float hh = settings.HIDATH;
    const auto entry = state.MarineMode ? axis_title::TimeSeconds : axis_title::TimeMilliseconds;
    plotTitle(width / 2.0f, frame.BottomLabelExtent - kTitleDrop * hh + state.OFFDATH, hh, axis_title::text(entry),
              0.0f);
  }
  DrawReportTitle(frame, state.ReportTitle);
  // The pen is changed only after the titles, so the curve's colour does not reach them.
  NewPen(kSystemCurvePen);
  PlotCurve(times, values, shownSamples(times, values, count), false, frame);
}

// Draws upright lines at the two picked samples and a level line at dc, in exclusive-or mode.
// Calling it again with the same picks, level and frame takes the lines away, so a caller can move
// them without redrawing the graph.
void DrawSystemPicks(int first, int last, float dc, const SoundingData& data, const PlotFrame& frame) {
  const int n = std::min({data.NumSystem, data.TSYSTEM.size(), data.SYSTEM.size()});
  NewPen(kSystemPicksPen);
  // The mode is saved before the switch to exclusive-or, so that the restore at the end gives back
  // the earlier one.
  SavePlotMode();
  XorModeOn();
  // The data values at the frame's centre: a point within the range the line crosses.
  const float xAtCentre =
      PaperToDataX(frame.XOrigin + 0.5f * static_cast<float>(frame.XDivisions) * frame.XInchesPerUnit, frame);
  const float yAtCentre =
      PaperToDataY(frame.YOrigin + 0.5f * static_cast<float>(frame.YDivisions) * frame.YInchesPerUnit, frame);
  for (const int pick : {first, last}) {
    // Picks count from 1; a pick of 0 or one past the samples draws no line, and the other is
    // still drawn.
    if (pick < 1 || pick > n) continue;
    const float t = data.TSYSTEM.values()[static_cast<std::size_t>(pick - 1)];
    // Paired with the value at the frame's centre, the test turns on the time alone. The level
    // line below uses the centre time in the same way.
    if (!InPlotRange(t, yAtCentre, frame)) continue;
    const float x = DataToPaperX(t, frame);
    // The line runs between the clip limits, so it crosses the full height of the plot whatever
    // the sample's value.
    PlotPen(x, frame.ClipLowY, kPenUp);
    PlotPen(x, frame.ClipHighY, kPenDown);
  }
  if (InPlotRange(xAtCentre, dc, frame)) {
    const float y = DataToPaperY(dc, frame);
    PlotPen(frame.ClipLowX, y, kPenUp);
    PlotPen(frame.ClipHighX, y, kPenDown);
  }
  RestorePlotMode();
}

void SystemCursorReadout(float, float, const SoundingRecord&) {}

}  // namespace orva
