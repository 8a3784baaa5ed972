/*
 * Lays out and draws a well log as a resistivity panel and a cumulative conductance panel against
 * a common depth axis, with a cumulative resistance frame over the latter for a marine log.
 * ScaleWellLog must run first: it sets the ranges, divisions, origins and sizes that PlotWellLog
 * relies on. PlotWellLog then takes each panel through axes, titles, clip window, grid and curves,
 * in an order that matters because later steps use the origin, scales and label extents set by the
 * axes. What is shown, and with which pens, comes from the global settings and state.
 */
#include "plots/welllog/well_log_window.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/frame_grid.h"
#include "plots/panel_titles.h"
#include "plots/report_title.h"
#include "plots/welllog/depth_curve_thinning.h"
#include "plots/welllog/well_log_layers.h"
#include "toolkit/graphics/attributes.h"
#include "util/abs_range.h"
#include "util/array_statistics.h"
#include "util/line_fit.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_range_scales.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

namespace orva {
namespace {

// Positions in the caller's frame array. The readout indexes the same array with plain 0, 1 and 2,
// so the order here cannot change alone.
enum WellLogFrameIndex : std::size_t { kWellLogLogPanel = 0, kWellLogConductancePanel = 1, kWellLogResistanceFrame = 2 };

constexpr float kWellLogLogPanelX = 1.25f;  // in
constexpr float kWellLogLogPanelY = 7.25f;
constexpr float kWellLogMarineLogPanelY = 7.1f;
constexpr float kWellLogPanelDepth = 6.0f;  // in, downward
constexpr float kWellLogMarinePanelDepth = 5.85f;
constexpr float kWellLogPanelWidth = 4.0f;
// The conductance panel stands a gap right of the log panel, so that the log panel's last
// resistivity label and the conductance panel's first label do not run together ("1000" and "0"
// read "10000"); it ends where the log panel's width would end it. One panel alone spans both and
// the gap.
constexpr float kWellLogPanelGap = 0.5f;
// 1.25 + 4 + 0.5 puts the left edge at 5.75 in. With a width of 3.5 in the panel ends at 9.25 in,
// which is 8 in from the log panel's left edge.
constexpr float kWellLogConductancePanelX = kWellLogLogPanelX + kWellLogPanelWidth + kWellLogPanelGap;
constexpr float kWellLogConductancePanelWidth = kWellLogPanelWidth - kWellLogPanelGap;
// The smallest resistivity is taken a tenth lower before its decade is found, as the other
// logarithmic axes take their ranges' low ends: a bed on a decade then lies a decade inside the
// frame rather than on it.
constexpr float kWellLogResistivityLowMargin = 0.9f;
constexpr float kWellLogClipMargin = 0.01f;
constexpr float kWellLogPlaceholderClipX = 8.01f;  // clip words until the frames are drawn
constexpr float kWellLogPlaceholderClipY = 3.01f;
constexpr float kWellLogTickLimit = 0.12f;
constexpr float kWellLogNameRaise = 0.75f;     // the log's name: heights above the origin
constexpr float kWellLogResistanceTitleRaise = 3.0f;  // heights above the conductance panel
constexpr float kWellLogCurveLabelHeight = 0.28f;
constexpr float kWellLogHorizontalLabelRaise = 0.05f;
constexpr float kWellLogVerticalLabelRaise = 0.19f;
constexpr std::string_view kWellLogHorizontalLabel = " RH";
constexpr std::string_view kWellLogVerticalLabel = "RV  ";
constexpr int kWellLogMinorGridPen = 13;
constexpr int kWellLogHardcopyWidthFactor = 5;
constexpr int kWellLogLayeredThickness = 3;
enum WellLogTitleEntry : int { kWellLogResistanceTitle = 22, kWellLogConductanceTitle = 23, kWellLogResistivityTitle = 31, kWellLogDepthTitle = 32 };

PlotFrame& wellLogFrame(WellLogFramesOut frames, WellLogFrameIndex k) { return frames[k]; }

float wellLogPanelWidth(const PlotFrame& f) { return static_cast<float>(f.XDivisions) * f.XInchesPerUnit; }
// Negative for the panels scaled here, as their depth runs down the page: 12 divisions of -0.5 in
// give -6 in.
float wellLogPanelHeight(const PlotFrame& f) { return static_cast<float>(f.YDivisions) * f.YInchesPerUnit; }

void setWellLogPanelWidth(PlotFrame& f, float width) {
  // Only the inches per division change, so the divisions and the data range stay as scaled: 5
  // divisions over 8 in become 1.6 in each. The scales derived from the old width are stale until
  // SetPlotScales runs again.
  if (f.XDivisions != 0) f.XInchesPerUnit = width / static_cast<float>(f.XDivisions);
}

// The magnitudes' range of a sample array, from 1e30 down and -1e30 up.
void wellLogMagnitudeRange(const RecordArray<float>& values, int n, float& lo, float& hi) {
  // The ends start crossed so that the first magnitude taken in replaces both.
  lo = 1e30f;
  hi = -1e30f;
  AbsRange(values.values(), n, lo, hi);
}

Text40 wellLogTitle(int entry) { return axisTitle(settingsCommon().axisTitles, entry); }

// "Depth (m)" with "(m)" replaced by the log's depth unit.
Text40 wellLogDepthTitle(const WellLogRecord& log) {
  Text40 title = wellLogTitle(kWellLogDepthTitle);
  const std::string_view unit = log.LengthUnit.trimmed();
  if (!unit.empty()) {
    // The title is a local copy, so the one in the settings keeps its "(m)" for the next log. The
    // parentheses are replaced too, so they show only if the unit brings its own.
    ReplaceSubstring(title.span(), static_cast<int>(Text40::width), "(m)", 3, unit, static_cast<int>(unit.size()));
  }
  return title;
}

// The panel's axes from its origin: ticks held to 0.12 in, labels' extents measured afresh.
void drawWellLogAxes(PlotFrame& f) {
  f.LimitTicks = kTrue;
  f.TickLengthLimit = kWellLogTickLimit;
  NewPen(settingsCommon().KGRID);
  // The extents are cleared before DrawAxes because the title routines place their text from them;
  // values left from an earlier drawing would shift the titles.
  f.LeftLabelExtent = f.RightLabelExtent = f.BottomLabelExtent = 0.0f;
  // Moves the plotting origin to the panel's corner, from which the titles, clip window and curves
  // that follow are measured.
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  DrawAxes(f);
  // Must follow any change of the panel's width and come before curves are drawn, since thinning
  // and the paper transforms work through these scales.
  SetPlotScales(f);
}

// The depth titles of an annotated side; leftShift and rightShift in title heights.
void drawWellLogDepthTitles(const PlotFrame& f, const Text40& title, float leftShift, float rightShift) {
  const SettingsCommon& settings = settingsCommon();
  const float h = settings.WellDepthTitleHeight;
  const float offset = settings.WellDepthTitleOffset;
  // Half the signed height, so for a panel running 6 in downward the title is centred at -3 in.
  const float y = wellLogPanelHeight(f) / 2.0f;
  if (isTrue(f.AnnotateLeft)) plotTitle(f.LeftLabelExtent - leftShift * h + offset, y, h, title, kVerticalTitleAngle);
  if (isTrue(f.AnnotateRight)) plotTitle(rightShift * h - offset + f.RightLabelExtent, y, h, title, kVerticalTitleAngle);
}

void drawWellLogBottomTitle(const PlotFrame& f, int entry, float height, float offset) {
  plotTitle(wellLogPanelWidth(f) / 2.0f, f.BottomLabelExtent - kTitleDrop * height + offset, height, wellLogTitle(entry), 0.0f);
}

// The panel's clip window (frame words and the library window) around its box, whichever way its
// depth runs.
void clipToWellLogPanel(PlotFrame& f) {
  const float height = wellLogPanelHeight(f);
  f.ClipLowX = -kWellLogClipMargin;
  f.ClipHighX = wellLogPanelWidth(f) + kWellLogClipMargin;
  // The height may have either sign, so the lower and upper edges are sorted out here: -6 in gives
  // a window from -6.01 to 0.01.
  f.ClipLowY = std::min(height, 0.0f) - kWellLogClipMargin;
  f.ClipHighY = std::max(height, 0.0f) + kWellLogClipMargin;
  SetClipWindow(f.ClipLowX, f.ClipHighX, f.ClipLowY, f.ClipHighY);
}

void drawWellLogGrid(PlotFrame& f, bool major, bool minor) {
  const int minorPen = minor ? kWellLogMinorGridPen : 0;
  DrawFrameGrid(std::span<PlotFrame>(&f, 1), major, minorPen, minorPen, false, 1);
  // Sets the origin to this panel's corner again after the grid, so that the curves which follow
  // start from it.
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
}

void drawWellLogCurve(const RecordArray<float>& values, const RecordArray<float>& depths, int n, int pen, PlotFrame& f) {
  NewPen(pen);
  // Thinning works on paper positions, so it depends on the panel's present size and is done anew
  // for each drawing; the stored samples are left alone.
  const ThinnedCurve curve = thinDepthCurve(values.values(), depths.values(), n, f);
  PlotPolyline(curve.values, curve.depths, static_cast<int>(curve.values.size()), false, f);
}

void drawWellLogStaircase(const LayerStaircase& stairs, int pen, PlotFrame& f) {
  NewPen(pen);
  PlotPolyline(stairs.values, stairs.depths, static_cast<int>(stairs.values.size()), false, f);
}

// Per layer the straight line fitted to the cumulative values of its samples against depth, from
// its top to its bottom depth.
void drawWellLogSegments(const WellLogRecord& log, const RecordArray<float>& cumulative, int pen, PlotFrame& f) {
  NewPen(pen);
  const std::span<const float> depths = log.DEPTH.values();
  const std::span<const float> values = cumulative.values();
  for (const WellLogLayer& layer : wellLogLayers(log)) {
    // The layers were checked against DEPTH, RHO and SCUM only; a shorter RCUM is caught here,
    // before the fit reads past its end.
    if (layer.bottom > cumulative.size()) continue;
    // Sample numbers start at 1 and spans at 0: layer 11 to 20 starts at offset 10 and has 10
    // samples, both boundary samples included.
    const auto first = static_cast<std::size_t>(layer.top - 1);
    const int count = layer.bottom - layer.top + 1;
    float intercept = 0.0f;
    float slope = 0.0f;
    float rms = 0.0f;
    // Each layer is fitted by itself, so the lines of two neighbouring layers need not meet at
    // their common boundary.
    LinearFit(depths.subspan(first), values.subspan(first), count, intercept, slope, rms);
    const float top = log.DEPTH(layer.top);
    const float bottom = log.DEPTH(layer.bottom);
    // Clipped: a fitted line may start left of the panel (a negative intercept).
    ClippedPlot(DataToPaperX(intercept + slope * top, f), DataToPaperY(top, f), kPenUp, f);
    ClippedPlot(DataToPaperX(intercept + slope * bottom, f), DataToPaperY(bottom, f), kPenDown, f);
  }
}

}  // namespace

// Guards the use of RHOV and RCUM in scaling and plotting: only when it holds are both known to
// have a value for each of the SampleCount samples. The mode and the column setting alone are not
// enough.
bool isMarineWellLog(const WellLogRecord& log) {
  return stateCommon().MarineMode && settingsCommon().WellResistVColumn > 0 && log.RHOV.size() >= log.SampleCount &&
         log.RCUM.size() >= log.SampleCount;
}

void ScaleWellLog(WellLogFramesOut frames, const WellLogRecord& log) {
  const int n = log.SampleCount;
  // A log without samples leaves the frames as they were.
  if (n <= 0) return;
  const bool marine = isMarineWellLog(log);
  float rhoLow = 0.0f;
  float rhoHigh = 0.0f;
  wellLogMagnitudeRange(log.RHO, n, rhoLow, rhoHigh);
  // Continues from the range found for RHO instead of starting afresh, so that both resistivity
  // curves fit on the one axis.
  if (marine) AbsRange(log.RHOV.values(), n, rhoLow, rhoHigh);
  float depthLow = kRangeStart;
  float depthHigh = 0.0f;
  ArrayRange(log.DEPTH.values(), n, depthLow, depthHigh);

  PlotFrame& logPanel = wellLogFrame(frames, kWellLogLogPanel);
  logPanel.XLogarithmic = kTrue;
  logPanel.YLogarithmic = kFalse;
  // A lowest resistivity of 100 goes in as 90, so the axis begins at the decade of 10.
  ScaleFrameRangeX(kWellLogResistivityLowMargin * rhoLow, rhoHigh, logPanel);
  ScaleFrameRangeY(depthLow, depthHigh, logPanel);
  logPanel.UnbrokenCurves = kTrue;
  logPanel.AnnotateBottom = kTrue;
  logPanel.AnnotateLeft = kTrue;
  logPanel.AnnotateRight = kFalse;
  logPanel.AnnotateTop = kFalse;
  logPanel.XOrigin = kWellLogLogPanelX;
  logPanel.YOrigin = marine ? kWellLogMarineLogPanelY : kWellLogLogPanelY;
  const float depth = marine ? kWellLogMarinePanelDepth : kWellLogPanelDepth;
  // The minus sign makes depth increase down the page. Taking at least one division avoids a
  // division by zero.
  logPanel.YInchesPerUnit = -depth / static_cast<float>(std::max(logPanel.YDivisions, 1));
  logPanel.XInchesPerUnit = kWellLogPanelWidth / static_cast<float>(std::max(logPanel.XDivisions, 1));
  logPanel.ClipLowX = -kWellLogClipMargin;
  logPanel.ClipHighX = kWellLogPlaceholderClipX;
  logPanel.ClipLowY = -kWellLogClipMargin;
  logPanel.ClipHighY = kWellLogPlaceholderClipY;

  PlotFrame& conductance = wellLogFrame(frames, kWellLogConductancePanel);
  // The copy must wait until the log panel is complete, as it carries over the depth range,
  // divisions and vertical size that keep the panels level with each other. Only the horizontal
  // axis and the labelling are then replaced.
  conductance = logPanel;
  conductance.XOrigin = kWellLogConductancePanelX;
  conductance.AnnotateLeft = kFalse;
  conductance.XLogarithmic = kFalse;
  float low = 0.0f;
  float high = 0.0f;
  wellLogMagnitudeRange(log.SCUM, n, low, high);
  ScaleFrameRangeX(low, high, conductance);
  conductance.XInchesPerUnit = kWellLogConductancePanelWidth / static_cast<float>(std::max(conductance.XDivisions, 1));

  // For a log that is not marine the third frame is left untouched, so its contents must not be
  // relied on.
  if (!marine) return;
  PlotFrame& resistance = wellLogFrame(frames, kWellLogResistanceFrame);
  // Starts from the conductance frame to lie exactly over it; its labels go on top because the
  // bottom edge already carries the conductance labels.
  resistance = conductance;
  resistance.AnnotateBottom = kFalse;
  resistance.AnnotateTop = kTrue;
  wellLogMagnitudeRange(log.RCUM, n, low, high);
  ScaleFrameRangeX(low, high, resistance);
  resistance.XInchesPerUnit = kWellLogConductancePanelWidth / static_cast<float>(std::max(resistance.XDivisions, 1));
}

void PlotWellLog(WellLogRecord& log, WellLogFramesOut frames) {
  PlotPen(1.0f, 0.0f, kPenInitialise);
  const int n = log.SampleCount;
  if (n <= 0) return;
  const SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  const bool marine = isMarineWellLog(log);
  PlotFrame& logPanel = wellLogFrame(frames, kWellLogLogPanel);
  PlotFrame& conductance = wellLogFrame(frames, kWellLogConductancePanel);
  PlotFrame& resistance = wellLogFrame(frames, kWellLogResistanceFrame);
  // The scaled widths are remembered because the panels may be stretched below, and are put back
  // at the end.
  const float logWidth = wellLogPanelWidth(logPanel);
  const float conductanceWidth = wellLogPanelWidth(conductance);
  IGrPenWidth(1, kWellLogHardcopyWidthFactor);

  const bool horizontal = settings.ShowHorizontalLog || settings.ShowHorizontalLayered;
  // The vertical settings count only for a marine log, whose vertical arrays are known to hold the
  // samples.
  const bool logShown = horizontal || (marine && (settings.ShowVerticalLog || settings.ShowVerticalLayered));
  const bool conductanceShown = settings.ShowConductance || settings.ShowConductanceSegments;
  const Text40 depth = wellLogDepthTitle(log);

  if (logShown) {
    // Alone, the log panel takes 4 + 0.5 + 3.5 = 8 in. This has to precede the axes, which are
    // drawn and scaled from the width.
    if (!conductanceShown) setWellLogPanelWidth(logPanel, logWidth + kWellLogPanelGap + conductanceWidth);
    drawWellLogAxes(logPanel);
    const float width = wellLogPanelWidth(logPanel);
    PlotText(width / 2.0f, kWellLogNameRaise * settings.HICNAME, settings.HICNAME, log.Name.view(), 0.0f, log.Name.length());
    drawWellLogDepthTitles(logPanel, depth, 1.0f, 1.0f);
    drawWellLogBottomTitle(logPanel, kWellLogResistivityTitle, settings.HIMODH, state.OFFMODH);
    clipToWellLogPanel(logPanel);
    if (!conductanceShown) DrawReportTitle(logPanel, state.ReportTitle);
    drawWellLogGrid(logPanel, state.LGRIDJL, state.LGRIDNL);
    if (settings.ShowHorizontalLog) drawWellLogCurve(log.RHO, log.DEPTH, n, settings.LogPen, logPanel);
    if (marine && settings.ShowVerticalLog) {
      // The labels are placed from the clip window's edges, so clipToWellLogPanel must have
      // replaced the placeholder values by now.
      PlotTextLeft(0.0f, logPanel.ClipHighY + kWellLogHorizontalLabelRaise, kWellLogCurveLabelHeight, kWellLogHorizontalLabel, 0.0f,
                   static_cast<int>(kWellLogHorizontalLabel.size()));
      drawWellLogCurve(log.RHOV, log.DEPTH, n, settings.LogPen + 3, logPanel);
      PlotTextRight(logPanel.ClipHighX, logPanel.ClipHighY + kWellLogVerticalLabelRaise, kWellLogCurveLabelHeight, kWellLogVerticalLabel,
                    0.0f, static_cast<int>(kWellLogVerticalLabel.size()));
    }
    // The layered staircases get lines three times as wide, to stand out from the sample curves;
    // the width goes back to 1 afterwards, so the conductance panel is drawn with thin lines.
    IGrPenWidth(kWellLogLayeredThickness, kWellLogHardcopyWidthFactor * kWellLogLayeredThickness);
    if (settings.ShowHorizontalLayered) drawWellLogStaircase(layerStaircase(log, layerResistivity), settings.KEQUV, logPanel);
    if (marine && settings.ShowVerticalLayered) {
      drawWellLogStaircase(layerStaircase(log, layerVerticalResistivity), settings.KEQUV - 1, logPanel);
    }
    IGrPenWidth(1, kWellLogHardcopyWidthFactor);
  }

  if (conductanceShown) {
    if (horizontal) {
      // Origin and left labels are set in both branches because the frame outlives the call and
      // may still hold the other layout from an earlier drawing.
      conductance.XOrigin = kWellLogConductancePanelX;
      conductance.AnnotateLeft = kFalse;
    } else {
      conductance.XOrigin = logPanel.XOrigin;
      conductance.AnnotateLeft = kTrue;
      // Stretched over both panels and the gap, 8 in from the log panel's left edge, and labelled
      // with depths on its own left side.
      setWellLogPanelWidth(conductance, logWidth + kWellLogPanelGap + conductanceWidth);
    }
    drawWellLogAxes(conductance);
    drawWellLogDepthTitles(conductance, depth, 0.5f, 0.5f);
    drawWellLogBottomTitle(conductance, kWellLogConductanceTitle, settings.WellConductanceTitleHeight,
                    settings.WellConductanceTitleOffset);
    clipToWellLogPanel(conductance);
    if (!marine) DrawReportTitle(conductance, state.ReportTitle);
    drawWellLogGrid(conductance, state.LGRIDJC, state.LGRIDNC);
    if (settings.ShowConductance) drawWellLogCurve(log.SCUM, log.DEPTH, n, settings.LogPen, conductance);
    if (settings.ShowConductanceSegments) drawWellLogSegments(log, log.SCUM, settings.LogPen, conductance);
    if (marine) {
      // The resistance frame lies over the conductance panel wherever that is drawn.
      resistance.XOrigin = conductance.XOrigin;
      // The frame must follow the conductance panel's present width, stretched or not, or the two
      // curves would not share one box.
      setWellLogPanelWidth(resistance, wellLogPanelWidth(conductance));
      if (settings.ShowResistance) {
        drawWellLogAxes(resistance);
        const float h = settings.WellConductanceTitleHeight;
        // Uses the upper clip edge of the conductance frame, set when that panel was clipped
        // above, so the title stands clear over the box by three title heights plus the offset.
        plotTitle(wellLogPanelWidth(resistance) / 2.0f,
                  conductance.ClipHighY + kWellLogResistanceTitleRaise * h + settings.WellConductanceTitleOffset, h,
                  wellLogTitle(kWellLogResistanceTitle), 0.0f);
        clipToWellLogPanel(resistance);
        drawWellLogCurve(log.RCUM, log.DEPTH, n, settings.LogPen + 3, resistance);
      }
      if (settings.ShowResistanceSegments) {
        // With ShowResistance off, drawWellLogAxes has not run for this frame, so its origin and
        // scales are set here; the ends of the fitted lines are converted through them.
        PlotPen(resistance.XOrigin, resistance.YOrigin, -kPenUp, resistance.XOrigin, resistance.YOrigin);
        SetPlotScales(resistance);
        drawWellLogSegments(log, log.RCUM, settings.KEQUV + 1, resistance);
      }
    }
  }
  ClearClipWindow();
  // Without this a second drawing would start from the stretched width: a log panel left at 8 in
  // would next become 8 + 0.5 + 3.5 = 12 in.
  setWellLogPanelWidth(logPanel, logWidth);
  setWellLogPanelWidth(conductance, conductanceWidth);
}

}  // namespace orva
